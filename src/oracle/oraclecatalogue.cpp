/*
 * Holds the oracle's English texts for the thirteen trees, one row per tree in ordinal order, and
 * turns a row into the translated Card a reading panel shows. card takes the title and nine values
 * from the table, translating all but the Ogham term and letter. The characteristics come from the
 * shared text tables, where the Oak and part of the Hawthorn are taken from the tree program's
 * texts in the "trees" context. The captions of the values, of the characteristics and of the
 * three places come from here too, in the reading window's translation context. pictureSlotOrder
 * must list the trees in the table's order, since a picture's slot is the tree's ordinal.
 */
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

// One tree's row: its title and nine values in the order the card lists them, each a view of a
// string literal that lives for the whole program.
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

// Values in English as the oracle has always shown them, trailing blanks and quote marks
// included, marked for translation in the context "oraclecatalogue"; the Ogham terms and letters
// stay as they are.
constexpr std::array<OghamTree, trees::treeSignCount> entries { {
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Birch Tree"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Ambition, Ideals"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Sun"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The White Stag"), "Beith",
          QT_TRANSLATE_NOOP("oraclecatalogue", "White"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "November"), "'B'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Rock Crystal"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Common Daisy") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Rowan Tree"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Inspiration, Creativity"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Uranus"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Dragon "), "Luis",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Red/Grey"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "December"), "'L'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Peridot"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Snowdrop") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Ash Tree "),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Wisdom, Energy"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Neptune"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Adder"), "Nion",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Green"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "March"), "'N",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Coral"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Wood Anemone,Buttercup") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Alder Tree "),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Cunningness, Skill"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Mars"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Fox"), "Fern",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Crimson"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "January"), "'F,V'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Ruby"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Broom") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Willow Tree "),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Adapt, Adjustments"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Moon"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Hare"), "Saille",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Any bright color"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "February"), "'S'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Moonstone"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Primrose") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Hawthorn Tree "),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Patience, Wisdom"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Vulcan"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Owl"), "Uath",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Purple"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "April/ May"), "'H'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Topaz"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Wood Sorrel") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Oak Tree"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Simplicity, Wit"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Jupiter"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Wren"), "Duir",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Black and dark brown"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "May"), "'D'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Diamond"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Coltsfoot") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Holly Tree"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Strength, Purity"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Earth"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Unicorn"), "Tinn",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Dark grey"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "June"), "'T'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Red Carnelian"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Vervain") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Hazel Tree"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Inspiration"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Mercury"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Salmon"), "Coll",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Brown"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "July"), "'K,C'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Amethyst"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Valerian") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Vine"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Beauty, Grace"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Venus"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Swan"), "Muin",
          QT_TRANSLATE_NOOP("oraclecatalogue", "All multi-hued colors"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "August"), "'M'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Emerald"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Valerian") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Ivy"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Colorful Nature, Faith"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Persephone"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Butterfly  "), "Gort",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Sky blue"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "September"), "'G'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Opal"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Woody Nightshade") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Reed"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Loyalty, Honor"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Pluto"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Hound Dog "), "Ngetal",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Grass green"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "October"), "'N,G",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Jasper"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Water Mint") },
        { QT_TRANSLATE_NOOP("oraclecatalogue", "The Elder Tree"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Ambition, Patience"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Saturn"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The Raven "), "Ruis",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Red"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "The month of Samhain"), "'R'",
          QT_TRANSLATE_NOOP("oraclecatalogue", "Jet or Black Amber"),
          QT_TRANSLATE_NOOP("oraclecatalogue", "Dandelion") },
} };

// Builds the characteristics text from three pieces per tree; each piece is looked up in the
// context it was marked in, which is why the Oak and Hawthorn mix contexts.
QString characteristics(TreeSign tree)
{
    // The tree program's texts list the trees in the same order.
    const std::array<std::string_view, 3> &pieces = entryOf(oracletexts::pieces(), tree);
    // The whole Oak text and the Hawthorn's portrait are the tree program's own, and are
    // translated as that program's.
    const std::array<std::string_view, 3> &treeProgram = entryOf(treetexts::lore(), tree).pieces;
    // Oak: all three pieces are the tree program's, translated in the "trees" context.
    if (tree == TreeSign::Oak) {
        return strings::translatedPieces("trees", treeProgram);
    }
    // Hawthorn: the first and last pieces are the oracle's, the middle one (the portrait) the tree
    // program's, joined in that order.
    if (tree == TreeSign::Hawthorn) {
        return strings::translated("oracle", pieces[0])
                + strings::translated("trees", treeProgram[1])
                + strings::translated("oracle", pieces[2]);
    }
    // Every other tree: the oracle's three pieces in the "oracle" context.
    return strings::translatedPieces("oracle", pieces);
}

} // namespace

// Every text in the card is translated when card is called, so the card follows the language in
// use at that moment.
signcard::Card card(TreeSign tree)
{
    // The row for the tree; the table is sized treeSignCount, one row per tree.
    const OghamTree &t = entryOf(entries, tree);
    constexpr const char *context = "oraclecatalogue";
    // The nine values are built in card order: three translated, the Ogham term as written, two
    // translated, the letter as written and the last two translated, giving 3 + 1 + 2 + 1 + 2 = 9,
    // the counts of valueCaptions and valueKeys.
    QStringList values
            = strings::translatedListOf(context, { t.keywords, t.rulingPlanet, t.rulingAnimal });
    // The term goes in untranslated, so it reads the same in every language.
    values << strings::fromView(t.oghamTerm);
    values << strings::translatedListOf(context, { t.luckyColor, t.luckyMonth });
    // The Ogham letter, like the term, goes in untranslated.
    values << strings::fromView(t.luckyLetter);
    values << strings::translatedListOf(context, { t.luckyGemstone, t.luckyFlower });
    // The title is translated in the same context as the values.
    return { strings::translated(context, t.title), pictureSlot(tree), values,
             characteristics(tree) };
}

// The order is that of the picture list both windows build with pictures::treePictures.
const QStringList &pictureSlotOrder()
{
    // Built on the first call and kept for the program's life; the names follow the table's order,
    // Birch first and Elder thirteenth, so a tree's ordinal and its name's place agree.
    static const QStringList names { "Birch", "Rowan", "Ash",  "Alder", "Willow", "Hawthorn", "Oak",
                                     "Holly", "Hazel", "Vine", "Ivy",   "Reed",   "Elder" };
    return names;
}

int pictureSlot(TreeSign tree)
{
    // The slot is the ordinal itself, e.g. the first tree, Birch, is slot 1.
    return trees::ordinal(tree);
}

// The nine captions are translated on each call, in the reading window's context, where a
// translator sees them beside that window's other words.
QStringList valueCaptions()
{
    // The reading window's words: translated in its context.
    static constexpr const char *english[] = {
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Keywords"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Ruling Planet"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Ruling Animal"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Ogham Term"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Lucky Color"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Lucky Month"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Lucky Letter"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Lucky Gemstone"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Lucky Flower"),
    };
    return strings::translatedListOf("frmCelticOghamOracleDisplay", english);
}

QString characteristicsCaption()
{
    return strings::translated("frmCelticOghamOracleDisplay",
                               QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Characteristics"));
}

// The enum's number indexes the captions, so their order must follow Place: e.g. Place::Future is
// 2 and gives "The Future".
QString placeCaption(Place place)
{
    static constexpr const char *english[] = {
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "The Past"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "The Present"),
        QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "The Future"),
    };
    return strings::translated("frmCelticOghamOracleDisplay",
                               english[static_cast<std::size_t>(place)]);
}

} // namespace oraclecatalogue
