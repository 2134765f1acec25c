/*
 * Holds the thirteen trees' names, titles and profile values, and the field table that ties each
 * profile value to its caption, label names, column, height in lines and report heading. fields()
 * hands that table to the result window's layout, and card() walks the same table to build a
 * sign's values in the same order, adding the title, the picture slot and the characteristics
 * pieces from the lore. Values marked for translation are translated when read, in the
 * treecatalogue context; the Ogham terms and the picture names are used as stored.
 */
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

// One member per profile row. Each member is reached through a member pointer in the field table's
// value functions, so adding a member shows nothing until a row in fieldTable reads it.
struct TreeProfile
{
    std::string_view rulingPlanet;
    std::string_view rulingDeity;
    std::string_view rulingAnimal;
    // Not marked for translation; the table reads it through storedValue, so it is the same in
    // every language.
    std::string_view oghamTerm;
    std::string_view luckyColor;
    std::string_view luckyMonth;
    std::string_view luckyLetter;
    std::string_view luckyGemStone;
    std::string_view luckyFlower;
    std::string_view treeClass;
    std::string_view polarity;
};

// Titles and profile values are English, marked for translation in the context "treecatalogue";
// the name (the picture's) and the Ogham terms stay as they are.
struct TreeEntry
{
    // Used as stored. card() looks it up in pictureSlotOrder, so it must match one of the slot
    // names exactly; otherwise indexOf gives -1 and the slot becomes 0.
    std::string_view name;
    // Translated only when card() builds the title.
    std::string_view title;
    TreeProfile profile;
};

// Reed and Elder share their ruling animal on purpose.
constexpr const char *houndDog
        = QT_TRANSLATE_NOOP("treecatalogue", "The hound dog which symbolizes loyalty and honor");

