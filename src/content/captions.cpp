#include "content/captions.h"

#include "shell/modHelp.h"

namespace content {

QString text(std::string_view caption)
{
    return QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()));
}

QString businessCaption()
{
    return text(businessText) + text(businessClosing);
}

QString forumBannerCaption()
{
    return QStringLiteral("The Most Popular Online Mystic Forum. Best Resource For Everything "
                          "Mystic. Visit %1 Now")
            .arg(QLatin1String(modHelp::siteAddress));
}

QString boardBannerCaption()
{
    return QStringLiteral("The Most Popular Online Mystic Discussion Board. Best Resource For "
                          "Everything Mystic. Visit %1 Now")
            .arg(QLatin1String(modHelp::siteAddress));
}

QString visitSiteCaption()
{
    return QStringLiteral("Click here to visit %1").arg(QLatin1String(modHelp::siteAddress));
}

QString visitSiteNowCaption()
{
    return QStringLiteral("Click Here To Visit %1 Now").arg(QLatin1String(modHelp::siteAddress));
}

} // namespace content
