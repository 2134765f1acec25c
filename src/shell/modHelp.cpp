#include "shell/modHelp.h"

#include "shell/modDesktop.h"

#include <QUrl>

namespace modHelp {

namespace {
void open(const char *address)
{
    modDesktop::openAddress(QUrl(QString::fromLatin1(address)));
}
} // namespace

void OpenOnlineHelp()
{
    open(onlineHelpPage);
}

void OpenHomePage()
{
    open(homePage);
}

void OpenUpdatePage()
{
    open(updatePage);
}

void OpenBrandingOffer()
{
    open(brandingOfferPage);
}

void OpenCoBrandInfo()
{
    open(coBrandInfoPage);
}

} // namespace modHelp