// One entry per sign, trees::treeSignCount in all, listed from Birch to Elder in the order the
// calendar runs; entries are found by sign through entryOf.
constexpr std::array<TreeEntry, trees::treeSignCount> entries { {
        { "Birch",
          QT_TRANSLATE_NOOP("treecatalogue", "The Birch Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Sun"),
            QT_TRANSLATE_NOOP("treecatalogue", "The warrior God - Lugh"),
            QT_TRANSLATE_NOOP("treecatalogue",
                              "The White Stag which symbolizes ambition and ideals"),
            "Beith", QT_TRANSLATE_NOOP("treecatalogue", "White"),
            QT_TRANSLATE_NOOP("treecatalogue", "November"), QT_TRANSLATE_NOOP("treecatalogue", "B"),
            QT_TRANSLATE_NOOP("treecatalogue", "Rock Crystal"),
            QT_TRANSLATE_NOOP("treecatalogue", "Common Daisy"),
            QT_TRANSLATE_NOOP("treecatalogue", "Peasant"),
            QT_TRANSLATE_NOOP("treecatalogue", "Feminine") } },
        { "Rowan",
          QT_TRANSLATE_NOOP("treecatalogue", "The Rown Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Uranus"),
            QT_TRANSLATE_NOOP("treecatalogue", "The fertility goddess - Brigid"),
            QT_TRANSLATE_NOOP("treecatalogue",
                              "The Dragon which symbolizes inspiration and creativity"),
            "Luis", QT_TRANSLATE_NOOP("treecatalogue", "Red/Grey"),
            QT_TRANSLATE_NOOP("treecatalogue", "December"), QT_TRANSLATE_NOOP("treecatalogue", "L"),
            QT_TRANSLATE_NOOP("treecatalogue", "Peridot"),
            QT_TRANSLATE_NOOP("treecatalogue", "Snowdrop"),
            QT_TRANSLATE_NOOP("treecatalogue", "Peasant"),
            QT_TRANSLATE_NOOP("treecatalogue", "Masculine") } },
        { "Ash",
          QT_TRANSLATE_NOOP("treecatalogue", "The Ash Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Neptune"),
            QT_TRANSLATE_NOOP("treecatalogue", "The magician and the trickster god - Gwydion"),
            QT_TRANSLATE_NOOP("treecatalogue", "The Adder which symbolizes wisdom and energy"),
            "Nion", QT_TRANSLATE_NOOP("treecatalogue", "Green"),
            QT_TRANSLATE_NOOP("treecatalogue", "March"), QT_TRANSLATE_NOOP("treecatalogue", "N"),
            QT_TRANSLATE_NOOP("treecatalogue", "Coral"),
            QT_TRANSLATE_NOOP("treecatalogue", "Wood Anemone / Buttercup"),
            QT_TRANSLATE_NOOP("treecatalogue", "Chieftian"),
            QT_TRANSLATE_NOOP("treecatalogue", "Feminine") } },
        { "Alder",
          QT_TRANSLATE_NOOP("treecatalogue", "The Alder Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Mars"),
            QT_TRANSLATE_NOOP("treecatalogue",
                              "The god of the spiritual world - Bran, the Blessed"),
            QT_TRANSLATE_NOOP("treecatalogue", "The fox which symbolizes cunningness and skill"),
            "Fern", QT_TRANSLATE_NOOP("treecatalogue", "Crimson"),
            QT_TRANSLATE_NOOP("treecatalogue", "January"),
            QT_TRANSLATE_NOOP("treecatalogue", "F and V"),
            QT_TRANSLATE_NOOP("treecatalogue", "Ruby"), QT_TRANSLATE_NOOP("treecatalogue", "Broom"),
            QT_TRANSLATE_NOOP("treecatalogue", "Chieftian"),
            QT_TRANSLATE_NOOP("treecatalogue", "Masculine") } },
        { "Willow",
          QT_TRANSLATE_NOOP("treecatalogue", "The Willow Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Moon"),
            QT_TRANSLATE_NOOP("treecatalogue", "The Moon goddess - Ceridwen"),
            QT_TRANSLATE_NOOP("treecatalogue",
                              "The hare which symbolizes quick adoptions and adjustments"),
            "Saille", QT_TRANSLATE_NOOP("treecatalogue", "Any bright color"),
            QT_TRANSLATE_NOOP("treecatalogue", "February"), QT_TRANSLATE_NOOP("treecatalogue", "S"),
            QT_TRANSLATE_NOOP("treecatalogue", "Moonstone"),
            QT_TRANSLATE_NOOP("treecatalogue", "Primrose"),
            QT_TRANSLATE_NOOP("treecatalogue", "Peasant"),
            QT_TRANSLATE_NOOP("treecatalogue", "Feminine") } },
        { "Hawthorn",
          QT_TRANSLATE_NOOP("treecatalogue", "The Howthron Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Vulcan"),
            QT_TRANSLATE_NOOP("treecatalogue", "The summer flower goddess - Olwen"),
            QT_TRANSLATE_NOOP("treecatalogue", "The owl which symbolizes patience and wisdom"),
            "Uath", QT_TRANSLATE_NOOP("treecatalogue", "Purple"),
            QT_TRANSLATE_NOOP("treecatalogue", "April/ May"),
            QT_TRANSLATE_NOOP("treecatalogue", "H"), QT_TRANSLATE_NOOP("treecatalogue", "Topaz"),
            QT_TRANSLATE_NOOP("treecatalogue", "Wood Sorrel"),
            QT_TRANSLATE_NOOP("treecatalogue", "Peasant"),
            QT_TRANSLATE_NOOP("treecatalogue", "Masculine") } },
        { "Oak",
          QT_TRANSLATE_NOOP("treecatalogue", "The Oak Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Jupiter"),
            QT_TRANSLATE_NOOP("treecatalogue", "The father of all Gods - Dagda"),
            QT_TRANSLATE_NOOP("treecatalogue", "The wren which symbolizes simplicity and wit"),
            "Duir", QT_TRANSLATE_NOOP("treecatalogue", "Black and dark brown"),
            QT_TRANSLATE_NOOP("treecatalogue", "May"), QT_TRANSLATE_NOOP("treecatalogue", "D"),
            QT_TRANSLATE_NOOP("treecatalogue", "Diamond"),
            QT_TRANSLATE_NOOP("treecatalogue", "Coltsfoot"),
            QT_TRANSLATE_NOOP("treecatalogue", "Chieftain"),
            QT_TRANSLATE_NOOP("treecatalogue", "Masculine") } },
        { "Holly",
          QT_TRANSLATE_NOOP("treecatalogue", "The Holly Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Earth"),
            QT_TRANSLATE_NOOP("treecatalogue", "The smith god - Govannon"),
            QT_TRANSLATE_NOOP("treecatalogue", "The unicorn which symbolizes strength and purity"),
            "Tinn", QT_TRANSLATE_NOOP("treecatalogue", "Dark grey"),
            QT_TRANSLATE_NOOP("treecatalogue", "June"), QT_TRANSLATE_NOOP("treecatalogue", "T"),
            QT_TRANSLATE_NOOP("treecatalogue", "Red Carnelian"),
            QT_TRANSLATE_NOOP("treecatalogue", "Meadow - Sweet"),
            QT_TRANSLATE_NOOP("treecatalogue", "Peasant"),
            QT_TRANSLATE_NOOP("treecatalogue", "Feminine") } },
        { "Hazel",
          QT_TRANSLATE_NOOP("treecatalogue", "The Hazel Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Mercury"),
            QT_TRANSLATE_NOOP("treecatalogue",
                              "The sea god and the god of disguise - Manannan Mac Lir"),
            QT_TRANSLATE_NOOP("treecatalogue", "The salmon which symbolizes inspiration"), "Coll",
            QT_TRANSLATE_NOOP("treecatalogue", "Brown"), QT_TRANSLATE_NOOP("treecatalogue", "July"),
            QT_TRANSLATE_NOOP("treecatalogue", "K and C"),
            QT_TRANSLATE_NOOP("treecatalogue", "Amethyst"),
            QT_TRANSLATE_NOOP("treecatalogue", "Vervain"),
            QT_TRANSLATE_NOOP("treecatalogue", "Chieftain"),
            QT_TRANSLATE_NOOP("treecatalogue", "Feminine") } },
        { "Vine",
          QT_TRANSLATE_NOOP("treecatalogue", "The Vine Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Venus"),
            QT_TRANSLATE_NOOP("treecatalogue", "The god of light - Tuatha De Dannan"),
            QT_TRANSLATE_NOOP("treecatalogue",
                              "The swan which symbolizes beauty and has a graceful nature"),
            "Muin", QT_TRANSLATE_NOOP("treecatalogue", "All multi-hued colors"),
            QT_TRANSLATE_NOOP("treecatalogue", "August"), QT_TRANSLATE_NOOP("treecatalogue", "M"),
            QT_TRANSLATE_NOOP("treecatalogue", "Emerald"),
            QT_TRANSLATE_NOOP("treecatalogue", "Valerian"),
            QT_TRANSLATE_NOOP("treecatalogue", "Chieftain"),
            QT_TRANSLATE_NOOP("treecatalogue", "Androgynous") } },
        { "Ivy",
          QT_TRANSLATE_NOOP("treecatalogue", "The Ivy Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Persephone"),
            QT_TRANSLATE_NOOP("treecatalogue", "The fairy god - Guinevere"),
            QT_TRANSLATE_NOOP("treecatalogue",
                              "The butterfly which symbolizes colorful nature and faith"),
            "Gort", QT_TRANSLATE_NOOP("treecatalogue", "Sky blue"),
            QT_TRANSLATE_NOOP("treecatalogue", "September"),
            QT_TRANSLATE_NOOP("treecatalogue", "G"), QT_TRANSLATE_NOOP("treecatalogue", "Opal"),
            QT_TRANSLATE_NOOP("treecatalogue", "Woody Nightshade"),
            QT_TRANSLATE_NOOP("treecatalogue", "Chieftain"),
            QT_TRANSLATE_NOOP("treecatalogue", "Masculine") } },
        { "Reed",
          QT_TRANSLATE_NOOP("treecatalogue", "The Reed Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Pluto"),
            QT_TRANSLATE_NOOP("treecatalogue", "The underworld god - Pwyll"), houndDog, "Ngetal",
            QT_TRANSLATE_NOOP("treecatalogue", "Grass green"),
            QT_TRANSLATE_NOOP("treecatalogue", "October"),
            QT_TRANSLATE_NOOP("treecatalogue", "N and G"),
            QT_TRANSLATE_NOOP("treecatalogue", "Jasper"),
            QT_TRANSLATE_NOOP("treecatalogue", "Water Mint"),
            QT_TRANSLATE_NOOP("treecatalogue", "Shrub"),
            QT_TRANSLATE_NOOP("treecatalogue", "Feminine") } },
        { "Elder",
          QT_TRANSLATE_NOOP("treecatalogue", "The Elder Tree"),
          { QT_TRANSLATE_NOOP("treecatalogue", "Saturn"),
            QT_TRANSLATE_NOOP("treecatalogue", "The crown goddess - Cailleach Beara"), houndDog,
            "Ruis", QT_TRANSLATE_NOOP("treecatalogue", "Red"),
            QT_TRANSLATE_NOOP("treecatalogue", "The month of Samhain"),
            QT_TRANSLATE_NOOP("treecatalogue", "R"),
            QT_TRANSLATE_NOOP("treecatalogue", "Jet or Black Amber"),
            QT_TRANSLATE_NOOP("treecatalogue", "Dandelion"),
            QT_TRANSLATE_NOOP("treecatalogue", "Shrub"),
            QT_TRANSLATE_NOOP("treecatalogue", "Masculine") } },
} };

