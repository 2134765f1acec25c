<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation>Олень</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Хрусталь</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Правдивость, достоинство, опора на себя</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Лучше всего вам подходят Лосось и Гадюка. Хорошо вы ладите также с Тюленем, Гусем и Выдрой.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Интуиция</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Журавль</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Перидот</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation>Нестандартность, скрытность, терпимость</translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation>Больше всего вам подходят Пчела и Лебедь. Совместимы с вами также Кошка, Сова и Медведь.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Дар волшебства</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Тюлень</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Коралл</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Нептун</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Чуткость, ясновидение, духовность</translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation>Тюленю лучше всего подходят такие знаки, как Выдра и Гусь. Ладите вы и с Гадюкой, Лососем и Оленем. </translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Общение с феями</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Медведь</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Рубин</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation>Самобытность, независимость, чутьё</translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation>С Журавлём, Пчелой и Лебедем у вас добрые отношения. Но самые подходящие для вас знаки — Сова и Кошка.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Путешествия в Иной мир</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Гадюка</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Лунный камень</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Исцеление, перемены, энергия</translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation>Легче всего вы находите общий язык с Оленем и Лососем. Кроме них, с вами совместимы Тюлень, Гусь и Выдра.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Целительство</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Пчела</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Топаз</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Вулкан</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Ясновидение, отзывчивость, домовитость</translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation>С Журавлём и Лебедем у вас царит согласие. Подходят вам и такие знаки, как Медведь, Кошка и Сова. </translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Дар предвидения</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Выдра</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Алмаз</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation>Интуиция, воображение, поддержка</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>Теснее всего вы сближаетесь с такими знаками, как Гусь и Тюлень. Совместимы с вами также Лосось, Олень и Гадюка. </translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Шаманская сила</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Кошка</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Красный сердолик</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Артистизм, изящество, достоинство</translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation>Лучше всего вам подходят Сова и Медведь, но и с Журавлём, Лебедем и Пчелой вы прекрасно ладите.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Общение с духами и призраками</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Лосось</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Аметист</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Преображение, ум, целеустремлённость</translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation>С вами совместимы Выдра, Тюлень и Гусь. А лучше всего вы подходите Гадюке и Оленю. </translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Лебедь</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Изумруд</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation>Грация, любовь, красота</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>С Совой, Кошкой и Медведем у вас складываются тёплые отношения. И всё же лучше всего вам подходят Журавль и Пчела.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Гусь</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Опал</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Выносливость, энергия, зоркость</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation>Лучше всего вам подходят Тюлень и Выдра. Кроме того, вы хорошо ладите с Оленем, Лососем и Гадюкой.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Внутренний голос</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Сова</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Яшма</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Плутон</translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation>Прозрение, мудрость, перемены</translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation>Легче всего вы находите общий язык с Кошкой и Медведем. Совместимы с вами также Пчела, Лебедь и Журавль.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Слышать несказанное</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Ворон</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Лазурит</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Проницательность, инициатива, ум</translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation>Вы хорошо ладите с Тюленем и Лососем и неплохо — с Гадюкой, Кошкой и Журавлём.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Крапивник</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>Чёрная жемчужина</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>Вселенная</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Скромность, смекалка, самозащита</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Совместим со всеми знаками</translation>
    </message>
