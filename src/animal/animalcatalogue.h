// The fixed profile of each animal sign, and the names its pictures are stored under.
#pragma once

#include "animal/animalcalendar.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace animalcatalogue {

using animalcalendar::AnimalSign;
using animalcalendar::animalSignCount;

struct AnimalProfile
{
    std::string_view sign;
    std::string_view gaelicName;
    std::string_view birthStone;
    std::string_view rulingPlanet;
    std::string_view keywords;
    std::string_view compatibility;
    std::string_view magickalAbilities;
};

// The constant short fields of a sign's profile, in English.
const AnimalProfile &animalProfile(AnimalSign sign);

// The sign's characteristics text, one paragraph, in the reader's language.
QString characteristics(AnimalSign sign);

// The eight values of a profile in the order the result window is filled: sign, Gaelic name,
// birth stone, ruling planet, keywords, compatibility, magickal abilities, characteristics; in
// the reader's language, the Gaelic name as it is.
QStringList profileValues(AnimalSign sign);

// The sign's English name, e.g. "Stag": the name its picture is stored under.
QString signName(AnimalSign sign);

// The sign's name as the result window's title shows it, in the reader's language.
QString shownSignName(AnimalSign sign);

// The animals' names in the order of the result window's picture list (the calendar order).
const QStringList &pictureSlotOrder();

// Slot of the sign's picture in the result window's picture list, from 1: its ordinal.
int pictureSlot(AnimalSign sign);

} // namespace animalcatalogue
