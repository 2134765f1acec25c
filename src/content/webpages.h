// The web pages the suite links to, by role, and the forum site's address as captions show it.
#pragma once

namespace webpages {

inline constexpr const char *onlineHelp = "https://www.tolvenmoot.com/celtic-astrology/help/";
inline constexpr const char *home = "https://www.tolvenmoot.com/";
inline constexpr const char *update = "https://www.tolvenmoot.com/celtic-astrology/download/";
inline constexpr const char *brandingOffer = "https://www.tolvenmoot.com/full-branding/";
inline constexpr const char *coBrandInfo = "https://www.tolvenmoot.com/co-branding/";

inline constexpr const char *siteAddress = "www.tolvenmoot.com";

} // namespace webpages