</context>
<context>
    <name>animals</name>
    <message>
        <source>Dignity comes to you as naturally as antlers to the stag that stands for your sign. The Sun rules you, and people notice your presence the moment you walk into a room. Truth is close to sacred in your eyes: you mean what you say, keep every promise and expect others to do the same. Self-reliant to the core, you climb towards your highest goals at your own steady pace, trusting in no strength but your own.</source>
        <translation>Достоинство даётся вам так же естественно, как рога — оленю, символу вашего знака. Вами правит Солнце, и ваше присутствие замечают, едва вы входите в комнату. Правда для вас почти священна: вы говорите то, что думаете, держите каждое обещание и ждёте того же от других. Полагаясь во всём на себя, вы ровным, собственным шагом поднимаетесь к самым высоким целям и доверяете лишь своей силе.</translation>
    </message>
    <message>
        <source>Like a crane stepping warily through the reed beds, you give little away. Uranus, your ruling planet, fills your head with original notions and a restless urge to question every rule. Secrets are safe with you, your own above all. Yet for all your reserve you are wonderfully tolerant, taking people just as they come, which is why friends confide in you without fear.</source>
        <translation>Как журавль, что осторожно ступает по тростниковым зарослям, вы мало что выдаёте. Уран, ваша планета-правитель, наполняет вашу голову необычными мыслями и беспокойным желанием подвергать сомнению любое правило. Чужие секреты у вас в надёжных руках, а свои — тем более. И всё же при всей своей сдержанности вы удивительно терпимы и принимаете людей такими, какие они есть, поэтому друзья без опаски доверяются вам.</translation>
    </message>
    <message>
        <source>Feelings run through you as strong and restless as the sea that is home to the seal, your sign&apos;s animal. Neptune, your ruler, grants you a psychic sensitivity, and you often sense a mood or an intention before anyone has said a word. Dreams, music and the mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, so you need quiet spells alone, but you always come back to those you love with deep tenderness.</source>
        <translation>Чувства бушуют в вас, сильные и неспокойные, как море — родной дом тюленя, животного вашего знака. Нептун, ваш правитель, наделяет вас чуткостью ясновидца: нередко вы улавливаете настроение или намерение прежде, чем кто-то успел сказать хоть слово. Сны, музыка и тайны, скрытые от обычного взгляда, питают вашу богатую духовную жизнь. Толпа вас утомляет, и вам нужны часы уединения, но к тем, кого любите, вы всегда возвращаетесь с глубокой нежностью.</translation>
    </message>
    <message>
        <source>Strength and independence mark anyone born under the bear. Mars, the planet of action, drives you to build your life from the ground up, and most of what you own you earned with your own two hands. When a choice must be made, instinct guides you better than books or advisers, and it seldom leads you astray. A gruff manner hides a loyal heart that will defend family and friends without a moment&apos;s thought.</source>
        <translation>Сила и независимость отличают всех, кто родился под знаком медведя. Марс, планета действия, побуждает вас строить жизнь с нуля, и почти всё, что у вас есть, вы заработали собственными руками. Когда нужно сделать выбор, чутьё ведёт вас вернее книг и советчиков и редко подводит. За грубоватыми манерами скрывается преданное сердце, готовое не раздумывая встать на защиту семьи и друзей.</translation>
    </message>
    <message>
        <source>The adder sheds its old skin and slides away renewed, and renewal is at the heart of your sign. Under the Moon your moods ebb and flow like the tides, but the same rhythm lets you welcome change where others resist it. Energy seems to pour off you, and every task you take up gains fresh vigour. Setbacks that would floor most people barely slow you down. There is healing in your presence, too, and anyone who is hurting or unwell tends to find their way to your door.</source>
        <translation>Гадюка сбрасывает старую кожу и уползает обновлённой, и обновление — сама суть вашего знака. Под властью Луны ваши настроения то прибывают, то отступают, как морской прилив, но тот же ритм помогает вам принимать перемены там, где другие им сопротивляются. Энергия бьёт из вас ключом, и любое дело, за которое вы берётесь, обретает свежие силы. Неудачи, которые сбили бы с ног большинство людей, лишь ненадолго замедляют ваш шаг. А ещё в вашем присутствии есть что-то целительное, и те, кому больно или нездоровится, обычно сами находят дорогу к вашей двери.</translation>
    </message>
    <message>
        <source>Home is where you shine, and like the bee that labours for its hive, you work tirelessly for the good of those around you. From Vulcan, the fabled planet of the forge, comes a quiet inner fire along with a talent for making useful articles by hand. A keen psychic sense often tells you what someone needs before they think to ask. Family and neighbours mean everything to you, and you will put in long hours to keep your household safe, warm, fed and content.</source>
        <translation>Дома вы расцветаете и, подобно пчеле, что трудится для своего улья, без устали работаете на благо окружающих. От Вулкана, легендарной планеты-кузницы, вам достались тихий внутренний огонь и талант мастерить полезные вещи своими руками. Острое чутьё часто подсказывает вам, что нужно человеку, прежде чем он сам догадается попросить. Семья и соседи для вас — всё, и вы готовы трудиться долгие часы, чтобы в вашем доме было надёжно, тепло, сытно и спокойно.</translation>
    </message>
    <message>
        <source>Playful and intuitive, the otter is as happy in the river as on the bank, and you also move easily between two worlds. Jupiter, the generous giant among the planets, broadens your imagination until ideas arrive as vivid pictures, faster than you can use them. When people are in a fix, you are the friend who turns up with practical help and a cheery word. Optimism goes with you, and it lifts every room you enter.</source>
        <translation>Игривая и чуткая выдра одинаково счастлива в реке и на берегу, и вы тоже легко переходите из одного мира в другой. Юпитер, щедрый великан среди планет, так раздвигает границы вашего воображения, что идеи являются яркими картинами — быстрее, чем вы успеваете ими воспользоваться. Когда люди попадают в переплёт, вы тот друг, что приходит с практической помощью и добрым словом. Оптимизм всегда с вами, и с ним светлеет любая комната, куда вы входите.</translation>
    </message>
    <message>
        <source>Elegance comes naturally to you, and you move through life with the poise of the cat that is your emblem. Earth itself is your ruling planet, keeping you grounded and sensual, alive to texture, colour and form. Beauty is something you see everywhere and express freely, whether through art, design or the way you arrange your home. Your dignity is quiet, and you rarely lose composure, even when everyone else panics.</source>
        <translation>Элегантность даётся вам сама собой, и по жизни вы идёте с грацией кошки — вашей эмблемы. Ваша планета-правитель — сама Земля: она не даёт вам оторваться от почвы и делает вас чувственной натурой, отзывчивой к фактуре, цвету и форме. Красоту вы видите повсюду и щедро выражаете её — в искусстве, в дизайне или в том, как обустраиваете свой дом. Ваше достоинство не бросается в глаза, и вы редко теряете самообладание, даже когда все вокруг в панике.</translation>
    </message>
    <message>
        <source>With Mercury, the swift messenger, as your guide, your mind stays sharp and your tongue quick. Your emblem is the salmon, which battles its way upstream against the current, and the same drive carries you towards your own goals. Old lore named the salmon the keeper of all knowledge, and your thirst for learning is just as great. Change holds no terrors for you; when a better path opens, you turn towards it without regret.</source>
        <translation>Ваш проводник — Меркурий, быстрый вестник, и потому ум у вас острый, а язык бойкий. Ваша эмблема — лосось, который пробивается вверх по реке против течения, и тот же напор несёт вас к собственным целям. Древние предания называли лосося хранителем всех знаний, и ваша жажда учиться не меньше. Перемены вас не пугают: когда открывается лучший путь, вы без сожаления сворачиваете на него.</translation>
    </message>
    <message>
        <source>Grace and warmth are your hallmarks, and the swan gliding over still water reflects your calm, gentle presence. Venus, planet of love and beauty, stirs in you a longing for harmony in everything. Lovely objects and kind people fill your life, and you have a gift for making others feel cherished. When you choose a partner, you usually stay true for life, as a swan keeps to its mate.</source>
        <translation>Грация и теплота — ваши отличительные черты, а лебедь, скользящий по тихой воде, отражает ваш спокойный, мягкий нрав. Венера, планета любви и красоты, пробуждает в вас тягу к гармонии во всём. Вашу жизнь наполняют красивые вещи и добрые люди, и вы умеете дать другим почувствовать, как ими дорожат. Выбрав спутника жизни, вы обычно храните ему верность до конца, как лебедь — своей паре.</translation>
    </message>
    <message>
        <source>The goose flies vast distances on its long migrations, and your sign shares that staying power: when others tire, your energy settles into a slow and steady beat. Your ruler is the Moon, and by its pale glow you stay alert while others sleep, a natural guardian of the household. You notice the smallest change around you and sense trouble long before it comes, ready to raise the alarm as the sacred geese of Rome reputedly did. On a long road you keep going, mile upon mile.</source>
        <translation>Гусь пролетает огромные расстояния во время долгих перелётов, и вашему знаку свойственна та же выносливость: когда другие устают, ваша энергия переходит на медленный, ровный ритм. Ваш правитель — Луна, и при её бледном свете вы остаётесь начеку, пока другие спят, словно прирождённый страж дома. Вы замечаете малейшие перемены вокруг и чуете беду задолго до её прихода и готовы поднять тревогу, как, по преданию, сделали священные гуси Рима. В долгой дороге вы шагаете и шагаете, версту за верстой.</translation>
    </message>
    <message>
        <source>Wisdom beyond your years sets you apart, and the owl, which finds prey at night by ear and keen eye, is the natural symbol of your inner vision. Pluto, the distant planet of depth and rebirth, governs your sign, so you face endings and new starts without fear. People seek your counsel because you sense the motive behind a word or a look, and you treat each change as a chance to grow.</source>
        <translation>Вас выделяет мудрость не по годам, а сова, что находит добычу в ночи по слуху и зорким глазом, — естественный символ вашего внутреннего зрения. Вашим знаком правит Плутон, далёкая планета глубин и возрождения, поэтому вы без страха встречаете и окончания, и новые начала. Люди ищут вашего совета, ведь вы угадываете мотив, скрытый за словом или взглядом, и каждую перемену принимаете как возможность вырасти.</translation>
    </message>
    <message>
        <source>Shrewd and quick-witted, you share the cunning for which legends made the raven famous. Saturn lends you patience, discipline and a healthy respect for long-term plans. Projects, movements and friendships often begin with you, and others follow later, sometimes years later. Very little escapes your notice, and you solve problems by clever, often surprising methods that leave your rivals both puzzled and impressed.</source>
        <translation>Проницательность и живой ум роднят вас с вороном, чью хитрость прославили легенды. Сатурн дарит вам терпение, дисциплину и здоровое уважение к долгосрочным планам. Проекты, движения и дружеские союзы часто начинаются с вас, а другие подтягиваются позже, порой спустя годы. Мало что ускользает от вашего внимания, а задачи вы решаете хитроумными, часто неожиданными способами, которые и озадачивают, и восхищают ваших соперников.</translation>
    </message>
    <message>
        <source>In the old fable the little wren became king of the birds by riding on the eagle&apos;s back, and you too are far shrewder than you look. No single planet rules you, only the Universe. Small as your corner is, you guard it bravely.</source>
        <translation>В старой басне маленький крапивник стал королём птиц, взлетев ввысь на спине орла, и вы тоже куда хитрее, чем кажетесь. Вами правит не какая-то одна планета, а вся Вселенная. Пусть ваш уголок мал — вы храбро его защищаете.</translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Ваше имя и дата рождения</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Отчество:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Месяц рождения</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Год рождения</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Пожалуйста, заполните поля ниже:</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation>Комплекс кельтской астрологии Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation>Кельтская астрология Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation>Кельтский знак-животное Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation>Кельтский огамический оракул Ardvel</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Самый популярный мистический форум в Интернете. Лучший источник знаний обо всём таинственном. Заходите на %1</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Самый популярный мистический дискуссионный форум в Интернете. Лучший источник знаний обо всём таинственном. Заходите на %1</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Нажмите, чтобы перейти на %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Перейти на %1</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Узнайте, какое дерево хранило день вашего рождения и какое животное идёт с вами по жизни. Введите дату рождения, чтобы узнать свой кельтский знак-дерево и знак-животное, а затем задайте вопрос кельтскому огамическому оракулу.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Нажмите, чтобы узнать подробнее.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Бизнес на дому. Выпускайте этот комплекс программ под своим именем и со ссылкой на свой сайт и хорошо зарабатывайте на каждой проданной копии. </translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>Комплекс кельтской астрологии Ardvel по дате рождения определяет ваш кельтский знак зодиака и подробно описывает его особенности. Знак-дерево и знак-животное говорят о чертах характера, поведении и натуре, которые современные календари читают в кельтском году. А когда вас тревожит какая-то проблема, кельтский огамический оракул поможет взглянуть на неё по-новому.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Ваш сайт в этой программе: впишите в неё название сайта и ссылку на него и делитесь ею с посетителями. Нажмите здесь, чтобы узнать о совместном брендинге.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Ваш сайт в этой программе: впишите в неё название сайта и ссылку на него и дарите её посетителям. Нажмите здесь, чтобы узнать о совместном брендинге.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>&quot;%1&quot; is not a date; give one as YYYY-MM-DD from %2 to %3.</source>
        <extracomment>%1 is what was typed; %2 and %3 the first and last date the suite knows.</extracomment>
        <translation>«%1» — не дата; укажите её в виде ГГГГ-ММ-ДД, от %2 до %3.</translation>
    </message>
    <message>
        <source>%1 lies outside the years the suite knows; give a date from %2 to %3.</source>
        <translation>%1 лежит за пределами лет, известных программе; укажите дату от %2 до %3.</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar; give a date as YYYY-MM-DD from %2 to %3.</source>
        <translation>Дня %1 нет в календаре; укажите дату в виде ГГГГ-ММ-ДД, от %2 до %3.</translation>
    </message>
    <message>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удалось записать вывод: %1.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>The batch file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the batch file, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать пакетный файл «%1»: %2.</translation>
    </message>
    <message>
        <source>The first line of %1 must name a &quot;date&quot; column.</source>
        <extracomment>&quot;date&quot; is the column&apos;s name and stays as it is.</extracomment>
        <translation>В первой строке %1 должен быть столбец «date».</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the batch file, %2 the line, %3 the problem.</extracomment>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>A PDF is not for a terminal; give --output FILE or send the output to a file or a program.</source>
        <translation>PDF не выводится в терминал; укажите --output FILE или перенаправьте вывод в файл или программу.</translation>
    </message>
    <message>
        <source>Try &quot;%1&quot; for help.</source>
        <extracomment>Follows every refusal of the command line; %1 is the command to type.</extracomment>
        <translation>Справка: «%1».</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The head of the help; the command lines that follow stay as they are.</extracomment>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds the Celtic tree sign and the Celtic animal sign of a birth date and reads the Celtic Ogham Oracle. Without a subcommand it starts the desktop suite.</source>
        <translation>Ardvel Celtic Astrology Suite находит кельтский знак-дерево и кельтский знак-животное по дате рождения и раскладывает огамический оракул. Без подкоманды запускается настольная программа.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Подкоманды:</translation>
    </message>
    <message>
        <source>the Celtic tree sign of a birth date, given as YYYY-MM-DD from %1 to %2</source>
        <extracomment>%1 and %2 are the first and the last date the suite knows.</extracomment>
        <translation>кельтский знак-дерево по дате рождения в виде ГГГГ-ММ-ДД, от %1 до %2</translation>
    </message>
    <message>
        <source>the Celtic animal sign of a birth date</source>
        <translation>кельтский знак-животное по дате рождения</translation>
    </message>
    <message>
        <source>an Ogham reading: three different trees for the past, the present and the future</source>
        <translation>гадание по огаму: три разных дерева для прошлого, настоящего и будущего</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>text (the default), json, rtf (the report as the report window saves it), html or pdf (the report as printed)</source>
        <extracomment>The format names stay as they are.</extracomment>
        <translation>text (по умолчанию), json, rtf (отчёт в том виде, в каком его сохраняет окно отчёта), html или pdf (отчёт в том виде, в каком он печатается)</translation>
    </message>
    <message>
        <source>write to FILE, which is replaced only once the new one is complete; without it, standard output</source>
        <translation>записать в FILE; существующий файл заменяется, только когда новый записан полностью; без этого параметра — в стандартный вывод</translation>
    </message>
    <message>
        <source>one record for each row of a CSV file whose first line names a &quot;date&quot; column (and may name a &quot;name&quot; column); &quot;-&quot; reads standard input</source>
        <extracomment>&quot;date&quot; and &quot;name&quot; are column names and stay as they are.</extracomment>
        <translation>по одной записи на каждую строку CSV-файла, в первой строке которого есть столбец «date» (и может быть столбец «name»); «-» читает стандартный ввод</translation>
    </message>
    <message>
        <source>the oracle draws the same trees for the same N, for tests and examples that must repeat</source>
        <translation>оракул вытягивает одни и те же деревья при одном и том же N — для тестов и примеров, которые должны повторяться</translation>
    </message>
    <message>
        <source>the language to speak: %1 (or a form such as de_DE or fr_CA.UTF-8); without it, the desktop&apos;s</source>
        <extracomment>%1 is the list of language codes.</extracomment>
        <translation>язык: %1 (или запись вида de_DE или fr_CA.UTF-8); без этого параметра — язык рабочего стола</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was done; 1 when anything was refused or failed (an option, a date, a row of a batch, the output).</source>
        <translation>Код возврата: 0, если всё выполнено; 1, если что-то отклонено или не удалось (параметр, дата, строка пакета, вывод).</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a value.</source>
        <translation>Параметру «%1» нужно значение.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the suite speaks %2.</source>
        <extracomment>%1 is the language asked for, %2 the list of language codes.</extracomment>
        <translation>Неизвестный язык «%1»; программа говорит на языках: %2.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <extracomment>%1 is the option as typed, %2 the option meant.</extracomment>
        <translation>Неизвестный параметр «%1»; возможно, имелся в виду «%2»?</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a subcommand: tree, animal or oracle.</source>
        <extracomment>%1 is an option such as --format.</extracomment>
        <translation>Параметр «%1» относится к подкоманде: tree, animal или oracle.</translation>
    </message>
    <message>
        <source>Unknown subcommand &quot;%1&quot;; the subcommands are tree, animal and oracle.</source>
        <translation>Неизвестная подкоманда «%1»; подкоманды: tree, animal и oracle.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;; the formats are text, json, rtf, html and pdf.</source>
        <translation>Неизвестный формат «%1»; форматы: text, json, rtf, html и pdf.</translation>
    </message>
    <message>
        <source>The oracle takes no date: &quot;%1&quot;.</source>
        <translation>Оракулу дата не нужна: «%1».</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; does not apply to %2.</source>
        <extracomment>%1 is an option, %2 a subcommand.</extracomment>
        <translation>Параметр «%1» не относится к %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed; give a whole number from 0 to %2.</source>
        <translation>«%1» — не начальное значение; укажите целое число от 0 до %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>Give a date or --batch FILE, not both.</source>
        <translation>Укажите дату или --batch FILE, но не то и другое сразу.</translation>
    </message>
    <message>
        <source>Give a birth date as YYYY-MM-DD, from %1 to %2, or --batch FILE.</source>
        <extracomment>%1 is the first and %2 the last day the suite knows.</extracomment>
        <translation>Укажите дату рождения в виде ГГГГ-ММ-ДД, от %1 до %2, или --batch FILE.</translation>
    </message>
    <message>
        <source>A batch writes text or json, one record for each row; &quot;%1&quot; holds one sign.</source>
        <translation>Пакет выводит text или json, по записи на строку; «%1» вмещает только один знак.</translation>
    </message>
    <message>
        <source>the row is too long to be a birth date.</source>
        <translation>строка слишком длинна для даты рождения.</translation>
    </message>
    <message>
        <source>the row is not UTF-8 text.</source>
        <translation>строка не является текстом в UTF-8.</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end.</source>
        <translation>поле в кавычках не закрыто до конца строки.</translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignDisplay</name>
    <message>
        <source>Celtic Birth Animal Sign</source>
        <translation>Кельтский знак-животное</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Имя по-гэльски</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Камень</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Планета-правитель</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Качества</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation>Совместимость</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Магический дар</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation>Результат — кельтский знак-животное Ardvel</translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Изображение животного</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Характеристика:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Узнать мой знак-&amp;животное</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Узнайте, какой характер дарит вам кельтский знак-животное. Программа «Кельтский знак-животное Ardvel» определит его по дате вашего рождения. Начнём!</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyDisplay</name>
    <message>
        <source>The Ruling Planet</source>
        <translation>Планета-правитель</translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation>Божество</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Тотем</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Огам</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Цвет удачи</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Месяц удачи</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Буква удачи</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Камень удачи</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Цветок удачи</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Ранг</translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Полярность</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Известные люди этого знака</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Изображение дерева</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Характеристика:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation>Узнать мой &amp;кельтский знак</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation>Прошлое</translation>
    </message>
    <message>
        <source>The Present</source>
        <translation>Настоящее</translation>
    </message>
    <message>
        <source>The Future</source>
        <translation>Будущее</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Качества</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Планета</translation>
    </message>
    <message>
        <source>Ruling Animal</source>
        <translation>Тотем</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Огам</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Цвет удачи</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Месяц удачи</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Буква удачи</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Камень удачи</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Цветок удачи</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Изображение дерева</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Характеристика</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleMain</name>
    <message>
        <source>Enter Your Question Here
