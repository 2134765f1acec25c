// The fixed profile of each animal sign, as the result window shows it: its sign card, and the
// names its pictures are stored under.
#pragma once

#include "animal/animalcalendar.h"
#include "content/signcard.h"

#include <QStringList>

namespace animalcatalogue {

// The sign's card in the reader's language: the title (the sign's name, e.g. "Stag"), the picture
// slot, seven values (sign, Gaelic name, birth stone, ruling planet, keywords, compatibility,
// magickal abilities) and the characteristics, one paragraph. Gaelic names stay as they are.
signcard::Card card(animalcalendar::AnimalSign sign);

// The animals' English names in the order of the result window's picture list (the calendar
// order): the names their pictures are stored under.
const QStringList &pictureSlotOrder();

} // namespace animalcatalogue
