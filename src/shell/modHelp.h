// The operations that open the suite's web pages in the default browser.
#pragma once

namespace modHelp {

void OpenOnlineHelp();
void OpenHomePage();
void OpenUpdatePage();
void OpenBrandingOffer();
void OpenCoBrandInfo();

} // namespace modHelp
