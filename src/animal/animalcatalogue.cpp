/*
 * Holds each animal sign's fixed profile and turns it into what the result window, the sign card
 * and the report show. Profiles sit in one table read by sign, and two templates pull a single
 * member from a sign's row, either translated or as stored. A second table lists the labelled
 * fields with their window layout, report heading and the template instance that yields the value.
 * card() walks that table in order to collect a sign's values beside its title, picture slot and
 * characteristics, and pictureSlotOrder() reads the untranslated names once and keeps them.
 */
#include "animal/animalcatalogue.h"

#include "content/animaltexts.h"
#include "content/strings.h"

#include <array>
#include <string_view>

namespace animalcatalogue {

namespace {

using animalcalendar::AnimalSign;
using signcard::entryOf;
using strings::fromView;

// One sign's profile as text; every member views a string literal, so the table can be constexpr
// and the views stay valid for the whole run.
struct AnimalProfile
{
    // The English name: translated for the card's title and the sign field, used as stored for the
    // picture names.
    std::string_view sign;
    // Never marked for translation in the table; storedValue shows it as it stands.
    std::string_view gaelicName;
    // Translated in the context "animalcatalogue" like the other marked members.
    std::string_view birthStone;
    std::string_view rulingPlanet;
    // Comma-separated words, shown in the wrapping frame below the one-line fields.
    std::string_view keywords;
    // One or two sentences, the longest value, which is why its row in fieldTable has the tallest
    // box, 795 twips.
    std::string_view compatibility;
    std::string_view magickalAbilities;
};

// Values in English as the suite has always shown them, trailing blanks and spellings included,
// marked for translation in the context "animalcatalogue"; the Gaelic names stay as they are.
constexpr std::array<AnimalProfile, animalcalendar::animalSignCount> entries { {
        { QT_TRANSLATE_NOOP("animalcatalogue", "Stag"), "Damh",
          QT_TRANSLATE_NOOP("animalcatalogue", "Crystal"),
          QT_TRANSLATE_NOOP("animalcatalogue", "The Sun"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Truthfulness, Dignity, Self- Reliance"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You are most compatible with salmon and adder. Other signs you get "
                            "along well with are seal, goose and otter."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Intuitive ") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Crane"), "Corr",
          QT_TRANSLATE_NOOP("animalcatalogue", "Peridot"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Uranus"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Unconventional, Secretive, Tolerant"),
          QT_TRANSLATE_NOOP(
                  "animalcatalogue",
                  "Bee and Swan signs are most compatible with you. Other compatible signs "
                  "include Cat, Owl and Beer."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to perform magic") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Seal"), "Ron",
          QT_TRANSLATE_NOOP("animalcatalogue", "Cora"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Neptune"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Emotional, Psychic, Spiritual"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "Seal is most compatible with signs like Otter and Goose. You also get "
                            "along with Adder, Salmon and Stag. "),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Bear"), "Art",
          QT_TRANSLATE_NOOP("animalcatalogue", "Ruby"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Mars"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Original, Self-Made, Instinctive"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You maintain good relationship with Crane, Bee and Swan. But the most "
                            "compatible signs for you are Owl and Cat."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to go to the other world") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Adder"), "Nathair",
          QT_TRANSLATE_NOOP("animalcatalogue", "Moonstone"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Moon"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Healing, Change, Vigorous"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You relate best to Stag and Salmon. Besides these two signs, you are "
                            "compatible with Seal, Goose and Otter."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Healing") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Bee"), "Beach",
          QT_TRANSLATE_NOOP("animalcatalogue", "Topaz"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Vulcan"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Psychic, Helpful, Homely"),
          QT_TRANSLATE_NOOP(
                  "animalcatalogue",
                  "You maintain harmonious relation with Crane and Swan. Signs like Bear, "
                  "Cat and Owl are also compatible with you. "),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to predict") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Otter"), "Dobhran",
          QT_TRANSLATE_NOOP("animalcatalogue", "Diamond"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Jupiter"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Intuitive, Imaginative, Support"),
          QT_TRANSLATE_NOOP(
                  "animalcatalogue",
                  "You connect best with signs like Goose and Seal. Other compatible signs "
                  "include Salmon, Stag and Adder. "),
          QT_TRANSLATE_NOOP("animalcatalogue", "Shamanic Powers") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Cat"), "Kati",
          QT_TRANSLATE_NOOP("animalcatalogue", "Red Carnelian"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Earth"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Artistic, Elegant, Dignified"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "Though you are most compatible with Owl and Bear, Crane, Swan and Bee "
                            "also get along well with you."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to interact with spirits and ghosts") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Salmon"), "Bradan",
          QT_TRANSLATE_NOOP("animalcatalogue", "Amethyst"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Mercury"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Transformation, Intelligence, Motivation"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "Otter, Seal and Goose signs are compatible with you. You are most "
                            "suited for Adder and Stag. "),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Swan"), "Eala",
          QT_TRANSLATE_NOOP("animalcatalogue", "Emerald"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Venus"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Graceful, Loving, Beauty"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You are able to maintain congenial relation with Owl, Cat and Bear. "
                            "However, you are most compatible with Crane and Bee."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Goose"), "Geadh",
          QT_TRANSLATE_NOOP("animalcatalogue", "Opal"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Moon"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Endurance, Energy, Watchful"),
          QT_TRANSLATE_NOOP(
                  "animalcatalogue",
                  "You are most compatible with Seal and Otter. Besides, you can get along "
                  "well with Stag, Salmon and Adder."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Inner Guidance") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Owl"), "Cailleach-oidhche",
          QT_TRANSLATE_NOOP("animalcatalogue", "Jasper"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Pluto"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Vision, Wisdom, Change"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You relate best with Cat and Bear signs. Bee, Swan and Crane are also "
                            "compatible with you."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to hear unsaid things") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Raven"), "Bran",
          QT_TRANSLATE_NOOP("animalcatalogue", "Lapis Lazuli"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Saturn"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Shrewd, Initiator, Intelligent"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You get along well with Seal and Salmon and also pretty well with "
                            "Adder, Cat and Crane."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Wren"), "Drui-en",
          QT_TRANSLATE_NOOP("animalcatalogue", "The Black Pearl"),
          QT_TRANSLATE_NOOP("animalcatalogue", "The Universe"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Modesty, Shrewdness, Defensive"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Compatible with all signs"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
} };

// Reads one member of the sign's row, chosen at compile time by the member pointer, and translates
// it in the context "animalcatalogue", the same context the table's literals are marked with, so
// the marked source text is what the lookup finds.
template<std::string_view AnimalProfile::*member>
QString translatedValue(AnimalSign sign)
{
    // entryOf picks the sign's row, and .* applies the member pointer to that row.
    return strings::translated("animalcatalogue", entryOf(entries, sign).*member);
}

// The same lookup without translation, for a value kept as written; in fieldTable only the Gaelic
// name uses it.
template<std::string_view AnimalProfile::*member>
QString storedValue(AnimalSign sign)
{
    return fromView(entryOf(entries, sign).*member);
}

// Field rows in card and report order, which differs from the window's label numbering:
// magickalAbilities (Label7) comes before keywords (Label5). One-line rows stand 360 twips apart,
// tops 240 to 1680; wrapping rows start again at 240 because they sit in their own frame. Each
// row's value is a plain function pointer, so the template instance named there fixes which member
// it reads and whether it is translated. Captions use the window's context and headings the
// context "report".
constexpr Field fieldTable[] = {
    { .key = "sign",
      .captionName = "Label1",
      .caption = QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Celtic Birth Animal Sign"),
      .valueName = "lblCelticBirthAnimalSign",
      .frame = Frame::OneLine,
      .captionLeft = 240,
      .top = 240,
      .valueWidth = 2340,
      .valueHeight = 195,
      .heading = QT_TRANSLATE_NOOP("report", "Celtic Birth Animal Sign:"),
      .value = translatedValue<&AnimalProfile::sign> },
    { .key = "gaelicName",
      .captionName = "Label2",
      //: The sign's name in Scottish Gaelic.
      .caption = QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Gaelic Name"),
      .valueName = "lblGaelicName",
      .frame = Frame::OneLine,
      .captionLeft = 240,
      .top = 600,
      .valueWidth = 1395,
      .valueHeight = 195,
      //: The sign's name in Scottish Gaelic.
      .heading = QT_TRANSLATE_NOOP("report", "Gaelic Name:"),
      .value = storedValue<&AnimalProfile::gaelicName> },
    { .key = "birthStone",
      .captionName = "Label3",
      .caption = QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Birth stone"),
      .valueName = "lblBirthstone",
      .frame = Frame::OneLine,
      .captionLeft = 240,
      .top = 960,
      .valueWidth = 1245,
      .valueHeight = 195,
      .heading = QT_TRANSLATE_NOOP("report", "Birthstone: "),
      .value = translatedValue<&AnimalProfile::birthStone> },
    { .key = "rulingPlanet",
      .captionName = "Label4",
      .caption = QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "The Ruling Planet"),
      .valueName = "lblRulingPlanet",
      .frame = Frame::OneLine,
      .captionLeft = 240,
      .top = 1320,
      .valueWidth = 1455,
      .valueHeight = 195,
      .heading = QT_TRANSLATE_NOOP("report", "The Ruling Planet:"),
      .value = translatedValue<&AnimalProfile::rulingPlanet> },
    { .key = "magickalAbilities",
      .captionName = "Label7",
      .caption = QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Magickal Abilties"),
      .valueName = "lblMagickalAbilties",
      .frame = Frame::OneLine,
      .captionLeft = 240,
      .top = 1680,
      .valueWidth = 1830,
      .valueHeight = 195,
      .heading = QT_TRANSLATE_NOOP("report", "Magickal Abilties :"),
      .value = translatedValue<&AnimalProfile::magickalAbilities> },
    { .key = "keywords",
      .captionName = "Label5",
      .caption = QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Keywords"),
      .valueName = "lblKeywords",
      .frame = Frame::Wrapping,
      .captionLeft = 120,
      .top = 240,
      .valueWidth = 5265,
      .valueHeight = 435,
      .heading = QT_TRANSLATE_NOOP("report", "Keywords :"),
      .value = translatedValue<&AnimalProfile::keywords> },
    { .key = "compatibility",
      .captionName = "Label6",
      //: Which other signs suit this one.
      .caption = QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Compatibility"),
      .valueName = "lblCompatibility",
      .frame = Frame::Wrapping,
      .captionLeft = 120,
      .top = 720,
      .valueWidth = 5250,
      .valueHeight = 795,
      .heading = QT_TRANSLATE_NOOP("report", "Compatibility :"),
      .value = translatedValue<&AnimalProfile::compatibility> },
};

} // namespace

// Exposes the table as a span; its length follows the initializer, seven rows.
std::span<const Field> fields()
{
    return fieldTable;
}

// Builds a card by calling each field's value function in table order, so the value at position i
// belongs to fields()[i], the pairing showSign's index loop relies on. Example: for Stag the title
// is the translated "Stag", the picture slot is ordinal 1, the first value is that same translated
// name and the second is "Damh" unchanged. The characteristics text comes from animaltexts and is
// translated in its own context "animals".
signcard::Card card(AnimalSign sign)
{
    // Starts empty and ends with exactly one entry per field row.
    QStringList values;
    for (const Field &field : fieldTable) {
        // Each value is already a QString in the reader's language, except the Gaelic name, which
        // stays as stored.
        values << field.value(sign);
    }
    // The picture list is in calendar order: the slot is the sign's ordinal.
    return { translatedValue<&AnimalProfile::sign>(sign), animalcalendar::ordinal(sign), values,
             strings::translated("animals", entryOf(animaltexts::characteristics(), sign)) };
}

// The list is built on the first call and kept; the names stay untranslated because the pictures
// are stored under the English names whatever language the reader uses.
const QStringList &pictureSlotOrder()
{
    // A static local initialised by a lambda runs that lambda once, even when first calls race, as
    // C++ guarantees.
    static const QStringList names = [] {
        QStringList all;
        // Walks entries in table order, Stag to Wren, so position i holds the sign whose ordinal
        // is i + 1, matching the picture slot card() reports.
        for (const AnimalProfile &entry : entries) {
            all << fromView(entry.sign);
        }
        return all;
    }();
    // Returns a reference to the static, valid until the program ends.
    return names;
}

} // namespace animalcatalogue
