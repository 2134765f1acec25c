// Written content of the animal program: the characteristics text of each animal sign. Every
// text is a single paragraph addressed to the reader, kept as adjacent string literals so that
// the source stays readable; the compiler joins the pieces with nothing added between them.
#include "content/animaltexts.h"

namespace animaltexts {

const std::array<std::string_view, 14> &characteristics()
{
    static constexpr std::array<std::string_view, 14> texts = {
        // Stag
        "You are a person of honour, and the stag that crowns your sign suits you well. Ruled by "
        "the Sun, you carry yourself with a natural dignity that others notice the moment you "
        "enter a room. Truthfulness matters deeply to you: you say what you mean, you keep your "
        "promises and you expect the same in return. You rely on your own strength and you climb "
        "towards your highest goals with patience and steady purpose.",
        // Crane
        "You are a rare and unconventional spirit, and like the crane standing at the water's edge "
        "you keep much of yourself hidden. Uranus, your ruling planet, gives you original ideas "
        "and a restless mind that questions every rule. You guard your secrets jealously, yet you "
        "are remarkably tolerant and accept people as they are. Friends trust you because you "
        "never judge them.",
        // Seal
        "You are deeply emotional, and your feelings run as strong and restless as the sea where "
        "the seal makes its home. Neptune rules your sign and gives you a psychic sensitivity that "
        "lets you sense moods and intentions before a word is spoken. Your inner life is rich and "
        "spiritual, drawn to dreams, music and the mysteries beyond ordinary sight. You need quiet "
        "time alone to recover, but you return to those you love with warm tenderness.",
        // Bear
        "You are strong, original and fiercely independent, with the power of the bear that stands "
        "as your symbol. Mars, the planet of action, drives you to build your own life from the "
        "ground up, and much of what you own you earned by your own hands. You trust your "
        "instincts more than any book or adviser, and they seldom fail you. Though you may seem "
        "gruff, you protect your family and friends without hesitation.",
        // Adder
        "You are a natural healer, and the adder, which sheds its old skin and emerges renewed, is "
        "a fitting emblem for your sign. Under the Moon your moods rise and fall like the tides, "
        "yet this same rhythm makes you comfortable with change in a way others find remarkable. "
        "You bring vigour and fresh energy to every task, and you recover quickly from setbacks "
        "that would floor most people. Anyone who is hurting often seeks you out, sensing that "
        "your presence helps them mend.",
        // Bee
        "You are warm, helpful and happiest at home, much like the bee that works tirelessly for "
        "the good of its hive. Vulcan, the hidden planet of the forge, rules your sign and lends "
        "you a quiet inner fire and a gift for making useful things with your hands. You often "
        "know what someone needs before they even ask, for your psychic sense is keen. Family and "
        "community mean everything to you, and you will work long hours to keep your household "
        "safe, fed and content.",
        // Otter
        "You are intuitive and playful, and the otter, at ease both in water and on land, reflects "
        "your ability to move between two worlds. Jupiter, the generous giant of the planets, "
        "rules your sign and widens your imagination so that ideas come to you in vivid pictures. "
        "You are a loyal source of support to friends in distress, offering practical help and "
        "cheerful encouragement. Your optimism lifts every room you enter.",
        // Cat
        "You are artistic and elegant, moving through life with the poise of the cat, the emblem "
        "of your sign. Your ruling planet is the Earth itself, which keeps you grounded, sensual "
        "and attentive to texture, colour and form. You have a fine eye for beauty and often "
        "express it through art, design or the way you arrange your home. You hold yourself with "
        "quiet dignity and rarely lose your composure, even when others panic.",
        // Salmon
        "You are clever and quick, guided by Mercury, the swift messenger planet that sharpens "
        "your mind and tongue. The salmon, which swims upstream against the current to reach its "
        "goal, shows the motivation that drives you forward. In old lore the salmon was the keeper "
        "of all knowledge, and you share its thirst for learning. You welcome transformation and "
        "are always ready to change direction when a better path opens before you.",
        // Swan
        "You are graceful and loving, and the swan gliding across still water is the perfect image "
        "of your calm and gentle presence. Venus, the planet of love and beauty, rules your sign "
        "and fills you with a longing for harmony in all things. You surround yourself with fine "
        "things and kind people. Once you choose a partner, you tend to stay faithful for life, as "
        "the swan does with its mate.",
        // Goose
        "You are tireless and full of energy, and the goose that flies great distances on its long "
        "migrations mirrors your remarkable endurance. Your sign is ruled by the Moon, whose pale "
        "glow keeps you alert through the night and makes you a watchful guardian. You notice "
        "every detail and sense trouble long before it arrives, protecting your home and your "
        "loved ones like the geese that once raised the alarm. You keep going steadily long after "
        "others have given up and gone to rest.",
        // Owl
        "You are wise beyond your years, and the owl, which sees clearly through the darkest "
        "night, is the ideal symbol of your keen inner vision. Pluto, the distant planet of depth "
        "and rebirth, rules your sign and makes you unafraid of endings and new beginnings. People "
        "often come to you for counsel because you understand what lies beneath the surface. You "
        "embrace change as a path to growth.",
        // Raven
        "You are shrewd and intelligent, and the raven, famed in legend for its cunning, is your "
        "emblem. Saturn rules your sign and gives you patience, discipline and a respect for "
        "long-term plans. You are an initiator who begins projects, movements and friendships that "
        "others later follow. Little escapes your notice, and you solve problems with clever, "
        "often surprising methods that leave your rivals puzzled and impressed.",
        // Wren
        "You are modest and unassuming, yet like the little wren, crowned king of the birds, you "
        "are much shrewder than you look. Your sign is ruled by the whole Universe. You defend "
        "your small territory with fierce courage and spirit.",
    };
    return texts;
}

} // namespace animaltexts
