/*
 * Each public operation opens one of the suite's web pages by passing its address from the
 * webpages table to the desktop's address opener.
 */
#include "shell/modHelp.h"

#include "content/webpages.h"
#include "desktop/modDesktop.h"

#include <QUrl>

namespace modHelp {

namespace {
// The address is read as Latin-1, so each byte becomes one character of the URL text.
void open(const char *address)
{
    modDesktop::openAddress(QUrl(QString::fromLatin1(address)));
}
} // namespace

void OpenOnlineHelp()
{
    open(webpages::onlineHelp);
}

void OpenHomePage()
{
    open(webpages::home);
}

void OpenUpdatePage()
{
    open(webpages::update);
}

void OpenBrandingOffer()
{
    open(webpages::brandingOffer);
}

void OpenCoBrandInfo()
{
    open(webpages::coBrandInfo);
}

} // namespace modHelp
