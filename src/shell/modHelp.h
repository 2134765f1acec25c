// The web pages the suite links to, and the operations that open them in the default browser.
#pragma once

namespace modHelp {

// Fixed page addresses, by role.
inline constexpr const char *onlineHelpPage = "https://www.tolvenmoot.com/celtic-astrology/help/";
inline constexpr const char *homePage = "https://www.tolvenmoot.com/";
inline constexpr const char *updatePage = "https://www.tolvenmoot.com/celtic-astrology/download/";
inline constexpr const char *brandingOfferPage = "https://www.tolvenmoot.com/full-branding/";
inline constexpr const char *coBrandInfoPage = "https://www.tolvenmoot.com/co-branding/";

// The forum site's address as the captions show it.
inline constexpr const char *siteAddress = "www.tolvenmoot.com";

void OpenOnlineHelp();
void OpenHomePage();
void OpenUpdatePage();
void OpenBrandingOffer();
void OpenCoBrandInfo();

} // namespace modHelp
