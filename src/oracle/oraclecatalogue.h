// The oracle's own catalogue of the thirteen Ogham trees, in the order of the tree-calendar year;
// a tree's ordinal is also its slot in the picture lists of the question and reading windows.
#pragma once

#include "content/signcard.h"
#include "content/trees.h"

#include <QStringList>

namespace oraclecatalogue {

// The tree's card as a panel of the reading shows it, in the reader's language: the title (e.g.
// "The Birch Tree"), the picture slot, nine values (keywords, ruling planet, ruling animal, Ogham
// term, lucky colour, month, letter, gem stone and flower) and the characteristics. The Ogham
// term and letter stay as they are.
signcard::Card card(trees::TreeSign tree);

// The trees' plain names in the order of the picture list (the catalogue order); the names their
// pictures are stored under.
const QStringList &pictureSlotOrder();

// Slot of a tree's picture in a picture list, from 1: its ordinal.
int pictureSlot(trees::TreeSign tree);

// The captions of a card's nine values, in the card's order, and of its characteristics, as a
// panel of the reading shows them in the reader's language.
QStringList valueCaptions();
// The names the suite's outputs key the nine values by, in the card's order.
inline constexpr const char *valueKeys[] = {
    "keywords",   "rulingPlanet", "rulingAnimal",  "oghamTerm",   "luckyColor",
    "luckyMonth", "luckyLetter",  "luckyGemStone", "luckyFlower",
};
QString characteristicsCaption();

// Where a drawn tree stands in a reading, in the order of the draw.
enum class Place { Past, Present, Future };
inline constexpr Place places[] = { Place::Past, Place::Present, Place::Future };

// The place as a panel of the reading is captioned, in the reader's language ("The Past").
QString placeCaption(Place place);

} // namespace oraclecatalogue
