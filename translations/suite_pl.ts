<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation>Jeleń</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kryształ</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Prawdomówność, godność, samodzielność</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Najlepiej pasują do ciebie Łosoś i Żmija. Dobrze dogadujesz się też z Foką, Gęsią i Wydrą.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Intuicja</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Perydot</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation>Nonkonformizm, skrytość, tolerancja</translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation>Najbardziej pasują do ciebie Pszczoła i Łabędź. Zgodne z tobą są też Kot, Sowa i Niedźwiedź.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Zdolność czarowania</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foka</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Koral</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Uczuciowość, jasnowidzenie, duchowość</translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation>Foka najlepiej pasuje do takich znaków jak Wydra i Gęś. Dogadujesz się również ze Żmiją, Łososiem i Jeleniem. </translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Kontakt z wróżkami</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Niedźwiedź</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation>Oryginalność, zaradność, instynkt</translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation>Z Żurawiem, Pszczołą i Łabędziem łączą cię dobre relacje. Najlepiej jednak pasują do ciebie Sowa i Kot.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Wędrówki do Innego Świata</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Żmija</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Kamień księżycowy</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Uzdrawianie, przemiana, wigor</translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation>Najlepiej rozumiesz się z Jeleniem i Łososiem. Poza tymi dwoma znakami pasują do ciebie Foka, Gęś i Wydra.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Uzdrawianie</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Pszczoła</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaz</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Wulkan</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Jasnowidzenie, uczynność, domatorstwo</translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation>Z Żurawiem i Łabędziem żyjesz w harmonii. Pasują do ciebie także takie znaki jak Niedźwiedź, Kot i Sowa. </translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Dar przewidywania</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Wydra</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diament</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jowisz</translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation>Intuicja, wyobraźnia, wsparcie</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>Najłatwiej nawiązujesz więź z takimi znakami jak Gęś i Foka. Zgodne z tobą są też Łosoś, Jeleń i Żmija. </translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Moc szamańska</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Czerwony karneol</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Artyzm, elegancja, godność</translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation>Choć najlepiej pasują do ciebie Sowa i Niedźwiedź, świetnie dogadujesz się też z Żurawiem, Łabędziem i Pszczołą.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Kontakt z duchami i zjawami</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Łosoś</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametyst</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Przemiana, inteligencja, motywacja</translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation>Zgodne z tobą są Wydra, Foka i Gęś. Najlepiej jednak pasujesz do Żmii i Jelenia. </translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Łabędź</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Szmaragd</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation>Wdzięk, miłość, piękno</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>Z Sową, Kotem i Niedźwiedziem łączą cię serdeczne relacje. Najlepiej jednak pasują do ciebie Żuraw i Pszczoła.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gęś</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Wytrwałość, energia, czujność</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation>Najlepiej pasują do ciebie Foka i Wydra. Poza nimi dobrze dogadujesz się z Jeleniem, Łososiem i Żmiją.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Głos wewnętrzny</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Sowa</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation>Wizja, mądrość, przemiana</translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation>Najlepiej rozumiesz się ze znakami Kota i Niedźwiedzia. Zgodne z tobą są też Pszczoła, Łabędź i Żuraw.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Słyszenie niewypowiedzianego</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Kruk</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Lapis lazuli</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Przenikliwość, inicjatywa, inteligencja</translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation>Dobrze dogadujesz się z Foką i Łososiem, a całkiem nieźle także ze Żmiją, Kotem i Żurawiem.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Strzyżyk</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>Czarna perła</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>Wszechświat</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Skromność, spryt, obronność</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Pasuje do wszystkich znaków</translation>
    </message>
