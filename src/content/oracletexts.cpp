// Written content of the Ogham oracle: the characteristics text of each tree. A text is kept
// in the pieces it is joined from, with nothing added between them, so each piece ends where
// the next one carries straight on: an opening on what the tree stands for, then a portrait of
// the person born under it. The Oak's whole text and the Hawthorn's portrait are the tree
// program's and are not repeated here.
#include "content/oracletexts.h"

namespace oracletexts {

const std::array<std::array<std::string_view, 3>, 13> &pieces()
{
    static constexpr std::array<std::array<std::string_view, 3>, 13> texts = { {
            // Birch
            {
                    "The first letter of the Ogham is Beith, the birch, and the old tracts tell "
                    "how the very first message ever written in that script was cut on a birch "
                    "wand as a warning. The tree rules the turning of the year at midwinter, when "
                    "the days at last begin to lengthen again. Its twigs were tied into besoms to "
                    "sweep out the old year, its silver bark was peeled to make boxes and writing "
                    "sheets, and its sap was drawn in early spring as a sweet, cleansing drink. ",
                    "When everyone else is in a spin, you keep a clear head and a steady hand. "
                    "Order suits you better than muddle, and you like to know where things stand; "
                    "give you a long task and the time to do it properly, and you are content. "
                    "Your humour is dry and often unexpected, so those who think you solemn have "
                    "simply never seen you among old friends. Self-criticism comes too easily, "
                    "and caution can make you hold back affection until you are quite sure of "
                    "someone. As a manager, builder or craftsman you are thorough and exacting, "
                    "and in friendship and in love you are remark",
                    "ably constant: once someone has earned your trust, you stay beside them "
                    "through lean years and bright ones alike.",
            },
            // Rowan
            {
                    "Second in the Ogham comes Luis, the rowan, a name some old glossaries tie to "
                    "flame, for the tree seems to catch fire when its berries ripen in autumn. "
                    "Late winter is its season, around the feast of Brigid, when the first "
                    "stirrings of spring are felt under the frost. Spindles, churn staffs and "
                    "divining rods were cut from its wood, and a cross of rowan twigs bound with "
                    "red thread was the surest charm a household could keep. Vision and insight "
                    "belong to this tree, and so does the inner light that no darkness can put "
                    "out. ",
                    "Your mind never sleeps. Ideas reach you in flashes, often at the oddest "
                    "times, and each gets a fair hearing. People in general matter to you, and so "
                    "do causes larger than yourself; you will speak up for anyone without a "
                    "voice. Friends prize your honesty even when it stings, and your company is "
                    "never dull. Yet you can be contrary for its own sake, and you may keep "
                    "people at arm's length once they draw too near. Teaching, science, "
                    "engineering and public life suit you, provided the work has variety and a "
                    "cause to serve. Friendship is where your love affairs begin, and they last "
                    "when a partner lets you stay a little unpredictable.",
                    {},
            },
            // Ash
            {
                    "Growth that is quick, straight, supple and true belongs to Nion, the ash. "
                    "Three of the five great sacred trees of ancient Ireland were ashes, and "
                    "tough ash wood still makes the hurley. It belongs to the tail of winter, and "
                    "its sooty black buds are among the last to open. ",
                    "Between worlds is where you live most happily, and no single place or creed "
                    "can hold you for long. The atmosphere of a place reaches you the moment you "
                    "walk in, and you often understand people better than they understand "
                    "themselves. Music, science and faith all feed a mind that ranges widely "
                    "without tiring. New groups and even new countries open to you easily, as "
                    "though you had always belonged there. Kind and generous, you are quick to "
                    "forgive and slow to condemn. On the other hand you may promise more than you "
                    "can give, and when the world grows harsh you are tempted to drift into "
                    "daydreams rather than face it. Linking people and ideas together is your "
                    "calling, whether as an interpreter, nurse, musician, researcher or travel "
                    "guide. Tenderness is what you give in love, and what you need is a partner "
                    "who is gentle with your feelings and steady enough to keep your feet on the "
                    "ground.",
                    {},
            },
            // Alder
            {
                    "When the spring equinox makes day and night level and the sap is rising, the "
                    "alder takes its turn as Fern. It thrives with roots in damp ground and "
                    "enriches the soil, so that other plants flourish after it. Red, green and "
                    "brown dyes come from its bark, flowers and twigs, and its soft, even-grained "
                    "wood was carved into clogs, bowls and whistles. Daring is its meaning, and "
                    "the spark that sets things moving. ",
                    "Frank, eager and quick to act, you would rather try and fail than wait and "
                    "wonder. Your enthusiasm is catching, and a room seems to wake up when you "
                    "walk in. Problems yield to your hands as well as to your head, and nothing "
                    "pleases you more than seeing the result of a day's efforts. You say what you "
                    "think, so people always know where they stand with you. Haste and a short "
                    "fuse are your failings, and you may start many projects while finishing few. "
                    "Sport, crafts, the emergency services and any job that moves fast will suit "
                    "you well. Games have no place in your love life: you are direct, honest and "
                    "wholehearted.",
                    {},
            },
            // Willow
            {
                    "Spring rains and quick, supple growth belong to Saille, the willow. Its "
                    "early catkins feed the first wild bees of each year, and its withies were "
                    "woven into cradles, creels and wattle hurdles. It stands for rhythm, cycles "
                    "and the binding of things together. ",
                    "The patient rhythm of the seasons runs in you. You do not rush, yet you "
                    "arrive, and what you build tends to stay built. The good things of the earth "
                    "please you: a garden, a well-cooked meal, fine cloth, a fire in the grate, "
                    "the sound of rain on slates. Clever hands and a feel for texture and colour "
                    "draw you towards crafts, cooking, music or work on the land. Friends find "
                    "you soothing to be near, because you are steady when they are not. Some of "
                    "your friendships have lasted decades, and you are the one who remembers "
                    "birthdays and brings hot soup when someone is ill. Obstinacy is the shadow "
                    "side: once your mind is made up, it is very hard to move, and you may sulk "
                    "for days in silence rather than say what is wrong. Banking, farming, "
                    "gardening, furniture design and any trade where quality counts more than "
                    "speed reward your reliability and thoroughness. Sensual and constant, you "
                    "show your feelings through care and comfort rather than grand words.",
                    {},
            },
            // Hawthorn: the portrait that follows this opening is the tree program's
            {
                    "Hedges and the cleansing before summer belong to Uath, the hawthorn. Its "
                    "name echoes an old word for dread, and the lore kept a wary respect for the "
                    "tree. Its haws fed families through hungry winters, and its wood, which "
                    "burns hotter than almost any other, warmed many a home. ",
                    {},
                    {},
            },
            // Oak: its whole text is the tree program's
            {},
            // Holly
            {
                    "An old word for a bar of metal may lie behind Tinn, the holly's letter, and "
                    "the tree was linked with the smith's fire and the shaping of iron. It takes "
                    "over after midsummer, as the days begin to shorten. Its white, close-grained "
                    "wood was used for inlay, carving and the handles of whips. Low down on the "
                    "tree, holly bears spines, but higher up, out of the reach of grazing beasts, "
                    "its leaves are smooth, a sign that it defends only as much as it must. In "
                    "hard winters its branches were cut as fodder for the sheep and cattle. ",
                    "Warm at the core and guarded at the edges, you hold to your ideals even when "
                    "they cost you. Ceremony and occasion appeal to you, and you know just how to "
                    "make others feel that they are part of something that matters. Family "
                    "traditions stay alive in your keeping, and your home is where everyone "
                    "gathers at the high feasts of the year. Trust comes slowly to you, but those "
                    "you let in find a friend who remembers every kindness. Coming second galls "
                    "you, you may bristle when overlooked, and pride can make it hard to ask "
                    "anyone for help. Merit carries you upwards, and management, law, the armed "
                    "services or any role with a clear chain of command will suit you. A partner "
                    "must admire as well as cherish you, and in return finds your passion "
                    "steadfast.",
                    {},
            },
            // Hazel
            {
                    "Late summer brings Coll, the hazel, and the ripened nut, a whole store of "
                    "goodness in a small, hard shell. Hazel was the great coppice tree: cut to "
                    "the stump, it sends up long, straight rods for wattle walls, fences and fish "
                    "weirs. Its nuts were stored for the winter and cast into the fire on Samhain "
                    "eve to foretell love. ",
                    "Quick, skilful and endlessly useful, you notice the small things that others "
                    "overlook, and you take real pleasure in doing a job cleanly and well. Before "
                    "you trust a thing, you like to understand how it is made, whether it is a "
                    "clock, a contract or even a friendship. Words are chosen with care and never "
                    "wasted, so when you do speak, people listen. About your own talents you are "
                    "modest; being helpful matters more to you than being admired. Your home is "
                    "tidy without being cold, and its shelves are full of tools, notebooks and "
                    "useful things you have mended yourself. Fussiness is your chief fault, along "
                    "with a reluctance to let others do things their own way and a streak of "
                    "self-doubt that can keep you from taking your due. Wherever accuracy "
                    "matters, in editing, medicine, engineering, accounts or fine crafts, you "
                    "shine. Shy at first in love, you show devotion more in what you do than in "
                    "what you say.",
                    {},
            },
            // Vine
            {
                    "Never at home in Celtic lands, the vine still entered the Ogham as Muin, "
                    "just as wine came from the south to the feasts of the chieftains. Where "
                    "grapes would not ripen, the bramble took its place, and an old saying "
                    "forbids picking blackberries after Michaelmas, the last day of this tree's "
                    "season. A vine fruits well only when cut back hard, so it stands for a "
                    "harvest earned through loss. ",
                    "A born host, you make every guest feel welcome, draw out the shy and calm "
                    "the quarrelsome, and you know how to turn an ordinary evening into an "
                    "occasion. The right word at the right moment comes to you naturally, and you "
                    "can soften bad news without hiding the truth. Injustice troubles you long "
                    "after others have forgotten it, and you will argue hard for whoever has been "
                    "wronged. Noise and ugliness wear you down, yet a vase of flowers or a tidy "
                    "desk can restore your spirits. You dress well and notice every detail of a "
                    "room, a table or a face. A wish to please everyone, a dread of open conflict "
                    "and a fondness for spending are your weaknesses. Law, mediation, "
                    "hospitality, public relations and the decoration of homes all suit your "
                    "skills. Lavish and tender with a partner, you never forget an anniversary.",
                    {},
            },
            // Ivy
            {
                    "A field or garden, the enclosed ground that feeds a household, was the "
                    "meaning of Gort, the ivy's letter. Its time runs towards Samhain, when the "
                    "herds come down and the year turns into its dark half. Ivy clings by "
                    "thousands of tiny rootlets and not by force, and an ivy bush hung outside a "
                    "door once told travellers that ale was sold within. ",
                    "Reading a room is your gift. You notice who is left out, who is tense and "
                    "who is about to speak, and you quietly make room for each of them. Your "
                    "friendships are built slowly, one thread at a time, until you are part of a "
                    "wide and loyal network. Tact and grace are what others see; your courtesy "
                    "hides a will of iron. With a fine eye for beauty and for order, you can make "
                    "a bare room, a garden, a meal or a plan look finished with a few deft "
                    "touches. You think long and hard before committing, but once you have given "
                    "your word, you keep it for years. A need for approval weakens you, as does a "
                    "habit of hinting at what you want instead of asking for it. Diplomacy, "
                    "negotiation and counsel are your natural trades, and you do well wherever "
                    "people must be brought to agree. Gentle and attentive in love, you want a "
                    "partner who says plainly what they feel and hides nothing.",
                    {},
            },
            // Reed
            {
                    "Old word lists gloss Ngetal, the reed, as the physician's strength, and it "
                    "stands for direct, cleansing action. Its season opens at Samhain, the Celtic "
                    "new year, when the veil to the Otherworld was thought to grow thin. Reed "
                    "beds clean the water that flows through them and shelter birds in winter, "
                    "and their roots run far under the mud, joining stem to stem out of sight. "
                    "Your own strength, too, works largely where no one sees it. Focused and "
                    "intense, you are not turned aside once your mind is set. You do not flinch "
                    "from hard truths, and you can sit quietly with grief or trouble when others "
                    "look away. Control is what you crave, and you may test people before "
                    "trusting them. Tireless and resourceful at work, in love you give yourself "
                    "wholly, asking only",
                    " that your partner keep faith with you as firmly as you do.",
                    {},
            },
            // Elder
            {
                    "At the winter solstice, the longest night before the light returns, Ruis, "
                    "the elder, closes the Ogham year. Its letter name was linked to reddening, "
                    "the flush of shame or anger. Elder was planted by back doors and dairies to "
                    "keep off harm, yet many would never burn its wood on the hearth. Its flowers "
                    "make a fragrant cordial and its berries a dark wine and a purple dye. ",
                    "An optimist who has truly earned it, you have known setbacks, and each one "
                    "has left you more cheerful rather than less, because you see every end as a "
                    "door. Stories pour out of you, and you love to share what you have learnt on "
                    "your travels, whether they take you across the world or through a library. "
                    "Meaning matters to you in everything you do, and you are always asking why. "
                    "Your laugh carries across a room, and your good humour can lift a whole "
                    "household out of a gloomy week. Fair-minded and open to every kind of "
                    "person, you judge others by their deeds, never by their rank or background. "
                    "Promising too much is one of your failings, and a frankness that can wound "
                    "without meaning to is another. Publishing, broadcasting, law, outdoor work "
                    "or anything that lets you roam will keep you happy. Jealousy has no part in "
                    "your warm-hearted, playful way of loving.",
                    {},
            },
    } };
    return texts;
}

} // namespace oracletexts