</source>
        <extracomment>Stands in the question box until the user types; selected whole, so typing replaces it.</extracomment>
        <translation>Введите свой вопрос
</translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation>Ваш вопрос</translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation>Спросить оракула</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Нажмите на картинку, чтобы получить ответ оракула</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Celtic Animal Birth Sign</source>
        <translation>Знак-животное</translation>
    </message>
    <message>
        <source>Celtic Astrology</source>
        <translation>Кельтская астрология</translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation>Огамический оракул</translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation>Добро пожаловать в комплекс кельтской астрологии Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>В комплекс кельтской астрологии Ardvel входят следующие программы</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Узнать мой знак-&amp;животное</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Проверить обновления</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Справка в &amp;Интернете</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation>Наш &amp;веб-сайт</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation>За&amp;работать онлайн</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation>Узнать мой кельтский &amp;знак</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation>Вводите только буквы</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Введите имя!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Введите фамилию!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>Укажите правильный день или месяц!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>Укажите правильный день или месяц!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Не удалось открыть страницу %1: не запускается ни один веб-браузер.</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>Не удалось найти вашу домашнюю папку.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation>Имя «%1» слишком длинное для имени файла.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Введите свой вопрос</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>У вас нет прав на запись в эту папку.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>В этой папке файлы можно только дополнять, но не заменять.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>Файл защищён от изменений.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>Файл принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation>Файл оказался бы больше, чем допускает эта система.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Диск доступен только для чтения.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Не указано имя файла.</translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation>Папка с таким именем уже есть.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Файл доступен только для чтения.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Принтер сообщил об ошибке.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Не удалось сохранить отчёт как «%1».

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Не удалось напечатать отчёт.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>Не удалось напечатать отчёт в файл «%1».</translation>
    </message>
    <message>
        <source>Printing is not available: the suite&apos;s printing module %1 is missing or damaged. Installing the suite again puts it right.</source>
        <extracomment>%1 is the path of the missing or damaged file.</extracomment>
        <translation>Печать недоступна: модуль печати программы (%1) отсутствует или повреждён. Чтобы это исправить, переустановите программу.</translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
