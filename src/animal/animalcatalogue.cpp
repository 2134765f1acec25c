#include "animal/animalcatalogue.h"

#include "content/animaltexts.h"
#include "content/strings.h"

#include <array>

namespace animalcatalogue {

namespace {

using strings::fromView;

// Values as the suite has always shown them, trailing blanks and spellings included.
constexpr std::array<AnimalProfile, animalSignCount> entries { {
        { "Stag", "Damh", "Crystal", "The Sun", "Truthfulness, Dignity, Self- Reliance",
          "You are most compatible with salmon and adder. Other signs you get along well with "
          "are seal, goose and otter.",
          "Intuitive " },
        { "Crane", "Corr", "Peridot", "Uranus", "Unconventional, Secretive, Tolerant",
          "Bee and Swan signs are most compatible with you. Other compatible signs include Cat, "
          "Owl and Beer.",
          "Ability to perform magic" },
        { "Seal", "Ron", "Cora", "Neptune", "Emotional, Psychic, Spiritual",
          "Seal is most compatible with signs like Otter and Goose. You also get along with "
          "Adder, Salmon and Stag. ",
          "Interaction with Faeries" },
        { "Bear", "Art", "Ruby", "Mars", "Original, Self-Made, Instinctive",
          "You maintain good relationship with Crane, Bee and Swan. But the most compatible "
          "signs for you are Owl and Cat.",
          "Ability to go to the other world" },
        { "Adder", "Nathair", "Moonstone", "Moon", "Healing, Change, Vigorous",
          "You relate best to Stag and Salmon. Besides these two signs, you are compatible with "
          "Seal, Goose and Otter.",
          "Healing" },
        { "Bee", "Beach", "Topaz", "Vulcan", "Psychic, Helpful, Homely",
          "You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl "
          "are also compatible with you. ",
          "Ability to predict" },
        { "Otter", "Dobhran", "Diamond", "Jupiter", "Intuitive, Imaginative, Support",
          "You connect best with signs like Goose and Seal. Other compatible signs include "
          "Salmon, Stag and Adder. ",
          "Shamanic Powers" },
        { "Cat", "Kati", "Red Carnelian", "Earth", "Artistic, Elegant, Dignified",
          "Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along "
          "well with you.",
          "Ability to interact with spirits and ghosts" },
        { "Salmon", "Bradan", "Amethyst", "Mercury", "Transformation, Intelligence, Motivation",
          "Otter, Seal and Goose signs are compatible with you. You are most suited for Adder "
          "and Stag. ",
          "Interaction with Faeries" },
        { "Swan", "Eala", "Emerald", "Venus", "Graceful, Loving, Beauty",
          "You are able to maintain congenial relation with Owl, Cat and Bear. However, you are "
          "most compatible with Crane and Bee.",
          "Interaction with Faeries" },
        { "Goose", "Geadh", "Opal", "Moon", "Endurance, Energy, Watchful",
          "You are most compatible with Seal and Otter. Besides, you can get along well with "
          "Stag, Salmon and Adder.",
          "Inner Guidance" },
        { "Owl", "Cailleach-oidhche", "Jasper", "Pluto", "Vision, Wisdom, Change",
          "You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with "
          "you.",
          "Ability to hear unsaid things" },
        { "Raven", "Bran", "Lapis Lazuli", "Saturn", "Shrewd, Initiator, Intelligent",
          "You get along well with Seal and Salmon and also pretty well with Adder, Cat and "
          "Crane.",
          "Interaction with Faeries" },
        { "Wren", "Drui-en", "The Black Pearl", "The Universe", "Modesty, Shrewdness, Defensive",
          "Compatible with all signs", "Interaction with Faeries" },
} };

std::size_t index(AnimalSign sign)
{
    return static_cast<std::size_t>(animalcalendar::ordinal(sign) - 1);
}

} // namespace

const AnimalProfile &animalProfile(AnimalSign sign)
{
    return entries[index(sign)];
}

QString characteristics(AnimalSign sign)
{
    return fromView(animaltexts::characteristics()[index(sign)]);
}

QStringList profileValues(AnimalSign sign)
{
    const AnimalProfile &p = animalProfile(sign);
    QStringList values;
    for (std::string_view value : { p.sign, p.gaelicName, p.birthStone, p.rulingPlanet, p.keywords,
                                    p.compatibility, p.magickalAbilities }) {
        values << fromView(value);
    }
    values << characteristics(sign);
    return values;
}

QString signName(AnimalSign sign)
{
    return fromView(animalProfile(sign).sign);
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
