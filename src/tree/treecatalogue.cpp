#include "tree/treecatalogue.h"

#include "content/strings.h"
#include "content/treetexts.h"

#include <array>
#include <string_view>

namespace treecatalogue {

namespace {

using signcard::entryOf;
using strings::fromView;
using trees::TreeSign;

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

struct TreeEntry
{
    std::string_view name;
    std::string_view title;
    TreeProfile profile;
};

// Reed and Elder share their ruling animal on purpose.
constexpr const char *houndDog = "The hound dog which symbolizes loyalty and honor";

constexpr std::array<TreeEntry, trees::treeSignCount> entries { {
        { "Birch",
          "The Birch Tree",
          { "Sun", "The warrior God - Lugh", "The White Stag which symbolizes ambition and ideals",
            "Beith", "White", "November", "B", "Rock Crystal", "Common Daisy", "Peasant",
            "Feminine" } },
        { "Rowan",
          "The Rown Tree",
          { "Uranus", "The fertility goddess - Brigid",
            "The Dragon which symbolizes inspiration and creativity", "Luis", "Red/Grey",
            "December", "L", "Peridot", "Snowdrop", "Peasant", "Masculine" } },
        { "Ash",
          "The Ash Tree",
          { "Neptune", "The magician and the trickster god - Gwydion",
            "The Adder which symbolizes wisdom and energy", "Nion", "Green", "March", "N", "Coral",
            "Wood Anemone / Buttercup", "Chieftian", "Feminine" } },
        { "Alder",
          "The Alder Tree",
          { "Mars", "The god of the spiritual world - Bran, the Blessed",
            "The fox which symbolizes cunningness and skill", "Fern", "Crimson", "January",
            "F and V", "Ruby", "Broom", "Chieftian", "Masculine" } },
        { "Willow",
          "The Willow Tree",
          { "Moon", "The Moon goddess - Ceridwen",
            "The hare which symbolizes quick adoptions and adjustments", "Saille",
            "Any bright color", "February", "S", "Moonstone", "Primrose", "Peasant", "Feminine" } },
        { "Hawthorn",
          "The Howthron Tree",
          { "Vulcan", "The summer flower goddess - Olwen",
            "The owl which symbolizes patience and wisdom", "Uath", "Purple", "April/ May", "H",
            "Topaz", "Wood Sorrel", "Peasant", "Masculine" } },
        { "Oak",
          "The Oak Tree",
          { "Jupiter", "The father of all Gods - Dagda",
            "The wren which symbolizes simplicity and wit", "Duir", "Black and dark brown", "May",
            "D", "Diamond", "Coltsfoot", "Chieftain", "Masculine" } },
        { "Holly",
          "The Holly Tree",
          { "Earth", "The smith god - Govannon", "The unicorn which symbolizes strength and purity",
            "Tinn", "Dark grey", "June", "T", "Red Carnelian", "Meadow - Sweet", "Peasant",
            "Feminine" } },
        { "Hazel",
          "The Hazel Tree",
          { "Mercury", "The sea god and the god of disguise - Manannan Mac Lir",
            "The salmon which symbolizes inspiration", "Coll", "Brown", "July", "K and C",
            "Amethyst", "Vervain", "Chieftain", "Feminine" } },
        { "Vine",
          "The Vine Tree",
          { "Venus", "The god of light - Tuatha De Dannan",
            "The swan which symbolizes beauty and has a graceful nature", "Muin",
            "All multi-hued colors", "August", "M", "Emerald", "Valerian", "Chieftain",
            "Androgynous" } },
        { "Ivy",
          "The Ivy Tree",
          { "Persephone", "The fairy god - Guinevere",
            "The butterfly which symbolizes colorful nature and faith", "Gort", "Sky blue",
            "September", "G", "Opal", "Woody Nightshade", "Chieftain", "Masculine" } },
        { "Reed",
          "The Reed Tree",
          { "Pluto", "The underworld god - Pwyll", houndDog, "Ngetal", "Grass green", "October",
            "N and G", "Jasper", "Water Mint", "Shrub", "Feminine" } },
        { "Elder",
          "The Elder Tree",
          { "Saturn", "The crown goddess - Cailleach Beara", houndDog, "Ruis", "Red",
            "The month of Samhain", "R", "Jet or Black Amber", "Dandelion", "Shrub",
            "Masculine" } },
} };

// The names of well-known people born under the sign, joined by ", ".
QString famousPeople(TreeSign sign)
{
    QStringList names;
    for (const treetexts::FamousPerson &person : entryOf(treetexts::lore(), sign).famous) {
        if (!person.name.empty()) {
            names << fromView(person.name);
        }
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

signcard::Card card(TreeSign sign)
{
    const TreeEntry &entry = entryOf(entries, sign);
    const TreeProfile &p = entry.profile;
    QStringList values
            = strings::listOf({ p.rulingPlanet, p.rulingDeity, p.rulingAnimal, p.oghamTerm,
                                p.luckyColor, p.luckyMonth, p.luckyLetter, p.luckyGemStone,
                                p.luckyFlower, p.treeClass, p.polarity });
    values << famousPeople(sign);
    return { fromView(entry.title),
             static_cast<int>(pictureSlotOrder().indexOf(treeName(sign))) + 1, values,
             strings::joined(entryOf(treetexts::lore(), sign).pieces) };
}

const QStringList &pictureSlotOrder()
{
    static const QStringList names { "Alder", "Ash",  "Birch", "Hawthorn", "Hazel",  "Holly", "Ivy",
                                     "Oak",   "Reed", "Rowan", "Vine",     "Willow", "Elder" };
    return names;
}

QString treeName(TreeSign sign)
{
    return fromView(entryOf(entries, sign).name);
}

} // namespace treecatalogue
