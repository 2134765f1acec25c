// Written content of the tree program: the characteristics text of each tree and a few
// well-known people born under it. A text is kept in the pieces it is joined from, with nothing
// added between them, so each piece ends where the next one carries straight on.
#include "content/treetexts.h"

namespace treetexts {

const std::array<TreeLore, 13> &lore()
{
    static constexpr std::array<TreeLore, 13> entries = { {
            // Birch, 24 December to 20 January
            {
                    {
                            "The birch stands first in the Ogham alphabet, where it is named "
                            "Beith. It is the pioneer of the woods, the first tree to settle on "
                            "bare or burnt ground, and its pale bark marks a fresh start. ",
                            "You share that pioneering spirit. You are ambitious, driven and "
                            "quietly determined, and you would rather open a new path than follow "
                            "one that others have already worn smooth. People see you as calm and "
                            "poised, even a little reserved, but under that cool surface lies a "
                            "firm will and a deep sense of duty. You set high standards for "
                            "yourself and for those around you, and once you have made a plan you "
                            "rarely abandon it. Your weaknesses are the shadows of these "
                            "strengths: you can be stubborn, demanding and slow to forgive, and "
                            "you often forget to rest. At work you shine in roles that call for "
                            "patience, discipline and leadership, and you tend to climb steadily "
                            "rather than suddenly. With money you are careful and practical; you "
                            "prefer security to risk and build your wealth one sound decision at a "
                            "time, which is why it lasts. ",
                            "In love you are loyal and protective, and once you give your heart, "
                            "you intend to give it for a lifetime.",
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
                            "The rowan, called Luis in the Ogham, was the tree of protection. Its "
                            "bright red berries each bear a small five-pointed star where the "
                            "flower once sat, and country folk hung sprigs over doors and cradles, "
                            "tied them to the horns of their cattle and planted the tree beside "
                            "the house to keep out ill wishes and enchantment. It thrives on thin "
                            "mountain soil where few other trees survive, and it lights up the "
                            "autumn hills. ",
                            "Like the rowan, you are a quiet guardian with a flame inside. You are "
                            "original, imaginative and often ahead of your time, and you see "
                            "connections that others miss. You may seem cool or detached, yet you "
                            "feel things deeply and care a great deal about fairness. You dislike "
                            "being told what to do and would rather find your own way, however "
                            "hard. Your weakness is a tendency to withdraw or to judge too quickly "
                            "when you feel misunderstood. At work you do best where you can "
                            "invent, reform or improve something. Money matters less to you than "
                            "freedom, though you can be very shrewd when an idea takes off. ",
                            "In love you are devoted but need room to breathe; the partner who "
                            "respects your independence will find you the most loyal and faithful "
                            "of all companions.",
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
                            "The ash, called Nion in the Ogham, is a tree of great height and "
                            "reach. In northern myth a mighty ash held the whole world together, "
                            "its roots in the depths and its crown among the stars, linking the "
                            "realms of gods, people and the dead. Its strong, springy wood made "
                            "spears, oars and the handles of tools, and in many places it was said "
                            "to guard against drowning. The ash reaches down to deep water and up "
                            "to the light at once, and it joins what is far apart. ",
                            "You carry the same wide reach. You are imaginative, intuitive and "
                            "often artistic, and your mind moves easily between the practical and "
                            "the mystical. You are free-spirited and hate routine, yet you can "
                            "work with great dedication when something truly moves you. You may "
                            "seem dreamy to some, but you have a keen eye for detail. On the weak "
                            "side you can be moody, and you may lose interest once the first spark "
                            "dies. At work you thrive in creative, scientific or healing careers. "
                            "With money you tend to live for the moment, so a habit of saving will "
                            "serve you well. ",
                            "In love you are warm, sensitive and romantic, and you look for a "
                            "partner who shares your dreams and respects your need for quiet time "
                            "alone with your thoughts.",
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
                            "The alder, called Fearn in the Ogham, grows at the edges of rivers "
                            "and lakes. Its wood, which turns red when cut, becomes as hard as "
                            "stone under water, and whole towns have been built on alder piles. It "
                            "was the tree of shields and of the brave, bridging land and water. ",
                            "You are a natural pathfinder. Confident, charming and full of energy, "
                            "you move through life with a sense of purpose and rarely hesitate to "
                            "take the first step. You relish a challenge and are not easily "
                            "discouraged by setbacks, and you have a gift for bringing people "
                            "together behind a shared aim. You are practical and direct, and you "
                            "prefer action to long debate. Your weaknesses are impatience and a "
                            "touch of vanity; you can be restless and quick to lose your temper "
                            "when others are too slow. At work you do well as a leader, organiser "
                            "or entrepreneur, and you are at your best when there is something new "
                            "to build. With money you are generous and at times impulsive. In love "
                            "you are passionate, warm and loyal, and you want a partner who can "
                            "keep pace with you.",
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
                            "The willow, called Saille in the Ogham, is the tree of water and of "
                            "the moon. It grows beside streams and pools, bends without breaking "
                            "in the storm and can root again from a single broken twig. Its bark "
                            "was used for centuries to ease pain and fever, and its supple rods "
                            "were woven into baskets, fences and boat frames. Poets and harpers "
                            "treasured the willow, and it was linked with dreams, memory and the "
                            "quiet wisdom of feeling. ",
                            "You are as deep and changeable as the water the willow loves. "
                            "Sensitive, intuitive and imaginative, you sense the moods of others "
                            "keenly and often know what they need before they say a word. You have "
                            "a rich inner life and a strong memory, and you may be drawn to music, "
                            "poetry or the past. You are flexible and resilient: life may bend "
                            "you, but it rarely breaks you. On the weaker side you can be "
                            "melancholy, possessive or too easily hurt, and you may brood over old "
                            "wounds for too long. At work you excel in caring, artistic or "
                            "advisory roles, and your patience and perception make you a fine "
                            "listener and a trusted counsellor. With money you are careful and "
                            "thrifty, and you like to keep a little something set aside for a "
                            "rainy day. In love you are deeply romantic and devoted, and you need "
                            "a partner who offers tenderness, loyalty and a calm, peaceful home.",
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
                            "The hawthorn, called Huath in the Ogham, is the May tree whose white "
                            "blossom marks the start of summer. It was a tree of thresholds and of "
                            "the fairy folk, and many people would never dare cut a solitary "
                            "hawthorn in a field. Its thorns guard the hedgerows, while its "
                            "flowers promise love and fertility. ",
                            "Like the hawthorn, you are not quite what you seem at first glance. "
                            "On the surface you may look ordinary, even plain, but inside you are "
                            "full of surprises, bright ideas and creative fire. You are curious, "
                            "lively and adaptable, and you can fit into almost any group. You are "
                            "a good listener and an even better talker, with a wit that can be "
                            "gentle one moment and sharp the next. You love variety and new "
                            "experiences, and you are at your best when you have many things on "
                            "the go. Your weaknesses are restlessness and a tendency to scatter "
                            "your energy, and when hurt you may hide behind your thorns. At work "
                            "you suit roles that call for communication, quick thinking and "
                            "flexibility, such as writing, teaching, sales, travel or the media. "
                            "Money tends to come and go for you, so a little planning serves you "
                            "well. In love you are affectionate and playful, and you need a "
                            "partner who will keep both your heart and your mind engaged, never "
                            "bored.",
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
                            "The oak, called Duir in the Ogham, was the king of the forest. Its "
                            "name is linked with the word for a door, and the oak was seen as a "
                            "doorway to strength and endurance. It lives for centuries, draws down "
                            "lightning and shelters countless creatures under its broad, spreading "
                            "crown. ",
                            "You have the oak's strength and steadiness. You are brave, resolute "
                            "and dependable, and others naturally turn to you in a crisis. You "
                            "have a strong sense of justice and will stand up for the weak, and "
                            "you rarely back away from a fight you believe in. You value "
                            "tradition, family and honour, and you like to build things that will "
                            "last. You are generous with your time and help, and you can be "
                            "wonderfully patient and gentle with those you love. Your weaknesses "
                            "are pride and stubbornness: you can find it hard to admit a mistake "
                            "or change course, and you may take on far more than you can carry. At "
                            "work you shine in roles with responsibility and authority, and you "
                            "make a fair and reliable leader. With money you are sensible and "
                            "steady, preferring solid investments to quick gains. In love you are "
                            "faithful and protective, and you offer your partner a home that feels "
                            "safe and warm, a harbour through every storm.",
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
                            "The holly, called Tinne in the Ogham, keeps its glossy green leaves "
                            "through the darkest months, when other trees stand bare. Its red "
                            "berries feed birds in the depth of winter, and its prickly leaves "
                            "made it a symbol of protection and defiance. In old folk tales the "
                            "Holly King ruled the waning half of the year, from midsummer to "
                            "midwinter, in an endless contest with the Oak King. Its hard, pale "
                            "wood was prized for spear shafts, and the holly stands for courage, "
                            "vigilance and endurance. ",
                            "You have the holly's noble bearing. You are ambitious, capable and "
                            "confident, and you often take charge without being asked. You have a "
                            "strong sense of purpose and the will to see things through, and you "
                            "rise to every challenge with zest. You are generous and kind-hearted "
                            "toward those you trust, and you protect them fiercely. Your "
                            "weaknesses are pride and a competitive streak: you like to be right, "
                            "and you can grow impatient or arrogant when others fall short of your "
                            "standards. At work you thrive in positions of leadership, and you are "
                            "skilled at organising people and resources. With money you are shrewd "
                            "and often successful, though you enjoy the finer things in life. In "
                            "love you are affectionate and loyal, and once committed you will "
                            "stand by your partner through every season, however dark or cold.",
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
                            "The hazel, called Coll in the Ogham, is the tree of wisdom and "
                            "knowledge. In the old stories nine hazel trees grew around a sacred "
                            "well, dropping nuts into the water, where the salmon ate them and "
                            "gained all the wisdom of the world. Whoever ate such a fish would "
                            "share its insight, and a young hero who burnt his thumb while cooking "
                            "one gained the gift of seeing the truth. Hazel rods were used to find "
                            "hidden water, and the tree was linked with poets, seers and the art "
                            "of fine speech. It is a tree of insight and quiet learning. ",
                            "You share the hazel's keen mind. You are intelligent, observant and "
                            "efficient, and you have a gift for seeing how things work. You learn "
                            "fast and remember what you learn, and others seek you out for advice. "
                            "You are organised and precise, and like to have a plan. Although you "
                            "can seem reserved, you have a dry wit and a warm heart for those "
                            "close to you. Your weaknesses are a tendency to worry, to overthink "
                            "and to be critical of others and yourself. At work you excel in "
                            "research, teaching, science, law or any field that rewards knowledge. "
                            "With money you are careful and methodical. In love you are loyal and "
                            "thoughtful, and you seek a partner who shares your interests and "
                            "loves good conversation.",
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
                            "The vine, called Muin in the Ogham, is the tree of the harvest. It "
                            "climbs and spirals towards the sun, and its fruit is gathered in the "
                            "golden days of early autumn, when the light and the dark stand in "
                            "balance. Some older lists give the bramble for this letter instead, "
                            "another climber with sweet fruit and sharp thorns. The vine speaks of "
                            "joy, celebration and the rewards of patience, but also of truth, "
                            "since wine was said to loosen the tongue. ",
                            "You are a person of refined taste and many sides. You love beauty, "
                            "comfort and the pleasures of living, and you have a natural eye for "
                            "style and quality. You are charming, sociable and often elegant. Yet "
                            "you can also be indecisive, because you see every side of a question "
                            "and want to be fair to all. You seek balance in everything, and you "
                            "are at your best when your surroundings are harmonious. Your "
                            "weaknesses are a tendency to hesitate and an occasional streak of "
                            "self-indulgence. At work you do well in the arts, design, diplomacy "
                            "or any field that values taste and tact. With money you enjoy "
                            "spending on fine things but know what is worth the price. In love you "
                            "are romantic and sensual, and you thrive with a partner who shares "
                            "your love of life.",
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
                            "The ivy, called Gort in the Ogham, is a tree of persistence. It "
                            "climbs slowly but surely, spiralling up walls and trunks, and it "
                            "stays green through the winter. It flowers late in the year, when "
                            "little else is in bloom, and its berries ripen in the cold months to "
                            "feed the hungry birds. The ivy was a symbol of loyalty and of the "
                            "bonds between friends, and of the spiral path of life that always "
                            "returns home. ",
                            "Like the ivy, you are patient, persevering and far stronger than you "
                            "look. You may have faced hardships or setbacks, but you have a "
                            "remarkable ability to hold on and climb again. You are kind, "
                            "compassionate and loyal, and you are happy to help others. You have a "
                            "quick intellect and a charming manner, and people are drawn to your "
                            "warmth. You can also be surprisingly tough and determined when it "
                            "matters. Your weaknesses are a tendency to cling too tightly to "
                            "people or places, and a habit of hiding your own needs. At work you "
                            "do well in roles that demand steady effort, diplomacy and care, and "
                            "your persistence often brings success later rather than sooner. With "
                            "money you are prudent and can build up savings over time. In love you "
                            "are devoted and tender, and you need a partner who values your "
                            "loyalty.",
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
                            "The reed, called Ngetal in the Ogham, grows in marshes and along "
                            "quiet waters, hollow yet strong. It gave people arrows, pens, thatch "
                            "and flutes, and it was linked with hidden knowledge, secrets and the "
                            "realm beneath the surface. You are like the reed: there is far more "
                            "to you than meets the eye. You are intense, perceptive and deeply "
                            "curious, and you love to uncover the truth behind appearances. You "
                            "are a natural investigator and can read people with uncanny accuracy. "
                            "You are loyal and protective toward those you love, and you guard "
                            "their secrets faithfully. Your weaknesses are jealousy, a love of "
                            "intrigue and a tendency to hold grudges. At work you excel in "
                            "research, medicine, psychology or any field that asks you to dig "
                            "deep. With money you are shrewd and private. In love you are "
                            "passionate and devoted, and you need a partner who can match your "
                            "depth.",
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
                            "The elder, called Ruis in the Ogham, is the last tree of the year and "
                            "a tree of endings and renewal. It grows fast, recovers from almost "
                            "any damage and sprouts again from broken branches. Its creamy flowers "
                            "and dark berries have fed and healed people for many generations, and "
                            "in folk belief the Elder Mother lived within the tree and had to be "
                            "asked before any wood was taken. Its hollow stems made whistles and "
                            "pipes. The elder teaches that every ending carries the seed of a new "
                            "beginning, just as winter leads to spring. ",
                            "You are a free spirit with an adventurous heart. You are lively, "
                            "outgoing and restless, and you love travel, new ideas and the thrill "
                            "of the unknown. You are honest, sometimes bluntly so, and you have a "
                            "great deal of energy and enthusiasm. You are generous and warm, and "
                            "you bring light to any gathering. Beneath your cheerful surface you "
                            "can be thoughtful and even philosophical. Your weaknesses are "
                            "impatience, a dislike of routine and a tendency to act before "
                            "thinking. At work you thrive in varied, independent roles where you "
                            "can explore and teach. With money you can be rather careless. In love "
                            "you are sincere and affectionate, and you need a partner who shares "
                            "your sense of adventure and of freedom.",
                            {},
                    },
                    { {
                            { "Winston Churchill", 11, 30 },
                            { "Mark Twain", 11, 30 },
                            { "Steven Spielberg", 12, 18 },
                    } },
            },
    } };
    return entries;
}

} // namespace treetexts
