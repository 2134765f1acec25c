#include "oracle/oraclecatalogue.h"

#include "content/oracletexts.h"
#include "content/strings.h"
#include "content/treetexts.h"

#include <array>

namespace oraclecatalogue {

namespace {

using strings::fromView;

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

std::size_t position(TreeSign tree)
{
    return static_cast<std::size_t>(trees::ordinal(tree) - 1);
}

} // namespace

const OghamTree &OghamCatalogue(TreeSign tree)
{
    return entries[position(tree)];
}

QStringList values(TreeSign tree)
{
    const OghamTree &t = OghamCatalogue(tree);
    QStringList shown;
    for (std::string_view value :
         { t.treeName, t.keywords, t.rulingPlanet, t.rulingAnimal, t.oghamTerm, t.luckyColor,
           t.luckyMonth, t.luckyLetter, t.luckyGemstone, t.luckyFlower }) {
        shown << fromView(value);
    }
    return shown;
}

QString characteristics(TreeSign tree)
{
    // The tree program's texts list the trees in the same order.
    const std::size_t at = position(tree);
    std::array<std::string_view, 3> pieces = oracletexts::pieces()[at];
    // The whole Oak text and the Hawthorn's portrait are the tree program's own.
    const std::array<std::string_view, 3> &treeProgram = treetexts::lore()[at].pieces;
    if (tree == TreeSign::Oak) {
        pieces = treeProgram;
    } else if (tree == TreeSign::Hawthorn) {
        pieces[1] = treeProgram[1];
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

int pictureSlot(TreeSign tree)
{
    return trees::ordinal(tree);
}

} // namespace oraclecatalogue
