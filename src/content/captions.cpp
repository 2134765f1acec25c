#include "content/captions.h"

#include "content/appinfo.h"
#include "content/strings.h"
#include "content/webpages.h"

#include <QCoreApplication>

namespace captions {

namespace {

constexpr const char *context = "captions";

QString withSiteAddress(const char *caption)
{
    return QCoreApplication::translate(context, caption).arg(QLatin1String(webpages::siteAddress));
}

} // namespace

QString shown(std::string_view caption)
{
    return strings::translated(context, caption);
}

QString businessCaption()
{
    return shown(businessText) + shown(businessClosing);
}

QString forumBannerCaption()
{
    //: %1 is the forum site's address.
    return withSiteAddress(QT_TRANSLATE_NOOP("captions",
                                             "The Most Popular Online Mystic Forum. Best Resource "
                                             "For Everything Mystic. Visit %1 Now"));
}

QString boardBannerCaption()
{
    //: %1 is the forum site's address.
    return withSiteAddress(QT_TRANSLATE_NOOP("captions",
                                             "The Most Popular Online Mystic Discussion Board. "
                                             "Best Resource For Everything Mystic. Visit %1 Now"));
}

QString visitSiteCaption()
{
    //: A link in the About window; %1 is the forum site's address.
    return withSiteAddress(QT_TRANSLATE_NOOP("captions", "Click here to visit %1"));
}

QString visitSiteNowCaption()
{
    //: A link at the top of a report window; %1 is the forum site's address.
    return withSiteAddress(QT_TRANSLATE_NOOP("captions", "Click Here To Visit %1 Now"));
}

QString suiteTitle()
{
    return shown(appinfo::title);
}

QString mainCaption()
{
    return suiteTitle() + QLatin1String(" v") + QLatin1String(appinfo::version);
}

QString treeCaption()
{
    return shown(appinfo::treeCaption);
}

QString animalCaption()
{
    return shown(appinfo::animalCaption);
}

QString oracleCaption()
{
    return shown(appinfo::oracleCaption);
}

} // namespace captions
