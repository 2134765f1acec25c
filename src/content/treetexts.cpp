// Written content of the tree program: the characteristics text of each tree and a few
// well-known people born under it. A text is kept in the pieces it is joined from, with nothing
// added between them, so each piece ends where the next one carries straight on.
#include "content/treetexts.h"

#include <QtGlobal>

namespace treetexts {

// Returns the thirteen trees' lore in the order of the tree-calendar year, from Birch to Elder,
// matching trees::TreeSign. Index ordinal − 1 therefore picks a tree: the Oak, ordinal 7, is at
// index 6, which is what signcard::entryOf computes for TreeSign::Oak. Each entry holds three text
// pieces, then three triples of a name and two numbers. Read as month then day, each named triple
// falls inside its tree's date span: the Birch's first, 12 and 27, lies within 24 December to 20
// January.
const std::array<TreeLore, 13> &lore()
{
    // The pieces are separate literals marked by QT_TRANSLATE_NOOP in the context "trees", which
    // leaves each literal as it is. A translation tool therefore extracts every piece as its own
    // message, and a lookup needs that context and the piece's exact text, trailing space
    // included. A piece that carries on into the next ends with a space, and the last filled piece
    // ends with none, so joining adds nothing between them. Birch, Rowan and Ash use all three
    // pieces, Reed only the first, and the other trees two; each unused piece is an empty view.
    static constexpr std::array<TreeLore, 13> entries = { {
            // Birch, 24 December to 20 January
            {
                    {
                            QT_TRANSLATE_NOOP("trees",
                                              "Beith, the birch, stands at the head of the Ogham, "
                                              "and the tree "
                                              "itself is a pioneer: the first to seed itself on "
                                              "bare or burnt "
                                              "ground, its pale bark a clean white page for the "
                                              "new year ahead. "),
                            QT_TRANSLATE_NOOP("trees",
                                              "Where others wait for a road to be built, you set "
                                              "about making one. "
                                              "Ambition runs deep in you, though you rarely speak "
                                              "of it, and it "
                                              "comes with a calm, composed manner, a little "
                                              "reserved at times, and a "
                                              "will of iron that does not bend. Duty matters to "
                                              "you, perhaps more "
                                              "than you admit. You hold yourself to high standards "
                                              "and quietly "
                                              "expect the same of everyone around you, and a plan, "
                                              "once made, is one "
                                              "you mean to finish. The same firmness has its own "
                                              "costs. You can dig "
                                              "in your heels, you find it hard to forgive any "
                                              "let-down, and rest is "
                                              "the task you most often put off. In charge of a "
                                              "long project, with "
                                              "the authority to run it, you prove a patient, "
                                              "disciplined leader "
                                              "whose rise is slow, steady and hard to reverse. "
                                              "Savings build under "
                                              "your care in the same way, by sound choices rather "
                                              "than gambles, and "
                                              "they tend to last. "),
                            QT_TRANSLATE_NOOP("trees",
                                              "You do not give your heart lightly, but once you do "
                                              "commit, you "
                                              "stand guard over the bond for a lifetime."),
                    },
                    { {
                            { "Louis Pasteur", 12, 27 },
                            { "David Bowie", 1, 8 },
                            { "Muhammad Ali", 1, 17 },
                    } },
            },
            // Rowan, 21 January to 17 February
            {
                    {
                            QT_TRANSLATE_NOOP("trees",
                                              "Country people have long trusted the rowan to keep "
                                              "harm away. Each of "
                                              "its scarlet berries bears a tiny, five-pointed star "
                                              "where the flower "
                                              "once grew, so sprigs were hung over doors and "
                                              "cradles, twigs were "
                                              "tied to the horns of cows, and a rowan was planted "
                                              "near the house. It "
                                              "is the Ogham's Luis, a hardy tree that thrives on "
                                              "thin mountain soil, "
                                              "climbs higher than almost any other tree and sets "
                                              "the autumn hills "
                                              "alight. "),
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "An inventive spirit burns in you, yet you guard your inner "
                                    "life as "
                                    "closely as the rowan guarded a threshold. Your mind runs "
                                    "ahead of its "
                                    "time, linking ideas nobody else thought to combine. Few "
                                    "people feel "
                                    "as strongly about fairness as you do, or fight as hard for "
                                    "it. Orders "
                                    "sit badly with you; you would rather fail by your own method "
                                    "than "
                                    "succeed by someone else's. Feeling misunderstood, you tend to "
                                    "withdraw or pass judgement too soon. Work comes alive for you "
                                    "when "
                                    "there is something to invent, reform or improve. Freedom "
                                    "outweighs "
                                    "wealth for you, though a good idea of yours can earn "
                                    "handsomely. "),
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "Any partner who gives you room to breathe will find that your "
                                    "devotion runs deeper than your reserve suggests, and that it "
                                    "does "
                                    "not waver with the years."),
                    },
                    { {
                            { "Charles Dickens", 2, 7 },
                            { "Abraham Lincoln", 2, 12 },
                            { "Bob Marley", 2, 6 },
                    } },
            },
            // Ash, 18 February to 17 March
            {
                    {
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "In Norse myth a vast ash holds the nine worlds together, its "
                                    "roots "
                                    "sunk in the depths and its crown among the stars, and a god "
                                    "once hung "
                                    "from it for nine nights to win the runes. Nion, as the Ogham "
                                    "names "
                                    "the tree, gives a pale, springy wood that bends before it "
                                    "breaks, "
                                    "good for spears, oars, hurdles and tool handles. Its leaves "
                                    "come late "
                                    "and fall early, and it grows best with its feet near water "
                                    "and its "
                                    "head in open sky, a bridge between far-apart places. "),
                            QT_TRANSLATE_NOOP("trees",
                                              "Your thoughts travel easily from the workshop to "
                                              "the world of dreams "
                                              "and back, and you are as likely to be mending a "
                                              "machine as writing a "
                                              "sonnet. Routine bores you. Yet when a cause or a "
                                              "piece of work truly "
                                              "moves you, your dedication surprises everyone. Your "
                                              "eye for a fine "
                                              "detail is every bit as sharp as your imagination is "
                                              "wide. Your moods "
                                              "can swing, and once the first spark of a venture "
                                              "fades, so may your "
                                              "interest. You work best where invention meets care. "
                                              "Money tends to "
                                              "follow your enthusiasms out of the door, so a habit "
                                              "of saving first "
                                              "will repay you. "),
                            QT_TRANSLATE_NOOP("trees",
                                              "You love warmly, sensitively and romantically, and "
                                              "the partner who "
                                              "shares your dreams will also need to respect those "
                                              "hours you spend "
                                              "alone with your thoughts."),
                    },
                    { {
                            { "Albert Einstein", 3, 14 },
                            { "Elizabeth Taylor", 2, 27 },
                            { "Yuri Gagarin", 3, 9 },
                    } },
            },
            // Alder, 18 March to 14 April
            {
                    {
                            QT_TRANSLATE_NOOP("trees",
                                              "A tree of courage and of crossings, the alder is "
                                              "Fern in the Ogham. "
                                              "It roots along riverbanks and lake shores; its wood "
                                              "runs red when cut "
                                              "but turns stone-hard under water, and parts of "
                                              "Venice rest on piles "
                                              "of alder. Old word lists called it the shield of "
                                              "warrior bands. "),
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "At the edge of unknown country, you are the one who "
                                    "steps across "
                                    "first. Confidence, charm and energy carry you "
                                    "through life with a "
                                    "clear sense of purpose, and a setback only sharpens "
                                    "your appetite for "
                                    "the next attempt. People rally behind you, because "
                                    "you make a shared "
                                    "goal feel within reach. Long debates tire you; you prefer to "
                                    "put an idea into practice. The faults that go with this "
                                    "are easy to spot: "
                                    "impatience, a touch of vanity, restlessness and a "
                                    "temper that flares "
                                    "when others lag behind. Leading, organising and "
                                    "starting new ventures "
                                    "come naturally, and you are happiest with something "
                                    "still to build. "
                                    "Money leaves your hands fast, often as a gift, "
                                    "sometimes on a whim. "
                                    "Whoever loves you must be ready for passion, warmth "
                                    "and loyalty, and must keep pace."),
                            {},
                    },
                    { {
                            { "Vincent van Gogh", 3, 30 },
                            { "Elton John", 3, 25 },
                            { "Jackie Chan", 4, 7 },
                    } },
            },
            // Willow, 15 April to 12 May
            {
                    {
                            QT_TRANSLATE_NOOP("trees",
                                              "The willow is a tree of water and moonlight, of "
                                              "memory and the "
                                              "wisdom of feeling. At home by streams and pools, it "
                                              "bends in a gale "
                                              "without breaking, and a single snapped twig pushed "
                                              "into wet ground "
                                              "can grow into a whole new tree. Its bitter bark "
                                              "eased pain and fever "
                                              "for centuries, and its supple rods became baskets, "
                                              "fences and boat "
                                              "frames. Poets prized it, harpers made their "
                                              "instruments from it, and "
                                              "its Ogham letter is Saille. "),
                            QT_TRANSLATE_NOOP("trees",
                                              "Moods pass through you like weather over a lake, "
                                              "and you sense other "
                                              "people's feelings almost as keenly as your own. "
                                              "Your memory is long "
                                              "and your inner life rich; music, poetry and the "
                                              "past all call to you, "
                                              "and an old song can take you back twenty years in a "
                                              "moment. Yet the "
                                              "past never holds you. Like the hare of your tree, "
                                              "you change course "
                                              "the moment the ground shifts, and you settle into a "
                                              "new place or plan "
                                              "sooner than anyone expects. Life may bend you, but "
                                              "it rarely breaks "
                                              "you. The cost of such sensitivity is that hurts go "
                                              "deep, and you can "
                                              "turn melancholy or possessive. At work your gift is "
                                              "perception: you "
                                              "notice what others miss in a face or a voice, and "
                                              "people find it easy "
                                              "to confide in you. Some money is always put by "
                                              "against a rainy day. "
                                              "What you long for most is a calm home and a partner "
                                              "who answers your "
                                              "romance with tenderness and loyalty."),
                            {},
                    },
                    { {
                            { "Charlie Chaplin", 4, 16 },
                            { "Florence Nightingale", 5, 12 },
                            { "Audrey Hepburn", 5, 4 },
                    } },
            },
            // Hawthorn, 13 May to 9 June
            {
                    {
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "The hawthorn's blossom, called may, foams in hedges as summer "
                                    "arrives; the tree, Uath in the Ogham, stands for thresholds. "
                                    "In Irish "
                                    "lore a lone hawthorn belonged to the fairies, and farmers "
                                    "ploughed "
                                    "round one rather than cut it down. Its thorns guard "
                                    "hedgerows; its "
                                    "flowers tell of love and fertility. "),
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "Patience is your great gift. Watchful as an owl, you take in "
                                    "everything long before you act: while others rush to speak, "
                                    "you weigh "
                                    "what you hear and wait for the right moment, so when you "
                                    "voice an "
                                    "opinion, it tends to settle the matter. People bring you "
                                    "their "
                                    "tangles because you see the whole knot before you start to "
                                    "pull. "
                                    "Wisdom, for you, is knowing when to wait and when to move. "
                                    "You also "
                                    "keep a store of bright ideas, which ripen slowly and then "
                                    "flower all "
                                    "at once, like the hedge in May. The thorns are real enough, "
                                    "though. "
                                    "Pressed too hard, or when someone in your care is threatened, "
                                    "you "
                                    "turn sharp, and you can hold back so long that good chances "
                                    "pass you "
                                    "by. Work that rewards judgement built up over years brings "
                                    "out your "
                                    "best, and others come to rely on your quiet authority. Your "
                                    "money "
                                    "gets the same calm, careful foresight. A partner who takes "
                                    "time to "
                                    "know you finds a steady, deep affection and a fire that does "
                                    "not die "
                                    "down."),
                            {},
                    },
                    { {
                            { "Arthur Conan Doyle", 5, 22 },
                            { "John Fitzgerald Kennedy", 5, 29 },
                            { "Bertrand Russell", 5, 18 },
                    } },
            },
            // Oak, 10 June to 7 July
            {
                    {
                            QT_TRANSLATE_NOOP("trees",
                                              "Long honoured as king of the forest, the oak stands "
                                              "for strength and "
                                              "endurance. Its Ogham letter is Duir, akin to the "
                                              "Irish word for oak; "
                                              "many also hear door in it, a doorway to lasting "
                                              "power. An oak lives "
                                              "for centuries, is said to draw lightning and "
                                              "shelters countless "
                                              "creatures. "),
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "When a crisis breaks, people look around for you. Brave, "
                                    "resolute and "
                                    "dependable, you have a settled strength that calms a room "
                                    "without any "
                                    "need to raise your voice. Injustice rouses you, and you will "
                                    "stand up "
                                    "for anyone weaker who is being pushed around, even at a cost "
                                    "to "
                                    "yourself. Tradition, family and honour anchor your life, and "
                                    "you "
                                    "prefer to build things that will outlast you. Your tastes are "
                                    "simple, "
                                    "your wit is quick and sly, and with those you love you are "
                                    "patient, "
                                    "generous with your time and ready to help. Pride can trip you "
                                    "up, and "
                                    "so can a stubborn refusal to change course once you have set "
                                    "it. "
                                    "Admitting a mistake comes hard, and you may shoulder far more "
                                    "than "
                                    "any one person should carry. Responsibility suits you, and "
                                    "those "
                                    "under your authority find you fair. Your finances grow the "
                                    "way oaks "
                                    "do, slowly and on solid ground. A partner can count on your "
                                    "faithfulness and on a home that feels safe."),
                            {},
                    },
                    { {
                            { "George Orwell", 6, 25 },
                            { "Franz Kafka", 7, 3 },
                            { "", 0, 0 },
                    } },
            },
            // Holly, 8 July to 4 August
            {
                    {
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "When other trees stand bare, the holly keeps its "
                                    "glossy green leaves, "
                                    "and its red berries feed birds in the depths of "
                                    "winter, while its prickles make it an emblem of defiance and "
                                    "protection. It speaks of courage and of holding firm. In "
                                    "modern tellings a "
                                    "Holly King rules the "
                                    "waning half of the year, from midsummer to "
                                    "midwinter, locked in an "
                                    "endless contest with the Oak King. Tinn is its "
                                    "letter in the Ogham, "
                                    "and its hard white wood makes walking sticks and "
                                    "the pale pieces of "
                                    "chess sets. "),
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "There is something regal in the way you carry yourself. Able "
                                    "and "
                                    "confident, you tend to end up in charge without ever asking "
                                    "for the "
                                    "post, and whatever you start, you intend to see through. A "
                                    "challenge "
                                    "wakes you up. To the people you trust you are generous and "
                                    "kind-hearted, and anyone who threatens them will find you a "
                                    "fierce "
                                    "defender. Pride and a competitive streak come with the "
                                    "package. You "
                                    "like to be right, and when others fall short of your "
                                    "standards you "
                                    "can grow impatient, even a bit high-handed. Leadership fits "
                                    "you, and "
                                    "few are better at marshalling people and resources towards a "
                                    "goal. "
                                    "Your business instincts are sharp, and success tends to "
                                    "follow, "
                                    "though so does a taste for the finer things. Once you commit "
                                    "to a "
                                    "partner, the bond holds in every season of life, the dark and "
                                    "cold "
                                    "ones included."),
                            {},
                    },
                    { {
                            { "Nelson Mandela", 7, 18 },
                            { "Amelia Earhart", 7, 24 },
                            { "Carl Jung", 7, 26 },
                    } },
            },
            // Hazel, 5 August to 1 September
            {
                    {
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "In an old Irish tale nine hazels grew around a holy well at "
                                    "the "
                                    "source of a great river, dropping nuts into the water, where "
                                    "a salmon "
                                    "swallowed them and gained all the knowledge of the world. "
                                    "Whoever ate "
                                    "the fish would share its insight, and a young hero who burnt "
                                    "his "
                                    "thumb while cooking it and sucked the burn came away able to "
                                    "see the "
                                    "truth of things. So the hazel came to mean wisdom. Forked "
                                    "hazel rods "
                                    "were used to find hidden water, and Coll, the tree's Ogham "
                                    "letter, "
                                    "was linked with poets, seers and the art of fine speech. "),
                            QT_TRANSLATE_NOOP("trees",
                                              "How does it work, and why? Those questions have "
                                              "driven you since "
                                              "childhood. Observant and efficient, you learn fast "
                                              "and forget little, "
                                              "so friends tend to bring their problems to you. You "
                                              "like a plan, keep "
                                              "things orderly and notice at once when something is "
                                              "amiss. Among "
                                              "close friends your dry wit and true warmth come out "
                                              "in full. Worry is "
                                              "your weak spot: you can overthink a decision until "
                                              "it sours, and you are, too often, your own harshest "
                                              "critic. Research, "
                                              "repair or any "
                                              "other work that needs patient digging suits a mind "
                                              "like yours, and you manage your own money just as "
                                              "carefully. You "
                                              "give a loyal and "
                                              "thoughtful love, ideally to someone who shares your "
                                              "interests and "
                                              "relishes good conversation."),
                            {},
                    },
                    { {
                            { "Coco Chanel", 8, 19 },
                            { "Madonna", 8, 16 },
                            { "Usain Bolt", 8, 21 },
                    } },
            },
            // Vine, 2 September to 29 September
            {
                    {
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "Harvest and balance meet in the vine. It climbs to the sun on "
                                    "curled "
                                    "tendrils, and its grapes are picked and pressed in the golden "
                                    "days of "
                                    "early autumn, when light and dark stand level. The medieval "
                                    "lists "
                                    "give Muin to the vine; modern tellings often hand it to the "
                                    "bramble, "
                                    "a climber with sweet fruit and thorns. The vine tells of joy, "
                                    "celebration and the rewards of patience, and also of truth, "
                                    "because "
                                    "wine was always said to loosen the tongue. "),
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "Few people have taste as sure as yours. Beauty, comfort and "
                                    "the "
                                    "ordinary pleasures of living matter to you, and you can pick "
                                    "out "
                                    "quality in a fabric, a wine or a turn of phrase at a glance. "
                                    "Good "
                                    "company brings out your charm. Decisions, by contrast, can "
                                    "take you "
                                    "an age, because you see every side of a question and want to "
                                    "be fair "
                                    "to all of them. Harmony around you is not a luxury but a "
                                    "need; in a "
                                    "discordant room you wilt. Hesitation and the odd bout of "
                                    "self-indulgence are the faults friends tease you for. You "
                                    "generally "
                                    "do well in any work where a sure eye and a tactful tongue "
                                    "earn their "
                                    "keep. Fine things tempt your purse, yet you seldom pay more "
                                    "than they "
                                    "are worth. Romantic and sensual, you flourish beside someone "
                                    "who "
                                    "relishes life as you do."),
                            {},
                    },
                    { {
                            { "Sophia Loren", 9, 20 },
                            { "Greta Garbo", 9, 18 },
                            { "Roald Dahl", 9, 13 },
                    } },
            },
            // Ivy, 30 September to 27 October
            {
                    {
                            QT_TRANSLATE_NOOP("trees",
                                              "Ivy holds fast. It lies flat against walls and "
                                              "trunks as it climbs, "
                                              "gripping with short rootlets along its stems, and "
                                              "stays green in "
                                              "winter. Its flowers open late in the year, when "
                                              "little else blooms, "
                                              "and its berries ripen in the cold months to feed "
                                              "hungry birds. Named "
                                              "Gort in the Ogham, it is read today as a sign of "
                                              "loyalty and of the "
                                              "ties between friends, bonds that, once made, hold "
                                              "through every "
                                              "season. "),
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "Gentle and charming in company, you also have a grip on life "
                                    "that few "
                                    "hardships can loosen: after a setback you simply take hold "
                                    "again and "
                                    "keep on climbing. Kindness comes easily to you, and so does "
                                    "loyalty; "
                                    "you will help a friend without being asked and without "
                                    "keeping count. "
                                    "People come for your warmth and your colourful stories, and "
                                    "stay for "
                                    "your quick mind. When it matters, you can be as tough as an "
                                    "old ivy "
                                    "stem on a garden wall. Your difficulty is letting go. You may "
                                    "cling "
                                    "to people or places after they have stopped being good for "
                                    "you, and "
                                    "you hide your needs so well that others forget you have any. "
                                    "Work "
                                    "that calls for steady effort, tact and care rewards you in "
                                    "the end, "
                                    "later than you hoped but more lastingly. Your love is tender "
                                    "and "
                                    "given for keeps, and faithfulness is all you ask in turn."),
                            {},
                    },
                    { {
                            { "Mahatma Gandhi", 10, 2 },
                            { "Oscar Wilde", 10, 16 },
                            { "Margaret Thatcher", 10, 13 },
                    } },
            },
            // Reed, 28 October to 24 November
            {
                    {
                            QT_TRANSLATE_NOOP("trees",
                                              "A reed bed looks still from the bank, yet it hums "
                                              "with a hidden life. "
                                              "Hollow but strong, the reed grows in marshes and "
                                              "along quiet waters, "
                                              "and it has given people arrows, pens, thatch and "
                                              "flutes. As Ngetal it "
                                              "is often linked today with all that lies beneath "
                                              "the surface. In you, "
                                              "too, far more goes on below than ever shows. "
                                              "Intense and perceptive, "
                                              "you want to know what hides behind a smile, a "
                                              "rumour or a balance "
                                              "sheet, and you seldom rest until you know. You read "
                                              "people with an "
                                              "uncanny accuracy. Those you love have a fierce "
                                              "protector in you, and "
                                              "a secret trusted to you stays kept. Jealousy is "
                                              "your besetting fault, "
                                              "along with a taste for intrigue and a long memory "
                                              "for slights. Your "
                                              "probing mind thrives on puzzles others have given "
                                              "up on. You handle "
                                              "money shrewdly and discreetly. Your passion runs "
                                              "deep, and only a "
                                              "partner with depth of their own can meet it."),
                            {},
                            {},
                    },
                    { {
                            { "Marie Curie", 11, 7 },
                            { "Carl Sagan", 11, 9 },
                            { "Joe Biden", 11, 20 },
                    } },
            },
            // Elder, 25 November to 23 December
            {
                    {
                            QT_TRANSLATE_NOOP(
                                    "trees",
                                    "Ruis closes the year in the modern tree calendar, and the "
                                    "elder seems "
                                    "almost impossible to kill: it grows fast, shrugs off nearly "
                                    "any "
                                    "damage and sprouts anew from broken branches. For "
                                    "generations its "
                                    "creamy flowers and dark berries have fed and healed people, "
                                    "and in "
                                    "folk belief an Elder Mother dwelt inside it, whose leave had "
                                    "to be "
                                    "asked before any wood was cut. Its pithy stems, bored out, "
                                    "made pipes. "
                                    "So the elder speaks of endings and of new life: every ending "
                                    "holds "
                                    "the seed of a beginning, as winter holds the spring. "),
                            QT_TRANSLATE_NOOP("trees",
                                              "Restless feet and an open heart carry you far. New "
                                              "places, new ideas "
                                              "and the thrill of the unknown draw you on, and you "
                                              "bring such energy "
                                              "to a gathering that the room brightens when you "
                                              "arrive. Honesty "
                                              "matters to you, even when it comes out more bluntly "
                                              "than you mean. "
                                              "You are a thinker as well, drawn to larger "
                                              "questions about how to "
                                              "live. Routine chafes, and you rush small tasks, yet "
                                              "for the aims that "
                                              "truly matter you can wait as long as it takes. Work "
                                              "with room to roam "
                                              "and something worth passing on lets you outshine "
                                              "anyone nailed to a "
                                              "desk. Money has a habit of slipping through your "
                                              "fingers. Your love, "
                                              "sincere and affectionate, needs an open door and a "
                                              "partner who enjoys "
                                              "freedom and adventure too."),
                            {},
                    },
                    { {
                            { "Winston Churchill", 11, 30 },
                            { "Mark Twain", 11, 30 },
                            { "Steven Spielberg", 12, 18 },
                    } },
            },
    } };
    // The array is a function-local constexpr static, so it is built at compile time, every call
    // returns the same object, and the reference stays valid for the whole run. The views point
    // into string literals, which last as long, so callers may keep the reference and any piece
    // without copying.
    return entries;
}

} // namespace treetexts
