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
                    "simply never seen you among old friends. Self-criticism comes too easily, and "
                    "caution can make you hold back affection until you are quite sure of someone. "
                    "Whatever your trade, you work thoroughly and to a high standard, and in "
                    "friendships and in love you are remark",
                    "ably constant: once someone has earned your trust, you stay beside them "
                    "through lean years and bright ones alike.",
            },
            // Rowan
            {
                    "Second in the Ogham comes Luis, the rowan, a name that is often linked with "
                    "flame, for the tree seems to catch fire when its berries ripen in autumn. "
                    "Late winter is its season, around the feast of Brigid, when the first "
                    "stirrings of spring are felt under the frost. Spindles, churn staffs and "
                    "divining rods were cut from its wood, and a cross of rowan twigs bound with "
                    "red thread was the surest charm a household could keep. The tree stands for "
                    "true vision and insight, and for the inner light that no darkness can put "
                    "out. ",
                    "Your mind never sleeps. Ideas reach you in flashes, often at the oddest "
                    "times, and each gets a fair hearing. People in general matter to you, and so "
                    "do causes larger than yourself; you will speak up for anyone without a voice. "
                    "Friends prize your honesty even when it stings, and your company is never "
                    "dull. Yet you can be contrary for its own sake, and you may keep people at "
                    "arm's length once they draw too near. Work holds you only while it has "
                    "variety and a cause to serve; routine without a purpose will soon lose you. "
                    "Friendship is where your love affairs begin, and they last when a partner "
                    "lets you stay a little unpredictable.",
                    {},
            },
            // Ash
            {
                    "Nion, the ash, grows fast, straight and true, and its tough wood springs back "
                    "after any blow. Three of old Ireland's five great sacred trees were ashes, "
                    "and ash still makes the hurley. Its season is the tail of winter, and its "
                    "sooty black buds are among the last to open. ",
                    "You live most happily between worlds, and no single place or creed can hold "
                    "you for long. The atmosphere of a place reaches you the moment you walk in, "
                    "and you often understand people better than they understand themselves. "
                    "Music, science and faith all feed a mind that ranges widely without tiring. "
                    "New groups and even new countries open to you easily, and within a season you "
                    "are at home there. Kind and generous, you are quick to forgive and slow to "
                    "condemn. On the other hand you may promise more than you can give, and when "
                    "the world grows harsh you are tempted to drift into daydreams rather than "
                    "face it. Linking people and ideas is your calling, and you are never more "
                    "alive than when you carry something from one world into another. Tenderness "
                    "is what you give in love, and what you need is a partner who is gentle with "
                    "your feelings and steady enough to keep your feet on the ground.",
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
                    "Slow, fussy jobs frustrate you; give you a deadline or a crisis and you come "
                    "to life. Games have no place in your love life: you are direct, honest and "
                    "wholehearted.",
                    {},
            },
            // Willow
            {
                    "Saille, the willow, drinks the spring rain and answers with growth: a rod "
                    "pushed into wet ground roots within weeks. Its catkins feed the first bees, "
                    "and its withies were woven into cradles and creels. It stands for change, and "
                    "for bending without breaking. ",
                    "Like the moon that rules your tree, you are never the same two nights "
                    "running. Your moods shift with the weather and the company, yet every change "
                    "is a way of finding your footing, not of losing it. When plans collapse, you "
                    "are the first to find another road, and like the hare you are off before "
                    "others have finished complaining. Feelings run close to the surface, so you "
                    "sense tension in a room before a word is said, and a friend's distress "
                    "reaches you before they have found words. New faces and new places refresh "
                    "you. The shadow side is restlessness: you may drop a plan too soon, say yes "
                    "to everyone and then vanish into a low mood nobody understands. Work that "
                    "changes from week to week brings out your quick read of people; routine only "
                    "dulls you. Money comes in waves and goes the same way, so keep a little store "
                    "for lean weeks. In love you are tender, playful and hard to pin down, and you "
                    "need a partner who lets your moods pass like weather.",
                    {},
            },
            // Hawthorn: the portrait that follows this opening is the tree program's
            {
                    "In the Ogham the hawthorn is Uath, a name echoing an old word for dread, and "
                    "lore kept a wary respect for the tree. It guards hedges through the weeks "
                    "before summer. Its haws fed families through hungry winters, and its wood, "
                    "said to burn hotter than most, warmed many a home. ",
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
                    "anyone for help. Merit alone carries you upwards, and you thrive in any post "
                    "where your duties are clearly drawn and loyalty is well repaid. A partner "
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
                    "self-doubt that can keep you from taking your due. Wherever a slip could cost "
                    "dear, your steady, careful accuracy makes you the one everyone trusts. Shy at "
                    "first in love, you show devotion more in what you do than in what you say.",
                    {},
            },
            // Vine
            {
                    "Never native to Celtic lands, the vine still entered the Ogham as Muin, just "
                    "as wine came from the south to the feasts of the chieftains. Modern tellings "
                    "hand Muin to the bramble where no grapes ripen, and an old saying forbids "
                    "picking blackberries after Michaelmas, the last day of this tree's season. A "
                    "vine fruits best when cut back hard, so it stands for a harvest earned "
                    "through loss. ",
                    "A born host, you make every guest feel welcome and know how to turn an "
                    "ordinary evening into an occasion. Good food, music, candlelight and the "
                    "company of people you love are what life is for, and you share them freely. "
                    "Grace comes naturally, in how you move, how you dress and how you let a "
                    "compliment land. Yet your ripest qualities came late and came hard. Like a "
                    "vine cut back to the old wood, you have lost things that truly mattered, and "
                    "each time you have grown back fuller and sweeter. Loss has taught you to "
                    "savour the present, and you rarely waste a good day. Excess is your weakness: "
                    "one glass too many, one gift too grand, a purse emptied for the pleasure of "
                    "others. You shine wherever people gather to celebrate, rest or be looked "
                    "after. Lavish and tender in love, you never forget an anniversary.",
                    {},
            },
            // Ivy
            {
                    "A field or garden, the enclosed ground that feeds a household, was the "
                    "meaning of Gort, the ivy's letter. Its time runs towards Samhain, when the "
                    "herds come down and the year turns into its dark half. Ivy clings by "
                    "thousands of tiny rootlets and not by force, and an ivy bush hung outside a "
                    "door once told travellers that ale was sold within. ",
                    "You bloom late and in your own season, as ivy flowers when the rest of the "
                    "year is closing down. Faith is the thread through your life: in people, in "
                    "causes, in a better morning, and it holds when others let go. Colourful and "
                    "many-sided, you surprise people with the range of what you love, from old "
                    "hymns to loud fashion. Once you have given your trust, you hold on through "
                    "every change of fortune, and your friends know you will still be there in ten "
                    "years. You climb steadily rather than quickly, finding a grip on each small "
                    "ledge before you reach for the next. Clinging is your weakness: you may stay "
                    "with a person, a job or a hope long after it has stopped holding you up. At "
                    "work, long service and a steady heart bring you slow but lasting success. "
                    "Devoted and quietly passionate in love, you need a partner whose faith in you "
                    "matches your own, and who stays by you.",
                    {},
            },
            // Reed
            {
                    "Old word lists gloss Ngetal, the reed, as the physician's strength; it stands "
                    "for direct, cleansing action. Its season opens at Samhain, often called the "
                    "Celtic new year, when the veil to the Otherworld was thought to grow thin. "
                    "Reed beds cleanse the water flowing through them and shelter birds in winter, "
                    "and their roots run far under the mud, joining stems out of view. Your own "
                    "strength, too, works largely where no one sees it. Focused and intense, you "
                    "are not turned aside once your mind is set. You do not flinch from hard "
                    "truths, and you can sit quietly with grief or trouble when others look away. "
                    "Control is what you crave, and you may test people before trusting them. "
                    "Tireless and resourceful at work, in love you give yourself wholly, asking "
                    "only",
                    " that your partner keep faith with you as firmly as you do.",
                    {},
            },
            // Elder
            {
                    "At the winter solstice, the longest night before the light returns, Ruis, the "
                    "elder, closes the tree-calendar year. Its name was linked to reddening, the "
                    "flush of shame or anger. Elder was planted at back doors and dairies to keep "
                    "harm away, yet many would not burn its wood on the hearth. Its flowers make a "
                    "fragrant cordial and its berries a dark wine and a purple dye. ",
                    "An optimist who has truly earned it, you have known setbacks, and each one "
                    "has left you more cheerful rather than less, because you see every end as a "
                    "door. Stories pour out of you, and you love to share what you have learnt on "
                    "your travels, whether they take you across the world or through a library. "
                    "Meaning matters to you in everything you do, and you are always asking why. "
                    "Your laugh carries across a room, and your good humour can lift a whole "
                    "household out of a gloomy week. Fair-minded and open to every kind of person, "
                    "you judge others by their deeds, never by their rank or background. Promising "
                    "too much is one of your failings, and a frankness that can wound without "
                    "meaning to is another. Work that sends you out into the world and lets you "
                    "tell of what you found will keep you happy. Jealousy has no part in your "
                    "warm-hearted, playful way of loving.",
                    {},
            },
    } };
    return texts;
}

} // namespace oracletexts
