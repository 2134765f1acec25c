#include "content/captions.h"

#include "content/strings.h"
#include "content/webpages.h"

namespace captions {

QString businessCaption()
{
    return strings::fromView(businessText) + strings::fromView(businessClosing);
}

QString forumBannerCaption()
{
    return QStringLiteral("The Most Popular Online Mystic Forum. Best Resource For Everything "
                          "Mystic. Visit %1 Now")
            .arg(QLatin1String(webpages::siteAddress));
}

QString boardBannerCaption()
{
    return QStringLiteral("The Most Popular Online Mystic Discussion Board. Best Resource For "
                          "Everything Mystic. Visit %1 Now")
            .arg(QLatin1String(webpages::siteAddress));
}

QString visitSiteCaption()
{
    return QStringLiteral("Click here to visit %1").arg(QLatin1String(webpages::siteAddress));
}

QString visitSiteNowCaption()
{
    return QStringLiteral("Click Here To Visit %1 Now").arg(QLatin1String(webpages::siteAddress));
}

} // namespace captions
