// The fixed profile of each tree sign, with the title and picture slot the result window shows.
#pragma once

#include "tree/treecalendar.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace treecatalogue {

using treecalendar::TreeSign;
using treecalendar::treeSignCount;

struct TreeProfile
{
    std::string_view rulingPlanet;
    std::string_view rulingDeity;
    std::string_view rulingAnimal;
    std::string_view oghamTerm;
    std::string_view luckyColor;
    std::string_view luckyMonth;
    std::string_view luckyLetter;
    std::string_view luckyGemStone;
    std::string_view luckyFlower;
    std::string_view treeClass;
    std::string_view polarity;
};

// The constant profile values of a sign (fields 1 to 11), in English.
const TreeProfile &treeProfile(TreeSign sign);

// The twelve values the result window shows, in profile order: fields 1 to 11 and the famous
// people; in the reader's language, the names of the famous people as they are.
QStringList profileValues(TreeSign sign);

// Names of well-known people born under the sign, joined by ", ".
QString famousPeople(TreeSign sign);

// The sign's characteristics text in the reader's language, its pieces joined as they are.
QString characteristics(TreeSign sign);

// The title the result window shows, e.g. "The Birch Tree" (spellings as the suite has them in
// English), in the reader's language.
QString treeTitle(TreeSign sign);

// The trees' names in the order of the result window's picture list: alphabetical, then the
// Elder.
const QStringList &pictureSlotOrder();

// Slot of the sign's picture in the result window's picture list, from 1.
int pictureSlot(TreeSign sign);

// The tree's plain English name, e.g. "Birch"; the name its picture is stored under.
QString treeName(TreeSign sign);

} // namespace treecatalogue