</context>
<context>
    <name>oracle</name>
    <message>
        <source>Your head stays clear and your hand steady even on the stormiest of days. Order suits you better than muddle, and you like to know where things stand; a long task with the time to do it properly is all you ask. Your humour is dry and often unexpected, and among old friends you laugh more than most. You promise little, and you keep your word. Self-criticism comes too easily, and caution can make you hold back affection until you are quite sure of someone. Whatever your trade, you work thoroughly and to a high standard, and as a friend or a partner you are remarkably constant: once someone has earned your trust, you stay beside them through lean years and bright ones alike.</source>
        <translation>Голова у вас остаётся ясной, а рука твёрдой даже в самый бурный день. Порядок вам ближе, чем неразбериха, и вы любите знать, как обстоят дела; долгая работа и время, чтобы сделать её как следует, — вот всё, о чём вы просите. Юмор у вас суховатый и часто неожиданный, а среди старых друзей вы смеётесь больше многих. Обещаете вы мало, но слово держите. Самокритика даётся вам слишком легко, а осторожность может заставить вас не проявлять нежности, пока вы не уверитесь в человеке окончательно. Каким бы ни было ваше ремесло, вы работаете основательно и на совесть, а в дружбе и в любви удивительно постоянны: если человек заслужил ваше доверие, вы остаётесь рядом с ним и в скудные годы, и в светлые.</translation>
    </message>
    <message>
        <source>Old word lists gloss Ngetal, the reed, as the physician&apos;s strength; now it means direct, cleansing action. Its season opens at Samhain, often called the Celtic new year, when the veil to the Otherworld was thought to grow thin. Reed beds cleanse the water flowing through them and shelter birds in winter, and their rhizomes creep under the mud, joining stems out of view. Much of your own strength, too, works where no one sees it. Focused and intense, you are not turned aside once your mind is set. You do not flinch from hard truths, and you can sit quietly with grief or trouble when others look away. You crave control, and you may test people before trusting them. At work you are tireless and resourceful. Your love is loyal and deep, and you ask only that your partner keep faith with you as firmly as you do.</source>
        <translation>Старинные словники толкуют Ngetal, тростник, как «силу лекаря»; ныне он означает прямое, очищающее действие. Его пора начинается с Samhain, который часто называют кельтским Новым годом: считалось, что в это время завеса между нашим миром и Иным истончается. Заросли тростника очищают протекающую сквозь них воду и укрывают птиц зимой, а их корневища ползут под илом, невидимо соединяя стебли. Большая часть и вашей силы действует там, где её никто не видит. Натура сосредоточенная и страстная, вы не сворачиваете с пути, если уж что-то решили. Вы не отшатываетесь от горькой правды и умеете тихо побыть рядом с горем или бедой, когда другие отводят глаза. Вы жаждете держать всё под контролем и можете испытывать людей, прежде чем им довериться. В работе вы неутомимы и находчивы. Ваша любовь верна и глубока, и вы просите лишь, чтобы спутник хранил вам верность так же твёрдо, как вы ему.</translation>
    </message>
    <message>
        <source>The first letter of the Ogham is Beith, the birch, and the old tracts tell how the very first message ever written in that script was cut on a birch wand as a warning. Modern calendars set it at the turning of midwinter, when the days at last begin to lengthen again. Its twigs made the besoms said to sweep away the old year, its silver bark was peeled to make boxes and writing sheets, and its sap was drawn in early spring as a sweet, cleansing drink. </source>
        <translation>Первая буква огама — Beith, берёза, и древние трактаты рассказывают, что самое первое послание, когда-либо записанное этим письмом, было вырезано на берёзовом пруте как предостережение. Современные календари ставят её на поворот середины зимы, когда дни наконец снова начинают прибывать. Из её ветвей вязали мётлы, которыми, как говорили, выметали старый год, серебристую кору снимали на короба и листы для письма, а ранней весной собирали сок — сладкий очищающий напиток. </translation>
    </message>
    <message>
        <source>Second in the Ogham comes Luis, the rowan, a name often linked with flame, for the tree seems to catch fire when its berries ripen in autumn. Late winter is its season, around the feast of Brigid, when the first stirrings of spring are felt under the frost. Spindles, churn staffs and divining rods were cut from its wood, and a cross of rowan twigs bound with red thread was thought the surest charm a household could keep. Readers today see true vision and insight in it, and the inner light that no darkness can put out. </source>
        <translation>Второй в огаме идёт Luis, рябина; это имя часто связывают с пламенем, ведь осенью, когда созревают ягоды, дерево словно вспыхивает. Её пора — конец зимы, около праздника Brigid, когда под инеем уже чувствуется первое дыхание весны. Из её древесины вырезали веретёна, мутовки для маслобоек и прутья для поиска воды, а крест из рябиновых веточек, перевязанный красной нитью, считался самым надёжным оберегом, какой только может быть в доме. Сегодня в ней видят истинное зрение и прозрение — тот внутренний свет, который не погасить никакой тьме. </translation>
    </message>
    <message>
        <source>Your mind never sleeps. Ideas reach you in flashes, often at the oddest times, and each gets a fair hearing. You care about people and about causes larger than yourself; you will speak up for anyone without a voice. Friends prize your honesty, even when it stings, and your company is never dull. Yet you will argue the other side just to test an idea, and you may keep people at arm&apos;s length once they draw too near. Work holds you only while it has variety and a cause to serve; routine without a purpose soon loses you. Friendship is where your love affairs begin, and they last when a partner lets you stay a little unpredictable.</source>
        <translation>Ваш ум никогда не спит. Идеи приходят вспышками, часто в самое неподходящее время, и каждую вы честно выслушиваете. Вам не безразличны люди и дела, которые больше вас самих; вы заступитесь за любого, у кого нет голоса. Друзья ценят вашу честность, даже когда она колет, а с вами никогда не скучно. Но вы можете спорить за противоположную сторону, лишь бы проверить идею, и держите людей на расстоянии, стоит им подойти слишком близко. Работа удерживает вас, только пока в ней есть разнообразие и цель, которой стоит служить; рутина без смысла быстро вас теряет. Ваши романы начинаются с дружбы и длятся, если спутник готов мириться с толикой вашей непредсказуемости.</translation>
    </message>
    <message>
        <source>Nion, the ash, grows fast, straight and true, and its tough wood springs back after any blow. Three of old Ireland&apos;s five great sacred trees were ashes, and ash still makes the hurley. Its season is the tail of winter, and its sooty black buds are among the last to open. </source>
        <translation>Nion, ясень, растёт быстро, прямо и стройно, а его прочная древесина пружинит после любого удара. Три из пяти великих священных деревьев древней Ирландии были ясенями, и из ясеня до сих пор делают клюшки для хёрлинга. Его пора — исход зимы, а его чёрные, словно закопчённые почки распускаются одними из последних. </translation>
    </message>
    <message>
        <source>You live most happily between worlds, and no single place or creed can hold you for long. The atmosphere of a place reaches you the moment you walk in, and you often understand people better than they understand themselves. Music, science and faith all feed a mind that ranges widely without tiring. New groups and even new countries open to you easily, and within a season you are at home there. Kind and generous, you are quick to forgive and slow to condemn. On the other hand you tend to spread yourself too thinly, and when the world grows harsh you are tempted to drift into daydreams rather than face it. Linking people and ideas is your calling, and you are never more alive than when you carry something from one world into another. Tenderness is what you give in love, and what you need is a partner who is gentle with your feelings and steady enough to keep your feet on the ground.</source>
        <translation>Счастливее всего вы живёте между мирами, и ни одно место, ни одно учение не удержит вас надолго. Атмосферу места вы улавливаете, едва переступив порог, и нередко понимаете людей лучше, чем они сами себя. Музыка, наука и вера питают ваш ум, который охватывает многое, не зная усталости. Новые компании и даже новые страны легко открываются вам, и за один сезон вы там осваиваетесь. В вас много доброты и щедрости: вы быстро прощаете и не спешите осуждать. С другой стороны, вы склонны разбрасываться, а когда мир становится жестоким, вас тянет уплыть в мечты, вместо того чтобы встретить его лицом к лицу. Ваше призвание — связывать людей и идеи, и вы никогда не живёте так полно, как в те минуты, когда переносите что-то из одного мира в другой. В любви вы дарите нежность, а нужен вам спутник, который бережно относится к вашим чувствам и достаточно твёрдо стоит на ногах, чтобы удерживать на земле и вас.</translation>
    </message>
    <message>
        <source>When the spring equinox makes day and night level and the sap is rising, the alder takes its turn as Fern. It thrives with roots in damp ground and enriches the soil, so that other plants flourish after it. Red, green and brown dyes come from its bark, flowers and twigs, and its soft, even-grained wood was carved into clogs, bowls and whistles. Today it means daring, and the spark that sets things moving. </source>
        <translation>Когда весеннее равноденствие уравнивает день и ночь и по деревьям поднимается сок, наступает черёд ольхи — Fern. Она любит, когда корни во влажной почве, и обогащает землю, так что после неё пышно разрастаются другие растения. Из её коры, цветов и веточек получали красную, зелёную и коричневую краску, а из мягкой однородной древесины вырезали деревянные башмаки, миски и свистульки. Сегодня она означает дерзость и ту искру, что приводит всё в движение. </translation>
    </message>
    <message>
        <source>Sharp-witted and nimble, you have the fox&apos;s gift for finding a way where others see none. Problems yield to your head and your hands alike, and nothing pleases you more than a neat solution that nobody else spotted. You read a situation fast, know when to press ahead and when to slip around an obstacle, and seldom show every card at once. Haste and a short fuse are your failings, and you may start many projects while finishing few. Slow, fussy jobs frustrate you; a deadline or a crisis is when you come to life. Love begins for you with a playful chase, yet once you settle, you are warm, loyal and wholehearted.</source>
        <translation>Острый ум и проворство дают вам лисий дар находить путь там, где другие его не видят. Задачи поддаются и вашей голове, и вашим рукам, и ничто не радует вас больше, чем изящное решение, которого никто другой не заметил. Вы быстро оцениваете обстановку, знаете, когда нажать, а когда обойти препятствие, и редко раскрываете все карты сразу. Ваши слабости — поспешность и вспыльчивость, и вы можете начать много дел, а закончить немногие. Медленная, кропотливая работа вас раздражает; оживаете вы, когда горят сроки или случается кризис. Любовь начинается для вас с игривой погони, но, когда вы остепеняетесь, ваше чувство тепло, верно и беззаветно.</translation>
    </message>
    <message>
        <source>Saille, the willow, drinks the spring rain and answers with growth: a rod pushed into wet ground roots within weeks. Its catkins feed the first bees, and its withies were woven into cradles and creels. Its modern sense: change, and bending without breaking. </source>
        <translation>Saille, ива, пьёт весенний дождь и отвечает ростом: прут, воткнутый во влажную землю, за несколько недель пускает корни. Её серёжки кормят первых пчёл, а из её лозы плели колыбели и корзины для рыбы. Её современный смысл — перемены и умение гнуться, не ломаясь. </translation>
    </message>
    <message>
        <source>Like the moon that rules your tree, you are never the same two nights running. Your moods shift with the weather and the company, yet every change is a way of finding your footing, not of losing it. When plans collapse, you are the first to find another road, and like the hare you are off before others have finished complaining. Feelings run close to the surface, so you laugh and weep more readily than most people, and a friend&apos;s distress reaches you before they have found words. New faces and new places refresh you. The shadow side is restlessness: you may drop a plan too soon, say yes to everybody and then vanish into a low mood nobody understands. Work that changes from week to week brings out your quick read of people; routine only dulls you. Money comes in waves and goes the same way, so keep a little store for lean weeks. In love you are tender, playful and hard to pin down, and you need a partner who lets your moods pass like weather.</source>
        <translation>Как луна, что правит вашим деревом, вы не бываете одинаковы две ночи подряд. Ваши настроения меняются вместе с погодой и компанией, но каждая перемена — способ найти опору, а не потерять её. Когда планы рушатся, именно вы раньше всех находите другую дорогу и, подобно зайцу, срываетесь с места, пока другие ещё жалуются. Чувства у вас близко к поверхности, поэтому вы смеётесь и плачете легче большинства людей, а беда друга доходит до вас раньше, чем он найдёт для неё слова. Новые лица и новые места вас освежают. Обратная сторона — непоседливость: вы можете слишком рано бросить начатое, сказать «да» всем подряд, а потом погрузиться в мрачное настроение, которого никто не понимает. Работа, которая меняется от недели к неделе, раскрывает ваше умение с ходу понимать людей; рутина лишь притупляет вас. Деньги приходят волнами и так же уходят, поэтому держите небольшой запас на скудные недели. В любви вы нежны, игривы и неуловимы, и вам нужен спутник, который позволит вашим настроениям проходить, как погоде.</translation>
    </message>
    <message>
        <source>In the Ogham the hawthorn is Uath, a name echoing an old word for terror, and lore kept a wary respect for the tree. Its white blossom opens as the Celtic summer begins. Its red haws were eaten in lean years, and its wood, said to burn hotter than most, warmed many a cottage. </source>
        <translation>В огаме боярышник — Uath, и это имя перекликается со старым словом, означавшим ужас; предания хранили настороженное почтение к этому дереву. Его белый цвет распускается, когда начинается кельтское лето. Его красные ягоды ели в голодные годы, а древесина, которая, как говорят, горит жарче большинства других, согрела не одну хижину. </translation>
    </message>
    <message>
        <source>An old word for a bar of metal may lie behind Tinn, the holly&apos;s letter, and modern tellings tie it to the smith&apos;s fire and the shaping of iron. It takes over after midsummer, as the days begin to shorten. Its white, close-grained wood was used for inlay, carving and the handles of whips. Low down on the tree, holly bears spines, but higher up, out of the reach of grazing stock, its leaves are smooth, a sign that it defends only as much as it must. In hard winters its branches were cut as fodder for the sheep and cattle. </source>
        <translation>За Tinn, буквой падуба, может стоять старое слово, означавшее металлический брусок, и современные толкования связывают её с огнём кузнеца и ковкой железа. Падуб вступает в свои права после середины лета, когда дни начинают убывать. Его белая плотная древесина шла на инкрустацию, резьбу и рукояти кнутов. Внизу падуб покрыт колючками, но выше, куда не дотянется пасущийся скот, листья у него гладкие — знак того, что он защищается ровно настолько, насколько необходимо. В суровые зимы его ветви срезали на корм овцам и коровам. </translation>
    </message>
    <message>
        <source>Warm at the core and guarded at the edges, you hold to your ideals even when they cost you. Ceremony and occasion appeal to you, and you know just how to make others feel that they are part of something that matters. Family traditions stay alive in your keeping, and your home is where everyone gathers at the high feasts of the year. Trust comes slowly to you, but those you let in find a friend who remembers every kindness. Coming second galls you, you may bristle when overlooked, and pride can make it hard to ask anyone for help. Merit alone carries you upwards, and you thrive in any post where your duties are clearly drawn and loyalty is well repaid. A partner must admire as well as cherish you, and in return finds your passion steadfast.</source>
        <translation>В глубине души вы теплы, а снаружи насторожены и держитесь своих идеалов, даже когда они вам дорого обходятся. Вам по душе церемонии и торжества, и вы точно знаете, как дать другим почувствовать себя частью чего-то важного. В ваших руках живут семейные традиции, а ваш дом — то место, где все собираются в большие праздники года. Доверие приходит к вам медленно, но те, кого вы впустили, обретают друга, который помнит каждое доброе дело. Второе место вас уязвляет, вы можете ощетиниться, когда вас не замечают, а гордость мешает вам попросить о помощи. Вверх вас несут одни лишь заслуги, и вы расцветаете на любой должности, где обязанности чётко очерчены, а верность достойно вознаграждается. Спутник должен не только лелеять вас, но и восхищаться вами, и взамен он найдёт в вас неизменную страсть.</translation>
    </message>
    <message>
        <source>Late summer brings Coll, the hazel, and the ripened nut, a whole store of goodness in a small, hard shell. Hazel was the great coppice tree: cut to the stump, it sends up long, straight rods for wattle walls, fences and fish weirs. Its nuts were stored for the winter and cast into the fire on Samhain eve to foretell love. </source>
        <translation>Конец лета приносит Coll, орешник, и спелый орех — целый клад добра в маленькой твёрдой скорлупе. Орешник был главным порослевым деревом: срезанный до пня, он выгоняет длинные прямые прутья для плетёных стен, изгородей и рыболовных запруд. Орехи запасали на зиму, а в канун Samhain бросали в огонь, чтобы погадать о любви. </translation>
    </message>
    <message>
        <source>Quick, skilful and endlessly useful, you notice the small things that others overlook, and you take real pleasure in doing a job cleanly and well. Before you trust a thing, you like to understand how it is made, whether it is a clock, a contract or even a friendship. Words are chosen with care and never wasted, so when you do speak, people listen. About your own talents you are modest; being helpful matters more to you than being admired. Your home is tidy without being cold, and its shelves are full of tools, notebooks and useful things you have mended yourself. You can be fussy and slow to let others do things their own way, and a streak of self-doubt may keep you from claiming the credit you have earned. Wherever a slip could cost dearly, your steady, careful accuracy makes you the one everyone trusts. Shy at first with a new partner, you show devotion more in what you do than in what you say.</source>
        <translation>Вы быстры, умелы и бесконечно полезны: замечаете мелочи, которые упускают другие, и по-настоящему радуетесь, когда работа сделана чисто и хорошо. Прежде чем чему-то довериться, вы хотите понять, как оно устроено, будь то часы, договор или даже дружба. Слова вы выбираете тщательно и не тратите попусту, поэтому, когда вы говорите, вас слушают. О своих талантах вы скромного мнения: помогать для вас важнее, чем вызывать восхищение. Ваш дом опрятен, но не холоден, а полки в нём заставлены инструментами, блокнотами и нужными вещами, которые вы починили сами. Вы бываете придирчивы и не сразу позволяете другим делать всё по-своему, а доля неуверенности в себе может помешать вам получить заслуженное признание. Там, где ошибка может дорого обойтись, ваша ровная, тщательная точность делает вас тем человеком, которому доверяют все. С новым спутником вы поначалу робеете и выражаете преданность больше делами, чем словами.</translation>
    </message>
    <message>
        <source>Wild vines grew in Gaul but not in Ireland or Britain, yet old glossators made Muin the vine, perhaps because wine came north to chieftains&apos; feasts. In lands where no grapes ripen, the bramble takes its place, and old lore forbids picking blackberries after Michaelmas, when the vine&apos;s season ends. A vine fruits best when pruned hard, so today it is read as a harvest earned through loss. </source>
        <translation>Дикий виноград рос в Галлии, но не в Ирландии и не в Британии, и всё же старые толкователи сделали Muin виноградом — возможно, потому, что вино привозили на север, к пирам вождей. В краях, где виноград не вызревает, его место занимает ежевика, а старинное поверье запрещает собирать ежевику после Михайлова дня, когда кончается пора лозы. Виноград лучше плодоносит после сильной обрезки, поэтому сегодня его читают как урожай, заслуженный ценой потерь. </translation>
    </message>
    <message>
        <source>A born host, you make each guest feel welcome and know how to turn an ordinary evening into an occasion. Good food, music, candlelight and the company of people you love are what life is for, and you share them freely. Grace comes naturally, in how you move, how you dress and how you let a compliment land. Your ripest qualities may come late, and they are worth the wait. Like a vine cut back into the old wood, you tend to grow back fuller and sweeter after any loss, and hard seasons only teach you to savour the present, so you rarely waste a good day. Excess can tempt you: one glass too many, one gift too grand, a purse emptied for the pleasure of others. You shine wherever people gather to celebrate, rest or be looked after. As a lover you are lavish and tender, and you never forget an anniversary.</source>
        <translation>Гостеприимство у вас в крови: каждый гость чувствует себя желанным, а обычный вечер вы умеете превратить в событие. Хорошая еда, музыка, свечи и общество любимых людей — вот ради чего стоит жить, и вы щедро этим делитесь. Изящество даётся вам само собой — в движениях, в одежде и в том, как вы принимаете комплимент. Лучшие ваши качества могут созреть поздно, и их стоит подождать. Как лоза, обрезанная до старой древесины, после любой потери вы обычно отрастаете пышнее и слаще, а трудные времена лишь учат вас ценить настоящее, так что хороший день вы редко тратите зря. Вас может искушать излишество: лишний бокал, слишком роскошный подарок, кошелёк, опустошённый ради удовольствия других. Вы блистаете везде, где люди собираются, чтобы праздновать, отдыхать или принимать заботу. В любви вы щедры и нежны и никогда не забываете о годовщинах.</translation>
    </message>
    <message>
        <source>A field or garden, the enclosed ground that feeds a household, was the meaning of Gort, the ivy&apos;s letter. Its time runs towards Samhain, when the herds come down and the year turns into its dark half. Ivy clings by thousands of tiny rootlets and not by force, and an ivy bush hung outside a door once told travellers that ale was sold within. </source>
        <translation>Поле или сад, огороженная земля, которая кормит дом, — таков был смысл Gort, буквы плюща. Его время идёт к Samhain, когда стада спускаются с пастбищ, а год поворачивает к своей тёмной половине. Плющ держится тысячами крошечных корешков, а не силой, и когда-то куст плюща, вывешенный у двери, сообщал путникам, что здесь продают эль. </translation>
    </message>
    <message>
        <source>You bloom late and in your own season, as ivy flowers when the rest of the year is closing down. Faith is the thread through your life: in people, in causes, in a better morning, and it holds when others let go. Colourful and many-sided, you surprise people with the range of what you love, from old hymns to loud fashion. Once you have given your trust, you hold on through every change of fortune, and your friends know you will still be there in ten years. You climb steadily rather than quickly, finding a grip on each small ledge before you reach for the next. The danger is clinging: you may stay with a person, a job or a hope long after it has stopped holding you up. At work, long service and a steady heart bring you slow but lasting success. You love with devotion and a quiet passion, and you need a partner whose faith in you matches your own and never wavers.</source>
        <translation>Вы расцветаете поздно и в свою пору, как плющ, что цветёт, когда остальной год уже затихает. Вера — нить, проходящая через всю вашу жизнь: вера в людей, в дело, в лучшее утро, и она не рвётся, когда другие опускают руки. Яркая, многогранная натура, вы удивляете людей широтой своих пристрастий — от старинных гимнов до кричащей моды. Подарив доверие, вы не отступаетесь от него при любых поворотах судьбы, и друзья знают, что и через десять лет вы будете рядом. Вы поднимаетесь неторопливо, но верно, находя опору на каждом небольшом уступе, прежде чем тянуться к следующему. Опасность в том, что вы цепляетесь: вы можете оставаться с человеком, работой или надеждой ещё долго после того, как они перестали вас поддерживать. В работе долгая служба и стойкое сердце приносят вам медленный, но прочный успех. Вы любите преданно и с тихой страстью, и вам нужен спутник, чья вера в вас не уступает вашей и никогда не колеблется.</translation>
    </message>
    <message>
        <source>At the winter solstice, the longest night before the light returns, Ruis, the elder, closes the tree-calendar year. Its name was linked to reddening, the flush of shame or anger. Elder was planted at back doors and dairies to keep harm away, yet many would not burn its wood on the hearth. Its flowers make a fragrant cordial and its berries a dark wine and a purple dye. </source>
        <translation>В зимнее солнцестояние, самую долгую ночь перед возвращением света, Ruis, бузина, замыкает год календаря деревьев. Её имя связывали с покраснением — румянцем стыда или гнева. Бузину сажали у чёрного хода и у молочен, чтобы отвести беду, и всё же многие ни за что не стали бы жечь её дрова в очаге. Из её цветов готовят душистый сироп, а из ягод — тёмное вино и пурпурную краску. </translation>
    </message>
    <message>
        <source>Your optimism is hard won, since you have known setbacks, and each one has left you more determined rather than less, because you see every end as a door. You have the raven&apos;s patience as well as its ambition: you aim high and take the longer view, content to wait years for the right opening. Stories pour out of you, and you love to share what you have learnt on your journeys, whether they take you across the world or through a library. You look for meaning everywhere and are always asking why. Fair-minded and open to every kind of person, you judge people by their deeds, never by their rank or background. Promising too much is one of your failings, and a frankness that can wound without meaning to is another. Work that lets you build patiently towards a distant goal will keep you happy. Jealousy has no part in your warm-hearted, playful way of loving.</source>
        <translation>Ваш оптимизм выстрадан: вы знали неудачи, и каждая делала вас не слабее, а решительнее, потому что в любом конце вы видите дверь. В вас есть и терпение ворона, и его честолюбие: вы метите высоко, смотрите далеко вперёд и готовы годами ждать подходящей возможности. Истории так и льются из вас, и вы любите делиться тем, что узнали в своих странствиях, — ведут ли они вас через весь мир или через библиотеку. Вы повсюду ищете смысл и без конца спрашиваете «почему?». Справедливость и открытость любым людям позволяют вам судить о человеке по делам, а не по званию или происхождению. Одна из ваших слабостей — обещать слишком много, другая — прямота, которая может ранить без всякого умысла. Радость вам принесёт работа, позволяющая терпеливо идти к далёкой цели. Ревности нет места в вашей тёплой, игривой манере любить.</translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>Берёза</translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation>Честолюбие, идеалы</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation>Белый олень</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Горный хрусталь</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Маргаритка</translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation>Рябина</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Вдохновение, творчество</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation>Дракон</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Красный/серый</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Перидот</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Подснежник</translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation>Ясень</translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation>Мудрость, энергия</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Нептун</translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation>Гадюка</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Коралл</translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation>Ветреница, лютик</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>Ольха</translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation>Хитрость, ловкость</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation>Лиса</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Багряный</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Рубин</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Ракитник</translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation>Ива</translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation>Гибкость, перемены</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation>Заяц</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Любой яркий цвет</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Лунный камень</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Первоцвет</translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation>Боярышник</translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation>Терпение, мудрость</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Вулкан</translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation>Сова</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Апрель/май</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Топаз</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Кислица</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Дуб</translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation>Простота, остроумие</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation>Крапивник</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Чёрный и тёмно-коричневый</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Алмаз</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Мать-и-мачеха</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Падуб</translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation>Сила, чистота</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation>Единорог</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Красный сердолик</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Вербена</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Орешник</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>Вдохновение</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation>Лосось</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Аметист</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Валериана</translation>
    </message>
    <message>
        <source>The Vine</source>
        <translation>Виноград</translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation>Красота, грация</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation>Лебедь</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Все цвета радуги</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Изумруд</translation>
    </message>
    <message>
        <source>The Ivy</source>
        <translation>Плющ</translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation>Яркость натуры, вера</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Персефона</translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation>Бабочка</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Опал</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Паслён сладко-горький</translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation>Тростник</translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation>Верность, честь</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Плутон</translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation>Гончая</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Цвет травы</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Яшма</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Мята водная</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Бузина</translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation>Честолюбие, терпение</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation>Ворон</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Месяц Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Гагат, или чёрный янтарь</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Одуванчик</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>Alder</source>
        <translation>Ольха</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Ясень</translation>
    </message>
    <message>
        <source>Birch</source>
        <translation>Берёза</translation>
    </message>
    <message>
        <source>Elder</source>
        <translation>Бузина</translation>
    </message>
    <message>
        <source>Hawthorn</source>
        <translation>Боярышник</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Орешник</translation>
    </message>
    <message>
        <source>Holly</source>
        <translation>Падуб</translation>
    </message>
    <message>
        <source>Ivy</source>
        <translation>Плющ</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Дуб</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Тростник</translation>
    </message>
    <message>
        <source>Rowan</source>
        <translation>Рябина</translation>
    </message>
    <message>
        <source>Vine</source>
        <translation>Виноград</translation>
    </message>
    <message>
        <source>Willow</source>
        <translation>Ива</translation>
    </message>
    <message>
        <source>Stag</source>
        <translation>Олень</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Журавль</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Тюлень</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Медведь</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Гадюка</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Пчела</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Выдра</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Кошка</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Лосось</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Лебедь</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Гусь</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Сова</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Ворон</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Крапивник</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation>Кельтский знак-животное: </translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Имя по-гэльски: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Камень: </translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation>Планета-правитель: </translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation>Магический дар: </translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Качества: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Совместимость: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Характеристика: </translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Отчёт о кельтском знаке-животном</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation>Отчёт создан сайтом </translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation>Самый популярный форум о мистике</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>В &amp;файл</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation>Формат RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Отчёт о кельтском знаке-дереве</translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Планета-правитель: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Божество: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Тотем: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Огам: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Цвет удачи: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Месяц удачи: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Буква удачи: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Камень удачи: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Цветок удачи: </translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Ранг: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Полярность: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Известные люди этого знака: </translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>Гончая — символ верности и чести</translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation>Берёза</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>Бог-воин — Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>Белый олень — символ честолюбия и идеалов</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Горный хрусталь</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Маргаритка</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Крестьянин</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Женская</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>Рябина</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>Богиня плодородия — Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>Дракон — символ вдохновения и творчества</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Красный/серый</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Перидот</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Подснежник</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Мужская</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>Ясень</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Нептун</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>Чародей и бог-хитрец — Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>Гадюка — символ мудрости и энергии</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Коралл</translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation>Ветреница дубравная / лютик</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Вождь</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>Ольха</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>Бог мира духов — Bran Благословенный</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>Лиса — символ хитрости и ловкости</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Багряный</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F и V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Рубин</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Ракитник</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>Ива</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>Богиня Луны — Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>Заяц — символ гибкости и умения быстро приспосабливаться</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Любой яркий цвет</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Лунный камень</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Первоцвет</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>Боярышник</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Вулкан</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>Богиня летних цветов — Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>Сова — символ терпения и мудрости</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Апрель/май</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Топаз</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Кислица</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Дуб</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>Отец всех богов — Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>Крапивник — символ простоты и остроумия</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Чёрный и тёмно-коричневый</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Алмаз</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Мать-и-мачеха</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Вождь</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Падуб</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>Бог-кузнец — Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>Единорог — символ силы и чистоты</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Красный сердолик</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Таволга</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Орешник</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>Бог моря и мастер перевоплощений — Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>Лосось — символ вдохновения</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>K and C</source>
        <translation>K и C</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Аметист</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Вербена</translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation>Виноград</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>Бог света — Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>Лебедь — символ красоты и грации</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Все цвета радуги</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Изумруд</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Валериана</translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation>Андрогинная</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>Плющ</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Персефона</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>Волшебное божество — Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>Бабочка — символ яркой натуры и веры</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Опал</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Паслён сладко-горький</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>Тростник</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Плутон</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>Бог подземного мира — Pwyll</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Цвет травы</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N и G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Яшма</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Мята водная</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Кустарник</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Бузина</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>Богиня-старуха — Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Месяц Samhain</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Гагат, или чёрный янтарь</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Одуванчик</translation>
    </message>
