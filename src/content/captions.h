// The suite's captions: its name on windows and message boxes, the welcome text, the business
// offer, the About text, the co-branding offers and the forum banners, each in the reader's
// language. The stored texts below are the English source texts.
#pragma once

#include <QString>
#include <QtGlobal>

#include <string_view>

namespace captions {

inline constexpr std::string_view introText = QT_TRANSLATE_NOOP(
        "captions",
        "Discover the tree that watched over the day you were born and the animal that walks "
        "beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal "
        "sign, then go on and ask the Celtic Ogham Oracle.");

inline constexpr std::string_view businessClosing
        = QT_TRANSLATE_NOOP("captions", "Click here for more details.");

// The business offer without its closing sentence, as the About window shows it.
inline constexpr std::string_view businessText = QT_TRANSLATE_NOOP(
        "captions",
        "Home Business Opportunity. Get this suite fully branded with your own name and website, "
        "and earn good money from each copy you sell. ");

inline constexpr std::string_view aboutDescription = QT_TRANSLATE_NOOP(
        "captions",
        "Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and "
        "gives you a detailed list of the characteristics of that sign. Your Celtic tree sign "
        "and your Celtic animal sign each stand for character traits, behaviour and nature that "
        "modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham "
        "Oracle helps you see it in a new way.");

inline constexpr std::string_view treeCoBrandCaption = QT_TRANSLATE_NOOP(
        "captions",
        "Co-brand this software for your site. Put your web site's name and a link to it into "
        "this astrology program and share it with your visitors. Click Here for more info on "
        "co-branding.");

inline constexpr std::string_view animalCoBrandCaption = QT_TRANSLATE_NOOP(
        "captions",
        "Co-brand this software for your site. Put your web site's name and a link to it into "
        "this animal sign program and give it away to your visitors. Click Here for more info on "
        "co-branding.");

// One of the stored captions above as the reader sees it.
QString shown(std::string_view caption);

// The business offer with its closing sentence: the caption of the business links.
QString businessCaption();

// Banner captions that carry the forum site's address.
QString forumBannerCaption();
QString boardBannerCaption();
QString visitSiteCaption();
QString visitSiteNowCaption();

// The suite's name: the title of message boxes that name no title of their own and of the
// report's save dialog.
QString suiteTitle();
// The main window's and the About window's caption: the suite's name and its version.
QString mainCaption();
// The captions of each program's windows.
QString treeCaption();
QString animalCaption();
QString oracleCaption();

} // namespace captions
