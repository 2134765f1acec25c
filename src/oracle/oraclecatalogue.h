// The oracle's own catalogue of the thirteen Ogham trees, indexed by the tree's ordinal (1 to 13);
// the ordinal is also the tree's slot in the picture lists of the question and reading windows.
#pragma once

#include "content/trees.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace oraclecatalogue {

using trees::TreeSign;

struct OghamTree
{
    std::string_view treeName;
    std::string_view keywords;
    std::string_view rulingPlanet;
    std::string_view rulingAnimal;
    std::string_view oghamTerm;
    std::string_view luckyColor;
    std::string_view luckyMonth;
    std::string_view luckyLetter;
    std::string_view luckyGemstone;
    std::string_view luckyFlower;
};

// The entry of a tree, in English.
const OghamTree &OghamCatalogue(TreeSign tree);

// The ten values a panel shows, in the order they are written: tree name, keywords, ruling
// planet, ruling animal, Ogham term, lucky colour, month, letter, gem stone and flower; in the
// reader's language, the Ogham term and letter as they are.
QStringList values(TreeSign tree);

// The tree's characteristics text in the reader's language, its pieces joined as they are.
QString characteristics(TreeSign tree);

// The trees' plain names in the order of the picture list (the catalogue order); the names their
// pictures are stored under.
const QStringList &pictureSlotOrder();

// Slot of a tree's picture in a picture list, from 1: its ordinal.
int pictureSlot(TreeSign tree);

} // namespace oraclecatalogue
