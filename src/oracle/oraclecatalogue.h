// The oracle's own catalogue of the thirteen Ogham trees, indexed 1 to 13; the index is also the
// tree's slot in the picture lists of the question and reading windows.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace oraclecatalogue {

inline constexpr int treeCount = 13;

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

// The entry of a tree, index 1 to 13.
const OghamTree &OghamCatalogue(int index);

// The ten values a panel shows, in the order they are written: tree name, keywords, ruling
// planet, ruling animal, Ogham term, lucky colour, month, letter, gem stone and flower.
QStringList values(int index);

// The tree's characteristics text, its pieces joined as they are.
QString characteristics(int index);

// The trees' plain names in the order of the picture list (the catalogue order); the names their
// pictures are stored under.
const QStringList &pictureSlotOrder();

// Slot of a tree's picture in a picture list, from 1: its index.
int pictureSlot(int index);

} // namespace oraclecatalogue