</context>
<context>
    <name>animals</name>
    <message>
        <source>Dignity comes to you as naturally as antlers to the stag that stands for your sign. The Sun rules you, and people notice your presence the moment you walk into a room. Truth is close to sacred in your eyes: you mean what you say, keep every promise and expect others to do the same. Self-reliant to the core, you climb towards your highest goals at your own steady pace, trusting in no strength but your own.</source>
        <translation>Godność przychodzi ci tak naturalnie jak poroże jeleniowi, który jest symbolem twojego znaku. Rządzi tobą Słońce, a ludzie dostrzegają twoją obecność, gdy tylko wchodzisz do pokoju. Prawda jest dla ciebie niemal święta: mówisz to, co myślisz, dotrzymujesz każdej obietnicy i oczekujesz tego samego od innych. Polegasz na sobie do szpiku kości i własnym, równym krokiem wspinasz się ku najwyższym celom, ufając wyłącznie własnej sile.</translation>
    </message>
    <message>
        <source>Like a crane stepping warily through the reed beds, you give little away. Uranus, your ruling planet, fills your head with original notions and a restless urge to question every rule. Secrets are safe with you, your own above all. Yet for all your reserve you are wonderfully tolerant, taking people just as they come, which is why friends confide in you without fear.</source>
        <translation>Niczym żuraw, który ostrożnie stąpa wśród trzcin, niewiele zdradzasz. Uran, twoja planeta rządząca, wypełnia ci głowę oryginalnymi pomysłami i niespokojną potrzebą kwestionowania każdej reguły. Cudze sekrety są u ciebie bezpieczne, a twoje własne tym bardziej. A jednak mimo całej powściągliwości cechuje cię zdumiewająca tolerancja: przyjmujesz ludzi takimi, jacy są, dlatego przyjaciele bez obaw ci się zwierzają.</translation>
    </message>
    <message>
        <source>Feelings run through you as strong and restless as the sea that is home to the seal, your sign&apos;s animal. Neptune, your ruler, grants you a psychic sensitivity, and you often sense a mood or an intention before anyone has said a word. Dreams, music and the mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, so you need quiet spells alone, but you always come back to those you love with deep tenderness.</source>
        <translation>Uczucia płyną w tobie silne i niespokojne jak morze, dom foki – zwierzęcia twojego znaku. Neptun, twój władca, obdarza cię wrażliwością jasnowidza, więc często wyczuwasz nastrój lub zamiar, zanim ktokolwiek powie choć słowo. Sny, muzyka i tajemnice ukryte przed zwykłym wzrokiem karmią twoje bogate życie duchowe. Tłum cię wyczerpuje i potrzebujesz chwil samotności, ale do tych, których kochasz, zawsze wracasz z głęboką czułością.</translation>
    </message>
    <message>
        <source>Strength and independence mark anyone born under the bear. Mars, the planet of action, drives you to build your life from the ground up, and most of what you own you earned with your own two hands. When a choice must be made, instinct guides you better than books or advisers, and it seldom leads you astray. A gruff manner hides a loyal heart that will defend family and friends without a moment&apos;s thought.</source>
        <translation>Siła i niezależność wyróżniają każdego, kto urodził się pod znakiem niedźwiedzia. Mars, planeta działania, każe ci budować życie od podstaw, a większość tego, co posiadasz, zdobywasz własnymi rękami. Gdy trzeba dokonać wyboru, instynkt prowadzi cię pewniej niż książki czy doradcy i rzadko cię zawodzi. Za szorstkim sposobem bycia kryje się wierne serce, gotowe bez namysłu bronić rodziny i przyjaciół.</translation>
    </message>
    <message>
        <source>The adder sheds its old skin and slides away renewed, and renewal is at the heart of your sign. Under the Moon your moods ebb and flow like the tides, but the same rhythm lets you welcome change where others resist it. Energy seems to pour off you, and every task you take up gains fresh vigour. Setbacks that would floor most people barely slow you down. There is healing in your presence, too, and anyone who is hurting or unwell tends to find their way to your door.</source>
        <translation>Żmija zrzuca starą skórę i odpełza odnowiona, a odnowa jest sercem twojego znaku. Pod władzą Księżyca twoje nastroje przypływają i odpływają jak morze, lecz ten sam rytm pozwala ci witać zmiany tam, gdzie inni się im opierają. Energia wręcz z ciebie tryska, a każde zadanie, którego się podejmujesz, nabiera świeżego wigoru. Niepowodzenia, które powaliłyby większość ludzi, ledwie cię spowalniają. Jest też w twojej obecności coś uzdrawiającego i każdy, kogo coś boli lub kto niedomaga, zwykle sam trafia pod twoje drzwi.</translation>
    </message>
    <message>
        <source>Home is where you shine, and like the bee that labours for its hive, you work tirelessly for the good of those around you. From Vulcan, the fabled planet of the forge, comes a quiet inner fire along with a talent for making useful articles by hand. A keen psychic sense often tells you what someone needs before they think to ask. Family and neighbours mean everything to you, and you will put in long hours to keep your household safe, warm, fed and content.</source>
        <translation>Dom to miejsce, w którym rozkwitasz, i niczym pszczoła pracująca dla swojego ula niestrudzenie działasz dla dobra bliskich. Od Wulkana, legendarnej planety kuźni, pochodzą twój cichy wewnętrzny ogień i talent do wytwarzania pożytecznych rzeczy własnymi rękami. Bystra intuicja często podpowiada ci, czego ktoś potrzebuje, zanim sam pomyśli, by o to poprosić. Rodzina i sąsiedzi znaczą dla ciebie wszystko i potrafisz pracować długimi godzinami, by w twoim domu było bezpiecznie, ciepło, syto i spokojnie.</translation>
    </message>
    <message>
        <source>Playful and intuitive, the otter is as happy in the river as on the bank, and you also move easily between two worlds. Jupiter, the generous giant among the planets, broadens your imagination until ideas arrive as vivid pictures, faster than you can use them. When people are in a fix, you are the friend who turns up with practical help and a cheery word. Optimism goes with you, and it lifts every room you enter.</source>
        <translation>Figlarna i wyczulona wydra czuje się równie dobrze w rzece, jak na brzegu, a i ty swobodnie przechodzisz między dwoma światami. Jowisz, hojny olbrzym wśród planet, tak poszerza twoją wyobraźnię, że pomysły przychodzą jako żywe obrazy – szybciej, niż zdążysz je wykorzystać. Gdy ktoś wpada w tarapaty, to ty zjawiasz się z praktyczną pomocą i pogodnym słowem. Optymizm towarzyszy ci wszędzie i rozjaśnia każde wnętrze, do którego wchodzisz.</translation>
    </message>
    <message>
        <source>Elegance comes naturally to you, and you move through life with the poise of the cat that is your emblem. Earth itself is your ruling planet, keeping you grounded and sensual, alive to texture, colour and form. Beauty is something you see everywhere and express freely, whether through art, design or the way you arrange your home. Your dignity is quiet, and you rarely lose composure, even when everyone else panics.</source>
        <translation>Elegancja przychodzi ci sama, a przez życie idziesz z gracją kota, który jest twoim godłem. Twoją planetą rządzącą jest sama Ziemia: trzyma cię mocno przy gruncie i daje ci zmysłową naturę, wyczuloną na fakturę, kolor i kształt. Piękno widzisz wszędzie i swobodnie je wyrażasz – w sztuce, w projektowaniu czy w tym, jak urządzasz dom. Twoja godność jest cicha i rzadko tracisz panowanie nad sobą, nawet gdy wszyscy wokół wpadają w panikę.</translation>
    </message>
    <message>
        <source>With Mercury, the swift messenger, as your guide, your mind stays sharp and your tongue quick. Your emblem is the salmon, which battles its way upstream against the current, and the same drive carries you towards your own goals. Old lore named the salmon the keeper of all knowledge, and your thirst for learning is just as great. Change holds no terrors for you; when a better path opens, you turn towards it without regret.</source>
        <translation>Twoim przewodnikiem jest Merkury, chyży posłaniec, więc umysł masz bystry, a język cięty. Twoim godłem jest łosoś, który walczy z prądem w drodze w górę rzeki, i ten sam zapał niesie cię ku twoim własnym celom. Dawne podania nazywały łososia strażnikiem wszelkiej wiedzy, a twój głód nauki jest równie wielki. Zmiany cię nie przerażają: gdy otwiera się lepsza droga, skręcasz w nią bez żalu.</translation>
    </message>
    <message>
        <source>Grace and warmth are your hallmarks, and the swan gliding over still water reflects your calm, gentle presence. Venus, planet of love and beauty, stirs in you a longing for harmony in everything. Lovely objects and kind people fill your life, and you have a gift for making others feel cherished. When you choose a partner, you usually stay true for life, as a swan keeps to its mate.</source>
        <translation>Wdzięk i ciepło to twoje znaki rozpoznawcze, a łabędź sunący po spokojnej wodzie odbija twoją łagodną, pogodną obecność. Wenus, planeta miłości i piękna, budzi w tobie pragnienie harmonii we wszystkim. Twoje życie wypełniają piękne przedmioty i życzliwi ludzie, a ty masz dar sprawiania, że inni czują się kochani. Gdy wybierzesz partnera, zwykle dochowujesz mu wierności do końca życia, tak jak łabędź swojej parze.</translation>
    </message>
    <message>
        <source>The goose flies vast distances on its long migrations, and your sign shares that staying power: when others tire, your energy settles into a slow and steady beat. Your ruler is the Moon, and by its pale glow you stay alert while others sleep, a natural guardian of the household. You notice the smallest change around you and sense trouble long before it comes, ready to raise the alarm as the sacred geese of Rome reputedly did. On a long road you keep going, mile upon mile.</source>
        <translation>Gęś pokonuje ogromne odległości podczas długich wędrówek, a twój znak dzieli z nią tę wytrwałość: gdy inni się męczą, twoja energia przechodzi w powolny, równy rytm. Twoim władcą jest Księżyc i w jego bladym blasku czuwasz, gdy inni śpią, niczym urodzony strażnik domostwa. Dostrzegasz najmniejszą zmianę wokół siebie, wyczuwasz kłopoty na długo przed ich nadejściem i w razie potrzeby podnosisz alarm, jak podobno uczyniły święte gęsi Rzymu. W długiej drodze idziesz dalej, kilometr za kilometrem.</translation>
    </message>
    <message>
        <source>Wisdom beyond your years sets you apart, and the owl, which finds prey at night by ear and keen eye, is the natural symbol of your inner vision. Pluto, the distant planet of depth and rebirth, governs your sign, so you face endings and new starts without fear. People seek your counsel because you sense the motive behind a word or a look, and you treat each change as a chance to grow.</source>
        <translation>Wyróżnia cię mądrość ponad wiek, a sowa, która nocą znajduje zdobycz słuchem i bystrym wzrokiem, jest naturalnym symbolem twojego wewnętrznego widzenia. Twoim znakiem rządzi Pluton, odległa planeta głębi i odrodzenia, dlatego bez lęku stawiasz czoło końcom i nowym początkom. Ludzie szukają twojej rady, bo wyczuwasz motyw ukryty za słowem czy spojrzeniem, a każdą zmianę traktujesz jako szansę na rozwój.</translation>
    </message>
    <message>
        <source>Shrewd and quick-witted, you share the cunning for which legends made the raven famous. Saturn lends you patience, discipline and a healthy respect for long-term plans. Projects, movements and friendships often begin with you, and others follow later, sometimes years later. Very little escapes your notice, and you solve problems by clever, often surprising methods that leave your rivals both puzzled and impressed.</source>
        <translation>Przenikliwość i bystry umysł łączą cię z krukiem, którego przebiegłość rozsławiły legendy. Saturn daje ci cierpliwość, dyscyplinę i zdrowy szacunek dla długofalowych planów. Projekty, ruchy i przyjaźnie często zaczynają się od ciebie, a inni dołączają później, czasem po latach. Niewiele umyka twojej uwadze, a problemy rozwiązujesz sprytnymi, często zaskakującymi sposobami, które twoich rywali zarazem zdumiewają i budzą ich podziw.</translation>
    </message>
    <message>
        <source>In the old fable the little wren became king of the birds by riding on the eagle&apos;s back, and you too are far shrewder than you look. No single planet rules you, only the Universe. Small as your corner is, you guard it bravely.</source>
        <translation>W dawnej bajce mały strzyżyk został królem ptaków, bo wzniósł się wysoko na grzbiecie orła, a i w tobie kryje się znacznie więcej sprytu, niż można by sądzić. Nie rządzi tobą żadna pojedyncza planeta, tylko cały Wszechświat. Choć twój zakątek jest mały, dzielnie go strzeżesz.</translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Twoje imię i data urodzenia</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Drugie imię:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation>Data urodzenia:</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Dzień urodzenia</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Miesiąc urodzenia</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Rok urodzenia</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Wypełnij poniższe pola:</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation>Pakiet astrologii celtyckiej Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation>Astrologia celtycka Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation>Celtycki znak zwierzęcy Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation>Celtycka wyrocznia ogham Ardvel</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Najpopularniejsze mistyczne forum w sieci. Najlepsze źródło wiedzy o wszystkim, co tajemne. Odwiedź %1 już teraz</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Najpopularniejsze mistyczne forum dyskusyjne w sieci. Najlepsze źródło wiedzy o wszystkim, co tajemne. Odwiedź %1 już teraz</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Kliknij, aby odwiedzić %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Kliknij, aby od razu odwiedzić %1</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Odkryj drzewo, które czuwało nad dniem twoich narodzin, i zwierzę, które kroczy u twego boku. Wpisz datę urodzenia, aby poznać swój celtycki znak drzewa i celtycki znak zwierzęcy, a potem zadaj pytanie celtyckiej wyroczni ogham.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Kliknij tutaj, aby dowiedzieć się więcej.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Biznes w domu. Zamów ten pakiet w pełni opatrzony twoją nazwą i adresem twojej witryny i dobrze zarabiaj na każdym sprzedanym egzemplarzu. </translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>Pakiet astrologii celtyckiej Ardvel ustala twój celtycki znak zodiaku na podstawie daty urodzenia i szczegółowo opisuje cechy tego znaku. Celtycki znak drzewa i celtycki znak zwierzęcy oznaczają cechy charakteru, zachowanie i naturę, które współczesne kalendarze odczytują z celtyckiego roku. Gdy trapi cię jakiś problem, celtycka wyrocznia ogham pomoże ci spojrzeć na niego inaczej.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Oznacz ten program marką swojej witryny: umieść w nim jej nazwę i link, a potem udostępnij go odwiedzającym. Kliknij tutaj, aby dowiedzieć się więcej o współbrandingu.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Oznacz ten program marką swojej witryny: umieść w nim jej nazwę i link, a potem podaruj go odwiedzającym. Kliknij tutaj, aby dowiedzieć się więcej o współbrandingu.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>&quot;%1&quot; is not a date; give one as YYYY-MM-DD from %2 to %3.</source>
        <extracomment>%1 is what was typed; %2 and %3 the first and last date the suite knows.</extracomment>
        <translation>„%1” to nie data; podaj ją jako RRRR-MM-DD z zakresu od %2 do %3.</translation>
    </message>
    <message>
        <source>%1 lies outside the years the suite knows; give a date from %2 to %3.</source>
        <translation>%1 wykracza poza lata znane pakietowi; podaj datę od %2 do %3.</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar; give a date as YYYY-MM-DD from %2 to %3.</source>
        <translation>%1 nie istnieje w kalendarzu; podaj datę jako RRRR-MM-DD z zakresu od %2 do %3.</translation>
    </message>
    <message>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie udało się zapisać wyniku: %1.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>The batch file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the batch file, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać pliku wsadowego „%1”: %2.</translation>
    </message>
    <message>
        <source>The first line of %1 must name a &quot;date&quot; column.</source>
        <extracomment>&quot;date&quot; is the column&apos;s name and stays as it is.</extracomment>
        <translation>Pierwszy wiersz %1 musi zawierać nazwę kolumny „date”.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the batch file, %2 the line, %3 the problem.</extracomment>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>A PDF is not for a terminal; give --output FILE or send the output to a file or a program.</source>
        <translation>PDF nie nadaje się na terminal; podaj --output FILE albo przekieruj wynik do pliku lub programu.</translation>
    </message>
    <message>
        <source>Try &quot;%1&quot; for help.</source>
        <extracomment>Follows every refusal of the command line; %1 is the command to type.</extracomment>
        <translation>Pomoc: „%1”.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The head of the help; the command lines that follow stay as they are.</extracomment>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds the Celtic tree sign and the Celtic animal sign of a birth date and reads the Celtic Ogham Oracle. Without a subcommand it starts the desktop suite.</source>
        <translation>Ardvel Celtic Astrology Suite wyznacza celtycki znak drzewa i celtycki znak zwierzęcy dla daty urodzenia oraz odczytuje celtycką wyrocznię ogham. Bez polecenia uruchamia pakiet na pulpicie.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>the Celtic tree sign of a birth date, given as YYYY-MM-DD from %1 to %2</source>
        <extracomment>%1 and %2 are the first and the last date the suite knows.</extracomment>
        <translation>celtycki znak drzewa dla daty urodzenia, podanej jako RRRR-MM-DD z zakresu od %1 do %2</translation>
    </message>
    <message>
        <source>the Celtic animal sign of a birth date</source>
        <translation>celtycki znak zwierzęcy dla daty urodzenia</translation>
    </message>
    <message>
        <source>an Ogham reading: three different trees for the past, the present and the future</source>
        <translation>wróżba ogham: trzy różne drzewa dla przeszłości, teraźniejszości i przyszłości</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>text (the default), json, rtf (the report as the report window saves it), html or pdf (the report as printed)</source>
        <extracomment>The format names stay as they are.</extracomment>
        <translation>text (domyślnie), json, rtf (raport tak, jak zapisuje go okno raportu), html lub pdf (raport tak, jak jest drukowany)</translation>
    </message>
    <message>
        <source>write to FILE, which is replaced only once the new one is complete; without it, standard output</source>
        <translation>zapisuje do FILE, który zostaje zastąpiony dopiero wtedy, gdy nowy jest kompletny; bez tej opcji na standardowe wyjście</translation>
    </message>
    <message>
        <source>one record for each row of a CSV file whose first line names a &quot;date&quot; column (and may name a &quot;name&quot; column); &quot;-&quot; reads standard input</source>
        <extracomment>&quot;date&quot; and &quot;name&quot; are column names and stay as they are.</extracomment>
        <translation>jeden rekord na każdy wiersz pliku CSV, którego pierwszy wiersz nazywa kolumnę „date” (i może nazywać kolumnę „name”); „-” czyta standardowe wejście</translation>
    </message>
    <message>
        <source>the oracle draws the same trees for the same N, for tests and examples that must repeat</source>
        <translation>wyrocznia losuje te same drzewa dla tego samego N – do testów i przykładów, które muszą się powtarzać</translation>
    </message>
    <message>
        <source>the language to speak: %1 (or a form such as de_DE or fr_CA.UTF-8); without it, the desktop&apos;s</source>
        <extracomment>%1 is the list of language codes.</extracomment>
        <translation>język: %1 (lub zapis w rodzaju de_DE albo fr_CA.UTF-8); bez tej opcji język pulpitu</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>wyświetla tę pomoc</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>wyświetla wersję</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was done; 1 when anything was refused or failed (an option, a date, a row of a batch, the output).</source>
        <translation>Kod wyjścia: 0, gdy wszystko się udało; 1, gdy coś zostało odrzucone lub się nie powiodło (opcja, data, wiersz pliku wsadowego, zapis wyniku).</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a value.</source>
        <translation>Opcja „%1” wymaga wartości.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the suite speaks %2.</source>
        <extracomment>%1 is the language asked for, %2 the list of language codes.</extracomment>
        <translation>Nieznany język „%1”; pakiet obsługuje: %2.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <extracomment>%1 is the option as typed, %2 the option meant.</extracomment>
        <translation>Nieznana opcja „%1”; czy chodziło o „%2”?</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a subcommand: tree, animal or oracle.</source>
        <extracomment>%1 is an option such as --format.</extracomment>
        <translation>Opcja „%1” wymaga polecenia: tree, animal lub oracle.</translation>
    </message>
    <message>
        <source>Unknown subcommand &quot;%1&quot;; the subcommands are tree, animal and oracle.</source>
        <translation>Nieznane polecenie „%1”; dostępne polecenia to tree, animal i oracle.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;; the formats are text, json, rtf, html and pdf.</source>
        <translation>Nieznany format „%1”; dostępne formaty to text, json, rtf, html i pdf.</translation>
    </message>
    <message>
        <source>The oracle takes no date: &quot;%1&quot;.</source>
        <translation>Wyrocznia nie przyjmuje daty: „%1”.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; does not apply to %2.</source>
        <extracomment>%1 is an option, %2 a subcommand.</extracomment>
        <translation>Opcja „%1” nie dotyczy polecenia %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed; give a whole number from 0 to %2.</source>
        <translation>„%1” to nie ziarno losowania; podaj liczbę całkowitą od 0 do %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Give a date or --batch FILE, not both.</source>
        <translation>Podaj datę albo --batch FILE, nie oba naraz.</translation>
    </message>
    <message>
        <source>Give a birth date as YYYY-MM-DD, from %1 to %2, or --batch FILE.</source>
        <extracomment>%1 is the first and %2 the last day the suite knows.</extracomment>
        <translation>Podaj datę urodzenia jako RRRR-MM-DD, od %1 do %2, albo --batch FILE.</translation>
    </message>
    <message>
        <source>A batch writes text or json, one record for each row; &quot;%1&quot; holds one sign.</source>
        <translation>Plik wsadowy daje wynik w formacie text lub json, jeden rekord na wiersz; „%1” mieści tylko jeden znak.</translation>
    </message>
    <message>
        <source>the row is too long to be a birth date.</source>
        <translation>wiersz jest za długi jak na datę urodzenia.</translation>
    </message>
    <message>
        <source>the row is not UTF-8 text.</source>
        <translation>wiersz nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end.</source>
        <translation>pole w cudzysłowie nie zostało zamknięte przed końcem.</translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignDisplay</name>
    <message>
        <source>Celtic Birth Animal Sign</source>
        <translation>Celtycki znak zwierzęcy</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nazwa gaelicka</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Kamień urodzinowy</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Planeta rządząca</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Cechy</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation>Zgodność</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Magiczne zdolności</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation>Wynik – celtycki znak zwierzęcy Ardvel</translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Obraz zwierzęcia</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Charakterystyka:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Poznaj swój znak &amp;zwierzęcy</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Poznaj osobowość swojego celtyckiego znaku zwierzęcego. Program „Celtycki znak zwierzęcy Ardvel” ustali go na podstawie twojej daty urodzenia. Zacznij już teraz!</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyDisplay</name>
    <message>
        <source>The Ruling Planet</source>
        <translation>Planeta rządząca</translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation>Bóstwo opiekuńcze</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Kolor szczęścia</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Miesiąc szczęścia</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Litera szczęścia</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Kamień szczęścia</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Kwiat szczęścia</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Ranga</translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polarność</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Sławni ludzie spod tego znaku</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Obraz drzewa</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Charakterystyka:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation>Poznaj swój &amp;znak drzewa</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation>Przeszłość</translation>
    </message>
    <message>
        <source>The Present</source>
        <translation>Teraźniejszość</translation>
    </message>
    <message>
        <source>The Future</source>
        <translation>Przyszłość</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Cechy</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta</translation>
    </message>
    <message>
        <source>Ruling Animal</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Kolor szczęścia</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Miesiąc szczęścia</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Litera szczęścia</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Kamień szczęścia</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Kwiat szczęścia</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Obraz drzewa</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Charakterystyka</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleMain</name>
    <message>
        <source>Enter Your Question Here