</context>
<context>
    <name>trees</name>
    <message>
        <source>Beith, the birch, stands at the head of the Ogham, and the tree itself is a pioneer: the first to seed itself on bare or burnt ground, its pale bark a clean white page for the new year ahead. </source>
        <translation>Beith, берёза, открывает огам, да и само дерево — первопроходец: оно первым заселяет голую или выжженную землю, а его светлая кора — чистый белый лист для наступающего года. </translation>
    </message>
    <message>
        <source>Where others wait for a road to be built, you set about making one. Ambition runs deep in you, though you rarely speak of it, and it comes with a calm, composed manner, a little reserved at times, and a will of iron that does not bend. Duty matters to you, perhaps more than you admit. You hold yourself to high standards and quietly expect the same of everyone around you, and a plan, once made, is one you mean to finish. The same firmness has its own costs. You can dig in your heels, you find it hard to forgive any let-down, and rest is the task you most often put off. In charge of a long project, with the authority to run it, you prove a patient, disciplined leader whose rise is slow, steady and hard to reverse. Savings build under your care in the same way, by sound choices rather than gambles, and they tend to last. </source>
        <translation>Там, где другие ждут, пока проложат дорогу, вы берётесь прокладывать её сами. Честолюбие глубоко укоренено в вас, хотя вы редко о нём говорите, и сочетается оно со спокойной, сдержанной манерой, порой немного замкнутой, и с железной волей, которая не гнётся. Долг для вас важен — пожалуй, важнее, чем вы готовы признать. Вы предъявляете к себе высокие требования и втайне ждёте того же от всех вокруг, а план, однажды составленный, намерены довести до конца. У этой твёрдости есть и своя цена. Вы умеете упереться, вам трудно простить, если вас подвели, а отдых — то дело, которое вы откладываете чаще всего. Возглавив долгий проект и получив полномочия им руководить, вы оказываетесь терпеливым и дисциплинированным руководителем, чей подъём медленен, надёжен и необратим. Сбережения под вашим присмотром растут так же — благодаря разумным решениям, а не рискованным ставкам, — и обычно служат долго. </translation>
    </message>
    <message>
        <source>You do not give your heart lightly, but once you do commit, you stand guard over the bond for a lifetime.</source>
        <translation>Вы не отдаёте сердце легко, но, связав себя с кем-то, храните этот союз всю жизнь.</translation>
    </message>
    <message>
        <source>Country people have long trusted the rowan to keep harm away. Each of its scarlet berries bears a tiny, five-pointed star where the flower once grew, so sprigs were hung over doors and cradles, twigs were tied to the horns of cows, and a rowan was planted near the house. It is the Ogham&apos;s Luis, a hardy tree that thrives on thin mountain soil, climbs higher than almost any other tree and sets the autumn hills alight. </source>
        <translation>Сельские жители издавна верили, что рябина отводит беду. На каждой её алой ягоде, там, где прежде был цветок, видна крошечная пятиконечная звёздочка, поэтому веточки рябины вешали над дверями и колыбелями, прутики привязывали к рогам коров, а возле дома сажали рябину. В огаме это Luis — выносливое дерево, которое довольствуется скудной горной почвой, поднимается выше почти всех других деревьев и зажигает осенние склоны. </translation>
    </message>
    <message>
        <source>An inventive spirit burns in you, yet you guard your inner life as closely as the rowan guarded a threshold. Your mind runs ahead of its time, linking ideas nobody else thought to combine. Few people feel as strongly about fairness as you do, or fight as hard for it. Orders sit badly with you; you would rather fail by your own method than succeed by someone else&apos;s. Feeling misunderstood, you tend to withdraw or pass judgement too soon. Work comes alive for you when there is something to invent, reform or improve. Freedom outweighs wealth for you, though a good idea of yours can earn handsomely. </source>
        <translation>В вас горит дух изобретателя, но свою внутреннюю жизнь вы охраняете так же ревностно, как рябина охраняла порог. Ваш ум опережает время и соединяет идеи, которые никому другому не пришло в голову сочетать. Мало кто так болеет за справедливость и так упорно за неё борется, как вы. Приказы вам не по душе: лучше потерпеть неудачу по-своему, чем преуспеть по чужой указке. Чувствуя, что вас не понимают, вы склонны замыкаться или судить слишком поспешно. Работа оживает для вас, когда есть что изобретать, преобразовывать или улучшать. Свобода для вас дороже богатства, хотя удачная идея может принести вам немалые деньги. </translation>
    </message>
    <message>
        <source>Any partner who gives you room to breathe will find that your devotion runs deeper than your reserve suggests, and that it does not waver with the years.</source>
        <translation>Спутник, который даст вам простор, обнаружит, что ваша преданность глубже, чем можно подумать по вашей сдержанности, и что с годами она не ослабевает.</translation>
    </message>
    <message>
        <source>In Norse myth a vast ash holds the nine worlds together, its roots sunk in the depths and its crown among the stars, and a god once hung from it for nine nights to win the runes. Nion, as the Ogham names the tree, gives a pale, springy wood that bends before it breaks, good for spears, oars, hurdles and tool handles. Its leaves come late and fall early, and it grows best with its feet near water and its head in open sky, a bridge between far-apart places. </source>
        <translation>В скандинавских мифах огромный ясень связывает воедино девять миров: его корни уходят в глубины, крона теряется среди звёзд, а один из богов однажды провисел на нём девять ночей, чтобы добыть руны. Nion, как называет это дерево огам, даёт светлую упругую древесину, которая скорее гнётся, чем ломается, и годится для копий, вёсел, плетней и рукоятей инструментов. Листья у ясеня появляются поздно и опадают рано, а лучше всего он растёт, когда корни у воды, а крона — в открытом небе: это мост между далёкими краями. </translation>
    </message>
    <message>
        <source>Your thoughts travel easily from the workshop to the world of dreams and back, and you are as likely to be mending a machine as writing a sonnet. Routine bores you. Yet when a cause or a piece of work truly moves you, your dedication surprises everyone. Your eye for a fine detail is every bit as sharp as your imagination is wide. Your moods can swing, and once the first spark of a venture fades, so may your interest. You work best where invention meets care. Money tends to follow your enthusiasms out of the door, so a habit of saving first will repay you. </source>
        <translation>Ваши мысли легко переносятся из мастерской в мир грёз и обратно, и вас с равным успехом можно застать за починкой машины и за сочинением сонета. Рутина нагоняет на вас скуку. Зато когда дело или работа по-настоящему вас трогает, ваша самоотдача удивляет всех. Глаз на мелкие детали у вас так же зорок, как широко ваше воображение. Настроение у вас переменчиво, и когда первая искра нового начинания гаснет, может угаснуть и ваш интерес. Лучше всего вы работаете там, где изобретательность встречается с аккуратностью. Деньги, как правило, утекают вслед за вашими увлечениями, так что привычка сначала откладывать окупится сполна. </translation>
    </message>
    <message>
        <source>You love warmly, sensitively and romantically, and the partner who shares your dreams will also need to respect those hours you spend alone with your thoughts.</source>
        <translation>Вы любите тепло, чутко и романтично, и спутнику, который разделит ваши мечты, придётся уважать и те часы, что вы проводите наедине со своими мыслями.</translation>
    </message>
    <message>
        <source>A tree of courage and of crossings, the alder is Fern in the Ogham. It roots along riverbanks and lake shores; its wood runs red when cut but turns stone-hard under water, and parts of Venice rest on piles of alder. Old word lists called it the shield of warrior bands. </source>
        <translation>Ольха — дерево мужества и переправ, в огаме она зовётся Fern. Она укореняется по берегам рек и озёр; её древесина на срезе краснеет, а под водой становится твёрдой, как камень, и часть Венеции стоит на ольховых сваях. Старинные перечни слов называли её щитом воинских дружин. </translation>
    </message>
    <message>
        <source>At the edge of unknown country, you are the one who steps across first. Confidence, charm and energy carry you through life with a clear sense of purpose, and a setback only sharpens your appetite for the next attempt. People rally behind you, because you make a shared goal feel within reach. Long debates tire you; you prefer to put an idea into practice. The faults that go with this are easy to spot: impatience, a touch of vanity, restlessness and a temper that flares when others lag behind. Leading, organising and starting new ventures come naturally, and you are happiest with something still to build. Money leaves your hands fast, often as a gift, sometimes on a whim. Whoever loves you must be ready for passion, warmth and loyalty, and must keep pace.</source>
        <translation>На краю неведомых земель первый шаг всегда делаете вы. Уверенность, обаяние и энергия ведут вас по жизни с ясным ощущением цели, а неудача лишь разжигает азарт перед следующей попыткой. Люди сплачиваются вокруг вас, потому что рядом с вами общая цель кажется достижимой. Долгие споры вас утомляют: вы предпочитаете воплощать идеи на деле. Слабости, которые к этому прилагаются, заметить нетрудно: нетерпение, толика тщеславия, непоседливость и вспыльчивость, когда другие отстают. Руководить, организовывать и начинать новое вам легко, и счастливее всего вы, когда ещё есть что строить. Деньги быстро уходят из ваших рук — часто на подарки, иногда по прихоти. Тот, кто вас любит, должен быть готов к страсти, теплу и верности — и не отставать.</translation>
    </message>
    <message>
        <source>The willow is a tree of water and moonlight, of memory and the wisdom of feeling. At home by streams and pools, it bends in a gale without breaking, and a single snapped twig pushed into wet ground can grow into a whole new tree. Its bitter bark eased pain and fever for centuries, and its supple rods became baskets, fences and boat frames. Poets prized it, harpers made their instruments from it, and its Ogham letter is Saille. </source>
        <translation>Ива — дерево воды и лунного света, памяти и мудрости чувств. Она любит берега ручьёв и прудов, гнётся под бурей, не ломаясь, и даже один сломанный прутик, воткнутый во влажную землю, может вырасти в целое дерево. Её горькая кора веками унимала боль и жар, а из гибких прутьев плели корзины, изгороди и каркасы лодок. Иву ценили поэты, арфисты делали из неё свои инструменты, а её буква в огаме — Saille. </translation>
    </message>
    <message>
        <source>Moods pass through you like weather over a lake, and you sense other people&apos;s feelings almost as keenly as your own. Your memory is long and your inner life rich; music, poetry and the past all call to you, and an old song can take you back twenty years in a moment. Yet the past never holds you. Like the hare of your tree, you change course the moment the ground shifts, and you settle into a new place or plan sooner than anyone expects. Life may bend you, but it rarely breaks you. The cost of such sensitivity is that hurts go deep, and you can turn melancholy or possessive. At work your gift is perception: you notice what others miss in a face or a voice, and people find it easy to confide in you. Some money is always put by against a rainy day. What you long for most is a calm home and a partner who answers your romance with tenderness and loyalty.</source>
        <translation>Настроения проходят через вас, как непогода над озером, а чужие чувства вы ощущаете почти так же остро, как собственные. Память у вас долгая, а внутренний мир богатый; вас манят музыка, поэзия и прошлое, и старая песня может в один миг перенести вас на двадцать лет назад. И всё же прошлое вас не держит. Как заяц вашего дерева, вы меняете курс, едва почва дрогнет, и привыкаете к новому месту или плану быстрее, чем кто-либо ожидает. Жизнь может вас согнуть, но сломать — редко. Расплата за такую чувствительность в том, что обиды ранят глубоко, и вы можете впадать в меланхолию или ревниво цепляться за близких. В работе ваш дар — восприимчивость: вы замечаете в лице или голосе то, что упускают другие, и людям легко вам довериться. Немного денег у вас всегда отложено на чёрный день. Больше всего вы мечтаете о спокойном доме и о спутнике, который ответит на вашу романтичность нежностью и верностью.</translation>
    </message>
    <message>
        <source>The hawthorn&apos;s blossom, called may, foams in hedges as summer arrives; the tree, Uath in the Ogham, stands for thresholds. In Irish lore a lone hawthorn belonged to the fairies, and farmers ploughed round one rather than cut it down. Its thorns guard hedgerows; its flowers tell of love and fertility. </source>
        <translation>Цвет боярышника, который англичане зовут просто «маем», с приходом лета пенится в живых изгородях; само дерево, Uath в огаме, означает порог. В ирландских преданиях одинокий боярышник принадлежал феям, и крестьяне скорее обходили его плугом, чем срубали. Его шипы охраняют живые изгороди, а цветы говорят о любви и плодородии. </translation>
    </message>
    <message>
        <source>Patience is your great gift. Watchful as an owl, you take in everything long before you act: while others rush to speak, you weigh what you hear and wait for the right moment, so when you voice an opinion, it tends to settle the matter. People bring you their tangles because you see the whole knot before you start to pull. Wisdom, for you, is knowing when to wait and when to move. You also keep a store of bright ideas, which ripen slowly and then flower all at once, like the hedge in May. The thorns are real enough, though. Pressed too hard, or when someone in your care is threatened, you turn sharp, and you can hold back so long that good chances pass you by. Work that rewards judgement built up over years brings out your best, and others come to rely on your quiet authority. Your money gets the same calm, careful foresight. A partner who takes time to know you finds a steady, deep affection and a fire that does not die down.</source>
        <translation>Ваш великий дар — терпение. Как бдительная сова, вы всё примечаете задолго до того, как начать действовать: пока другие спешат высказаться, вы взвешиваете услышанное и ждёте нужного момента, поэтому, когда вы всё-таки высказываете мнение, оно обычно решает дело. Люди приносят вам свои запутанные дела, потому что вы видите весь узел, прежде чем потянуть за нить. Мудрость для вас — знать, когда ждать, а когда действовать. Кроме того, у вас припасены яркие идеи: они зреют медленно, а потом расцветают все разом, как живая изгородь в мае. Впрочем, шипы у вас тоже настоящие. Если на вас слишком давят или кому-то, о ком вы заботитесь, грозит опасность, вы становитесь резки, а иногда выжидаете так долго, что хорошие возможности проходят мимо. Лучшее в вас раскрывает работа, где ценится рассудительность, накопленная годами, и окружающие начинают полагаться на ваш спокойный авторитет. К деньгам вы относитесь с той же спокойной, бережной предусмотрительностью. Спутник, который не пожалеет времени, чтобы узнать вас, найдёт ровную, глубокую привязанность и огонь, который не угасает.</translation>
    </message>
    <message>
        <source>Long honoured as king of the forest, the oak stands for strength and endurance. Its Ogham letter is Duir, akin to the Irish word for oak; many also hear door in it, a doorway to lasting power. An oak lives for centuries, is said to draw lightning and shelters countless creatures. </source>
        <translation>Дуб, издавна почитаемый как король леса, олицетворяет силу и стойкость. Его буква в огаме — Duir, родственная ирландскому слову «дуб»; многие слышат в ней и английское door, «дверь», — вход к непреходящей силе. Дуб живёт веками, говорят, притягивает молнии и даёт приют бесчисленным созданиям. </translation>
    </message>
    <message>
        <source>When a crisis breaks, people look around for you. Brave, resolute and dependable, you have a settled strength that calms a room without any need to raise your voice. Injustice rouses you, and you will stand up for anyone weaker who is being pushed around, even at a cost to yourself. Tradition, family and honour anchor your life, and you prefer to build things that will outlast you. Your tastes are simple, your wit is quick and sly, and with those you love you are patient, generous with your time and ready to help. Pride can trip you up, and so can a stubborn refusal to change course once you have set it. Admitting a mistake comes hard, and you may shoulder far more than any one person should carry. Responsibility suits you, and those under your authority find you fair. Your finances grow the way oaks do, slowly and on solid ground. A partner can count on your faithfulness and on a home that feels safe.</source>
        <translation>Когда разражается кризис, люди ищут глазами вас. Смелость, решимость и надёжность дают вам ту уверенную силу, что утихомиривает всех вокруг, даже не повышая голоса. Несправедливость вас возмущает, и вы вступитесь за любого, кого притесняют, даже себе в убыток. Традиции, семья и честь — якоря вашей жизни, и вы предпочитаете строить то, что переживёт вас. Вкусы у вас простые, остроумие быстрое и лукавое, а с близкими вы терпеливы, щедры на время и всегда готовы помочь. Подвести вас может гордость, а ещё упрямое нежелание менять курс, однажды его выбрав. Признавать ошибки вам тяжело, и вы способны взвалить на себя куда больше, чем под силу одному человеку. Ответственность вам к лицу, и подчинённые ценят вашу справедливость. Ваши финансы растут так же, как дубы, — медленно и на твёрдой почве. Спутник может рассчитывать на вашу верность и на дом, в котором надёжно и спокойно.</translation>
    </message>
    <message>
        <source>When other trees stand bare, the holly keeps its glossy green leaves, and its red berries feed birds in the depths of winter, while its prickles make it an emblem of defiance and protection. It speaks of courage and of holding firm. In modern tellings a Holly King rules the waning half of the year, from midsummer to midwinter, locked in an endless contest with the Oak King. Tinn is its letter in the Ogham, and its hard white wood makes walking sticks and the pale pieces of chess sets. </source>
        <translation>Когда другие деревья стоят голыми, падуб сохраняет блестящие зелёные листья, а его красные ягоды кормят птиц в самую глухую зиму; колючки же делают его символом непокорности и защиты. Он говорит о мужестве и стойкости. В современных пересказах Король Падуба правит убывающей половиной года, от середины лета до середины зимы, в бесконечном поединке с Королём Дуба. В огаме его буква — Tinn, а из его твёрдой белой древесины делают трости и светлые шахматные фигуры. </translation>
    </message>
    <message>
        <source>There is something regal in the way you carry yourself. Able and confident, you tend to end up in charge without ever asking for the post, and whatever you start, you intend to see through. A challenge wakes you up. To the people you trust you are generous and kind-hearted, and anyone who threatens them will find you a fierce defender. Pride and a competitive streak come with the package. You like to be right, and when others fall short of your standards you can grow impatient, even a bit high-handed. Leadership fits you, and few are better at marshalling people and resources towards a goal. Your business instincts are sharp, and success tends to follow, though so does a taste for the finer things. Once you commit to a partner, the bond holds in every season of life, the dark and cold ones included.</source>
        <translation>В вашей манере держаться есть что-то королевское. Способности и уверенность в себе обычно приводят вас к руководству, хотя вы никогда не просите об этой должности, и всё, что начинаете, вы намерены довести до конца. Трудная задача вас пробуждает. С теми, кому вы доверяете, вы щедры и добросердечны, а тот, кто им угрожает, встретит в вас яростного защитника. Гордость и дух соперничества прилагаются. Вы любите быть правы, а когда другие не дотягивают до ваших требований, можете выйти из терпения и даже повести себя несколько высокомерно. Роль лидера вам подходит, и мало кто лучше вас умеет направить людей и средства к цели. Деловое чутьё у вас острое, и успех обычно приходит, хотя вместе с ним приходит и вкус к изысканным вещам. Связав жизнь со спутником, вы храните этот союз в любую пору жизни, даже в самую тёмную и холодную.</translation>
    </message>
    <message>
        <source>In an old Irish tale nine hazels grew around a holy well at the source of a great river, dropping nuts into the water, where a salmon swallowed them and gained all the knowledge of the world. Whoever ate the fish would share its insight, and a young hero who burnt his thumb while cooking it and sucked the burn came away able to see the truth of things. So the hazel came to mean wisdom. Forked hazel rods were used to find hidden water, and Coll, the tree&apos;s Ogham letter, was linked with poets, seers and the art of fine speech. </source>
        <translation>В старинном ирландском предании девять орешников росли вокруг священного источника у истока великой реки и роняли орехи в воду, где их проглотил лосось и обрёл всё знание мира. Тот, кто отведает этой рыбы, должен был разделить её прозрение, и юный герой, который обжёг палец, пока её жарил, и сунул ожог в рот, обрёл способность видеть истинную суть вещей. Так орешник стал означать мудрость. Раздвоенными ореховыми прутьями искали скрытую под землёй воду, а Coll, огамическую букву дерева, связывали с поэтами, провидцами и искусством красноречия. </translation>
    </message>
    <message>
        <source>How does it work, and why? Those questions have driven you since childhood. Observant and efficient, you learn fast and forget little, so friends tend to bring their problems to you. You like a plan, keep things orderly and notice at once when something is amiss. Among close friends your dry wit and true warmth come out in full. Worry is your weak spot: you can overthink a decision until it sours, and you are, too often, your own harshest critic. Research, repair or any other work that needs patient digging suits a mind like yours, and you manage your own money just as carefully. You give a loyal and thoughtful love, ideally to someone who shares your interests and relishes good conversation.</source>
        <translation>Как это устроено и почему? Эти вопросы движут вами с детства. Наблюдательность и деловитость помогают вам быстро учиться и мало что забывать, так что друзья часто приходят к вам со своими проблемами. Вы любите, когда есть план, держите всё в порядке и сразу замечаете, если что-то не так. В кругу близких друзей в полной мере раскрываются ваш суховатый юмор и настоящая теплота. Ваше слабое место — тревожность: вы можете так долго обдумывать решение, что оно успевает перегореть, и слишком часто становитесь самым суровым своим критиком. Исследования, ремонт и любая другая работа, требующая терпеливых раскопок, подходят такому уму, как ваш, и своими деньгами вы распоряжаетесь так же тщательно. Вы дарите верную и вдумчивую любовь — лучше всего тому, кто разделяет ваши интересы и ценит хорошую беседу.</translation>
    </message>
    <message>
        <source>Harvest and balance meet in the vine. It climbs to the sun on curled tendrils, and its grapes are picked and pressed in the golden days of early autumn, when light and dark stand level. The medieval lists give Muin to the vine; modern tellings often hand it to the bramble, a climber with sweet fruit and thorns. The vine tells of joy, celebration and the rewards of patience, and also of truth, because wine was always said to loosen the tongue. </source>
        <translation>В винограде сходятся урожай и равновесие. Лоза взбирается к солнцу на завитых усиках, а гроздья срывают и давят в золотые дни ранней осени, когда свет и тьма уравниваются. Средневековые списки отдают Muin винограду; современные пересказы часто передают её ежевике — вьющемуся растению со сладкими ягодами и шипами. Виноградная лоза говорит о радости, празднике и награде за терпение, а ещё об истине, ведь о вине всегда говорили, что оно развязывает язык. </translation>
    </message>
    <message>
        <source>Few people have taste as sure as yours. Beauty, comfort and the ordinary pleasures of living matter to you, and you can pick out quality in a fabric, a wine or a turn of phrase at a glance. Good company brings out your charm. Decisions, by contrast, can take you an age, because you see every side of a question and want to be fair to all of them. Harmony around you is not a luxury but a need; in a discordant room you wilt. Hesitation and the odd bout of self-indulgence are the faults friends tease you for. You generally do well in any work where a sure eye and a tactful tongue earn their keep. Fine things tempt your purse, yet you seldom pay more than they are worth. Romantic and sensual, you flourish beside someone who relishes life as you do.</source>
        <translation>Мало у кого такой безупречный вкус, как у вас. Красота, уют и простые радости жизни много для вас значат, и с одного взгляда вы распознаёте качество ткани, вина или удачного оборота речи. В хорошей компании раскрывается ваше обаяние. Зато решения могут отнимать у вас целую вечность, потому что вы видите вопрос со всех сторон и хотите отдать должное каждой. Гармония вокруг для вас не роскошь, а необходимость; в атмосфере разлада вы вянете. Нерешительность и редкие приступы потакания себе — вот слабости, над которыми подшучивают друзья. Обычно вы преуспеваете в любой работе, где верный глаз и тактичное слово приносят плоды. Хорошие вещи искушают ваш кошелёк, но вы редко платите за них больше, чем они стоят. Романтичная и чувственная натура, вы расцветаете рядом с тем, кто так же умеет наслаждаться жизнью.</translation>
    </message>
    <message>
        <source>Ivy holds fast. It lies flat against walls and trunks as it climbs, gripping with short rootlets along its stems, and stays green in winter. Its flowers open late in the year, when little else blooms, and its berries ripen in the cold months to feed hungry birds. Named Gort in the Ogham, it is read today as a sign of loyalty and of the ties between friends, bonds that, once made, hold through every season. </source>
        <translation>Плющ держится крепко. Взбираясь вверх, он плотно прижимается к стенам и стволам, цепляясь короткими корешками вдоль стеблей, и зимой остаётся зелёным. Его цветы раскрываются поздно, когда почти ничего уже не цветёт, а ягоды созревают в холодные месяцы и кормят голодных птиц. В огаме он зовётся Gort, а сегодня его читают как знак верности и дружеских уз — уз, которые, однажды завязавшись, выдерживают любую пору года. </translation>
    </message>
    <message>
        <source>Gentle and charming in company, you also have a grip on life that few hardships can loosen: after a setback you simply take hold again and keep on climbing. Kindness comes easily to you, and so does loyalty; you will help a friend without being asked and without keeping count. People come for your warmth and your colourful stories, and stay for your quick mind. When it matters, you can be as tough as an old ivy stem on a garden wall. Your difficulty is letting go. You may cling to people or places after they have stopped being good for you, and you hide your needs so well that others forget you have any. Work that calls for steady effort, tact and care rewards you in the end, later than you hoped but more lastingly. Your love is tender and given for keeps, and faithfulness is all you ask in turn.</source>
        <translation>В обществе вы мягки и обаятельны, но хватка у вас такая, что её не ослабят никакие невзгоды: после неудачи вы просто снова цепляетесь и продолжаете подъём. Доброта даётся вам легко, как и верность; вы поможете другу, не дожидаясь просьбы и не ведя счёта. Люди тянутся к вашей теплоте и красочным историям, а остаются ради вашего живого ума. Когда это важно, вы бываете крепки, как старый стебель плюща на садовой стене. Ваша трудность — умение отпускать. Вы можете держаться за людей или места, даже когда они перестали идти вам на пользу, и так хорошо скрываете свои нужды, что окружающие забывают, что они у вас вообще есть. Работа, требующая упорства, такта и заботы, в конце концов вознаграждает вас — позже, чем хотелось бы, но надолго. Ваша любовь нежна и дарится навсегда, а взамен вы просите лишь верности.</translation>
    </message>
    <message>
        <source>A reed bed looks still from the bank, yet it hums with a hidden life. Hollow but strong, the reed grows in marshes and along quiet waters, and it has given people arrows, pens, thatch and flutes. As Ngetal it is often linked today with all that lies beneath the surface. In you, too, far more goes on below than ever shows. Intense and perceptive, you want to know what hides behind a smile, a rumour or a balance sheet, and you seldom rest until you know. You read people with an uncanny accuracy. Those you love have a fierce protector in you, and a secret trusted to you stays kept. Jealousy is your besetting fault, along with a taste for intrigue and a long memory for slights. Your probing mind thrives on puzzles others have given up on. You handle money shrewdly and discreetly. Your passion runs deep, and only a partner with depth of their own can meet it.</source>
        <translation>С берега заросли тростника кажутся неподвижными, но в них кипит скрытая жизнь. Полый, но прочный, тростник растёт на болотах и вдоль тихих вод и дал людям стрелы, перья для письма, кровлю и флейты. Как Ngetal его сегодня часто связывают со всем, что таится под поверхностью. И в вас под поверхностью происходит куда больше, чем видно снаружи. Натура глубокая и проницательная, вы хотите знать, что прячется за улыбкой, слухом или балансовым отчётом, и редко успокаиваетесь, пока не узнаете. Людей вы читаете с поразительной точностью. У тех, кого вы любите, есть в вашем лице яростный защитник, а доверенная вам тайна остаётся тайной. Ваша главная слабость — ревность, а ещё склонность к интригам и долгая память на обиды. Ваш пытливый ум расцветает на головоломках, от которых другие давно отказались. С деньгами вы обращаетесь расчётливо и осмотрительно. Ваша страсть глубока, и ответить на неё может лишь спутник, в котором есть собственная глубина.</translation>
    </message>
    <message>
        <source>Ruis closes the year in the modern tree calendar, and the elder seems almost impossible to kill: it grows fast, shrugs off nearly any damage and sprouts anew from broken branches. For generations its creamy flowers and dark berries have fed and healed people, and in folk belief an Elder Mother dwelt inside it, whose leave had to be asked before any wood was cut. Its pithy stems, bored out, made pipes. So the elder speaks of endings and of new life: every ending holds the seed of a beginning, as winter holds the spring. </source>
        <translation>В современном календаре деревьев год замыкает Ruis, а бузину, кажется, почти невозможно погубить: она быстро растёт, без труда переносит почти любые повреждения и снова пускает побеги из сломанных ветвей. Поколениями её кремовые цветы и тёмные ягоды кормили и лечили людей, а в народных поверьях в ней жила Матушка Бузина, у которой нужно было спросить позволения, прежде чем срубить хоть ветку. Из её стеблей с мягкой сердцевиной, высверлив их, делали дудки. Поэтому бузина говорит о концах и о новой жизни: каждый конец таит семя начала, как зима таит весну. </translation>
    </message>
    <message>
        <source>Restless feet and an open heart carry you far. New places, new ideas and the thrill of the unknown draw you on, and you bring such energy to a gathering that the room brightens when you arrive. Honesty matters to you, even when it comes out more bluntly than you mean. You are a thinker as well, drawn to larger questions about how to live. Routine chafes, and you rush small tasks, yet for the aims that truly matter you can wait as long as it takes. Work with room to roam and something worth passing on lets you outshine anyone nailed to a desk. Money has a habit of slipping through your fingers. Your love, sincere and affectionate, needs an open door and a partner who enjoys freedom and adventure too.</source>
        <translation>Непоседливость и открытое сердце уводят вас далеко. Новые места, новые идеи и трепет неизведанного манят вас вперёд, и вы приносите в любую компанию столько энергии, что с вашим приходом всё вокруг светлеет. Честность для вас важна, даже если она звучит резче, чем вы хотели. А ещё вы мыслитель, которого влекут большие вопросы о том, как жить. Рутина вас тяготит, и мелкие дела вы делаете наспех, но ради по-настоящему важных целей готовы ждать сколько угодно. Работа, в которой есть простор для странствий и то, что стоит передать другим, позволит вам затмить любого, кто прикован к письменному столу. Деньги имеют привычку утекать у вас сквозь пальцы. Вашей любви, искренней и нежной, нужны открытая дверь и спутник, который тоже любит свободу и приключения.</translation>
    </message>
</context>
</TS>
