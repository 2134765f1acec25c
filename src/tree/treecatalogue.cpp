#include "tree/treecatalogue.h"

#include "content/strings.h"
#include "content/treetexts.h"

#include <QStringList>

#include <array>

namespace treecatalogue {

namespace {

struct TreeEntry
{
    std::string_view name;
    std::string_view title;
    TreeProfile profile;
};

// Reed and Elder share their ruling animal on purpose.
constexpr const char *houndDog = "The hound dog which symbolizes loyalty and honor";

constexpr std::array<TreeEntry, treeSignCount> entries { {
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

const TreeEntry &entry(TreeSign sign)
{
    return entries[static_cast<std::size_t>(treecalendar::ordinal(sign) - 1)];
}

const treetexts::TreeLore &lore(TreeSign sign)
{
    return treetexts::lore()[static_cast<std::size_t>(treecalendar::ordinal(sign) - 1)];
}

using strings::fromView;

} // namespace

const TreeProfile &treeProfile(TreeSign sign)
{
    return entry(sign).profile;
}

QStringList profileValues(TreeSign sign)
{
    const TreeProfile &p = treeProfile(sign);
    QStringList values;
    for (std::string_view value :
         { p.rulingPlanet, p.rulingDeity, p.rulingAnimal, p.oghamTerm, p.luckyColor, p.luckyMonth,
           p.luckyLetter, p.luckyGemStone, p.luckyFlower, p.treeClass, p.polarity }) {
        values << fromView(value);
    }
    values << famousPeople(sign);
    return values;
}

QString famousPeople(TreeSign sign)
{
    QStringList names;
    for (const treetexts::FamousPerson &person : lore(sign).famous) {
        if (!person.name.empty()) {
            names << fromView(person.name);
        }
    }
    return names.join(QStringLiteral(", "));
}

QString characteristics(TreeSign sign)
{
    QString text;
    for (std::string_view piece : lore(sign).pieces) {
        text += fromView(piece);
    }
    return text;
}

QString treeTitle(TreeSign sign)
{
    return fromView(entry(sign).title);
}

const QStringList &pictureSlotOrder()
{
    static const QStringList names { "Alder", "Ash",  "Birch", "Hawthorn", "Hazel",  "Holly", "Ivy",
                                     "Oak",   "Reed", "Rowan", "Vine",     "Willow", "Elder" };
    return names;
}

int pictureSlot(TreeSign sign)
{
    return static_cast<int>(pictureSlotOrder().indexOf(treeName(sign))) + 1;
}

QString treeName(TreeSign sign)
{
    return fromView(entry(sign).name);
}

} // namespace treecatalogue