</source>
        <extracomment>Stands in the question box until the user types; selected whole, so typing replaces it.</extracomment>
        <translation>Tutaj wpisz swoje pytanie
</translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation>Twoje pytanie</translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation>Zapytaj wyrocznię</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Kliknij obrazek powyżej, aby otrzymać odpowiedź celtyckiej wyroczni ogham</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Celtic Animal Birth Sign</source>
        <translation>Celtycki znak zwierzęcy</translation>
    </message>
    <message>
        <source>Celtic Astrology</source>
        <translation>Astrologia celtycka</translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation>Wyrocznia ogham</translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation>Witaj w pakiecie astrologii celtyckiej Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>Pakiet astrologii celtyckiej Ardvel zawiera następujące programy</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Poznaj swój celtycki znak &amp;zwierzęcy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Sprawdź a&amp;ktualizacje</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Pomoc online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation>Odwiedź naszą &amp;witrynę</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation>Zarabiaj w &amp;sieci</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation>Poznaj swój celtycki &amp;znak drzewa</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation>Wpisuj tylko litery</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Wpisz imię!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Wpisz nazwisko!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>Wybierz poprawny dzień lub miesiąc!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>Wybierz poprawny dzień lub miesiąc!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Nie udało się otworzyć strony %1: nie można uruchomić żadnej przeglądarki.</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>Nie znaleziono twojego folderu domowego.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation>Nazwa „%1” jest za długa jak na nazwę pliku.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Wpisz swoje pytanie</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>Nie masz uprawnień do zapisu w tym folderze.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>W tym folderze pliki można tylko uzupełniać, nigdy zastępować.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>Plik jest zablokowany przed zmianami.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>Plik należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation>Plik byłby większy, niż pozwala ten system.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Dysk jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation>Istnieje już folder o tej nazwie.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Drukarka zgłosiła błąd.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Nie udało się zapisać raportu jako „%1”.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie udało się wydrukować raportu.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>Nie udało się wydrukować raportu do pliku „%1”.</translation>
    </message>
    <message>
        <source>Printing is not available: the suite&apos;s printing module %1 is missing or damaged. Installing the suite again puts it right.</source>
        <extracomment>%1 is the path of the missing or damaged file.</extracomment>
        <translation>Drukowanie jest niedostępne: brakuje modułu drukowania pakietu (%1) albo jest on uszkodzony. Aby to naprawić, zainstaluj pakiet ponownie.</translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Kwiecień</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
