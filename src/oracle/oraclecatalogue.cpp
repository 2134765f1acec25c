#include "oracle/oraclecatalogue.h"

#include "content/oracletexts.h"
#include "content/strings.h"
#include "content/treetexts.h"

#include <array>
#include <string_view>

namespace oraclecatalogue {

namespace {

using signcard::entryOf;
using trees::TreeSign;

struct OghamTree
{
    std::string_view title;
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

// Values as the oracle has always shown them, trailing blanks and quote marks included.
constexpr std::array<OghamTree, trees::treeSignCount> entries { {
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

QString characteristics(TreeSign tree)
{
    // The tree program's texts list the trees in the same order.
    std::array<std::string_view, 3> pieces = entryOf(oracletexts::pieces(), tree);
    // The whole Oak text and the Hawthorn's portrait are the tree program's own.
    const std::array<std::string_view, 3> &treeProgram = entryOf(treetexts::lore(), tree).pieces;
    if (tree == TreeSign::Oak) {
        pieces = treeProgram;
    } else if (tree == TreeSign::Hawthorn) {
        pieces[1] = treeProgram[1];
    }
    return strings::joined(pieces);
}

} // namespace

signcard::Card card(TreeSign tree)
{
    const OghamTree &t = entryOf(entries, tree);
    return { strings::fromView(t.title), pictureSlot(tree),
             strings::listOf({ t.keywords, t.rulingPlanet, t.rulingAnimal, t.oghamTerm,
                               t.luckyColor, t.luckyMonth, t.luckyLetter, t.luckyGemstone,
                               t.luckyFlower }),
             characteristics(tree) };
}

const QStringList &pictureSlotOrder()
{
    static const QStringList names { "Birch", "Rowan", "Ash",  "Alder", "Willow", "Hawthorn", "Oak",
                                     "Holly", "Hazel", "Vine", "Ivy",   "Reed",   "Elder" };
    return names;
}

int pictureSlot(TreeSign tree)
{
    return trees::ordinal(tree);
}

} // namespace oraclecatalogue