// The names of well-known people born under the sign, joined by ", ".
QString famousPeople(TreeSign sign)
{
    // Names are read from the sign's lore entry, not from the entries table above.
    QStringList names;
    for (const treetexts::FamousPerson &person : entryOf(treetexts::lore(), sign).famous) {
        // Empty names are skipped, so the join never leaves a doubled separator. For example,
        // names A, empty, B give "A, B", and a sign with no names gives an empty string.
        if (!person.name.empty()) {
            names << fromView(person.name);
        }
    }
    return names.join(QStringLiteral(", "));
}

// A profile value as stored, in the reader's language or, where it stays as it is, as stored.
template<std::string_view TreeProfile::*member>
QString translatedValue(TreeSign sign)
{
    // The member pointer is fixed at compile time, so each instantiation is a plain function from
    // a sign to a string, the shape the table's value slot takes. It is translated in the
    // treecatalogue context, the one every marked value in entries uses.
    return strings::translated("treecatalogue", entryOf(entries, sign).profile.*member);
}

template<std::string_view TreeProfile::*member>
QString storedValue(TreeSign sign)
{
    // Used for values never marked for translation; the view is converted as it is.
    return fromView(entryOf(entries, sign).profile.*member);
}

// Row order sets both the order of the profile labels down each column and the order of card()'s
// values, so moving a row moves both. Six rows go to each column, and lines sets a value label's
// height in text lines. Captions are translated in the window's context and headings in the report
// context, so the same words can be translated differently in the two places. captionName and
// valueName are the names passed to look::label for the two labels.
constexpr Field fieldTable[] = {
    { .key = "rulingPlanet",
      .captionName = "Label1",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "The Ruling Planet"),
      .valueName = "lblRullingPlanet",
      .column = Column::Left,
      .lines = 1,
      .heading = QT_TRANSLATE_NOOP("report", "The Rulling Planet:"),
      .value = translatedValue<&TreeProfile::rulingPlanet> },
    { .key = "rulingDeity",
      .captionName = "Label2",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "The Ruling Deity"),
      .valueName = "lblRullingDeity",
      .column = Column::Left,
      .lines = 2,
      .heading = QT_TRANSLATE_NOOP("report", "The Rulling Deity:"),
      .value = translatedValue<&TreeProfile::rulingDeity> },
    { .key = "rulingAnimal",
      .captionName = "Label3",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "The Ruling Animal"),
      .valueName = "lblRullingAnimal",
      .column = Column::Left,
      .lines = 3,
      .heading = QT_TRANSLATE_NOOP("report", "The Rulling Animal: "),
      .value = translatedValue<&TreeProfile::rulingAnimal> },
    { .key = "oghamTerm",
      .captionName = "Label4",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Ogham Term"),
      .valueName = "lblOghamTerm",
      .column = Column::Left,
      .lines = 1,
      .heading = QT_TRANSLATE_NOOP("report", "Ogham Term:"),
      .value = storedValue<&TreeProfile::oghamTerm> },
    { .key = "luckyColor",
      .captionName = "Label5",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Lucky Color"),
      .valueName = "lblLuckyColor",
      .column = Column::Left,
      .lines = 1,
      .heading = QT_TRANSLATE_NOOP("report", "Lucky Color :"),
      .value = translatedValue<&TreeProfile::luckyColor> },
    { .key = "luckyMonth",
      .captionName = "Label6",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Lucky Month"),
      .valueName = "lblLuckyMonth",
      .column = Column::Left,
      .lines = 1,
      .heading = QT_TRANSLATE_NOOP("report", "Lucky Month :"),
      .value = translatedValue<&TreeProfile::luckyMonth> },
    { .key = "luckyLetter",
      .captionName = "Label7",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Lucky Letter"),
      .valueName = "lblLuckyLetter",
      .column = Column::Right,
      .lines = 1,
      .heading = QT_TRANSLATE_NOOP("report", "Lucky Letter :"),
      .value = translatedValue<&TreeProfile::luckyLetter> },
    { .key = "luckyGemStone",
      .captionName = "Label8",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Lucky Gemstone"),
      .valueName = "lblLuckyGemStone",
      .column = Column::Right,
      .lines = 1,
      .heading = QT_TRANSLATE_NOOP("report", "Lucky Gemstone :"),
      .value = translatedValue<&TreeProfile::luckyGemStone> },
    { .key = "luckyFlower",
      .captionName = "Label9",
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Lucky Flower"),
      .valueName = "lblLuckyFlower",
      .column = Column::Right,
      .lines = 1,
      .heading = QT_TRANSLATE_NOOP("report", "Lucky Flower :"),
      .value = translatedValue<&TreeProfile::luckyFlower> },
    { .key = "class",
      .captionName = "Label10",
      //: The tree's rank in the Ogham: chieftain tree, peasant tree or shrub.
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Class"),
      .valueName = "lblClass",
      .column = Column::Right,
      .lines = 1,
      //: The tree's rank in the Ogham: chieftain tree, peasant tree or shrub.
      .heading = QT_TRANSLATE_NOOP("report", "Class :"),
      .value = translatedValue<&TreeProfile::treeClass> },
    { .key = "polarity",
      .captionName = "Label11",
      //: Whether the sign is masculine, feminine or both.
      .caption = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Polarity"),
      .valueName = "lblPolarity",
      .column = Column::Right,
      .lines = 1,
      //: Whether the sign is masculine, feminine or both.
      .heading = QT_TRANSLATE_NOOP("report", "Polarity :"),
      .value = translatedValue<&TreeProfile::polarity> },
    { .key = "famousPeople",
      .captionName = "Label12",
      .caption
      = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Some Famous People born under this Sign"),
      .valueName = "lblFamousPersonBorn",
      .column = Column::Right,
      .lines = 2,
      .heading = QT_TRANSLATE_NOOP("report", "Some Famous People born under this Sign :"),
      .value = famousPeople },
};

} // namespace