</context>
<context>
    <name>oracle</name>
    <message>
        <source>Your head stays clear and your hand steady even on the stormiest of days. Order suits you better than muddle, and you like to know where things stand; a long task with the time to do it properly is all you ask. Your humour is dry and often unexpected, and among old friends you laugh more than most. You promise little, and you keep your word. Self-criticism comes too easily, and caution can make you hold back affection until you are quite sure of someone. Whatever your trade, you work thoroughly and to a high standard, and as a friend or a partner you are remarkably constant: once someone has earned your trust, you stay beside them through lean years and bright ones alike.</source>
        <translation>Głowę masz jasną, a rękę pewną nawet w najburzliwsze dni. Porządek odpowiada ci bardziej niż bałagan i lubisz wiedzieć, na czym stoisz; długie zadanie i czas, by wykonać je porządnie, to wszystko, o co prosisz. Twoje poczucie humoru jest suche i często zaskakujące, a wśród starych przyjaciół śmiejesz się częściej niż większość ludzi. Niewiele obiecujesz, ale dotrzymujesz słowa. Samokrytyka przychodzi ci zbyt łatwo, a ostrożność może sprawić, że wstrzymujesz czułość, dopóki nie nabierzesz całkowitej pewności co do drugiej osoby. Bez względu na zawód pracujesz gruntownie i na wysokim poziomie, a w przyjaźni i w miłości cechuje cię niezwykła stałość: gdy ktoś zasłuży na twoje zaufanie, trwasz przy nim i w chude lata, i w jasne.</translation>
    </message>
    <message>
        <source>Old word lists gloss Ngetal, the reed, as the physician&apos;s strength; now it means direct, cleansing action. Its season opens at Samhain, often called the Celtic new year, when the veil to the Otherworld was thought to grow thin. Reed beds cleanse the water flowing through them and shelter birds in winter, and their rhizomes creep under the mud, joining stems out of view. Much of your own strength, too, works where no one sees it. Focused and intense, you are not turned aside once your mind is set. You do not flinch from hard truths, and you can sit quietly with grief or trouble when others look away. You crave control, and you may test people before trusting them. At work you are tireless and resourceful. Your love is loyal and deep, and you ask only that your partner keep faith with you as firmly as you do.</source>
        <translation>Dawne glosariusze objaśniają Ngetal, trzcinę, jako „siłę lekarza”; dziś oznacza bezpośrednie, oczyszczające działanie. Jej pora zaczyna się w Samhain, często nazywanym celtyckim Nowym Rokiem, kiedy, jak wierzono, zasłona oddzielająca od Innego Świata staje się cienka. Łany trzcin oczyszczają przepływającą przez nie wodę i dają schronienie ptakom zimą, a ich kłącza pełzną pod mułem, łącząc łodygi poza zasięgiem wzroku. Także wiele twojej siły działa tam, gdzie nikt jej nie widzi. Skupienie i intensywność sprawiają, że gdy raz podejmiesz decyzję, nic cię nie zawróci z drogi. Nie uciekasz przed trudną prawdą i potrafisz w ciszy trwać przy czyimś smutku lub kłopocie, gdy inni odwracają wzrok. Pragniesz mieć wszystko pod kontrolą i możesz wystawiać ludzi na próbę, zanim im zaufasz. W pracy nie znasz zmęczenia i nie brak ci pomysłowości. Twoja miłość jest wierna i głęboka, a prosisz tylko, by partner dochowywał ci wierności równie mocno jak ty jemu.</translation>
    </message>
    <message>
        <source>The first letter of the Ogham is Beith, the birch, and the old tracts tell how the very first message ever written in that script was cut on a birch wand as a warning. Modern calendars set it at the turning of midwinter, when the days at last begin to lengthen again. Its twigs made the besoms said to sweep away the old year, its silver bark was peeled to make boxes and writing sheets, and its sap was drawn in early spring as a sweet, cleansing drink. </source>
        <translation>Pierwszą literą oghamu jest Beith, brzoza, a dawne traktaty opowiadają, że pierwsze przesłanie zapisane tym pismem wycięto na brzozowej różdżce jako ostrzeżenie. Współczesne kalendarze umieszczają ją w punkcie zwrotnym środka zimy, gdy dni wreszcie znów zaczynają się wydłużać. Z jej gałązek wiązano miotły, którymi podobno wymiatano stary rok, jej srebrzystą korę zdzierano na pudełka i arkusze do pisania, a wczesną wiosną upuszczano z niej sok – słodki, oczyszczający napój. </translation>
    </message>
    <message>
        <source>Second in the Ogham comes Luis, the rowan, a name often linked with flame, for the tree seems to catch fire when its berries ripen in autumn. Late winter is its season, around the feast of Brigid, when the first stirrings of spring are felt under the frost. Spindles, churn staffs and divining rods were cut from its wood, and a cross of rowan twigs bound with red thread was thought the surest charm a household could keep. Readers today see true vision and insight in it, and the inner light that no darkness can put out. </source>
        <translation>Druga w oghamie jest Luis, jarzębina – nazwa często kojarzona z płomieniem, bo drzewo zdaje się stawać w ogniu, gdy jesienią dojrzewają jagody. Jej pora to koniec zimy, w okolicach święta Brigid, kiedy pod szronem czuć już pierwsze poruszenia wiosny. Z jej drewna wycinano wrzeciona, kije do maselnic i różdżki do szukania wody, a krzyżyk z gałązek jarzębiny przewiązany czerwoną nicią uchodził za najpewniejszy amulet, jaki mógł mieć dom. Dziś widzi się w niej prawdziwe widzenie i wgląd oraz wewnętrzne światło, którego żadna ciemność nie zgasi. </translation>
    </message>
    <message>
        <source>Your mind never sleeps. Ideas reach you in flashes, often at the oddest times, and each gets a fair hearing. You care about people and about causes larger than yourself; you will speak up for anyone without a voice. Friends prize your honesty, even when it stings, and your company is never dull. Yet you will argue the other side just to test an idea, and you may keep people at arm&apos;s length once they draw too near. Work holds you only while it has variety and a cause to serve; routine without a purpose soon loses you. Friendship is where your love affairs begin, and they last when a partner lets you stay a little unpredictable.</source>
        <translation>Twój umysł nigdy nie śpi. Pomysły przychodzą do ciebie błyskami, często w najdziwniejszych chwilach, i każdy z nich uczciwie rozważasz. Zależy ci na ludziach i na sprawach większych niż ty; wstawisz się za każdym, kto nie ma głosu. Przyjaciele cenią twoją szczerość, nawet gdy kłuje, a w twoim towarzystwie nigdy nie jest nudno. Potrafisz jednak bronić przeciwnego stanowiska tylko po to, by sprawdzić pomysł, i trzymać ludzi na dystans, gdy podejdą zbyt blisko. Praca zatrzymuje cię tylko wtedy, gdy daje różnorodność i cel, któremu warto służyć; rutyna bez sensu szybko cię traci. Twoje romanse zaczynają się od przyjaźni i trwają, jeśli partner pozwala ci zachować odrobinę nieprzewidywalności.</translation>
    </message>
    <message>
        <source>Nion, the ash, grows fast, straight and true, and its tough wood springs back after any blow. Three of old Ireland&apos;s five great sacred trees were ashes, and ash still makes the hurley. Its season is the tail of winter, and its sooty black buds are among the last to open. </source>
        <translation>Nion, jesion, rośnie szybko, prosto i równo, a jego twarde drewno odskakuje po każdym uderzeniu. Trzy z pięciu wielkich świętych drzew dawnej Irlandii były jesionami i z jesionu wciąż robi się kije do hurlingu. Jego pora to schyłek zimy, a jego czarne jak sadza pąki otwierają się jako jedne z ostatnich. </translation>
    </message>
    <message>
        <source>You live most happily between worlds, and no single place or creed can hold you for long. The atmosphere of a place reaches you the moment you walk in, and you often understand people better than they understand themselves. Music, science and faith all feed a mind that ranges widely without tiring. New groups and even new countries open to you easily, and within a season you are at home there. Kind and generous, you are quick to forgive and slow to condemn. On the other hand you tend to spread yourself too thinly, and when the world grows harsh you are tempted to drift into daydreams rather than face it. Linking people and ideas is your calling, and you are never more alive than when you carry something from one world into another. Tenderness is what you give in love, and what you need is a partner who is gentle with your feelings and steady enough to keep your feet on the ground.</source>
        <translation>Najszczęśliwiej żyje ci się między światami i żadne miejsce ani wyznanie nie zatrzyma cię na długo. Atmosferę miejsca chwytasz, gdy tylko przekroczysz próg, i często rozumiesz ludzi lepiej, niż oni rozumieją samych siebie. Muzyka, nauka i wiara karmią umysł, który sięga szeroko i się nie męczy. Nowe grupy, a nawet nowe kraje łatwo się przed tobą otwierają i w ciągu jednego sezonu czujesz się tam jak u siebie. Życzliwość i hojność sprawiają, że szybko wybaczasz i nie spieszysz się z potępianiem. Z drugiej strony masz skłonność do rozpraszania sił, a gdy świat staje się surowy, kusi cię ucieczka w marzenia zamiast stawienia mu czoła. Twoim powołaniem jest łączenie ludzi i idei i nigdy nie żyjesz pełniej niż wtedy, gdy przenosisz coś z jednego świata do drugiego. W miłości dajesz czułość, a potrzebujesz partnera, który delikatnie obchodzi się z twoimi uczuciami i stoi na ziemi na tyle mocno, by i ciebie przy niej utrzymać.</translation>
    </message>
    <message>
        <source>When the spring equinox makes day and night level and the sap is rising, the alder takes its turn as Fern. It thrives with roots in damp ground and enriches the soil, so that other plants flourish after it. Red, green and brown dyes come from its bark, flowers and twigs, and its soft, even-grained wood was carved into clogs, bowls and whistles. Today it means daring, and the spark that sets things moving. </source>
        <translation>Gdy wiosenna równonoc zrównuje dzień z nocą, a w drzewach krążą soki, nadchodzi kolej olchy jako Fern. Dobrze rośnie z korzeniami w wilgotnej ziemi i użyźnia glebę, tak że po niej bujnie rozwijają się inne rośliny. Z jej kory, kwiatów i gałązek uzyskiwano czerwony, zielony i brązowy barwnik, a z miękkiego drewna o równym słoju rzeźbiono chodaki, miski i gwizdki. Dziś oznacza śmiałość i iskrę, która wprawia wszystko w ruch. </translation>
    </message>
    <message>
        <source>Sharp-witted and nimble, you have the fox&apos;s gift for finding a way where others see none. Problems yield to your head and your hands alike, and nothing pleases you more than a neat solution that nobody else spotted. You read a situation fast, know when to press ahead and when to slip around an obstacle, and seldom show every card at once. Haste and a short fuse are your failings, and you may start many projects while finishing few. Slow, fussy jobs frustrate you; a deadline or a crisis is when you come to life. Love begins for you with a playful chase, yet once you settle, you are warm, loyal and wholehearted.</source>
        <translation>Bystrość i zwinność dają ci lisi dar znajdowania drogi tam, gdzie inni nie widzą żadnej. Problemy ustępują zarówno twojej głowie, jak i rękom, a nic nie cieszy cię bardziej niż zgrabne rozwiązanie, którego nikt inny nie dostrzegł. Szybko oceniasz sytuację, wiesz, kiedy naciskać, a kiedy obejść przeszkodę, i rzadko odkrywasz wszystkie karty naraz. Twoimi wadami są pośpiech i krótki lont; możesz zaczynać wiele projektów, a kończyć niewiele. Powolne, drobiazgowe zajęcia cię irytują; ożywiasz się, gdy goni termin lub wybucha kryzys. Miłość zaczyna się dla ciebie od żartobliwej gonitwy, ale gdy już się ustatkujesz, kochasz ciepło, wiernie i całym sercem.</translation>
    </message>
    <message>
        <source>Saille, the willow, drinks the spring rain and answers with growth: a rod pushed into wet ground roots within weeks. Its catkins feed the first bees, and its withies were woven into cradles and creels. Its modern sense: change, and bending without breaking. </source>
        <translation>Saille, wierzba, pije wiosenny deszcz i odpowiada wzrostem: witka wetknięta w mokrą ziemię ukorzenia się w ciągu kilku tygodni. Jej kotki karmią pierwsze pszczoły, a z jej wikliny pleciono kołyski i kosze na ryby. Jej współczesny sens: zmiana oraz uginanie się bez łamania. </translation>
    </message>
    <message>
        <source>Like the moon that rules your tree, you are never the same two nights running. Your moods shift with the weather and the company, yet every change is a way of finding your footing, not of losing it. When plans collapse, you are the first to find another road, and like the hare you are off before others have finished complaining. Feelings run close to the surface, so you laugh and weep more readily than most people, and a friend&apos;s distress reaches you before they have found words. New faces and new places refresh you. The shadow side is restlessness: you may drop a plan too soon, say yes to everybody and then vanish into a low mood nobody understands. Work that changes from week to week brings out your quick read of people; routine only dulls you. Money comes in waves and goes the same way, so keep a little store for lean weeks. In love you are tender, playful and hard to pin down, and you need a partner who lets your moods pass like weather.</source>
        <translation>Jak księżyc, który rządzi twoim drzewem, każdej nocy bywasz kimś trochę innym. Twoje nastroje zmieniają się wraz z pogodą i towarzystwem, ale każda zmiana jest sposobem na znalezienie oparcia, a nie na jego utratę. Gdy plany się walą, najszybciej ze wszystkich znajdujesz inną drogę i jak zając ruszasz, zanim inni skończą narzekać. Uczucia masz tuż pod powierzchnią, więc śmiejesz się i płaczesz łatwiej niż większość ludzi, a zmartwienie przyjaciela dociera do ciebie, zanim on sam znajdzie na nie słowa. Nowe twarze i nowe miejsca cię odświeżają. Ciemną stroną jest niepokój: możesz porzucić plan zbyt wcześnie, mówić „tak” wszystkim, a potem zniknąć w ponurym nastroju, którego nikt nie rozumie. Praca, która zmienia się z tygodnia na tydzień, wydobywa twoją umiejętność szybkiego odczytywania ludzi; rutyna tylko cię przytępia. Pieniądze przychodzą falami i tak samo odchodzą, więc trzymaj mały zapas na chude tygodnie. W miłości łączysz czułość, figlarność i nieuchwytność, a potrzebujesz partnera, który pozwoli twoim nastrojom przechodzić jak pogoda.</translation>
    </message>
    <message>
        <source>In the Ogham the hawthorn is Uath, a name echoing an old word for terror, and lore kept a wary respect for the tree. Its white blossom opens as the Celtic summer begins. Its red haws were eaten in lean years, and its wood, said to burn hotter than most, warmed many a cottage. </source>
        <translation>W oghamie głóg to Uath – nazwa, w której pobrzmiewa dawne słowo oznaczające grozę, a podania zachowały wobec tego drzewa ostrożny szacunek. Jego biały kwiat otwiera się na początku celtyckiego lata. Czerwone owoce jadano w chude lata, a jego drewno, które podobno pali się goręcej niż większość innych, ogrzało niejedną chatę. </translation>
    </message>
    <message>
        <source>An old word for a bar of metal may lie behind Tinn, the holly&apos;s letter, and modern tellings tie it to the smith&apos;s fire and the shaping of iron. It takes over after midsummer, as the days begin to shorten. Its white, close-grained wood was used for inlay, carving and the handles of whips. Low down on the tree, holly bears spines, but higher up, out of the reach of grazing stock, its leaves are smooth, a sign that it defends only as much as it must. In hard winters its branches were cut as fodder for the sheep and cattle. </source>
        <translation>Za Tinn, literą ostrokrzewu, może kryć się dawne słowo oznaczające sztabę metalu, a współczesne interpretacje wiążą ją z ogniem kowala i kształtowaniem żelaza. Ostrokrzew przejmuje rządy po środku lata, gdy dni zaczynają się skracać. Jego białe drewno o drobnym słoju służyło do intarsji, rzeźbienia i rękojeści batów. Nisko na drzewie ostrokrzew ma kolce, ale wyżej, poza zasięgiem pasącego się bydła, jego liście są gładkie – znak, że broni się tylko tyle, ile musi. W srogie zimy ścinano jego gałęzie na paszę dla owiec i bydła. </translation>
    </message>
    <message>
        <source>Warm at the core and guarded at the edges, you hold to your ideals even when they cost you. Ceremony and occasion appeal to you, and you know just how to make others feel that they are part of something that matters. Family traditions stay alive in your keeping, and your home is where everyone gathers at the high feasts of the year. Trust comes slowly to you, but those you let in find a friend who remembers every kindness. Coming second galls you, you may bristle when overlooked, and pride can make it hard to ask anyone for help. Merit alone carries you upwards, and you thrive in any post where your duties are clearly drawn and loyalty is well repaid. A partner must admire as well as cherish you, and in return finds your passion steadfast.</source>
        <translation>W głębi ciepło, na zewnątrz czujność: trwasz przy swoich ideałach, nawet gdy drogo cię kosztują. Lubisz ceremonie i uroczystości i dokładnie wiesz, jak sprawić, by inni poczuli się częścią czegoś ważnego. Rodzinne tradycje żyją dzięki tobie, a twój dom jest miejscem, gdzie wszyscy zbierają się w wielkie święta roku. Zaufanie przychodzi ci powoli, ale ci, których do siebie dopuścisz, zyskują przyjaciela pamiętającego każdą życzliwość. Drugie miejsce cię uwiera, potrafisz się najeżyć, gdy ktoś cię pomija, a duma utrudnia ci proszenie kogokolwiek o pomoc. W górę niosą cię wyłącznie zasługi, a rozkwitasz na każdym stanowisku, gdzie obowiązki są jasno określone, a lojalność dobrze wynagradzana. Partner musi cię nie tylko hołubić, ale i podziwiać, a w zamian znajdzie w tobie niezłomną namiętność.</translation>
    </message>
    <message>
        <source>Late summer brings Coll, the hazel, and the ripened nut, a whole store of goodness in a small, hard shell. Hazel was the great coppice tree: cut to the stump, it sends up long, straight rods for wattle walls, fences and fish weirs. Its nuts were stored for the winter and cast into the fire on Samhain eve to foretell love. </source>
        <translation>Późne lato przynosi Coll, leszczynę, i dojrzały orzech – cały skarbiec dobra w małej, twardej skorupce. Leszczyna była wielkim drzewem odroślowym: ścięta przy pniu, wypuszcza długie, proste pręty na plecione ściany, płoty i jazy rybackie. Jej orzechy przechowywano na zimę, a w wigilię Samhain wrzucano do ognia, by wróżyć o miłości. </translation>
    </message>
    <message>
        <source>Quick, skilful and endlessly useful, you notice the small things that others overlook, and you take real pleasure in doing a job cleanly and well. Before you trust a thing, you like to understand how it is made, whether it is a clock, a contract or even a friendship. Words are chosen with care and never wasted, so when you do speak, people listen. About your own talents you are modest; being helpful matters more to you than being admired. Your home is tidy without being cold, and its shelves are full of tools, notebooks and useful things you have mended yourself. You can be fussy and slow to let others do things their own way, and a streak of self-doubt may keep you from claiming the credit you have earned. Wherever a slip could cost dearly, your steady, careful accuracy makes you the one everyone trusts. Shy at first with a new partner, you show devotion more in what you do than in what you say.</source>
        <translation>Bystrość i zręczność czynią cię niezastąpioną pomocą: dostrzegasz drobiazgi, które inni przeoczają, i czerpiesz prawdziwą przyjemność z pracy wykonanej czysto i dobrze. Zanim czemuś zaufasz, chcesz zrozumieć, jak jest zbudowane – czy to zegar, umowa, czy nawet przyjaźń. Słowa dobierasz starannie i nie marnujesz ich, więc gdy już mówisz, ludzie słuchają. O własnych talentach myślisz skromnie; pomaganie znaczy dla ciebie więcej niż podziw. Twój dom jest schludny, ale nie chłodny, a jego półki pełne są narzędzi, notesów i przydatnych rzeczy naprawionych twoimi rękami. Bywa, że zbytnio trzymasz się szczegółów i niechętnie pozwalasz innym robić coś po swojemu, a nuta zwątpienia w siebie może ci przeszkodzić w sięgnięciu po zasłużone uznanie. Wszędzie tam, gdzie pomyłka może drogo kosztować, twoja spokojna, staranna precyzja sprawia, że to tobie wszyscy ufają. Przy nowym partnerze z początku się krępujesz, a oddanie okazujesz bardziej czynami niż słowami.</translation>
    </message>
    <message>
        <source>Wild vines grew in Gaul but not in Ireland or Britain, yet old glossators made Muin the vine, perhaps because wine came north to chieftains&apos; feasts. In lands where no grapes ripen, the bramble takes its place, and old lore forbids picking blackberries after Michaelmas, when the vine&apos;s season ends. A vine fruits best when pruned hard, so today it is read as a harvest earned through loss. </source>
        <translation>Dzika winorośl rosła w Galii, ale nie w Irlandii ani w Brytanii, a jednak dawni glosatorzy uczynili Muin winoroślą – być może dlatego, że wino docierało na północ, na uczty wodzów. W krajach, gdzie winogrona nie dojrzewają, jej miejsce zajmuje jeżyna, a stare wierzenia zabraniają zbierania jeżyn po dniu świętego Michała, gdy kończy się pora winorośli. Winorośl najlepiej owocuje po mocnym przycięciu, dlatego dziś odczytuje się ją jako plon okupiony stratą. </translation>
    </message>
    <message>
        <source>A born host, you make each guest feel welcome and know how to turn an ordinary evening into an occasion. Good food, music, candlelight and the company of people you love are what life is for, and you share them freely. Grace comes naturally, in how you move, how you dress and how you let a compliment land. Your ripest qualities may come late, and they are worth the wait. Like a vine cut back into the old wood, you tend to grow back fuller and sweeter after any loss, and hard seasons only teach you to savour the present, so you rarely waste a good day. Excess can tempt you: one glass too many, one gift too grand, a purse emptied for the pleasure of others. You shine wherever people gather to celebrate, rest or be looked after. As a lover you are lavish and tender, and you never forget an anniversary.</source>
        <translation>Gościnność masz we krwi: każdy gość czuje się u ciebie mile widziany, a zwykły wieczór potrafisz zmienić w wydarzenie. Dobre jedzenie, muzyka, blask świec i towarzystwo bliskich to sens życia, a ty hojnie się nimi dzielisz. Wdzięk przychodzi ci naturalnie – w tym, jak się poruszasz, jak się ubierasz i jak przyjmujesz komplement. Twoje najdojrzalsze przymioty mogą przyjść późno, ale warto na nie czekać. Jak winorośl przycięta do starego drewna, po każdej stracie zwykle odrastasz bujniej i słodziej, a trudne pory uczą cię tylko smakować teraźniejszość, więc rzadko marnujesz dobry dzień. Może cię kusić nadmiar: o jeden kieliszek za dużo, o jeden prezent zbyt okazały, portfel opróżniony dla przyjemności innych. Błyszczysz wszędzie tam, gdzie ludzie zbierają się, by świętować, odpoczywać lub korzystać z czyjejś troski. W miłości łączysz hojność z czułością i nigdy nie zapominasz o rocznicach.</translation>
    </message>
    <message>
        <source>A field or garden, the enclosed ground that feeds a household, was the meaning of Gort, the ivy&apos;s letter. Its time runs towards Samhain, when the herds come down and the year turns into its dark half. Ivy clings by thousands of tiny rootlets and not by force, and an ivy bush hung outside a door once told travellers that ale was sold within. </source>
        <translation>Pole lub ogród, ogrodzona ziemia, która żywi domostwo – takie było znaczenie Gort, litery bluszczu. Jego czas biegnie ku Samhain, gdy stada schodzą z pastwisk, a rok wkracza w swoją ciemną połowę. Bluszcz trzyma się tysiącami maleńkich korzonków, a nie siłą, a krzak bluszczu zawieszony przy drzwiach mówił niegdyś podróżnym, że w środku sprzedaje się piwo. </translation>
    </message>
    <message>
        <source>You bloom late and in your own season, as ivy flowers when the rest of the year is closing down. Faith is the thread through your life: in people, in causes, in a better morning, and it holds when others let go. Colourful and many-sided, you surprise people with the range of what you love, from old hymns to loud fashion. Once you have given your trust, you hold on through every change of fortune, and your friends know you will still be there in ten years. You climb steadily rather than quickly, finding a grip on each small ledge before you reach for the next. The danger is clinging: you may stay with a person, a job or a hope long after it has stopped holding you up. At work, long service and a steady heart bring you slow but lasting success. You love with devotion and a quiet passion, and you need a partner whose faith in you matches your own and never wavers.</source>
        <translation>Rozkwitasz późno i we własnej porze, tak jak bluszcz kwitnie, gdy reszta roku już się zamyka. Wiara jest nicią twojego życia: w ludzi, w sprawy, w lepszy poranek, i trzyma, gdy inni puszczają. Barwna i wszechstronna natura sprawia, że zaskakujesz ludzi rozpiętością swoich upodobań – od starych hymnów po krzykliwą modę. Gdy raz obdarzysz kogoś zaufaniem, trwasz przy nim w każdej odmianie losu, a przyjaciele wiedzą, że za dziesięć lat wciąż będziesz obok. Wspinasz się wytrwale, a nie szybko, znajdując oparcie na każdej małej półce skalnej, zanim sięgniesz po następną. Zagrożeniem jest kurczowe trzymanie się: możesz trwać przy osobie, pracy czy nadziei długo po tym, jak przestały cię podtrzymywać. W pracy długa służba i wytrwałe serce przynoszą ci powolny, lecz trwały sukces. Kochasz z oddaniem i cichą namiętnością, a potrzebujesz partnera, którego wiara w ciebie dorównuje twojej i nigdy się nie chwieje.</translation>
    </message>
    <message>
        <source>At the winter solstice, the longest night before the light returns, Ruis, the elder, closes the tree-calendar year. Its name was linked to reddening, the flush of shame or anger. Elder was planted at back doors and dairies to keep harm away, yet many would not burn its wood on the hearth. Its flowers make a fragrant cordial and its berries a dark wine and a purple dye. </source>
        <translation>W przesilenie zimowe, najdłuższą noc przed powrotem światła, Ruis, czarny bez, zamyka rok kalendarza drzew. Jego nazwę wiązano z czerwienieniem się – rumieńcem wstydu lub gniewu. Czarny bez sadzono przy tylnych drzwiach i mleczarniach, by odpędzał zło, a jednak wielu nie chciało palić jego drewna w palenisku. Z jego kwiatów robi się wonny syrop, a z owoców ciemne wino i purpurowy barwnik. </translation>
    </message>
    <message>
        <source>Your optimism is hard won, since you have known setbacks, and each one has left you more determined rather than less, because you see every end as a door. You have the raven&apos;s patience as well as its ambition: you aim high and take the longer view, content to wait years for the right opening. Stories pour out of you, and you love to share what you have learnt on your journeys, whether they take you across the world or through a library. You look for meaning everywhere and are always asking why. Fair-minded and open to every kind of person, you judge people by their deeds, never by their rank or background. Promising too much is one of your failings, and a frankness that can wound without meaning to is another. Work that lets you build patiently towards a distant goal will keep you happy. Jealousy has no part in your warm-hearted, playful way of loving.</source>
        <translation>Twój optymizm jest ciężko wywalczony: znasz niepowodzenia, a każde z nich raczej wzmacniało twoją determinację, niż ją osłabiało, bo w każdym końcu widzisz drzwi. Masz cierpliwość kruka i jego ambicję: mierzysz wysoko, patrzysz daleko i potrafisz latami czekać na właściwą okazję. Opowieści płyną z ciebie strumieniem i uwielbiasz dzielić się tym, czego nauczyły cię podróże – czy wiodą przez cały świat, czy przez bibliotekę. Wszędzie szukasz sensu i wciąż pytasz „dlaczego?”. Sprawiedliwość i otwartość na ludzi każdego rodzaju sprawiają, że oceniasz innych po czynach, nigdy po pozycji czy pochodzeniu. Jedną z twoich wad jest obiecywanie zbyt wiele, drugą – szczerość, która potrafi zranić bez złych intencji. Szczęście da ci praca, która pozwala cierpliwie budować drogę do odległego celu. Zazdrość nie ma miejsca w twoim ciepłym, figlarnym sposobie kochania.</translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>Brzoza</translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation>Ambicja, ideały</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation>Biały jeleń</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Kryształ górski</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Stokrotka</translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation>Jarzębina</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Natchnienie, twórczość</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation>Smok</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Czerwony/szary</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Perydot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Przebiśnieg</translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation>Jesion</translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation>Mądrość, energia</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation>Żmija</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koral</translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation>Zawilec gajowy, jaskier</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>Olcha</translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation>Przebiegłość, zręczność</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmazynowy</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Żarnowiec</translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation>Wierzba</translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation>Adaptacja, zmiana</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation>Zając</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Każdy jaskrawy kolor</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Kamień księżycowy</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Pierwiosnek</translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation>Głóg</translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation>Cierpliwość, mądrość</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Wulkan</translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation>Sowa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Kwiecień/maj</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaz</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Szczawik zajęczy</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Dąb</translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation>Prostota, dowcip</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jowisz</translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation>Strzyżyk</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Czarny i ciemnobrązowy</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diament</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Podbiał</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Ostrokrzew</translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation>Siła, czystość</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation>Jednorożec</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Ciemnoszary</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Czerwony karneol</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Werbena</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Leszczyna</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>Natchnienie</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation>Łosoś</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametyst</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Kozłek lekarski</translation>
    </message>
    <message>
        <source>The Vine</source>
        <translation>Winorośl</translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation>Piękno, wdzięk</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation>Łabędź</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Wszystkie barwy tęczy</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Szmaragd</translation>
    </message>
    <message>
        <source>The Ivy</source>
        <translation>Bluszcz</translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation>Barwna natura, wiara</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persefona</translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation>Motyl</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Psianka słodkogórz</translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation>Trzcina</translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation>Lojalność, honor</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation>Ogar</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Trawiasta zieleń</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Mięta nadwodna</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Czarny bez</translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation>Ambicja, cierpliwość</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation>Kruk</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Miesiąc Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Gagat, czyli czarny bursztyn</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Mniszek</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>Alder</source>
        <translation>Olcha</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Jesion</translation>
    </message>
    <message>
        <source>Birch</source>
        <translation>Brzoza</translation>
    </message>
    <message>
        <source>Elder</source>
        <translation>Czarny bez</translation>
    </message>
    <message>
        <source>Hawthorn</source>
        <translation>Głóg</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Leszczyna</translation>
    </message>
    <message>
        <source>Holly</source>
        <translation>Ostrokrzew</translation>
    </message>
    <message>
        <source>Ivy</source>
        <translation>Bluszcz</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Dąb</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Trzcina</translation>
    </message>
    <message>
        <source>Rowan</source>
        <translation>Jarzębina</translation>
    </message>
    <message>
        <source>Vine</source>
        <translation>Winorośl</translation>
    </message>
    <message>
        <source>Willow</source>
        <translation>Wierzba</translation>
    </message>
    <message>
        <source>Stag</source>
        <translation>Jeleń</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foka</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Niedźwiedź</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Żmija</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Pszczoła</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Wydra</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Łosoś</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Łabędź</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gęś</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Sowa</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Kruk</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Strzyżyk</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation>Celtycki znak zwierzęcy: </translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nazwa gaelicka: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Kamień urodzinowy: </translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation>Planeta rządząca: </translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation>Magiczne zdolności: </translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Cechy: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Zgodność: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Charakterystyka: </translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Raport celtyckiego znaku zwierzęcego</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation>Raport wygenerowany przez </translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation>Najpopularniejsze mistyczne forum dyskusyjne w sieci</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Raport</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation>Format RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Raport celtyckiego znaku drzewa</translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Planeta rządząca: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Bóstwo opiekuńcze: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Totem: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Ogham: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Kolor szczęścia: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Miesiąc szczęścia: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Litera szczęścia: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Kamień szczęścia: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Kwiat szczęścia: </translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Ranga: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polarność: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Sławni ludzie spod tego znaku: </translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>Ogar – symbol lojalności i honoru</translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation>Brzoza</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>Bóg wojownik – Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>Biały jeleń – symbol ambicji i ideałów</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Kryształ górski</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Stokrotka</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Drzewo pospolite</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Żeńska</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>Jarzębina</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>Bogini płodności – Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>Smok – symbol natchnienia i twórczości</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Czerwony/szary</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Perydot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Przebiśnieg</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Męska</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>Jesion</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>Czarodziej i bóg podstępu – Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>Żmija – symbol mądrości i energii</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koral</translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation>Zawilec gajowy / jaskier</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Drzewo szlachetne</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>Olcha</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>Bóg świata duchowego – Bran Błogosławiony</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>Lis – symbol przebiegłości i zręczności</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmazynowy</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F i V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Żarnowiec</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>Wierzba</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>Bogini Księżyca – Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>Zając – symbol szybkiego przystosowania się do zmian</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Każdy jaskrawy kolor</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Kamień księżycowy</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Pierwiosnek</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>Głóg</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Wulkan</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>Bogini letnich kwiatów – Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>Sowa – symbol cierpliwości i mądrości</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Kwiecień/maj</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaz</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Szczawik zajęczy</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Dąb</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jowisz</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>Ojciec wszystkich bogów – Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>Strzyżyk – symbol prostoty i dowcipu</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Czarny i ciemnobrązowy</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diament</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Podbiał</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Drzewo szlachetne</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Ostrokrzew</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>Bóg kowal – Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>Jednorożec – symbol siły i czystości</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Ciemnoszary</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Czerwony karneol</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Wiązówka błotna</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Leszczyna</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>Bóg morza i mistrz przebrań – Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>Łosoś – symbol natchnienia</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>K and C</source>
        <translation>K i C</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametyst</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Werbena</translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation>Winorośl</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>Bóg światła – Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>Łabędź – symbol piękna i pełnej wdzięku natury</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Wszystkie barwy tęczy</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Szmaragd</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Kozłek lekarski</translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation>Androgyniczna</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>Bluszcz</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persefona</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>Bóstwo wróżek – Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>Motyl – symbol barwnej natury i wiary</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Psianka słodkogórz</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>Trzcina</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>Bóg zaświatów – Pwyll</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Trawiasta zieleń</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N i G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Mięta nadwodna</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Krzew</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Czarny bez</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>Bogini staruszka – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Miesiąc Samhain</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Gagat, czyli czarny bursztyn</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Mniszek</translation>
    </message>
