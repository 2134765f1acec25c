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

struct AnimalProfile
{
    std::string_view sign;
    std::string_view gaelicName;
    std::string_view birthStone;
    std::string_view rulingPlanet;
    std::string_view keywords;
    std::string_view compatibility;
    std::string_view magickalAbilities;
};

// Values as the suite has always shown them, trailing blanks and spellings included.
constexpr std::array<AnimalProfile, animalcalendar::animalSignCount> entries { {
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

} // namespace

signcard::Card card(AnimalSign sign)
{
    const AnimalProfile &p = entryOf(entries, sign);
    // The picture list is in calendar order: the slot is the sign's ordinal.
    return { fromView(p.sign), animalcalendar::ordinal(sign),
             strings::listOf({ p.sign, p.gaelicName, p.birthStone, p.rulingPlanet, p.keywords,
                               p.compatibility, p.magickalAbilities }),
             fromView(entryOf(animaltexts::characteristics(), sign)) };
}

const QStringList &pictureSlotOrder()
{
    static const QStringList names = [] {
        QStringList all;
        for (const AnimalProfile &entry : entries) {
            all << fromView(entry.sign);
        }
        return all;
    }();
    return names;
}

} // namespace animalcatalogue
