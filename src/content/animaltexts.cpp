// Written content of the animal program: the characteristics text of each animal sign. Every
// text is a single paragraph addressed to the reader, kept as adjacent string literals so that
// the source stays readable; the compiler joins the pieces with nothing added between them.
#include "content/animaltexts.h"

#include <QtGlobal>

namespace animaltexts {

// The array is a function-local constexpr static, so it is built at compile time and every call
// returns the same storage; the views point into string literals, which last for the whole run, so
// a caller may keep them.
const std::array<std::string_view, 14> &characteristics()
{
    // Each entry stays the English source text: QT_TRANSLATE_NOOP only marks the literal for
    // extraction under the "animals" context and yields it unchanged, so showing it in the
    // reader's language needs a lookup in that same context. An entry's position is its sign's
    // place in the header's calendar order, so moving one hands its text to another sign; the size
    // 14 must match the header's declaration.
    static constexpr std::array<std::string_view, 14> texts = {
        // Stag
        QT_TRANSLATE_NOOP("animals",
                          "Dignity comes to you as naturally as antlers to the stag that stands "
                          "for your sign. The "
                          "Sun rules you, and people notice your presence the moment you walk into "
                          "a room. Truth is "
                          "close to sacred in your eyes: you mean what you say, keep every promise "
                          "and expect "
                          "others to do the same. Self-reliant to the core, you climb towards your "
                          "highest goals at "
                          "your own steady pace, trusting in no strength but your own."),
        // Crane
        QT_TRANSLATE_NOOP("animals",
                          "Like a crane stepping warily through the reed beds, you give little "
                          "away. Uranus, your "
                          "ruling planet, fills your head with original notions and a restless "
                          "urge to question "
                          "every rule. Secrets are safe with you, your own above all. Yet for all "
                          "your reserve you "
                          "are wonderfully tolerant, taking people just as they come, which is why "
                          "friends confide "
                          "in you without fear."),
        // Seal
        QT_TRANSLATE_NOOP(
                "animals",
                "Feelings run through you as strong and restless as the sea that is home to the "
                "seal, "
                "your sign's animal. Neptune, your ruler, grants you a psychic sensitivity, and "
                "you often "
                "sense a mood or an intention before anyone has said a word. Dreams, music and the "
                "mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, "
                "so you "
                "need quiet spells alone, but you always come back to those you love with deep "
                "tenderness."),
        // Bear
        QT_TRANSLATE_NOOP("animals",
                          "Strength and independence mark anyone born under the bear. Mars, the "
                          "planet of action, "
                          "drives you to build your life from the ground up, and most of what you "
                          "own you earned "
                          "with your own two hands. When a choice must be made, instinct guides "
                          "you better than "
                          "books or advisers, and it seldom leads you astray. A gruff manner hides "
                          "a loyal heart "
                          "that will defend family and friends without a moment's thought."),
        // Adder
        QT_TRANSLATE_NOOP("animals",
                          "The adder sheds its old skin and slides away renewed, and renewal is at "
                          "the heart of "
                          "your sign. Under the Moon your moods ebb and flow like the tides, but "
                          "the same rhythm "
                          "lets you welcome change where others resist it. Energy seems to pour "
                          "off you, and every "
                          "task you take up gains fresh vigour. Setbacks that would floor most "
                          "people barely slow "
                          "you down. There is healing in your presence, too, and anyone who is "
                          "hurting or unwell "
                          "tends to find their way to your door."),
        // Bee
        QT_TRANSLATE_NOOP("animals",
                          "Home is where you shine, and like the bee that labours for its hive, "
                          "you work tirelessly "
                          "for the good of those around you. From Vulcan, the fabled planet of the "
                          "forge, comes a "
                          "quiet inner fire along with a talent for making useful articles by "
                          "hand. A keen psychic "
                          "sense often tells you what someone needs before they think to ask. "
                          "Family and neighbours "
                          "mean everything to you, and you will put in long hours to keep your "
                          "household safe, "
                          "warm, fed and content."),
        // Otter
        QT_TRANSLATE_NOOP(
                "animals",
                "Playful and intuitive, the otter is as happy in the river as on the bank, and you "
                "also "
                "move easily between two worlds. Jupiter, the generous giant among the planets, "
                "broadens "
                "your imagination until ideas arrive as vivid pictures, faster than you can use "
                "them. "
                "When people are in a fix, you are the friend who turns up with practical help and "
                "a "
                "cheery word. Optimism goes with you, and it lifts every room you enter."),
        // Cat
        QT_TRANSLATE_NOOP(
                "animals",
                "Elegance comes naturally to you, and you move through life with the poise of the "
                "cat "
                "that is your emblem. Earth itself is your ruling planet, keeping you grounded and "
                "sensual, alive to texture, colour and form. Beauty is something you see "
                "everywhere and "
                "express freely, whether through art, design or the way you arrange your home. "
                "Your "
                "dignity is quiet, and you rarely lose composure, even when everyone else panics."),
        // Salmon
        QT_TRANSLATE_NOOP(
                "animals",
                "With Mercury, the swift messenger, as your guide, your mind stays sharp and your "
                "tongue "
                "quick. Your emblem is the salmon, which battles its way upstream against the "
                "current, "
                "and the same drive carries you towards your own goals. Old lore named the salmon "
                "the "
                "keeper of all knowledge, and your thirst for learning is just as great. Change "
                "holds no "
                "terrors for you; when a better path opens, you turn towards it without regret."),
        // Swan
        QT_TRANSLATE_NOOP("animals",
                          "Grace and warmth are your hallmarks, and the swan gliding over still "
                          "water reflects your "
                          "calm, gentle presence. Venus, planet of love and beauty, stirs in you a "
                          "longing for "
                          "harmony in everything. Lovely objects and kind people fill your life, "
                          "and you have a "
                          "gift for making others feel cherished. When you choose a partner, you "
                          "usually stay true "
                          "for life, as a swan keeps to its mate."),
        // Goose
        QT_TRANSLATE_NOOP(
                "animals",
                "The goose flies vast distances on its long migrations, and your sign "
                "shares that staying "
                "power: when others tire, your energy settles into a slow and steady "
                "beat. Your ruler is "
                "the Moon, and by its pale glow you stay alert while others sleep, a "
                "natural guardian of "
                "the household. You notice the smallest change around you and sense "
                "trouble long before it "
                "comes, ready to raise the alarm as the sacred geese of Rome reputedly did. "
                "On a long road you keep going, mile upon mile."),
        // Owl
        QT_TRANSLATE_NOOP(
                "animals",
                "Wisdom beyond your years sets you apart, and the owl, which finds prey at night "
                "by ear and keen eye, is the natural symbol of your inner vision. Pluto, the "
                "distant planet of depth "
                "and rebirth, governs your sign, so you face endings and new starts "
                "without fear. People "
                "seek your counsel because you sense the motive behind a word or a look, "
                "and you treat "
                "each change as a chance to grow."),
        // Raven
        QT_TRANSLATE_NOOP(
                "animals",
                "Shrewd and quick-witted, you share the cunning for which legends made the raven "
                "famous. "
                "Saturn lends you patience, discipline and a healthy respect for long-term plans. "
                "Projects, movements and friendships often begin with you, and others follow "
                "later, "
                "sometimes years later. Very little escapes your notice, and you solve problems by "
                "clever, often surprising methods that leave your rivals both puzzled and "
                "impressed."),
        // Wren
        QT_TRANSLATE_NOOP(
                "animals",
                "In the old fable the little wren became king of the birds by riding on the "
                "eagle's back, "
                "and you too are far shrewder than you look. No single planet rules you, only the "
                "Universe. Small as your corner is, you guard it bravely."),
    };
    return texts;
}

} // namespace animaltexts