</context>
<context>
    <name>trees</name>
    <message>
        <source>Beith, the birch, stands at the head of the Ogham, and the tree itself is a pioneer: the first to seed itself on bare or burnt ground, its pale bark a clean white page for the new year ahead. </source>
        <translation>Beith, brzoza, stoi na czele oghamu, a samo drzewo jest pionierem: jako pierwsze zasiewa się na nagiej lub wypalonej ziemi, a jego jasna kora to czysta, biała karta na nadchodzący rok. </translation>
    </message>
    <message>
        <source>Where others wait for a road to be built, you set about making one. Ambition runs deep in you, though you rarely speak of it, and it comes with a calm, composed manner, a little reserved at times, and a will of iron that does not bend. Duty matters to you, perhaps more than you admit. You hold yourself to high standards and quietly expect the same of everyone around you, and a plan, once made, is one you mean to finish. The same firmness has its own costs. You can dig in your heels, you find it hard to forgive any let-down, and rest is the task you most often put off. In charge of a long project, with the authority to run it, you prove a patient, disciplined leader whose rise is slow, steady and hard to reverse. Savings build under your care in the same way, by sound choices rather than gambles, and they tend to last. </source>
        <translation>Tam, gdzie inni czekają, aż ktoś zbuduje drogę, ty zabierasz się do jej wytyczania. Ambicja tkwi w tobie głęboko, choć rzadko o niej mówisz, a towarzyszą jej spokój i opanowanie, czasem z nutą rezerwy, oraz żelazna wola, która się nie ugina. Obowiązek wiele dla ciebie znaczy – może więcej, niż przyznajesz. Stawiasz sobie wysokie wymagania i po cichu oczekujesz tego samego od wszystkich wokół, a raz ułożony plan zamierzasz doprowadzić do końca. Ta stanowczość ma jednak swoją cenę. Potrafisz zaprzeć się w miejscu, trudno ci wybaczyć każdy zawód, a odpoczynek to zadanie, które najczęściej odkładasz. Gdy kierujesz długim przedsięwzięciem i masz do tego pełnomocnictwo, okazujesz się cierpliwym, zdyscyplinowanym przywódcą, którego droga w górę jest powolna, stała i trudna do odwrócenia. Oszczędności rosną pod twoją opieką w ten sam sposób – dzięki rozsądnym decyzjom, a nie hazardowi – i zwykle są trwałe. </translation>
    </message>
    <message>
        <source>You do not give your heart lightly, but once you do commit, you stand guard over the bond for a lifetime.</source>
        <translation>Nie oddajesz serca lekko, ale gdy już się zwiążesz, strzeżesz tej więzi przez całe życie.</translation>
    </message>
    <message>
        <source>Country people have long trusted the rowan to keep harm away. Each of its scarlet berries bears a tiny, five-pointed star where the flower once grew, so sprigs were hung over doors and cradles, twigs were tied to the horns of cows, and a rowan was planted near the house. It is the Ogham&apos;s Luis, a hardy tree that thrives on thin mountain soil, climbs higher than almost any other tree and sets the autumn hills alight. </source>
        <translation>Wiejscy ludzie od dawna wierzyli, że jarzębina chroni przed złem. Każda z jej szkarłatnych jagód nosi maleńką pięcioramienną gwiazdkę w miejscu, gdzie kiedyś był kwiat, dlatego gałązki wieszano nad drzwiami i kołyskami, witki przywiązywano do rogów krów, a przy domu sadzono jarzębinę. To Luis z oghamu – wytrzymałe drzewo, które dobrze rośnie na ubogiej górskiej glebie, wspina się wyżej niż niemal każde inne drzewo i rozpala jesienne wzgórza. </translation>
    </message>
    <message>
        <source>An inventive spirit burns in you, yet you guard your inner life as closely as the rowan guarded a threshold. Your mind runs ahead of its time, linking ideas nobody else thought to combine. Few people feel as strongly about fairness as you do, or fight as hard for it. Orders sit badly with you; you would rather fail by your own method than succeed by someone else&apos;s. Feeling misunderstood, you tend to withdraw or pass judgement too soon. Work comes alive for you when there is something to invent, reform or improve. Freedom outweighs wealth for you, though a good idea of yours can earn handsomely. </source>
        <translation>Płonie w tobie duch wynalazcy, a jednak swojego życia wewnętrznego strzeżesz tak pilnie, jak jarzębina strzegła progu. Twój umysł wyprzedza swoje czasy i łączy idee, których nikt inny nie pomyślał zestawić. Mało kto tak mocno przejmuje się sprawiedliwością i tak zacięcie o nią walczy jak ty. Rozkazy źle znosisz: wolisz ponieść porażkę po swojemu, niż odnieść sukces po cudzemu. Gdy masz poczucie, że nikt cię nie rozumie, zamykasz się w sobie albo zbyt pochopnie wydajesz sądy. Praca ożywa dla ciebie wtedy, gdy jest coś do wynalezienia, zreformowania lub ulepszenia. Wolność cenisz wyżej niż bogactwo, choć dobry pomysł potrafi przynieść ci spore pieniądze. </translation>
    </message>
    <message>
        <source>Any partner who gives you room to breathe will find that your devotion runs deeper than your reserve suggests, and that it does not waver with the years.</source>
        <translation>Partner, który zostawi ci swobodę, przekona się, że twoje oddanie sięga głębiej, niż sugeruje twoja powściągliwość, i nie słabnie z latami.</translation>
    </message>
    <message>
        <source>In Norse myth a vast ash holds the nine worlds together, its roots sunk in the depths and its crown among the stars, and a god once hung from it for nine nights to win the runes. Nion, as the Ogham names the tree, gives a pale, springy wood that bends before it breaks, good for spears, oars, hurdles and tool handles. Its leaves come late and fall early, and it grows best with its feet near water and its head in open sky, a bridge between far-apart places. </source>
        <translation>W mitach nordyckich ogromny jesion spaja dziewięć światów, z korzeniami zanurzonymi w głębinach i koroną wśród gwiazd, a pewien bóg wisiał na nim niegdyś przez dziewięć nocy, by zdobyć runy. Nion, jak nazywa to drzewo ogham, daje jasne, sprężyste drewno, które raczej się wygnie, niż pęknie – dobre na włócznie, wiosła, plecionki i trzonki narzędzi. Liście wypuszcza późno i gubi wcześnie, a najlepiej rośnie z korzeniami blisko wody i koroną pod otwartym niebem, niczym most między odległymi miejscami. </translation>
    </message>
    <message>
        <source>Your thoughts travel easily from the workshop to the world of dreams and back, and you are as likely to be mending a machine as writing a sonnet. Routine bores you. Yet when a cause or a piece of work truly moves you, your dedication surprises everyone. Your eye for a fine detail is every bit as sharp as your imagination is wide. Your moods can swing, and once the first spark of a venture fades, so may your interest. You work best where invention meets care. Money tends to follow your enthusiasms out of the door, so a habit of saving first will repay you. </source>
        <translation>Twoje myśli swobodnie wędrują z warsztatu do świata marzeń i z powrotem; równie dobrze można cię zastać przy naprawianiu maszyny, jak przy pisaniu sonetu. Rutyna cię nudzi. Kiedy jednak jakaś sprawa lub praca naprawdę cię poruszy, twoje oddanie zaskakuje wszystkich. Oko do drobnych szczegółów masz równie bystre, jak szeroka jest twoja wyobraźnia. Nastroje potrafią ci się zmieniać, a gdy pierwsza iskra przedsięwzięcia przygasa, może zgasnąć i twoje zainteresowanie. Najlepiej pracujesz tam, gdzie pomysłowość spotyka się ze starannością. Pieniądze mają zwyczaj wychodzić z domu razem z twoimi zapałami, więc nawyk odkładania w pierwszej kolejności dobrze ci się opłaci. </translation>
    </message>
    <message>
        <source>You love warmly, sensitively and romantically, and the partner who shares your dreams will also need to respect those hours you spend alone with your thoughts.</source>
        <translation>Kochasz ciepło, wrażliwie i romantycznie, a partner, który podziela twoje marzenia, musi też uszanować godziny, które spędzasz sam na sam ze swoimi myślami.</translation>
    </message>
    <message>
        <source>A tree of courage and of crossings, the alder is Fern in the Ogham. It roots along riverbanks and lake shores; its wood runs red when cut but turns stone-hard under water, and parts of Venice rest on piles of alder. Old word lists called it the shield of warrior bands. </source>
        <translation>Drzewo odwagi i przepraw, olcha, w oghamie nosi imię Fern. Zapuszcza korzenie na brzegach rzek i jezior; jej drewno po ścięciu czerwienieje, lecz pod wodą twardnieje jak kamień, a część Wenecji stoi na olchowych palach. Dawne spisy słów nazywały ją tarczą wojowniczych drużyn. </translation>
    </message>
    <message>
        <source>At the edge of unknown country, you are the one who steps across first. Confidence, charm and energy carry you through life with a clear sense of purpose, and a setback only sharpens your appetite for the next attempt. People rally behind you, because you make a shared goal feel within reach. Long debates tire you; you prefer to put an idea into practice. The faults that go with this are easy to spot: impatience, a touch of vanity, restlessness and a temper that flares when others lag behind. Leading, organising and starting new ventures come naturally, and you are happiest with something still to build. Money leaves your hands fast, often as a gift, sometimes on a whim. Whoever loves you must be ready for passion, warmth and loyalty, and must keep pace.</source>
        <translation>Na skraju nieznanych ziem to ty stawiasz pierwszy krok. Pewność siebie, urok i energia niosą cię przez życie z jasnym poczuciem celu, a porażka tylko zaostrza apetyt na kolejną próbę. Ludzie skupiają się wokół ciebie, bo przy tobie wspólny cel wydaje się w zasięgu ręki. Długie debaty cię męczą; wolisz wprowadzać pomysły w czyn. Wady, które temu towarzyszą, łatwo dostrzec: niecierpliwość, odrobina próżności, niepokój i porywczość, gdy inni zostają w tyle. Kierowanie, organizowanie i rozpoczynanie nowych przedsięwzięć przychodzą ci naturalnie, a najszczęśliwsze chwile przeżywasz wtedy, gdy wciąż jest coś do zbudowania. Pieniądze szybko wymykają ci się z rąk, często jako prezenty, czasem z kaprysu. Ktokolwiek cię kocha, musi być gotów na namiętność, ciepło i lojalność – i dotrzymać ci kroku.</translation>
    </message>
    <message>
        <source>The willow is a tree of water and moonlight, of memory and the wisdom of feeling. At home by streams and pools, it bends in a gale without breaking, and a single snapped twig pushed into wet ground can grow into a whole new tree. Its bitter bark eased pain and fever for centuries, and its supple rods became baskets, fences and boat frames. Poets prized it, harpers made their instruments from it, and its Ogham letter is Saille. </source>
        <translation>Wierzba to drzewo wody i księżycowego światła, pamięci i mądrości uczuć. Czuje się jak u siebie nad strumieniami i stawami, ugina się w wichurze, nie łamiąc się, a jedna złamana gałązka wetknięta w wilgotną ziemię może wyrosnąć na całe nowe drzewo. Jej gorzka kora przez stulecia łagodziła ból i gorączkę, a z giętkich witek powstawały kosze, płoty i szkielety łodzi. Cenili ją poeci, harfiarze robili z niej swoje instrumenty, a jej litera w oghamie to Saille. </translation>
    </message>
    <message>
        <source>Moods pass through you like weather over a lake, and you sense other people&apos;s feelings almost as keenly as your own. Your memory is long and your inner life rich; music, poetry and the past all call to you, and an old song can take you back twenty years in a moment. Yet the past never holds you. Like the hare of your tree, you change course the moment the ground shifts, and you settle into a new place or plan sooner than anyone expects. Life may bend you, but it rarely breaks you. The cost of such sensitivity is that hurts go deep, and you can turn melancholy or possessive. At work your gift is perception: you notice what others miss in a face or a voice, and people find it easy to confide in you. Some money is always put by against a rainy day. What you long for most is a calm home and a partner who answers your romance with tenderness and loyalty.</source>
        <translation>Nastroje przechodzą przez ciebie jak pogoda nad jeziorem, a cudze uczucia odczuwasz niemal tak wyraźnie jak własne. Pamięć masz długą, a życie wewnętrzne bogate; wzywają cię muzyka, poezja i przeszłość, a stara piosenka potrafi w jednej chwili przenieść cię o dwadzieścia lat wstecz. A jednak przeszłość cię nie więzi. Jak zając twojego drzewa zmieniasz kierunek, gdy tylko grunt się poruszy, i zadomawiasz się w nowym miejscu lub planie szybciej, niż ktokolwiek się spodziewa. Życie może cię zgiąć, ale rzadko łamie. Ceną takiej wrażliwości jest to, że zranienia sięgają głęboko, a ty możesz popadać w melancholię lub zaborczość. W pracy twoim darem jest spostrzegawczość: dostrzegasz w twarzy czy głosie to, co umyka innym, a ludziom łatwo jest ci się zwierzyć. Zawsze masz odłożony grosz na czarną godzinę. Najbardziej tęsknisz za spokojnym domem i partnerem, który na twoją romantyczność odpowie czułością i wiernością.</translation>
    </message>
    <message>
        <source>The hawthorn&apos;s blossom, called may, foams in hedges as summer arrives; the tree, Uath in the Ogham, stands for thresholds. In Irish lore a lone hawthorn belonged to the fairies, and farmers ploughed round one rather than cut it down. Its thorns guard hedgerows; its flowers tell of love and fertility. </source>
        <translation>Kwiat głogu, który Anglicy nazywają po prostu „may”, pieni się w żywopłotach, gdy nadchodzi lato; samo drzewo, Uath w oghamie, oznacza próg. W irlandzkich podaniach samotny głóg należał do wróżek, a rolnicy woleli objechać go pługiem, niż go ściąć. Jego ciernie strzegą żywopłotów, a kwiaty mówią o miłości i płodności. </translation>
    </message>
    <message>
        <source>Patience is your great gift. Watchful as an owl, you take in everything long before you act: while others rush to speak, you weigh what you hear and wait for the right moment, so when you voice an opinion, it tends to settle the matter. People bring you their tangles because you see the whole knot before you start to pull. Wisdom, for you, is knowing when to wait and when to move. You also keep a store of bright ideas, which ripen slowly and then flower all at once, like the hedge in May. The thorns are real enough, though. Pressed too hard, or when someone in your care is threatened, you turn sharp, and you can hold back so long that good chances pass you by. Work that rewards judgement built up over years brings out your best, and others come to rely on your quiet authority. Your money gets the same calm, careful foresight. A partner who takes time to know you finds a steady, deep affection and a fire that does not die down.</source>
        <translation>Cierpliwość to twój wielki dar. Czujnie jak sowa chłoniesz wszystko na długo przed działaniem: gdy inni spieszą się, by zabrać głos, ty ważysz to, co słyszysz, i czekasz na właściwą chwilę, więc kiedy już wyrażasz opinię, zwykle przesądza ona sprawę. Ludzie przynoszą ci swoje splątane sprawy, bo widzisz cały węzeł, zanim zaczniesz ciągnąć. Mądrość to dla ciebie wiedza, kiedy czekać, a kiedy ruszyć. Masz też w zanadrzu błyskotliwe pomysły, które dojrzewają powoli, a potem rozkwitają naraz, jak żywopłot w maju. Ciernie są jednak prawdziwe. Pod zbyt silną presją albo gdy ktoś pod twoją opieką jest zagrożony, pokazujesz kolce, a czasem zwlekasz tak długo, że dobre okazje przechodzą ci koło nosa. Najlepsze cechy wydobywa z ciebie praca, która nagradza osąd budowany latami, a inni zaczynają polegać na twoim spokojnym autorytecie. Pieniędzmi zarządzasz z tą samą spokojną, staranną przezornością. Partner, który da sobie czas, by cię poznać, znajdzie stałe, głębokie uczucie i ogień, który nie gaśnie.</translation>
    </message>
    <message>
        <source>Long honoured as king of the forest, the oak stands for strength and endurance. Its Ogham letter is Duir, akin to the Irish word for oak; many also hear door in it, a doorway to lasting power. An oak lives for centuries, is said to draw lightning and shelters countless creatures. </source>
        <translation>Od dawna czczony jako król lasu, dąb oznacza siłę i wytrwałość. Jego litera w oghamie to Duir, spokrewniona z irlandzkim słowem oznaczającym dąb; wielu słyszy w niej też angielskie door, „drzwi” – wrota do trwałej mocy. Dąb żyje przez stulecia, podobno przyciąga pioruny i daje schronienie niezliczonym stworzeniom. </translation>
    </message>
    <message>
        <source>When a crisis breaks, people look around for you. Brave, resolute and dependable, you have a settled strength that calms a room without any need to raise your voice. Injustice rouses you, and you will stand up for anyone weaker who is being pushed around, even at a cost to yourself. Tradition, family and honour anchor your life, and you prefer to build things that will outlast you. Your tastes are simple, your wit is quick and sly, and with those you love you are patient, generous with your time and ready to help. Pride can trip you up, and so can a stubborn refusal to change course once you have set it. Admitting a mistake comes hard, and you may shoulder far more than any one person should carry. Responsibility suits you, and those under your authority find you fair. Your finances grow the way oaks do, slowly and on solid ground. A partner can count on your faithfulness and on a home that feels safe.</source>
        <translation>Gdy wybucha kryzys, ludzie rozglądają się za tobą. Odwaga, stanowczość i niezawodność dają ci niewzruszoną siłę, która koi całe otoczenie bez podnoszenia głosu. Niesprawiedliwość cię oburza i stajesz w obronie każdego słabszego, którego ktoś popycha, nawet własnym kosztem. Tradycja, rodzina i honor są kotwicami twojego życia, a najchętniej budujesz to, co cię przetrwa. Masz proste gusta i szybki, przekorny dowcip, a wobec bliskich cierpliwość, hojność w poświęcaniu czasu i gotowość do pomocy. Może cię zgubić duma, podobnie jak uparta niechęć do zmiany raz obranego kursu. Przyznanie się do błędu przychodzi ci z trudem i potrafisz wziąć na barki znacznie więcej, niż jeden człowiek powinien dźwigać. Odpowiedzialność ci służy, a ci, którzy ci podlegają, cenią twoją sprawiedliwość. Twoje finanse rosną jak dęby – powoli i na solidnym gruncie. Partner może liczyć na twoją wierność i na dom, w którym czuje się bezpiecznie.</translation>
    </message>
    <message>
        <source>When other trees stand bare, the holly keeps its glossy green leaves, and its red berries feed birds in the depths of winter, while its prickles make it an emblem of defiance and protection. It speaks of courage and of holding firm. In modern tellings a Holly King rules the waning half of the year, from midsummer to midwinter, locked in an endless contest with the Oak King. Tinn is its letter in the Ogham, and its hard white wood makes walking sticks and the pale pieces of chess sets. </source>
        <translation>Gdy inne drzewa stoją nagie, ostrokrzew zachowuje lśniące zielone liście, jego czerwone owoce karmią ptaki w głębi zimy, a kolce czynią go godłem nieugiętości i ochrony. Mówi o odwadze i wytrwaniu. We współczesnych opowieściach Król Ostrokrzewu panuje nad malejącą połową roku, od środka lata do środka zimy, w niekończącym się zmaganiu z Królem Dębu. Jego literą w oghamie jest Tinn, a z jego twardego, białego drewna robi się laski i jasne figury szachowe. </translation>
    </message>
    <message>
        <source>There is something regal in the way you carry yourself. Able and confident, you tend to end up in charge without ever asking for the post, and whatever you start, you intend to see through. A challenge wakes you up. To the people you trust you are generous and kind-hearted, and anyone who threatens them will find you a fierce defender. Pride and a competitive streak come with the package. You like to be right, and when others fall short of your standards you can grow impatient, even a bit high-handed. Leadership fits you, and few are better at marshalling people and resources towards a goal. Your business instincts are sharp, and success tends to follow, though so does a taste for the finer things. Once you commit to a partner, the bond holds in every season of life, the dark and cold ones included.</source>
        <translation>Jest w twojej postawie coś królewskiego. Zdolności i pewność siebie sprawiają, że zwykle obejmujesz przywództwo, choć nigdy o nie nie zabiegasz, a cokolwiek zaczynasz, zamierzasz doprowadzić do końca. Wyzwanie cię rozbudza. Dla ludzi, którym ufasz, masz hojne i dobre serce, a każdy, kto im zagraża, znajdzie w tobie zaciekłego obrońcę. Duma i żyłka rywalizacji idą w pakiecie. Lubisz mieć rację, a gdy inni nie dorastają do twoich standardów, potrafisz się zniecierpliwić, a nawet okazać odrobinę wyniosłości. Przywództwo do ciebie pasuje i mało kto lepiej od ciebie potrafi skierować ludzi i środki ku celowi. Masz wyostrzony zmysł do interesów i sukces zwykle przychodzi, choć wraz z nim także upodobanie do wykwintnych rzeczy. Gdy zwiążesz się z partnerem, ta więź trwa w każdej porze życia, także w tych ciemnych i zimnych.</translation>
    </message>
    <message>
        <source>In an old Irish tale nine hazels grew around a holy well at the source of a great river, dropping nuts into the water, where a salmon swallowed them and gained all the knowledge of the world. Whoever ate the fish would share its insight, and a young hero who burnt his thumb while cooking it and sucked the burn came away able to see the truth of things. So the hazel came to mean wisdom. Forked hazel rods were used to find hidden water, and Coll, the tree&apos;s Ogham letter, was linked with poets, seers and the art of fine speech. </source>
        <translation>W starej irlandzkiej opowieści dziewięć leszczyn rosło wokół świętego źródła u początku wielkiej rzeki i zrzucało orzechy do wody, gdzie połknął je łosoś i zyskał całą wiedzę świata. Kto zjadłby tę rybę, miał posiąść jej mądrość, a młody bohater, który oparzył kciuk przy jej pieczeniu i possał oparzenie, zyskał dar widzenia prawdy o rzeczach. Tak leszczyna zaczęła oznaczać mądrość. Rozwidlonymi leszczynowymi różdżkami szukano ukrytej wody, a Coll, literę tego drzewa w oghamie, wiązano z poetami, wieszczami i sztuką pięknej mowy. </translation>
    </message>
    <message>
        <source>How does it work, and why? Those questions have driven you since childhood. Observant and efficient, you learn fast and forget little, so friends tend to bring their problems to you. You like a plan, keep things orderly and notice at once when something is amiss. Among close friends your dry wit and true warmth come out in full. Worry is your weak spot: you can overthink a decision until it sours, and you are, too often, your own harshest critic. Research, repair or any other work that needs patient digging suits a mind like yours, and you manage your own money just as carefully. You give a loyal and thoughtful love, ideally to someone who shares your interests and relishes good conversation.</source>
        <translation>Jak to działa i dlaczego? Te pytania napędzają cię od dzieciństwa. Dzięki spostrzegawczości i sprawności szybko się uczysz i niewiele zapominasz, więc przyjaciele często przychodzą do ciebie ze swoimi kłopotami. Lubisz mieć plan, dbasz o porządek i od razu zauważasz, gdy coś jest nie tak. Wśród bliskich przyjaciół w pełni ujawniają się twój suchy dowcip i prawdziwe ciepło. Twoim słabym punktem jest zamartwianie się: potrafisz rozważać decyzję tak długo, aż skwaśnieje, i zbyt często bywasz własnym najsurowszym krytykiem. Badania, naprawy czy każda inna praca wymagająca cierpliwego drążenia pasują do umysłu takiego jak twój, a własnymi pieniędzmi zarządzasz równie starannie. Twoja miłość jest wierna i troskliwa, najlepiej gdy obdarzasz nią kogoś, kto dzieli twoje zainteresowania i ceni dobrą rozmowę.</translation>
    </message>
    <message>
        <source>Harvest and balance meet in the vine. It climbs to the sun on curled tendrils, and its grapes are picked and pressed in the golden days of early autumn, when light and dark stand level. The medieval lists give Muin to the vine; modern tellings often hand it to the bramble, a climber with sweet fruit and thorns. The vine tells of joy, celebration and the rewards of patience, and also of truth, because wine was always said to loosen the tongue. </source>
        <translation>W winorośli spotykają się żniwa i równowaga. Pnie się ku słońcu na skręconych wąsach, a jej grona zbiera się i tłoczy w złote dni wczesnej jesieni, gdy światło i ciemność się równoważą. Średniowieczne spisy przypisują Muin winorośli; współczesne opowieści często oddają tę literę jeżynie, pnączu o słodkich owocach i kolcach. Winorośl mówi o radości, świętowaniu i nagrodzie za cierpliwość, a także o prawdzie, bo o winie zawsze mówiono, że rozwiązuje język. </translation>
    </message>
    <message>
        <source>Few people have taste as sure as yours. Beauty, comfort and the ordinary pleasures of living matter to you, and you can pick out quality in a fabric, a wine or a turn of phrase at a glance. Good company brings out your charm. Decisions, by contrast, can take you an age, because you see every side of a question and want to be fair to all of them. Harmony around you is not a luxury but a need; in a discordant room you wilt. Hesitation and the odd bout of self-indulgence are the faults friends tease you for. You generally do well in any work where a sure eye and a tactful tongue earn their keep. Fine things tempt your purse, yet you seldom pay more than they are worth. Romantic and sensual, you flourish beside someone who relishes life as you do.</source>
        <translation>Mało kto ma tak pewny gust jak ty. Piękno, wygoda i zwykłe przyjemności życia wiele dla ciebie znaczą, a jakość tkaniny, wina czy zgrabnego zwrotu rozpoznajesz od pierwszego spojrzenia. W dobrym towarzystwie rozkwita twój urok. Za to decyzje potrafią ci zająć całe wieki, bo widzisz każdą stronę sprawy i chcesz być w porządku wobec wszystkich. Harmonia wokół nie jest dla ciebie luksusem, lecz potrzebą; w otoczeniu pełnym zgrzytów więdniesz. Niezdecydowanie i okazjonalne dogadzanie sobie to wady, z których żartują przyjaciele. Zwykle dobrze radzisz sobie w każdej pracy, w której pewne oko i taktowne słowo są w cenie. Piękne rzeczy kuszą twój portfel, ale rzadko płacisz za nie więcej, niż są warte. Z romantyczną i zmysłową naturą rozkwitasz u boku kogoś, kto smakuje życie tak jak ty.</translation>
    </message>
    <message>
        <source>Ivy holds fast. It lies flat against walls and trunks as it climbs, gripping with short rootlets along its stems, and stays green in winter. Its flowers open late in the year, when little else blooms, and its berries ripen in the cold months to feed hungry birds. Named Gort in the Ogham, it is read today as a sign of loyalty and of the ties between friends, bonds that, once made, hold through every season. </source>
        <translation>Bluszcz trzyma się mocno. Wspinając się, przylega płasko do murów i pni, czepiając się krótkimi korzonkami wzdłuż łodyg, i zimą pozostaje zielony. Jego kwiaty otwierają się późno w roku, gdy niewiele już kwitnie, a owoce dojrzewają w zimnych miesiącach i karmią głodne ptaki. W oghamie nazywa się Gort, a dziś odczytuje się go jako znak lojalności i więzi między przyjaciółmi – więzi, które raz zawiązane, trwają przez każdą porę roku. </translation>
    </message>
    <message>
        <source>Gentle and charming in company, you also have a grip on life that few hardships can loosen: after a setback you simply take hold again and keep on climbing. Kindness comes easily to you, and so does loyalty; you will help a friend without being asked and without keeping count. People come for your warmth and your colourful stories, and stay for your quick mind. When it matters, you can be as tough as an old ivy stem on a garden wall. Your difficulty is letting go. You may cling to people or places after they have stopped being good for you, and you hide your needs so well that others forget you have any. Work that calls for steady effort, tact and care rewards you in the end, later than you hoped but more lastingly. Your love is tender and given for keeps, and faithfulness is all you ask in turn.</source>
        <translation>W towarzystwie ujmujesz łagodnością i urokiem, a zarazem tak mocno trzymasz się życia, że niewiele trudności zdoła rozluźnić twój chwyt: po porażce po prostu chwytasz się na nowo i wspinasz dalej. Życzliwość przychodzi ci łatwo, podobnie jak lojalność; pomożesz przyjacielowi, nie czekając na prośbę i nie licząc. Ludzie przychodzą dla twojego ciepła i barwnych opowieści, a zostają dla bystrego umysłu. Gdy trzeba, okazujesz twardość starej łodygi bluszczu na ogrodowym murze. Twoją trudnością jest odpuszczanie. Potrafisz trzymać się ludzi lub miejsc długo po tym, jak przestały ci służyć, a swoje potrzeby ukrywasz tak dobrze, że inni zapominają, że w ogóle jakieś masz. Praca wymagająca wytrwałości, taktu i troski w końcu cię nagradza – później, niż się spodziewasz, ale trwalej. Twoja miłość jest czuła i dana na zawsze, a w zamian prosisz jedynie o wierność.</translation>
    </message>
    <message>
        <source>A reed bed looks still from the bank, yet it hums with a hidden life. Hollow but strong, the reed grows in marshes and along quiet waters, and it has given people arrows, pens, thatch and flutes. As Ngetal it is often linked today with all that lies beneath the surface. In you, too, far more goes on below than ever shows. Intense and perceptive, you want to know what hides behind a smile, a rumour or a balance sheet, and you seldom rest until you know. You read people with an uncanny accuracy. Those you love have a fierce protector in you, and a secret trusted to you stays kept. Jealousy is your besetting fault, along with a taste for intrigue and a long memory for slights. Your probing mind thrives on puzzles others have given up on. You handle money shrewdly and discreetly. Your passion runs deep, and only a partner with depth of their own can meet it.</source>
        <translation>Z brzegu łan trzcin wydaje się nieruchomy, a jednak tętni ukrytym życiem. Pusta w środku, a przecież mocna, trzcina rośnie na mokradłach i nad spokojnymi wodami; dała ludziom strzały, pióra do pisania, strzechy i flety. Jako Ngetal łączy się ją dziś często ze wszystkim, co kryje się pod powierzchnią. W tobie także pod powierzchnią dzieje się o wiele więcej, niż widać. Intensywność i przenikliwość każą ci dociekać, co kryje się za uśmiechem, plotką czy bilansem, i rzadko spoczywasz, dopóki się nie dowiesz. Czytasz w ludziach z niesamowitą trafnością. Ci, których kochasz, mają w tobie zaciekłego obrońcę, a powierzona ci tajemnica pozostaje tajemnicą. Twoją główną wadą jest zazdrość, a obok niej skłonność do intryg i długa pamięć do urazów. Twój dociekliwy umysł rozkwita przy zagadkach, przy których inni dawno się poddali. Pieniędzmi obracasz sprytnie i dyskretnie. Twoja namiętność sięga głęboko i sprostać jej może tylko partner, który sam ma w sobie głębię.</translation>
    </message>
    <message>
        <source>Ruis closes the year in the modern tree calendar, and the elder seems almost impossible to kill: it grows fast, shrugs off nearly any damage and sprouts anew from broken branches. For generations its creamy flowers and dark berries have fed and healed people, and in folk belief an Elder Mother dwelt inside it, whose leave had to be asked before any wood was cut. Its pithy stems, bored out, made pipes. So the elder speaks of endings and of new life: every ending holds the seed of a beginning, as winter holds the spring. </source>
        <translation>Ruis zamyka rok we współczesnym kalendarzu drzew, a czarny bez wydaje się niemal niezniszczalny: rośnie szybko, znosi prawie każde uszkodzenie i odrasta z połamanych gałęzi. Od pokoleń jego kremowe kwiaty i ciemne owoce karmiły i leczyły ludzi, a według ludowych wierzeń mieszkała w nim Matka Bzu, którą trzeba było prosić o pozwolenie, zanim ścięło się choćby kawałek drewna. Z jego wypełnionych rdzeniem pędów, po wydrążeniu, robiono piszczałki. Dlatego czarny bez mówi o końcach i o nowym życiu: każdy koniec kryje ziarno początku, tak jak zima kryje wiosnę. </translation>
    </message>
    <message>
        <source>Restless feet and an open heart carry you far. New places, new ideas and the thrill of the unknown draw you on, and you bring such energy to a gathering that the room brightens when you arrive. Honesty matters to you, even when it comes out more bluntly than you mean. You are a thinker as well, drawn to larger questions about how to live. Routine chafes, and you rush small tasks, yet for the aims that truly matter you can wait as long as it takes. Work with room to roam and something worth passing on lets you outshine anyone nailed to a desk. Money has a habit of slipping through your fingers. Your love, sincere and affectionate, needs an open door and a partner who enjoys freedom and adventure too.</source>
        <translation>Niespokojne stopy i otwarte serce zaprowadzą cię daleko. Nowe miejsca, nowe idee i dreszcz nieznanego ciągną cię naprzód, a na każde spotkanie wnosisz tyle energii, że wszystko wokół jaśnieje, gdy się pojawiasz. Szczerość jest dla ciebie ważna, nawet gdy brzmi dosadniej, niż zamierzasz. Masz też duszę myśliciela, który szuka odpowiedzi na wielkie pytania o to, jak żyć. Rutyna cię uwiera, drobne zadania załatwiasz w pośpiechu, ale na cele, które naprawdę się liczą, potrafisz czekać tak długo, jak trzeba. Praca, która daje swobodę wędrowania i coś wartego przekazania innym, pozwoli ci przyćmić każdego przykutego do biurka. Pieniądze mają zwyczaj przeciekać ci przez palce. Twoja miłość, szczera i serdeczna, potrzebuje otwartych drzwi i partnera, który także kocha wolność i przygodę.</translation>
    </message>
</context>
</TS>
