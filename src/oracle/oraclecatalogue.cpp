#include "oracle/oraclecatalogue.h"

#include "content/oracletexts.h"
#include "content/strings.h"
#include "content/treetexts.h"

#include <array>

namespace oraclecatalogue {

namespace {

using strings::fromView;

// Values as the oracle has always shown them, trailing blanks and quote marks included.
constexpr std::array<OghamTree, treeCount> entries { {
        { "The Birch Tree", "Ambition, Ideals", "Sun", "The White Stag", "Beith", "White",
          "November", "'B'", "Rock Crystal", "Common Daisy" },
        { "The Rowan Tree", "Inspiration, Creativity", "Uranus", "The Dragon ", "Luis", "Red/Grey",
          "December", "'L'", "Peridot", "Snowdrop" },
        { "The Ash Tree ", "Wisdom, Energy", "Neptune", "The Adder", "Nion", "Green", "March", "'N",
          "Coral", "Wood Anemone,Buttercup" },
        { "The Alder Tree ", "Cunningness, Skill", "Mars", "The Fox", "Fern", "Crimson", "January",
          "'F,V'", "Ruby", "Broom" },
        { "The Willow Tree ", "Adapt, Adjustments", "Moon", "The Hare", "Saille",
          "Any bright color", "February", "'S'", "Moonstone", "Primrose" },
        { "The Hawthorn Tree ", "Patience, Wisdom", "Vulcan", "The Owl", "Uath", "Purple",
          "April/ May", "'H'", "Topaz", "Wood Sorrel" },
        { "The Oak Tree", "Simplicity, Wit", "Jupiter", "The Wren", "Duir", "Black and dark brown",
          "May", "'D'", "Diamond", "Coltsfoot" },
        { "The Holly Tree", "Strength, Purity", "Earth", "The Unicorn", "Tinn", "Dark grey", "June",
          "'T'", "Red Carnelian", "Vervain" },
        { "The Hazel Tree", "Inspiration", "Mercury", "The Salmon", "Coll", "Brown", "July",
          "'K,C'", "Amethyst", "Valerian" },
        { "The Vine", "Beauty, Grace", "Venus", "The Swan", "Muin", "All multi-hued colors",
          "August", "'M'", "Emerald", "Valerian" },
        { "The Ivy", "Colorful Nature, Faith", "Persephone", "The Butterfly  ", "Gort", "Sky blue",
          "September", "'G'", "Opal", "Woody Nightshade" },
        { "The Reed", "Loyalty, Honor", "Pluto", "The Hound Dog ", "Ngetal", "Grass green",
          "October", "'N,G", "Jasper", "Water Mint" },
        { "The Elder Tree", "Ambition, Patience", "Saturn", "The Raven ", "Ruis", "Red",
          "The month of Samhain", "'R'", "Jet or Black Amber", "Dandelion" },
} };

// Catalogue positions (from 0) of the texts the oracle shares with the tree program, whose
// catalogue lists the trees in the same order.
constexpr std::size_t hawthorn = 5;
constexpr std::size_t oak = 6;

std::size_t position(int index)
{
    return static_cast<std::size_t>(index - 1);
}

} // namespace

const OghamTree &OghamCatalogue(int index)
{
    return entries[position(index)];
}

QStringList values(int index)
{
    const OghamTree &t = OghamCatalogue(index);
    QStringList shown;
    for (std::string_view value :
         { t.treeName, t.keywords, t.rulingPlanet, t.rulingAnimal, t.oghamTerm, t.luckyColor,
           t.luckyMonth, t.luckyLetter, t.luckyGemstone, t.luckyFlower }) {
        shown << fromView(value);
    }
    return shown;
}

QString characteristics(int index)
{
    const std::size_t at = position(index);
    std::array<std::string_view, 3> pieces = oracletexts::pieces()[at];
    // The whole Oak text and the Hawthorn's portrait are the tree program's own.
    const std::array<std::string_view, 3> &tree = treetexts::lore()[at].pieces;
    if (at == oak) {
        pieces = tree;
    } else if (at == hawthorn) {
        pieces[1] = tree[1];
    }
    QString text;
    for (std::string_view piece : pieces) {
        text += fromView(piece);
    }
    return text;
}

const QStringList &pictureSlotOrder()
{
    static const QStringList names { "Birch", "Rowan", "Ash",  "Alder", "Willow", "Hawthorn", "Oak",
                                     "Holly", "Hazel", "Vine", "Ivy",   "Reed",   "Elder" };
    return names;
}

int pictureSlot(int index)
{
    return index;
}

} // namespace oraclecatalogue
