// The suite's longer captions: welcome text, business offer, About text, co-branding offers.
#pragma once

#include <QString>

#include <string_view>

namespace captions {

inline constexpr std::string_view introText
        = "Discover the tree that watched over the day you were born and the animal that walks "
          "beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal "
          "sign, then go on and ask the Celtic Ogham Oracle.";

inline constexpr std::string_view businessClosing = "Click here for more details.";

// The business offer without its closing sentence, as the About window shows it.
inline constexpr std::string_view businessText
        = "Home Business Opportunity. Get this suite fully branded with your own name and website, "
          "and earn good money from each copy you sell. ";

inline constexpr std::string_view aboutDescription
        = "Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and "
          "gives you a detailed list of the characteristics of that sign. Your Celtic tree sign "
          "and your Celtic animal sign each stand for character traits, behaviour and nature that "
          "modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham "
          "Oracle helps you see it in a new way.";

inline constexpr std::string_view treeCoBrandCaption
        = "Co-brand this software for your site. Put your web site's name and a link to it into "
          "this astrology program and share it with your visitors. Click Here for more info on "
          "co-branding.";

inline constexpr std::string_view animalCoBrandCaption
        = "Co-brand this software for your site. Put your web site's name and a link to it into "
          "this animal sign program and give it away to your visitors. Click Here for more info on "
          "co-branding.";

// The business offer with its closing sentence: the caption of the business links.
QString businessCaption();

// Banner captions that carry the forum site's address.
QString forumBannerCaption();
QString boardBannerCaption();
QString visitSiteCaption();
QString visitSiteNowCaption();

} // namespace captions
