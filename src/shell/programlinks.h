// The link labels the program windows share: the forum banner across the top and the two
// promotion labels that lie on top of each other, only the front one seen and clickable.
#pragma once

#include "desktop/ClickLabel.h"

#include <QRect>
#include <QString>

namespace programlinks {

// The look of the banner and promotion labels on most windows: black bold underlined text on
// light cyan.
ClickLabel::LinkLook standardLook();

// The discussion-board banner `Label61`; it opens the forum's home page.
ClickLabel *boardBanner(QWidget *parent, QRect geometry,
                        const ClickLabel::LinkLook &look = standardLook());

enum class Front { CoBrand, FullBrand };

// `lblCobrand` (co-branding caption, opens the co-branding page) and `lblFullBrand` (business
// caption, opens `fullBrandPage`), sharing `geometry`. The covered one does nothing, and its text,
// which nobody sees, is not fitted.
void promotionLabels(QWidget *parent, QRect geometry, Front front, const QString &coBrandCaption,
                     void (*fullBrandPage)(), const ClickLabel::LinkLook &look = standardLook());

} // namespace programlinks
