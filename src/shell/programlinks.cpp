/*
 * Builds the shared link labels: a banner that opens the home page, and two promotion labels
 * stacked in the same rectangle. Which label is in front decides which one gets the click handler,
 * fitted text and the top place in the stacking order.
 */
#include "shell/programlinks.h"

#include "content/captions.h"
#include "content/colours.h"
#include "shell/modHelp.h"

namespace programlinks {

ClickLabel::LinkLook standardLook()
{
    return { colours::black, colours::lightCyan };
}

ClickLabel *boardBanner(QWidget *parent, QRect geometry, const ClickLabel::LinkLook &look)
{
    ClickLabel *banner = ClickLabel::makeLink(parent, "Label61", captions::boardBannerCaption(),
                                              look, modHelp::OpenHomePage);
    banner->setGeometry(geometry);
    return banner;
}

void promotionLabels(QWidget *parent, QRect geometry, Front front, const QString &coBrandCaption,
                     void (*fullBrandPage)(), const ClickLabel::LinkLook &look)
{
    // Only the front label gets a handler; the covered one gets a null handler.
    const bool coBrandInFront = front == Front::CoBrand;
    ClickLabel *coBrand = ClickLabel::makeLink(parent, "lblCobrand", coBrandCaption, look,
                                               coBrandInFront ? modHelp::OpenCoBrandInfo : nullptr);
    ClickLabel *fullBrand
            = ClickLabel::makeLink(parent, "lblFullBrand", captions::businessCaption(), look,
                                   coBrandInFront ? nullptr : fullBrandPage);
    (coBrandInFront ? fullBrand : coBrand)->setFitted(false);
    // Both labels take the same rectangle. Without the raise below, fullBrand would cover coBrand,
    // because sibling widgets created later lie on top.
    coBrand->setGeometry(geometry);
    fullBrand->setGeometry(geometry);
    (coBrandInFront ? coBrand : fullBrand)->raise();
}

} // namespace programlinks
