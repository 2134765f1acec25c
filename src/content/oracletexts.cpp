// Written content of the Ogham oracle: the characteristics text of each tree. A text is kept
// in the pieces it is joined from, with nothing added between them, so each piece ends where
// the next one carries straight on: an opening on what the tree stands for, then a portrait of
// the person born under it. The Oak's whole text and the Hawthorn's portrait are the tree
// program's and are not repeated here.
#include "content/oracletexts.h"

#include <QtGlobal>

namespace oracletexts {

namespace {

// Two texts are translated whole but stored in pieces cut inside a sentence: the Birch's portrait
// breaks inside "remarkably", and the Reed's second piece is the close of its last sentence.
constexpr std::string_view birchPortrait = QT_TRANSLATE_NOOP(
        "oracle",
        "Your head stays clear and your hand steady even on the stormiest of days. "
        "Order suits you better than muddle, and you like to know where things stand; "
        "a long task with the time to do it properly is all you ask. Your humour is "
        "dry and often unexpected, and among old friends you laugh more than most. "
        "You promise little, and you keep your word. Self-criticism comes too easily, "
        "and caution can make you hold back affection until you are quite sure of "
        "someone. Whatever your trade, you work thoroughly and to a high standard, and "
        "as a friend or a partner you are remark"
        "ably constant: once someone has earned your trust, you stay beside them "
        "through lean years and bright ones alike.");
// Offset where the Birch portrait is split: find() returns the index of the "a" that opens "ably
// constant:", so the piece before it ends in "remark" and the piece from it starts "ably
// constant:", and joining them gives the word back whole. find() on a string_view runs at compile
// time here. If the searched text ever stops matching, find() yields npos, and substr(npos) in the
// constexpr table below is out of range. That is not a constant expression, so the mismatch stops
// the build instead of producing a wrong split.
constexpr std::size_t birchCut = birchPortrait.find("ably constant:");

// The Reed's whole text: its opening on what the tree stands for, its portrait, and its closing
// clause, in one literal marked for translation in the "oracle" context. Because of that marking
// the translator sees the sentence that crosses the cut unbroken. The table slices it at reedCut
// into the Reed's first and second slots, leaving the third empty.
constexpr std::string_view reedText = QT_TRANSLATE_NOOP(
        "oracle",
        "Old word lists gloss Ngetal, the reed, as the physician's strength; now it means direct, "
        "cleansing action. Its season opens at Samhain, often called the "
        "Celtic new year, when the veil to the Otherworld was thought to grow thin. "
        "Reed beds cleanse the water flowing through them and shelter birds in winter, "
        "and their rhizomes creep under the mud, joining stems out of view. Much of "
        "your own strength, too, works where no one sees it. Focused and intense, you "
        "are not turned aside once your mind is set. You do not flinch from hard "
        "truths, and you can sit quietly with grief or trouble when others look away. "
        "You crave control, and you may test people before trusting them. At work you "
        "are tireless and resourceful. Your love is loyal and deep, and you ask only"
        " that your partner keep faith with you as firmly as you do.");
// The searched text begins with the space, so that space goes to the second piece. The first piece
// ends "you ask only" and the second begins " that your partner keep faith…", and joining them
// restores exactly one space. As with birchCut, if the phrase is not found the resulting npos
// makes substr() fail at compile time rather than silently keeping the whole text in one piece.
constexpr std::size_t reedCut = reedText.find(" that your partner keep faith");

} // namespace

// Gives every caller the same table, built entirely at compile time. There is no run-time
// initialisation and nothing to guard on the first call. Every view points into string literals
// with static storage, so the returned reference and the views in it stay valid for the whole run.
// Rows are the thirteen trees in calendar order: Birch, Rowan, Ash, Alder, Willow, Hawthorn, Oak,
// Holly, Hazel, Vine, Ivy, Reed, Elder. Each row holds up to three pieces, meant to be joined in
// slot order with nothing added between them.
const std::array<std::array<std::string_view, 3>, 13> &pieces()
{
    // Slot 0 is normally the opening and slot 1 the portrait; slot 2 is used only by the Birch,
    // whose portrait is split in two. Every opening ends in ". " so that the portrait can follow
    // straight on without a separator. A slot written {} is a default string_view of length zero.
    // The Hawthorn fills only slot 0, the Oak's row is all empty, and the Reed's first slot runs
    // past its opening into most of its portrait. The doubled braces are needed because std::array
    // is an aggregate wrapping a plain C array.
    static constexpr std::array<std::array<std::string_view, 3>, 13> texts = { {
            // Birch
            {
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "The first letter of the Ogham is Beith, the birch, and the "
                            "old tracts tell "
                            "how the very first message ever written in that script was "
                            "cut on a birch "
                            "wand as a warning. Modern calendars set it at the turning "
                            "of midwinter, when "
                            "the days at last begin to lengthen again. Its twigs made the besoms "
                            "said to sweep away the old year, its silver bark was peeled to make "
                            "boxes and writing "
                            "sheets, and its sap was drawn in early spring as a sweet, "
                            "cleansing drink. "),
                    birchPortrait.substr(0, birchCut),
                    birchPortrait.substr(birchCut),
            },
            // Rowan
            {
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "Second in the Ogham comes Luis, the rowan, a name often "
                            "linked with flame, "
                            "for the tree seems to catch fire when its berries ripen in "
                            "autumn. Late "
                            "winter is its season, around the feast of Brigid, when the "
                            "first stirrings of "
                            "spring are felt under the frost. Spindles, churn staffs and "
                            "divining rods "
                            "were cut from its wood, and a cross of rowan twigs bound "
                            "with red thread was "
                            "thought the surest charm a household could keep. Readers today see "
                            "true vision and insight in it, and the inner light that no "
                            "darkness can put out. "),
                    QT_TRANSLATE_NOOP("oracle",
                                      "Your mind never sleeps. Ideas reach you in flashes, often "
                                      "at the oddest "
                                      "times, and each gets a fair hearing. You care about people "
                                      "and about causes "
                                      "larger than yourself; you will speak up for anyone without "
                                      "a voice. Friends "
                                      "prize your honesty, even when it stings, and your company "
                                      "is never dull. Yet "
                                      "you will argue the other side just to test an idea, and you "
                                      "may keep people "
                                      "at arm's length once they draw too near. Work holds you "
                                      "only while it has "
                                      "variety and a cause to serve; routine without a purpose "
                                      "soon loses you. "
                                      "Friendship is where your love affairs begin, and they last "
                                      "when a partner "
                                      "lets you stay a little unpredictable."),
                    {},
            },
            // Ash
            {
                    QT_TRANSLATE_NOOP("oracle",
                                      "Nion, the ash, grows fast, straight and true, and its tough "
                                      "wood springs back "
                                      "after any blow. Three of old Ireland's five great sacred "
                                      "trees were ashes, "
                                      "and ash still makes the hurley. Its season is the tail of "
                                      "winter, and its "
                                      "sooty black buds are among the last to open. "),
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "You live most happily between worlds, and no single place or creed "
                            "can hold "
                            "you for long. The atmosphere of a place reaches you the moment you "
                            "walk in, "
                            "and you often understand people better than they understand "
                            "themselves. "
                            "Music, science and faith all feed a mind that ranges widely without "
                            "tiring. "
                            "New groups and even new countries open to you easily, and within a "
                            "season you "
                            "are at home there. Kind and generous, you are quick to forgive and "
                            "slow to "
                            "condemn. On the other hand you tend to spread yourself too thinly, "
                            "and when "
                            "the world grows harsh you are tempted to drift into daydreams rather "
                            "than "
                            "face it. Linking people and ideas is your calling, and you are never "
                            "more "
                            "alive than when you carry something from one world into another. "
                            "Tenderness "
                            "is what you give in love, and what you need is a partner who is "
                            "gentle with "
                            "your feelings and steady enough to keep your feet on the ground."),
                    {},
            },
            // Alder
            {
                    QT_TRANSLATE_NOOP("oracle",
                                      "When the spring equinox makes day and night level and the "
                                      "sap is rising, the "
                                      "alder takes its turn as Fern. It thrives with roots in damp "
                                      "ground and "
                                      "enriches the soil, so that other plants flourish after it. "
                                      "Red, green and "
                                      "brown dyes come from its bark, flowers and twigs, and its "
                                      "soft, even-grained "
                                      "wood was carved into clogs, bowls and whistles. Today it "
                                      "means daring, and the spark that sets things moving. "),
                    QT_TRANSLATE_NOOP("oracle",
                                      "Sharp-witted and nimble, you have the fox's gift for "
                                      "finding a way where "
                                      "others see none. Problems yield to your head and your hands "
                                      "alike, and "
                                      "nothing pleases you more than a neat solution that nobody "
                                      "else spotted. You "
                                      "read a situation fast, know when to press ahead and when to "
                                      "slip around an "
                                      "obstacle, and seldom show every card at once. Haste and a "
                                      "short fuse are your "
                                      "failings, and you may start many projects while finishing "
                                      "few. Slow, fussy "
                                      "jobs frustrate you; a deadline or a crisis is when you come "
                                      "to life. Love "
                                      "begins for you with a playful chase, yet once you settle, "
                                      "you are warm, loyal "
                                      "and wholehearted."),
                    {},
            },
            // Willow
            {
                    QT_TRANSLATE_NOOP("oracle",
                                      "Saille, the willow, drinks the spring rain and answers with "
                                      "growth: a rod "
                                      "pushed into wet ground roots within weeks. Its catkins feed "
                                      "the first bees, "
                                      "and its withies were woven into cradles and creels. Its "
                                      "modern sense: change, and bending without breaking. "),
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "Like the moon that rules your tree, you are never the same two nights "
                            "running. Your moods shift with the weather and the company, yet every "
                            "change "
                            "is a way of finding your footing, not of losing it. When plans "
                            "collapse, you "
                            "are the first to find another road, and like the hare you are off "
                            "before "
                            "others have finished complaining. Feelings run close to the surface, "
                            "so you "
                            "laugh and weep more readily than most people, and a friend's distress "
                            "reaches "
                            "you before they have found words. New faces and new places refresh "
                            "you. The "
                            "shadow side is restlessness: you may drop a plan too soon, say yes to "
                            "everybody and then vanish into a low mood nobody understands. Work "
                            "that "
                            "changes from week to week brings out your quick read of people; "
                            "routine only "
                            "dulls you. Money comes in waves and goes the same way, so keep a "
                            "little store "
                            "for lean weeks. In love you are tender, playful and hard to pin down, "
                            "and you "
                            "need a partner who lets your moods pass like weather."),
                    {},
            },
            // Hawthorn: the portrait that follows this opening is the tree program's
            {
                    QT_TRANSLATE_NOOP("oracle",
                                      "In the Ogham the hawthorn is Uath, a name echoing an old "
                                      "word for terror, and "
                                      "lore kept a wary respect for the tree. Its white blossom "
                                      "opens as the Celtic "
                                      "summer begins. Its red haws were eaten in lean years, and "
                                      "its wood, said to "
                                      "burn hotter than most, warmed many a cottage. "),
                    {},
                    {},
            },
            // Oak: its whole text is the tree program's
            {},
            // Holly
            {
                    QT_TRANSLATE_NOOP("oracle",
                                      "An old word for a bar of metal may lie behind Tinn, the "
                                      "holly's letter, and "
                                      "modern tellings tie it to the smith's fire and the shaping "
                                      "of iron. It takes "
                                      "over after midsummer, as the days begin to shorten. Its "
                                      "white, close-grained "
                                      "wood was used for inlay, carving and the handles of whips. "
                                      "Low down on the "
                                      "tree, holly bears spines, but higher up, out of the reach "
                                      "of grazing stock, "
                                      "its leaves are smooth, a sign that it defends only as much "
                                      "as it must. In "
                                      "hard winters its branches were cut as fodder for the sheep "
                                      "and cattle. "),
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "Warm at the core and guarded at the edges, you hold to your ideals "
                            "even when "
                            "they cost you. Ceremony and occasion appeal to you, and you know just "
                            "how to "
                            "make others feel that they are part of something that matters. Family "
                            "traditions stay alive in your keeping, and your home is where "
                            "everyone "
                            "gathers at the high feasts of the year. Trust comes slowly to you, "
                            "but those "
                            "you let in find a friend who remembers every kindness. Coming second "
                            "galls "
                            "you, you may bristle when overlooked, and pride can make it hard to "
                            "ask "
                            "anyone for help. Merit alone carries you upwards, and you thrive in "
                            "any post "
                            "where your duties are clearly drawn and loyalty is well repaid. A "
                            "partner "
                            "must admire as well as cherish you, and in return finds your passion "
                            "steadfast."),
                    {},
            },
            // Hazel
            {
                    QT_TRANSLATE_NOOP("oracle",
                                      "Late summer brings Coll, the hazel, and the ripened nut, a "
                                      "whole store of "
                                      "goodness in a small, hard shell. Hazel was the great "
                                      "coppice tree: cut to "
                                      "the stump, it sends up long, straight rods for wattle "
                                      "walls, fences and fish "
                                      "weirs. Its nuts were stored for the winter and cast into "
                                      "the fire on Samhain "
                                      "eve to foretell love. "),
                    QT_TRANSLATE_NOOP("oracle",
                                      "Quick, skilful and endlessly useful, you notice the small "
                                      "things that others "
                                      "overlook, and you take real pleasure in doing a job cleanly "
                                      "and well. Before "
                                      "you trust a thing, you like to understand how it is made, "
                                      "whether it is a "
                                      "clock, a contract or even a friendship. Words are chosen "
                                      "with care and never "
                                      "wasted, so when you do speak, people listen. About your own "
                                      "talents you are "
                                      "modest; being helpful matters more to you than being "
                                      "admired. Your home is "
                                      "tidy without being cold, and its shelves are full of tools, "
                                      "notebooks and "
                                      "useful things you have mended yourself. You can be fussy "
                                      "and slow to let "
                                      "others do things their own way, and a streak of self-doubt "
                                      "may keep you from "
                                      "claiming the credit you have earned. Wherever a slip could "
                                      "cost dearly, your "
                                      "steady, careful accuracy makes you the one everyone trusts. "
                                      "Shy at first with "
                                      "a new partner, you show devotion more in what you do than "
                                      "in what you say."),
                    {},
            },
            // Vine
            {
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "Wild vines grew in Gaul but not in Ireland or Britain, yet "
                            "old glossators made Muin the vine, perhaps because wine "
                            "came north to chieftains' "
                            "feasts. In lands "
                            "where no grapes ripen, the bramble takes its place, and old lore "
                            "forbids picking blackberries after Michaelmas, when the "
                            "vine's season ends. A "
                            "vine fruits best when pruned hard, so today it is read as a harvest "
                            "earned through "
                            "loss. "),
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "A born host, you make each guest feel welcome and know how to turn an "
                            "ordinary evening into an occasion. Good food, music, candlelight and "
                            "the "
                            "company of people you love are what life is for, and you share them "
                            "freely. "
                            "Grace comes naturally, in how you move, how you dress and how you let "
                            "a "
                            "compliment land. Your ripest qualities may come late, and they are "
                            "worth the "
                            "wait. Like a vine cut back into the old wood, you tend to grow back "
                            "fuller "
                            "and sweeter after any loss, and hard seasons only teach you to savour "
                            "the "
                            "present, so you rarely waste a good day. Excess can tempt you: one "
                            "glass too "
                            "many, one gift too grand, a purse emptied for the pleasure of others. "
                            "You "
                            "shine wherever people gather to celebrate, rest or be looked after. "
                            "As a "
                            "lover you are lavish and tender, and you never forget an "
                            "anniversary."),
                    {},
            },
            // Ivy
            {
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "A field or garden, the enclosed ground that feeds a household, was "
                            "the "
                            "meaning of Gort, the ivy's letter. Its time runs towards Samhain, "
                            "when the "
                            "herds come down and the year turns into its dark half. Ivy clings by "
                            "thousands of tiny rootlets and not by force, and an ivy bush hung "
                            "outside a "
                            "door once told travellers that ale was sold within. "),
                    QT_TRANSLATE_NOOP("oracle",
                                      "You bloom late and in your own season, as ivy flowers when "
                                      "the rest of the "
                                      "year is closing down. Faith is the thread through your "
                                      "life: in people, in "
                                      "causes, in a better morning, and it holds when others let "
                                      "go. Colourful and "
                                      "many-sided, you surprise people with the range of what you "
                                      "love, from old "
                                      "hymns to loud fashion. Once you have given your trust, you "
                                      "hold on through "
                                      "every change of fortune, and your friends know you will "
                                      "still be there in ten "
                                      "years. You climb steadily rather than quickly, finding a "
                                      "grip on each small "
                                      "ledge before you reach for the next. The danger is "
                                      "clinging: you may stay "
                                      "with a person, a job or a hope long after it has stopped "
                                      "holding you up. At "
                                      "work, long service and a steady heart bring you slow but "
                                      "lasting success. You "
                                      "love with devotion and a quiet passion, and you need a "
                                      "partner whose faith in "
                                      "you matches your own and never wavers."),
                    {},
            },
            // Reed
            {
                    reedText.substr(0, reedCut),
                    reedText.substr(reedCut),
                    {},
            },
            // Elder
            {
                    QT_TRANSLATE_NOOP(
                            "oracle",
                            "At the winter solstice, the longest night before the light returns, "
                            "Ruis, the "
                            "elder, closes the tree-calendar year. Its name was linked to "
                            "reddening, the "
                            "flush of shame or anger. Elder was planted at back doors and dairies "
                            "to keep "
                            "harm away, yet many would not burn its wood on the hearth. Its "
                            "flowers make a "
                            "fragrant cordial and its berries a dark wine and a purple dye. "),
                    QT_TRANSLATE_NOOP("oracle",
                                      "Your optimism is hard won, since you have known setbacks, "
                                      "and each one "
                                      "has left you more determined rather than less, because you "
                                      "see every end as a "
                                      "door. You have the raven's patience as well as its "
                                      "ambition: you aim high and "
                                      "take the longer view, content to wait years for the right "
                                      "opening. Stories "
                                      "pour out of you, and you love to share what you have learnt "
                                      "on your journeys, "
                                      "whether they take you across the world or through a "
                                      "library. You look for meaning everywhere and are always "
                                      "asking why. Fair-minded and open "
                                      "to every kind of "
                                      "person, you judge people by their deeds, never by their "
                                      "rank or background. "
                                      "Promising too much is one of your failings, and a frankness "
                                      "that can wound "
                                      "without meaning to is another. Work that lets you build "
                                      "patiently towards a "
                                      "distant goal will keep you happy. Jealousy has no part in "
                                      "your warm-hearted, "
                                      "playful way of loving."),
                    {},
            },
    } };
    // Returns by reference, so no table is copied. Because the table is a constexpr static, a
    // caller cannot change the entries through this reference; the const return type only restates
    // that.
    return texts;
}

} // namespace oracletexts