// The span views a static array, so it stays valid for the rest of the program.
std::span<const Field> fields()
{
    return fieldTable;
}

signcard::Card card(TreeSign sign)
{
    // Both the entries table and the lore are looked up by the same sign, so the title, picture,
    // values and pieces all describe one tree.
    const TreeEntry &entry = entryOf(entries, sign);
    QStringList values;
    for (const Field &field : fieldTable) {
        // Each value function is called once per row, in table order, giving exactly one string
        // per field.
        values << field.value(sign);
    }
    // The picture slot is one-based: Birch has index 2 in pictureSlotOrder, so its slot is 3. The
    // characteristics pieces are translated in the trees context.
    return { strings::translated("treecatalogue", entry.title),
             static_cast<int>(pictureSlotOrder().indexOf(treeName(sign))) + 1, values,
             strings::translatedPieces("trees", entryOf(treetexts::lore(), sign).pieces) };
}

const QStringList &pictureSlotOrder()
{
    // Alphabetical, except that Elder comes last. This list is both the picture order the result
    // window loads and the numbering card() gives, so the two change together. The list is built
    // once, on the first call.
    static const QStringList names { "Alder", "Ash",  "Birch", "Hawthorn", "Hazel",  "Holly", "Ivy",
                                     "Oak",   "Reed", "Rowan", "Vine",     "Willow", "Elder" };
    return names;
}

QString treeName(TreeSign sign)
{
    // Returns the stored English name that card() matches against the slot list.
    return fromView(entryOf(entries, sign).name);
}

} // namespace treecatalogue
