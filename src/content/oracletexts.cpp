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
                    "Beith, the birch, gives its name to the first letter of the Ogham, and the "
                    "old tracts say the very first message written in that script was cut on a "
                    "birch wand as a warning. The tree rules the turning of the year at midwinter, "
                    "when the days begin to lengthen again. Its twigs were bound into besoms to "
                    "sweep out the old year, its silvery bark was peeled to make boxes and writing "
                    "sheets, and its sap was drawn in early spring as a sweet, cleansing drink. ",
                    "You are level-headed and self-possessed, someone who keeps a clear view when "
                    "everyone else is in a spin. You prefer order to muddle and like to know where "
                    "things stand, and you are happiest with a long task and time to do it "
                    "properly. Your humour is dry and often unexpected, and those who think you "
                    "solemn have not seen you among friends. You can be too hard on yourself, and "
                    "you sometimes hold back affection out of caution, waiting to be sure before "
                    "you let anyone in. You make a thorough manager, builder or craftsman, and in "
                    "friendship and in love you are remark",
                    "ably constant: once someone has earned your trust, you stay beside them "
                    "through lean years and bright ones alike.",
            },
            // Rowan
            {
                    "Luis, the rowan, is the second letter of the Ogham, and some old glossaries "
                    "link its name with flame, for the tree seems to catch fire when its berries "
                    "ripen. Its season is late winter, around the feast of Brigid, when the first "
                    "stirrings of spring are felt beneath the frost. Rowan was the wood of the "
                    "spindle, the churn staff and the divining rod, and a cross of rowan twigs "
                    "bound with red thread was the surest charm a household could keep. It stands "
                    "for vision, insight and the inner light that no darkness can put out. ",
                    "Your mind never sleeps. You are inventive and open-minded, and ideas reach "
                    "you in flashes, often at the oddest times. You care about people in general "
                    "and about causes larger than yourself, and you will speak up for those with "
                    "no voice. Friends prize your honesty, even when it stings, and your company "
                    "is never dull. Yet you can be contrary for its own sake, and you may keep "
                    "people at arm's length when they draw too near. At work you need variety and "
                    "a cause to serve; teaching, science, engineering and public life suit you. "
                    "Love, for you, begins as friendship, and it lasts when your partner lets you "
                    "stay a little unpredictable.",
                    {},
            },
            // Ash
            {
                    "Nion, the ash, stands for growth that is quick, straight, supple and true. "
                    "Three of the five great sacred trees of ancient Ireland were ashes, and its "
                    "strong wood still makes the hurley. Its season is the tail of the winter, and "
                    "its black buds are among the last to open. ",
                    "You are a natural go-between, at ease in many worlds and rarely confined to "
                    "one. You pick up the atmosphere of a place the moment you arrive, and you "
                    "often understand people better than they understand themselves. Your mind "
                    "ranges widely, and you draw ideas from music, science and faith alike. You "
                    "adapt with ease, and you can slip into a new group or a new country as though "
                    "you had always belonged there. You are kind and generous, quick to forgive "
                    "and slow to condemn. On the other hand you may promise more than you can "
                    "give, and when the world grows harsh you are tempted to drift away into "
                    "daydreams rather than face it. At work you are happiest linking people and "
                    "ideas together, as an interpreter, nurse, musician, researcher or travel "
                    "guide. In love you are tender and giving, and you need a partner who is "
                    "gentle with your feelings and steady enough to keep your feet on the ground.",
                    {},
            },
            // Alder
            {
                    "Fearn, the alder, is the tree of the spring equinox, when day and night are "
                    "level and sap begins to rise. It thrives with its roots in damp ground and "
                    "enriches the soil, so that other plants flourish after it. Its bark, flowers "
                    "and twigs yield red, green and brown dyes, and its soft, even-grained wood "
                    "was carved into clogs, bowls and whistles. It stands for daring and for the "
                    "spark that sets things going. ",
                    "You are frank, eager and quick to act, and you would rather try and fail than "
                    "wait and wonder. Your enthusiasm is catching, and a room seems to wake up "
                    "when you walk in. You solve problems with your hands as well as your head, "
                    "and you are never happier than when you can see the result of a day's effort. "
                    "You say what you think, and people always know where they stand with you. "
                    "Your failings are haste and a short fuse, and you may start many projects "
                    "while finishing few. At work you suit sport, crafts, emergency services and "
                    "any job that moves fast. In love you are direct and wholehearted, and you "
                    "play no games.",
                    {},
            },
            // Willow
            {
                    "Saille, the willow, is the tree of the spring rains and of quick, supple "
                    "growth. Its early catkins feed the first wild bees, and its withies were "
                    "woven into cradles, creels and wattle hurdles. It stands for rhythm, cycles "
                    "and the binding of things together. ",
                    "You have the patient rhythm of the seasons in you. You do not rush, yet you "
                    "arrive, and what you build tends to stay built. You love the good things of "
                    "the earth: a garden, a well-cooked meal, fine cloth, the sound of rain on a "
                    "roof. You have clever hands and a feel for texture and colour, and you are "
                    "often drawn to crafts, cooking, music or the land. Friends find you soothing "
                    "to be near, because you are steady when they are not. You keep your friends "
                    "for decades, and you are the one who remembers birthdays and brings hot soup "
                    "when someone is ill. Your shadow side is obstinacy: once your mind is made "
                    "up, it is very hard to move, and you may sulk in silence rather than say what "
                    "is wrong. At work you are reliable and thorough, and you do well in banking, "
                    "farming, gardening, design or any trade where quality counts more than speed. "
                    "In love you are sensual and constant, and you show your feelings through care "
                    "and comfort rather than grand words.",
                    {},
            },
            // Hawthorn: the portrait that follows this opening is the tree program's
            {
                    "Huath, the hawthorn, is the tree of the hedge and of cleansing before summer. "
                    "Its name echoes an old word for dread, and the lore kept a wary respect for "
                    "it. Its haws fed families through lean winters, and its wood, which burns "
                    "hotter than almost any other, warmed many homes. ",
                    {},
                    {},
            },
            // Oak: its whole text is the tree program's
            {},
            // Holly
            {
                    "Tinne, the holly, takes its letter name from an old word for a bar of metal, "
                    "and it was linked with the smith's fire and the shaping of iron. Its season "
                    "begins just after midsummer, as the days start to shorten. Its white, "
                    "close-grained wood was used for inlay, carving and the handles of whips. "
                    "Holly growing low on a tree bears spines, but higher up, out of reach of "
                    "grazing beasts, its leaves are smooth, a sign that it defends only as much as "
                    "it must. In hard winters its branches were cut as fodder for sheep and "
                    "cattle. ",
                    "You are warm at the core and guarded at the edges. You have a strong sense of "
                    "right, and you hold to your ideals even when they cost you. You like ceremony "
                    "and occasion, and you know just how to make others feel they are part of "
                    "something that matters. You keep family traditions alive, and your home is "
                    "where everyone gathers at the high feasts. You are slow to trust, but those "
                    "you let in find a friend who remembers every kindness. You hate coming second "
                    "and may bristle when overlooked, and pride can make it hard to ask for help. "
                    "At work you rise through merit, and you suit management, law, the armed "
                    "services or any role with a clear chain of command. In love you are "
                    "passionate and steadfast, and you want to be admired as well as cherished.",
                    {},
            },
            // Hazel
            {
                    "Coll, the hazel, is the tree of late summer and of the ripened nut, a whole "
                    "store of goodness in a small, hard shell. Hazel was the great coppice tree: "
                    "cut to the stump, it sends up straight rods for wattle walls, fences and fish "
                    "weirs. Its nuts were kept for winter and cast into the fire on feast nights "
                    "to foretell love. ",
                    "You are quick, skilful and endlessly useful. You notice the small things that "
                    "others overlook, and you take real pleasure in doing a job cleanly and well. "
                    "You like to understand how a thing is made before you trust it, whether it is "
                    "a clock, a contract or a friendship. You choose your words with care and "
                    "never waste them, and when you speak, people listen. You are modest about "
                    "your own talents, and you would rather be helpful than admired. Your home is "
                    "tidy without being cold, and your shelves are full of tools, notebooks and "
                    "useful things you have mended yourself. Your faults are fussiness, a "
                    "reluctance to let others do things their own way and a streak of self-doubt "
                    "that can keep you from taking your due. At work you shine wherever accuracy "
                    "matters: editing, medicine, engineering, accounts or fine craft. In love you "
                    "start out shyly, and your devotion shows in what you do more than what you "
                    "say.",
                    {},
            },
            // Vine
            {
                    "Muin, the vine, was never at home in the Celtic lands, yet it entered the "
                    "Ogham, as wine came from the south to the feasts of the chieftains. Where "
                    "grapes would not ripen, the bramble took its place, and an old saying forbids "
                    "picking blackberries after Michaelmas, the last day of this tree's season. A "
                    "vine bears well only when cut back hard, so it stands for harvest earned "
                    "through loss. ",
                    "You are a born host. You make people feel welcome, you draw out the shy and "
                    "you calm the quarrelsome, and you know how to turn an ordinary evening into "
                    "an occasion. You have a knack for the right word at the right moment, and you "
                    "can soften bad news without hiding the truth. Injustice troubles you long "
                    "after others have forgotten it, and you argue hard for whoever has been "
                    "wronged. Noise and ugliness wear you down, yet a vase of flowers or a tidy "
                    "desk can restore your spirits. You dress well and notice every detail of a "
                    "room, a table or a face. Your weaknesses are a wish to please everyone, a "
                    "dread of open conflict and a fondness for spending. At work you excel in law, "
                    "mediation, hospitality, public relations or the decoration of homes. In love "
                    "you are lavish and tender, and you remember every date.",
                    {},
            },
            // Ivy
            {
                    "Gort, the ivy, has a letter name that meant a field or garden, the enclosed "
                    "ground that feeds a household. Its season runs towards Samhain, when the "
                    "herds come down and the year turns to its dark half. Ivy holds by thousands "
                    "of tiny rootlets and not by force, and an ivy bush hung outside a door once "
                    "told travellers that ale was sold within. ",
                    "You have a gift for reading a room. You notice who is left out, who is tense "
                    "and who is about to speak, and you quietly make space for each of them. You "
                    "build friendships slowly, one thread at a time, until you are part of a wide "
                    "and loyal network. You are tactful and gracious, and your courtesy hides a "
                    "will of iron. You have a fine eye for beauty and for order, and you can make "
                    "a bare room, a garden or a plan look finished with a few touches. You think "
                    "long before you commit, but once you have given your word, you keep it for "
                    "years. Your weaknesses are a need for approval and a habit of hinting at what "
                    "you want instead of asking for it. At work you are a gifted diplomat, "
                    "negotiator or adviser, and you do well wherever people must be brought to "
                    "agree. In love you are gentle and attentive, and you want a partner who says "
                    "plainly what they feel and hides nothing.",
                    {},
            },
            // Reed
            {
                    "Ngetal, the reed, was glossed in the old word lists as the physician's "
                    "strength, and it stands for direct, cleansing action. Its season opens at "
                    "Samhain, the Celtic new year, when the veil to the Otherworld was thought to "
                    "grow thin. Reed beds clean the water that flows through them and shelter "
                    "birds in winter, and their roots go far under the mud, joining stem to stem "
                    "out of sight. You share that hidden reach. You are focused and intense, and "
                    "once your mind is set, nothing turns you aside. You do not fear hard truths, "
                    "and you can sit with grief or trouble when others look away. Your weakness is "
                    "a wish for control, and you may test people before trusting them. At work you "
                    "are tireless and resourceful, and in love you give yourself wholly, asking "
                    "only",
                    " that your partner keep faith with you as firmly as you do.",
                    {},
            },
            // Elder
            {
                    "Ruis, the elder, ends the Ogham year at the winter solstice, the longest "
                    "night before the light returns. Its letter name was linked with reddening, "
                    "the flush of shame or anger. Elder was planted by back doors and dairies to "
                    "keep harm away, yet many would never burn its wood on the hearth. Its flowers "
                    "make a fragrant cordial and its berries a dark wine and a purple dye. ",
                    "You are an optimist who has earned it. You have known setbacks, and each one "
                    "has left you more cheerful rather than less, because you see every end as a "
                    "door. You are a natural storyteller, and you love to share what you have "
                    "learnt on your travels, whether they take you across the world or through a "
                    "library. You need meaning in what you do, and you are always asking why. Your "
                    "laugh carries across a room, and your good humour can lift a whole household "
                    "out of a gloomy week. You are fair-minded and open to every kind of person, "
                    "and you judge others by their deeds, never by their rank or background. Your "
                    "weaknesses are a habit of promising too much and a frankness that can wound "
                    "without meaning to. At work you thrive in publishing, broadcasting, law, "
                    "outdoor work or anything that lets you roam. In love you are warm-hearted and "
                    "playful, and never jealous.",
                    {},
            },
    } };
    return texts;
}

} // namespace oracletexts
