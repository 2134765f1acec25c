/*
 * Builds the link labels through makeLinkLabel and gives each the same look: 8.25-point Verdana,
 * centred wrapped text, black on light cyan. The two promotion labels share one rectangle, so
 * stacking order decides which one is seen, and only that one is given a click action.
 */
#include "shell/ProgramLinks.h"

#include "content/captions.h"
#include "shell/ClickLabel.h"
#include "shell/colours.h"
#include "shell/look.h"
#include "shell/modHelp.h"

namespace links {

namespace {

// Sets only look and place; what a click does was already decided when the label was made.
void styleLink(ClickLabel *label, QRect geometry)
{
    label->setFont(look::verdana(8.25, true, true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    look::setTextColour(label, QColor(colours::black));
    look::setBackground(label, QColor(colours::lightCyan));
    label->setGeometry(geometry);
}

} // namespace

ClickLabel *boardBanner(QWidget *parent, QRect geometry)
{
    ClickLabel *banner = makeLinkLabel(parent, "Label61", content::boardBannerCaption(),
                                       modHelp::OpenHomePage);
    styleLink(banner, geometry);
    return banner;
}

void promotionLabels(QWidget *parent, QRect geometry, Front front, const QString &coBrandCaption,
                     void (*fullBrandPage)())
{
    // Exactly one label gets an action: with Front::CoBrand, lblCobrand opens the co-branding info
    // and lblFullBrand gets nullptr; otherwise it is the other way round.
    const bool coBrandInFront = front == Front::CoBrand;
    ClickLabel *coBrand = makeLinkLabel(parent, "lblCobrand", coBrandCaption,
                                        coBrandInFront ? modHelp::OpenCoBrandInfo : nullptr);
    ClickLabel *fullBrand = makeLinkLabel(parent, "lblFullBrand", content::businessCaption(),
                                          coBrandInFront ? nullptr : fullBrandPage);
    // Both labels get the same geometry, so after the raise that follows, the clickable one fully
    // covers the other.
    styleLink(coBrand, geometry);
    styleLink(fullBrand, geometry);
    (coBrandInFront ? coBrand : fullBrand)->raise();
}

} // namespace links
