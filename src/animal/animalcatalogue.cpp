#include "animal/animalcatalogue.h"

#include "content/animaltexts.h"
#include "content/strings.h"

#include <array>

namespace animalcatalogue {

namespace {

using strings::fromView;

// Values in English as the suite has always shown them, trailing blanks and spellings included,
// marked for translation in the context "animalcatalogue"; the Gaelic names stay as they are.
constexpr std::array<AnimalProfile, animalSignCount> entries { {
        { QT_TRANSLATE_NOOP("animalcatalogue", "Stag"), "Damh",
          QT_TRANSLATE_NOOP("animalcatalogue", "Crystal"),
          QT_TRANSLATE_NOOP("animalcatalogue", "The Sun"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Truthfulness, Dignity, Self- Reliance"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You are most compatible with salmon and adder. Other signs you get "
                            "along well with "
                            "are seal, goose and otter."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Intuitive ") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Crane"), "Corr",
          QT_TRANSLATE_NOOP("animalcatalogue", "Peridot"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Uranus"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Unconventional, Secretive, Tolerant"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "Bee and Swan signs are most compatible with you. Other compatible "
                            "signs include Cat, "
                            "Owl and Beer."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to perform magic") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Seal"), "Ron",
          QT_TRANSLATE_NOOP("animalcatalogue", "Cora"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Neptune"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Emotional, Psychic, Spiritual"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "Seal is most compatible with signs like Otter and Goose. You also get "
                            "along with "
                            "Adder, Salmon and Stag. "),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Bear"), "Art",
          QT_TRANSLATE_NOOP("animalcatalogue", "Ruby"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Mars"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Original, Self-Made, Instinctive"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You maintain good relationship with Crane, Bee and Swan. But the most "
                            "compatible "
                            "signs for you are Owl and Cat."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to go to the other world") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Adder"), "Nathair",
          QT_TRANSLATE_NOOP("animalcatalogue", "Moonstone"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Moon"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Healing, Change, Vigorous"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You relate best to Stag and Salmon. Besides these two signs, you are "
                            "compatible with "
                            "Seal, Goose and Otter."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Healing") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Bee"), "Beach",
          QT_TRANSLATE_NOOP("animalcatalogue", "Topaz"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Vulcan"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Psychic, Helpful, Homely"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You maintain harmonious relation with Crane and Swan. Signs like "
                            "Bear, Cat and Owl "
                            "are also compatible with you. "),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to predict") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Otter"), "Dobhran",
          QT_TRANSLATE_NOOP("animalcatalogue", "Diamond"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Jupiter"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Intuitive, Imaginative, Support"),
          QT_TRANSLATE_NOOP(
                  "animalcatalogue",
                  "You connect best with signs like Goose and Seal. Other compatible signs include "
                  "Salmon, Stag and Adder. "),
          QT_TRANSLATE_NOOP("animalcatalogue", "Shamanic Powers") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Cat"), "Kati",
          QT_TRANSLATE_NOOP("animalcatalogue", "Red Carnelian"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Earth"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Artistic, Elegant, Dignified"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "Though you are most compatible with Owl and Bear, Crane, Swan and Bee "
                            "also get along "
                            "well with you."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to interact with spirits and ghosts") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Salmon"), "Bradan",
          QT_TRANSLATE_NOOP("animalcatalogue", "Amethyst"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Mercury"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Transformation, Intelligence, Motivation"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "Otter, Seal and Goose signs are compatible with you. You are most "
                            "suited for Adder "
                            "and Stag. "),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Swan"), "Eala",
          QT_TRANSLATE_NOOP("animalcatalogue", "Emerald"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Venus"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Graceful, Loving, Beauty"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You are able to maintain congenial relation with Owl, Cat and Bear. "
                            "However, you are "
                            "most compatible with Crane and Bee."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Goose"), "Geadh",
          QT_TRANSLATE_NOOP("animalcatalogue", "Opal"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Moon"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Endurance, Energy, Watchful"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You are most compatible with Seal and Otter. Besides, you can get "
                            "along well with "
                            "Stag, Salmon and Adder."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Inner Guidance") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Owl"), "Cailleach-oidhche",
          QT_TRANSLATE_NOOP("animalcatalogue", "Jasper"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Pluto"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Vision, Wisdom, Change"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You relate best with Cat and Bear signs. Bee, Swan and Crane are also "
                            "compatible with "
                            "you."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Ability to hear unsaid things") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Raven"), "Bran",
          QT_TRANSLATE_NOOP("animalcatalogue", "Lapis Lazuli"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Saturn"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Shrewd, Initiator, Intelligent"),
          QT_TRANSLATE_NOOP("animalcatalogue",
                            "You get along well with Seal and Salmon and also pretty well with "
                            "Adder, Cat and "
                            "Crane."),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
        { QT_TRANSLATE_NOOP("animalcatalogue", "Wren"), "Drui-en",
          QT_TRANSLATE_NOOP("animalcatalogue", "The Black Pearl"),
          QT_TRANSLATE_NOOP("animalcatalogue", "The Universe"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Modesty, Shrewdness, Defensive"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Compatible with all signs"),
          QT_TRANSLATE_NOOP("animalcatalogue", "Interaction with Faeries") },
} };

std::size_t index(AnimalSign sign)
{
    return static_cast<std::size_t>(animalcalendar::ordinal(sign) - 1);
}

QString translated(std::string_view value)
{
    return strings::translated("animalcatalogue", value);
}

} // namespace

const AnimalProfile &animalProfile(AnimalSign sign)
{
    return entries[index(sign)];
}

QString characteristics(AnimalSign sign)
{
    return strings::translated("animals", animaltexts::characteristics()[index(sign)]);
}

QStringList profileValues(AnimalSign sign)
{
    const AnimalProfile &p = animalProfile(sign);
    QStringList values;
    values << translated(p.sign) << fromView(p.gaelicName);
    for (std::string_view value :
         { p.birthStone, p.rulingPlanet, p.keywords, p.compatibility, p.magickalAbilities }) {
        values << translated(value);
    }
    values << characteristics(sign);
    return values;
}

QString signName(AnimalSign sign)
{
    return fromView(animalProfile(sign).sign);
}

QString shownSignName(AnimalSign sign)
{
    return translated(animalProfile(sign).sign);
}

const QStringList &pictureSlotOrder()
{
    static const QStringList names = [] {
        QStringList all;
        for (int slot = 1; slot <= animalSignCount; ++slot) {
            all << signName(static_cast<AnimalSign>(slot));
        }
        return all;
    }();
    return names;
}

int pictureSlot(AnimalSign sign)
{
    return animalcalendar::ordinal(sign);
}

} // namespace animalcatalogue
