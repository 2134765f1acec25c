// The link labels the program windows share: the forum banner across the top and the two
// promotion labels that lie on top of each other, only the front one seen and clickable.
#pragma once

#include <QRect>
#include <QString>

class ClickLabel;
class QWidget;

namespace links {

// The discussion-board banner `Label61`; it opens the forum's home page.
ClickLabel *boardBanner(QWidget *parent, QRect geometry);

enum class Front { CoBrand, FullBrand };

// `lblCobrand` (co-branding caption, opens the co-branding page) and `lblFullBrand` (business
// caption, opens `fullBrandPage`), sharing `geometry`. The covered one does nothing.
void promotionLabels(QWidget *parent, QRect geometry, Front front, const QString &coBrandCaption,
                     void (*fullBrandPage)());

} // namespace links
