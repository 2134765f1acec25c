<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation>Hert</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristal</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>De zon</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Waarheidsliefde, waardigheid, zelfstandigheid</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Je past het best bij de zalm en de adder. Ook met de zeehond, de gans en de otter kun je goed overweg.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Intuïtie</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kraanvogel</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridoot</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation>Eigenzinnigheid, geheimzinnigheid, verdraagzaamheid</translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation>De tekens van de bij en de zwaan passen het best bij je. Ook de kat, de uil en de beer zijn goede partners.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Toverkracht</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Zeehond</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Cora</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptunus</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Gevoel, helderziendheid, spiritualiteit</translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation>De zeehond past het best bij tekens als de otter en de gans. Ook met de adder, de zalm en het hert kun je goed opschieten.</translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Omgang met elfen</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Beer</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Robijn</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation>Originaliteit, eigen kracht, instinct</translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation>Met de kraanvogel, de bij en de zwaan heb je een goede band. Maar de tekens die het best bij je passen, zijn de uil en de kat.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Reizen naar de andere wereld</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Adder</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Maansteen</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Genezing, verandering, levenskracht</translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation>Je voelt je het meest verwant met het hert en de zalm. Naast die twee tekens pas je ook bij de zeehond, de gans en de otter.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Genezing</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Bij</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaas</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcanus</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Helderziendheid, behulpzaamheid, huiselijkheid</translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation>Met de kraanvogel en de zwaan leef je in harmonie. Ook tekens als de beer, de kat en de uil passen bij je.</translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Voorspellende gave</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Otter</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation>Intuïtie, verbeelding, steun</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>De sterkste band heb je met tekens als de gans en de zeehond. Ook de zalm, het hert en de adder passen bij je.</translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Sjamanistische krachten</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Rode carneool</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Kunstzin, elegantie, waardigheid</translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation>Je past het best bij de uil en de beer, maar ook de kraanvogel, de zwaan en de bij kunnen goed met je overweg.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Omgang met geesten en spoken</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Zalm</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethist</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurius</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Transformatie, intelligentie, gedrevenheid</translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation>De otter, de zeehond en de gans passen bij je. Het allerbest pas je bij de adder en het hert.</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Zwaan</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation>Gratie, liefde, schoonheid</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>Met de uil, de kat en de beer kun je prettig omgaan. Toch pas je het best bij de kraanvogel en de bij.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opaal</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Uithoudingsvermogen, energie, waakzaamheid</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation>Je past het best bij de zeehond en de otter. Daarnaast kun je goed overweg met het hert, de zalm en de adder.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Innerlijke leiding</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Uil</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation>Visie, wijsheid, verandering</translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation>Je voelt je het meest verwant met de tekens van de kat en de beer. Ook de bij, de zwaan en de kraanvogel passen bij je.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Het onuitgesprokene horen</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Raaf</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Lapis lazuli</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturnus</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Scherpzinnigheid, initiatief, intelligentie</translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation>Je kunt goed overweg met de zeehond en de zalm, en ook heel aardig met de adder, de kat en de kraanvogel.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Winterkoning</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>De zwarte parel</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>Het heelal</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Bescheidenheid, sluwheid, weerbaarheid</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Past bij alle tekens</translation>
    </message>
</context>
<context>
    <name>animals</name>
    <message>
        <source>Dignity comes to you as naturally as antlers to the stag that stands for your sign. The Sun rules you, and people notice your presence the moment you walk into a room. Truth is close to sacred in your eyes: you mean what you say, keep every promise and expect others to do the same. Self-reliant to the core, you climb towards your highest goals at your own steady pace, trusting in no strength but your own.</source>
        <translation>Waardigheid is je net zo eigen als het gewei het hert dat voor je teken staat. De zon is je heerser, en mensen merken je op zodra je een kamer binnenstapt. Waarheid is in jouw ogen bijna heilig: je meent wat je zegt, houdt je aan elke belofte en verwacht hetzelfde van anderen. Door en door zelfstandig klim je in je eigen vaste tempo naar je hoogste doelen, en je vertrouwt op geen andere kracht dan die van jezelf.</translation>
    </message>
    <message>
        <source>Like a crane stepping warily through the reed beds, you give little away. Uranus, your ruling planet, fills your head with original notions and a restless urge to question every rule. Secrets are safe with you, your own above all. Yet for all your reserve you are wonderfully tolerant, taking people just as they come, which is why friends confide in you without fear.</source>
        <translation>Als de kraanvogel die behoedzaam door het riet stapt, laat je weinig van jezelf zien. Uranus, je heersende planeet, vult je hoofd met originele ideeën en een rusteloze drang om elke regel ter discussie te stellen. Geheimen zijn veilig bij jou, die van jezelf nog het meest. Toch ben je, ondanks al je terughoudendheid, wonderlijk verdraagzaam: je neemt mensen zoals ze zijn, en daarom nemen vrienden je zonder angst in vertrouwen.</translation>
    </message>
    <message>
        <source>Feelings run through you as strong and restless as the sea that is home to the seal, your sign&apos;s animal. Neptune, your ruler, grants you a psychic sensitivity, and you often sense a mood or an intention before anyone has said a word. Dreams, music and the mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, so you need quiet spells alone, but you always come back to those you love with deep tenderness.</source>
        <translation>Gevoelens stromen door je heen, zo sterk en onrustig als de zee waar de zeehond, het dier van je teken, thuis is. Neptunus, je heerser, schenkt je een paranormale gevoeligheid, en vaak voel je een stemming of een bedoeling aan voordat iemand ook maar iets heeft gezegd. Dromen, muziek en de mysteries voorbij het gewone zicht voeden een rijk geestelijk leven. Drukte put je uit, dus je hebt stille momenten voor jezelf nodig, maar je keert altijd met diepe tederheid terug naar wie je liefhebt.</translation>
    </message>
    <message>
        <source>Strength and independence mark anyone born under the bear. Mars, the planet of action, drives you to build your life from the ground up, and most of what you own you earned with your own two hands. When a choice must be made, instinct guides you better than books or advisers, and it seldom leads you astray. A gruff manner hides a loyal heart that will defend family and friends without a moment&apos;s thought.</source>
        <translation>Kracht en onafhankelijkheid kenmerken iedereen die onder de beer geboren is. Mars, de planeet van de daadkracht, drijft je ertoe je leven van de grond af op te bouwen, en het meeste van wat je bezit heb je met je eigen handen verdiend. Moet er gekozen worden, dan leidt je instinct je beter dan boeken of adviseurs, en het brengt je zelden op een dwaalspoor. Achter je norse buitenkant schuilt een trouw hart dat familie en vrienden zonder aarzelen verdedigt.</translation>
    </message>
    <message>
        <source>The adder sheds its old skin and slides away renewed, and renewal is at the heart of your sign. Under the Moon your moods ebb and flow like the tides, but the same rhythm lets you welcome change where others resist it. Energy seems to pour off you, and every task you take up gains fresh vigour. Setbacks that would floor most people barely slow you down. There is healing in your presence, too, and anyone who is hurting or unwell tends to find their way to your door.</source>
        <translation>De adder werpt zijn oude huid af en glijdt vernieuwd weg, en vernieuwing vormt het hart van je teken. Onder de maan eb en vloed je stemmingen als de getijden, maar hetzelfde ritme maakt dat je verandering verwelkomt waar anderen zich ertegen verzetten. Energie lijkt van je af te stralen, en elke taak die je oppakt, krijgt nieuwe kracht. Tegenslagen die de meeste mensen zouden vellen, remmen jou nauwelijks af. Er schuilt ook iets helends in je aanwezigheid, en wie pijn heeft of ziek is, vindt vaak de weg naar jouw deur.</translation>
    </message>
    <message>
        <source>Home is where you shine, and like the bee that labours for its hive, you work tirelessly for the good of those around you. From Vulcan, the fabled planet of the forge, comes a quiet inner fire along with a talent for making useful articles by hand. A keen psychic sense often tells you what someone needs before they think to ask. Family and neighbours mean everything to you, and you will put in long hours to keep your household safe, warm, fed and content.</source>
        <translation>Thuis kom je tot je recht, en net als de bij die voor haar korf zwoegt, werk je onvermoeibaar voor het welzijn van de mensen om je heen. Van Vulcanus, de legendarische planeet van de smidse, krijg je een stil innerlijk vuur en een talent om met je handen nuttige dingen te maken. Een scherp zesde zintuig vertelt je vaak wat iemand nodig heeft nog voor die persoon erom denkt te vragen. Familie en buren betekenen alles voor je, en je maakt lange dagen om iedereen thuis veilig, warm, goed gevoed en tevreden te houden.</translation>
    </message>
    <message>
        <source>Playful and intuitive, the otter is as happy in the river as on the bank, and you also move easily between two worlds. Jupiter, the generous giant among the planets, broadens your imagination until ideas arrive as vivid pictures, faster than you can use them. When people are in a fix, you are the friend who turns up with practical help and a cheery word. Optimism goes with you, and it lifts every room you enter.</source>
        <translation>Speels en intuïtief is de otter even gelukkig in de rivier als op de oever, en ook jij beweegt je moeiteloos tussen twee werelden. Jupiter, de gulle reus onder de planeten, verruimt je verbeelding tot ideeën als levendige beelden binnenkomen, sneller dan je ze kunt gebruiken. Zitten mensen in de knel, dan ben jij de vriend die langskomt met praktische hulp en een opgewekt woord. Optimisme gaat met je mee, en het fleurt elke ruimte op die je binnenloopt.</translation>
    </message>
    <message>
        <source>Elegance comes naturally to you, and you move through life with the poise of the cat that is your emblem. Earth itself is your ruling planet, keeping you grounded and sensual, alive to texture, colour and form. Beauty is something you see everywhere and express freely, whether through art, design or the way you arrange your home. Your dignity is quiet, and you rarely lose composure, even when everyone else panics.</source>
        <translation>Elegantie gaat je vanzelf af, en je beweegt je door het leven met de gratie van de kat die je embleem is. De aarde zelf is je heersende planeet: ze houdt je met beide benen op de grond en maakt je zinnelijk, gevoelig voor textuur, kleur en vorm. Schoonheid zie je overal en je geeft haar vrijuit vorm, of het nu in kunst is, in ontwerp of in de manier waarop je je huis inricht. Je waardigheid is ingetogen, en je verliest zelden je kalmte, ook niet als iedereen om je heen in paniek raakt.</translation>
    </message>
    <message>
        <source>With Mercury, the swift messenger, as your guide, your mind stays sharp and your tongue quick. Your emblem is the salmon, which battles its way upstream against the current, and the same drive carries you towards your own goals. Old lore named the salmon the keeper of all knowledge, and your thirst for learning is just as great. Change holds no terrors for you; when a better path opens, you turn towards it without regret.</source>
        <translation>Met Mercurius, de snelle boodschapper, als gids blijft je geest scherp en je tong vlot. Je embleem is de zalm, die zich stroomopwaarts tegen de stroom in vecht, en dezelfde drang voert jou naar je eigen doelen. Oude overleveringen noemden de zalm de hoeder van alle kennis, en jouw leergierigheid is net zo groot. Verandering boezemt je geen angst in; als er een beter pad opengaat, sla je het zonder spijt in.</translation>
    </message>
    <message>
        <source>Grace and warmth are your hallmarks, and the swan gliding over still water reflects your calm, gentle presence. Venus, planet of love and beauty, stirs in you a longing for harmony in everything. Lovely objects and kind people fill your life, and you have a gift for making others feel cherished. When you choose a partner, you usually stay true for life, as a swan keeps to its mate.</source>
        <translation>Gratie en warmte zijn je kenmerken, en de zwaan die over stil water glijdt, weerspiegelt je kalme, zachte aanwezigheid. Venus, planeet van liefde en schoonheid, wekt in je een verlangen naar harmonie in alles. Mooie dingen en vriendelijke mensen vullen je leven, en je hebt de gave om anderen het gevoel te geven dat ze gekoesterd worden. Kies je een partner, dan blijf je die meestal je leven lang trouw, zoals een zwaan bij zijn maatje blijft.</translation>
    </message>
    <message>
        <source>The goose flies vast distances on its long migrations, and your sign shares that staying power: when others tire, your energy settles into a slow and steady beat. Your ruler is the Moon, and by its pale glow you stay alert while others sleep, a natural guardian of the household. You notice the smallest change around you and sense trouble long before it comes, ready to raise the alarm as the sacred geese of Rome reputedly did. On a long road you keep going, mile upon mile.</source>
        <translation>De gans legt op haar lange trektochten enorme afstanden af, en je teken deelt dat uithoudingsvermogen: als anderen moe worden, vindt je energie een trage, gestage cadans. De maan is je heerser, en bij haar bleke schijnsel blijf je waakzaam terwijl anderen slapen, een geboren bewaker van het huis. Je merkt de kleinste verandering om je heen op en voelt onheil lang van tevoren aankomen, klaar om alarm te slaan zoals de heilige ganzen van Rome dat naar verluidt deden. Op een lange weg houd je vol, kilometer na kilometer.</translation>
    </message>
    <message>
        <source>Wisdom beyond your years sets you apart, and the owl, which finds prey at night by ear and keen eye, is the natural symbol of your inner vision. Pluto, the distant planet of depth and rebirth, governs your sign, so you face endings and new starts without fear. People seek your counsel because you sense the motive behind a word or a look, and you treat each change as a chance to grow.</source>
        <translation>Een wijsheid die ver boven je leeftijd uitstijgt, maakt je bijzonder, en de uil, die &apos;s nachts op het gehoor en met scherpe ogen zijn prooi vindt, is het vanzelfsprekende symbool van je innerlijke blik. Pluto, de verre planeet van diepte en wedergeboorte, regeert je teken, zodat je afscheid en een nieuw begin zonder angst tegemoet treedt. Mensen vragen je om raad omdat je het motief achter een woord of een blik aanvoelt, en je ziet elke verandering als een kans om te groeien.</translation>
    </message>
    <message>
        <source>Shrewd and quick-witted, you share the cunning for which legends made the raven famous. Saturn lends you patience, discipline and a healthy respect for long-term plans. Projects, movements and friendships often begin with you, and others follow later, sometimes years later. Very little escapes your notice, and you solve problems by clever, often surprising methods that leave your rivals both puzzled and impressed.</source>
        <translation>Scherpzinnig en gevat deel je de sluwheid waarmee de raaf in de legenden beroemd werd. Saturnus schenkt je geduld, discipline en een gezond respect voor plannen op lange termijn. Projecten, bewegingen en vriendschappen beginnen vaak bij jou, en anderen volgen later, soms jaren later. Weinig ontgaat je, en je lost problemen op met slimme, vaak verrassende methoden die je rivalen zowel verbluffen als imponeren.</translation>
    </message>
    <message>
        <source>In the old fable the little wren became king of the birds by riding on the eagle&apos;s back, and you too are far shrewder than you look. No single planet rules you, only the Universe. Small as your corner is, you guard it bravely.</source>
        <translation>In de oude fabel werd de winterkoning koning van de vogels door op de rug van de arend mee te liften, en ook jij bent veel slimmer dan je eruitziet. Geen enkele planeet regeert over je, alleen het heelal. Hoe klein je hoekje ook is, je verdedigt het moedig.</translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Je naam &amp;&amp; geboortedatum</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Tweede voornaam:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Achternaam:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation>Geboortedatum:</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Geboortedag</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Geboortemaand</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Geboortejaar</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Vul hieronder je gegevens in:</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation>Ardvel Keltische Astrologiesuite</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation>Ardvel Keltische Astrologie</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation>Ardvel Keltisch Dierteken</translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation>Ardvel Keltisch Ogham-orakel</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Het populairste mystieke forum op internet. De beste bron voor alles wat mystiek is. Bezoek nu %1</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Het populairste mystieke discussieforum op internet. De beste bron voor alles wat mystiek is. Bezoek nu %1</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Klik hier om %1 te bezoeken</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Klik hier en bezoek nu %1</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Ontdek de boom die waakte over de dag waarop je geboren bent, en het dier dat met je meeloopt. Vul je geboortedatum in om je Keltische boomteken en je Keltische dierteken te leren kennen, en raadpleeg daarna het Keltische Ogham-orakel.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Klik hier voor meer informatie.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Thuis ondernemen: laat deze suite volledig voorzien van je eigen naam en website, en verdien goed aan elk exemplaar dat je verkoopt. </translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>De Ardvel Keltische Astrologiesuite bepaalt aan de hand van je geboortedatum je Keltische sterrenbeeld en geeft je een uitgebreide beschrijving van de eigenschappen van dat teken. Je Keltische boomteken en je Keltische dierteken staan elk voor karaktertrekken, gedrag en aard die moderne kalenders in het Keltische jaar lezen. Zit je ergens mee, dan helpt het Keltische Ogham-orakel je om er op een nieuwe manier naar te kijken.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Co-branding voor je site: zet de naam van je website en een link ernaartoe in dit astrologieprogramma en deel het met je bezoekers. Klik hier voor meer informatie over co-branding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Co-branding voor je site: zet de naam van je website en een link ernaartoe in dit dierentekenprogramma en geef het cadeau aan je bezoekers. Klik hier voor meer informatie over co-branding.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>&quot;%1&quot; is not a date; give one as YYYY-MM-DD from %2 to %3.</source>
        <extracomment>%1 is what was typed; %2 and %3 the first and last date the suite knows.</extracomment>
        <translation>"%1" is geen datum; geef er een als JJJJ-MM-DD van %2 tot %3.</translation>
    </message>
    <message>
        <source>%1 lies outside the years the suite knows; give a date from %2 to %3.</source>
        <translation>%1 valt buiten de jaren die de suite kent; geef een datum van %2 tot %3.</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar; give a date as YYYY-MM-DD from %2 to %3.</source>
        <translation>%1 bestaat niet in de kalender; geef een datum als JJJJ-MM-DD van %2 tot %3.</translation>
    </message>
    <message>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>De uitvoer kon niet worden geschreven: %1.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>The batch file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the batch file, %2 the system&apos;s reason.</extracomment>
        <translation>Het batchbestand "%1" kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The first line of %1 must name a &quot;date&quot; column.</source>
        <extracomment>&quot;date&quot; is the column&apos;s name and stays as it is.</extracomment>
        <translation>De eerste regel van %1 moet een kolom "date" noemen.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the batch file, %2 the line, %3 the problem.</extracomment>
        <translation>%1, regel %2: %3</translation>
    </message>
    <message>
        <source>A PDF is not for a terminal; give --output FILE or send the output to a file or a program.</source>
        <translation>Een pdf hoort niet in een terminal; geef --output FILE of stuur de uitvoer naar een bestand of een programma.</translation>
    </message>
    <message>
        <source>Try &quot;%1&quot; for help.</source>
        <extracomment>Follows every refusal of the command line; %1 is the command to type.</extracomment>
        <translation>Typ "%1" voor hulp.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The head of the help; the command lines that follow stay as they are.</extracomment>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds the Celtic tree sign and the Celtic animal sign of a birth date and reads the Celtic Ogham Oracle. Without a subcommand it starts the desktop suite.</source>
        <translation>Ardvel Celtic Astrology Suite bepaalt het Keltische boomteken en het Keltische dierteken van een geboortedatum en raadpleegt het Keltische Ogham-orakel. Zonder subopdracht start de suite op het bureaublad.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Subopdrachten:</translation>
    </message>
    <message>
        <source>the Celtic tree sign of a birth date, given as YYYY-MM-DD from %1 to %2</source>
        <extracomment>%1 and %2 are the first and the last date the suite knows.</extracomment>
        <translation>het Keltische boomteken van een geboortedatum, als JJJJ-MM-DD van %1 tot %2</translation>
    </message>
    <message>
        <source>the Celtic animal sign of a birth date</source>
        <translation>het Keltische dierteken van een geboortedatum</translation>
    </message>
    <message>
        <source>an Ogham reading: three different trees for the past, the present and the future</source>
        <translation>een Ogham-lezing: drie verschillende bomen voor het verleden, het heden en de toekomst</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>text (the default), json, rtf (the report as the report window saves it), html or pdf (the report as printed)</source>
        <extracomment>The format names stay as they are.</extracomment>
        <translation>text (standaard), json, rtf (het rapport zoals het rapportvenster het opslaat), html of pdf (het rapport zoals het wordt afgedrukt)</translation>
    </message>
    <message>
        <source>write to FILE, which is replaced only once the new one is complete; without it, standard output</source>
        <translation>schrijft naar FILE, dat pas wordt vervangen als het nieuwe bestand compleet is; zonder deze optie naar de standaarduitvoer</translation>
    </message>
    <message>
        <source>one record for each row of a CSV file whose first line names a &quot;date&quot; column (and may name a &quot;name&quot; column); &quot;-&quot; reads standard input</source>
        <extracomment>&quot;date&quot; and &quot;name&quot; are column names and stay as they are.</extracomment>
        <translation>één record per rij van een csv-bestand waarvan de eerste regel een kolom "date" noemt (en een kolom "name" mag noemen); "-" leest de standaardinvoer</translation>
    </message>
    <message>
        <source>the oracle draws the same trees for the same N, for tests and examples that must repeat</source>
        <translation>het orakel trekt bij dezelfde N dezelfde bomen, voor tests en voorbeelden die zich moeten herhalen</translation>
    </message>
    <message>
        <source>the language to speak: %1 (or a form such as de_DE or fr_CA.UTF-8); without it, the desktop&apos;s</source>
        <extracomment>%1 is the list of language codes.</extracomment>
        <translation>de taal: %1 (of een vorm als de_DE of fr_CA.UTF-8); zonder deze optie die van het bureaublad</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>toont deze hulp</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>toont de versie</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was done; 1 when anything was refused or failed (an option, a date, a row of a batch, the output).</source>
        <translation>Afsluitstatus: 0 als alles is gedaan; 1 als er iets is geweigerd of mislukt (een optie, een datum, een rij van een batch, de uitvoer).</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a value.</source>
        <translation>De optie "%1" heeft een waarde nodig.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the suite speaks %2.</source>
        <extracomment>%1 is the language asked for, %2 the list of language codes.</extracomment>
        <translation>Onbekende taal "%1"; de suite spreekt %2.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <extracomment>%1 is the option as typed, %2 the option meant.</extracomment>
        <translation>Onbekende optie "%1"; bedoelde je "%2"?</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Onbekende optie "%1".</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a subcommand: tree, animal or oracle.</source>
        <extracomment>%1 is an option such as --format.</extracomment>
        <translation>De optie "%1" hoort bij een subopdracht: tree, animal of oracle.</translation>
    </message>
    <message>
        <source>Unknown subcommand &quot;%1&quot;; the subcommands are tree, animal and oracle.</source>
        <translation>Onbekende subopdracht "%1"; de subopdrachten zijn tree, animal en oracle.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;; the formats are text, json, rtf, html and pdf.</source>
        <translation>Onbekende opmaak "%1"; de opmaken zijn text, json, rtf, html en pdf.</translation>
    </message>
    <message>
        <source>The oracle takes no date: &quot;%1&quot;.</source>
        <translation>Het orakel neemt geen datum: "%1".</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; does not apply to %2.</source>
        <extracomment>%1 is an option, %2 a subcommand.</extracomment>
        <translation>De optie "%1" geldt niet voor %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed; give a whole number from 0 to %2.</source>
        <translation>"%1" is geen beginwaarde; geef een geheel getal van 0 tot %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Onverwacht argument "%1".</translation>
    </message>
    <message>
        <source>Give a date or --batch FILE, not both.</source>
        <translation>Geef een datum of --batch FILE, niet allebei.</translation>
    </message>
    <message>
        <source>Give a birth date as YYYY-MM-DD, from %1 to %2, or --batch FILE.</source>
        <extracomment>%1 is the first and %2 the last day the suite knows.</extracomment>
        <translation>Geef een geboortedatum als JJJJ-MM-DD, van %1 tot %2, of --batch FILE.</translation>
    </message>
    <message>
        <source>A batch writes text or json, one record for each row; &quot;%1&quot; holds one sign.</source>
        <translation>Een batch schrijft text of json, één record per rij; "%1" bevat één teken.</translation>
    </message>
    <message>
        <source>the row is too long to be a birth date.</source>
        <translation>de rij is te lang voor een geboortedatum.</translation>
    </message>
    <message>
        <source>the row is not UTF-8 text.</source>
        <translation>de rij is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end.</source>
        <translation>een veld tussen aanhalingstekens wordt voor het einde niet gesloten.</translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Knippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Ko&amp;piëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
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
        <translation>Keltisch dierteken</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Gaelische naam</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Geboortesteen</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Heersende planeet</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation>Passende tekens</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Magische gaven</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation>Resultaat – Ardvel Keltisch Dierteken</translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Afbeelding van het dier</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Kenmerken:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Printen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Mijn Keltische &amp;dierteken bepalen</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Leer nu de persoonlijkheid van je Keltische dierteken kennen. Ardvel Keltisch Dierteken bepaalt het aan de hand van je geboortedatum. Begin meteen!</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyDisplay</name>
    <message>
        <source>The Ruling Planet</source>
        <translation>Heersende planeet</translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation>Beschermgodheid</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Totemdier</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Ogham-naam</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Gelukskleur</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Geluksmaand</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Geluksletter</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Geluksteen</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Geluksbloem</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polariteit</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Bekende mensen onder dit teken</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Afbeelding van de boom</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Kenmerken:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Printen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation>Mijn &amp;Keltische boomteken bepalen</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation>Het verleden</translation>
    </message>
    <message>
        <source>The Present</source>
        <translation>Het heden</translation>
    </message>
    <message>
        <source>The Future</source>
        <translation>De toekomst</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeet</translation>
    </message>
    <message>
        <source>Ruling Animal</source>
        <translation>Totemdier</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Ogham-naam</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Gelukskleur</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Geluksmaand</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Geluksletter</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Geluksteen</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Geluksbloem</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Afbeelding van de boom</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Kenmerken</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleMain</name>
    <message>
        <source>Enter Your Question Here
</source>
        <extracomment>Stands in the question box until the user types; selected whole, so typing replaces it.</extracomment>
        <translation>Typ hier je vraag
</translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation>Je vraag</translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation>Het orakel raadplegen</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Klik op de afbeelding hierboven voor je lezing van het Ogham-orakel</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Celtic Animal Birth Sign</source>
        <translation>Keltisch dierteken</translation>
    </message>
    <message>
        <source>Celtic Astrology</source>
        <translation>Keltische astrologie</translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation>Keltisch Ogham-orakel</translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation>Welkom bij de Ardvel Keltische Astrologiesuite</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>De Ardvel Keltische Astrologiesuite bevat de volgende programma&apos;s</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Mijn Keltische &amp;dierteken bepalen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Zoeken naar &amp;updates</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online help</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation>Onze &amp;website bezoeken</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>Over dit &amp;programma</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation>Online geld &amp;verdienen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Zoeken naar &amp;updates</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation>Mijn Keltische boom&amp;teken bepalen</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation>Vul alleen letters in</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Vul je voornaam in!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Vul je achternaam in!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>Kies een geldige dag of maand!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>Kies een geldige dag of maand!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wil je het bestand vervangen?</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>De pagina %1 kon niet worden geopend: er kon geen webbrowser worden gestart.</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>Je persoonlijke map is niet gevonden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>De map ‘%1’ bestaat niet.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation>De naam ‘%1’ is te lang voor een bestandsnaam.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Typ je vraag</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>Je mag niet in die map schrijven.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>In die map mogen bestanden alleen worden aangevuld, nooit vervangen.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>Het bestand is beveiligd tegen wijzigingen.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>Het bestand is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation>Het bestand zou groter worden dan dit systeem toestaat.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>De schijf is alleen-lezen.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Het bestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation>Er bestaat al een map met die naam.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>De printer heeft een fout gemeld.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Het rapport kon niet worden opgeslagen als ‘%1’.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Het rapport kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>Het rapport kon niet worden afgedrukt naar ‘%1’.</translation>
    </message>
    <message>
        <source>Printing is not available: the suite&apos;s printing module %1 is missing or damaged. Installing the suite again puts it right.</source>
        <extracomment>%1 is the path of the missing or damaged file.</extracomment>
        <translation>Afdrukken is niet mogelijk: de afdrukmodule van de suite, %1, ontbreekt of is beschadigd. Installeer de suite opnieuw om dit te verhelpen.</translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
</context>
<context>
    <name>oracle</name>
    <message>
        <source>Your head stays clear and your hand steady even on the stormiest of days. Order suits you better than muddle, and you like to know where things stand; a long task with the time to do it properly is all you ask. Your humour is dry and often unexpected, and among old friends you laugh more than most. You promise little, and you keep your word. Self-criticism comes too easily, and caution can make you hold back affection until you are quite sure of someone. Whatever your trade, you work thoroughly and to a high standard, and as a friend or a partner you are remarkably constant: once someone has earned your trust, you stay beside them through lean years and bright ones alike.</source>
        <translation>Je hoofd blijft helder en je hand vast, zelfs op de stormachtigste dagen. Orde past beter bij je dan rommel, en je wilt graag weten waar je aan toe bent; een lange klus met de tijd om die goed te doen, is alles wat je vraagt. Je humor is droog en vaak onverwacht, en onder oude vrienden lach je meer dan de meesten. Je belooft weinig, en je houdt woord. Zelfkritiek komt te makkelijk, en voorzichtigheid kan ervoor zorgen dat je genegenheid inhoudt tot je echt zeker bent van iemand. Wat je vak ook is, je werkt grondig en op hoog niveau, en als vriend of partner ben je opvallend standvastig: heeft iemand je vertrouwen eenmaal verdiend, dan blijf je aan diens zijde, in magere en in gouden jaren.</translation>
    </message>
    <message>
        <source>Old word lists gloss Ngetal, the reed, as the physician&apos;s strength; now it means direct, cleansing action. Its season opens at Samhain, often called the Celtic new year, when the veil to the Otherworld was thought to grow thin. Reed beds cleanse the water flowing through them and shelter birds in winter, and their rhizomes creep under the mud, joining stems out of view. Much of your own strength, too, works where no one sees it. Focused and intense, you are not turned aside once your mind is set. You do not flinch from hard truths, and you can sit quietly with grief or trouble when others look away. You crave control, and you may test people before trusting them. At work you are tireless and resourceful. Your love is loyal and deep, and you ask only that your partner keep faith with you as firmly as you do.</source>
        <translation>Oude woordenlijsten verklaren Ngetal, het riet, als de kracht van de geneesheer; tegenwoordig staat het voor direct, zuiverend handelen. Zijn seizoen begint met Samhain, vaak het Keltische nieuwjaar genoemd, wanneer de sluier naar de Andere Wereld dun zou worden. Rietvelden zuiveren het water dat erdoorheen stroomt en bieden vogels in de winter beschutting, en hun wortelstokken kruipen onder de modder door en verbinden de stengels buiten het zicht. Ook veel van jouw kracht werkt waar niemand het ziet. Geconcentreerd en intens laat je je niet afleiden als je eenmaal een besluit hebt genomen. Je deinst niet terug voor harde waarheden, en je kunt rustig bij verdriet of narigheid blijven zitten als anderen wegkijken. Je hunkert naar controle en stelt mensen soms op de proef voor je ze vertrouwt. In je werk ben je onvermoeibaar en vindingrijk. Je liefde is trouw en diep, en je vraagt alleen dat je partner jou net zo trouw blijft als jij hem of haar.</translation>
    </message>
    <message>
        <source>The first letter of the Ogham is Beith, the birch, and the old tracts tell how the very first message ever written in that script was cut on a birch wand as a warning. Modern calendars set it at the turning of midwinter, when the days at last begin to lengthen again. Its twigs made the besoms said to sweep away the old year, its silver bark was peeled to make boxes and writing sheets, and its sap was drawn in early spring as a sweet, cleansing drink. </source>
        <translation>De eerste letter van het Ogham is Beith, de berk, en de oude traktaten vertellen dat de allereerste boodschap in dat schrift als waarschuwing in een berkenstok werd gekerfd. Moderne kalenders plaatsen de berk bij de midwinterwende, wanneer de dagen eindelijk weer gaan lengen. Van de twijgen maakte men de bezems die het oude jaar zouden uitvegen, de zilverige bast werd afgepeld voor doosjes en schrijfbladen, en het sap werd in de vroege lente afgetapt als zoete, zuiverende drank. </translation>
    </message>
    <message>
        <source>Second in the Ogham comes Luis, the rowan, a name often linked with flame, for the tree seems to catch fire when its berries ripen in autumn. Late winter is its season, around the feast of Brigid, when the first stirrings of spring are felt under the frost. Spindles, churn staffs and divining rods were cut from its wood, and a cross of rowan twigs bound with red thread was thought the surest charm a household could keep. Readers today see true vision and insight in it, and the inner light that no darkness can put out. </source>
        <translation>Als tweede in het Ogham komt Luis, de lijsterbes, een naam die vaak met vlammen in verband wordt gebracht, want de boom lijkt vlam te vatten als in de herfst zijn bessen rijpen. De late winter is zijn seizoen, rond het feest van Brigid, wanneer onder de vorst de eerste tekenen van de lente voelbaar worden. Van zijn hout sneed men spoelen, karnstokken en wichelroeden, en een kruisje van lijsterbestwijgen, omwonden met rode draad, gold als het zekerste geluksamulet dat een huishouden kon hebben. Lezers van nu zien er ware visie en inzicht in, en het innerlijke licht dat geen duisternis kan doven. </translation>
    </message>
    <message>
        <source>Your mind never sleeps. Ideas reach you in flashes, often at the oddest times, and each gets a fair hearing. You care about people and about causes larger than yourself; you will speak up for anyone without a voice. Friends prize your honesty, even when it stings, and your company is never dull. Yet you will argue the other side just to test an idea, and you may keep people at arm&apos;s length once they draw too near. Work holds you only while it has variety and a cause to serve; routine without a purpose soon loses you. Friendship is where your love affairs begin, and they last when a partner lets you stay a little unpredictable.</source>
        <translation>Je geest slaapt nooit. Ideeën bereiken je in flitsen, vaak op de vreemdste momenten, en elk ervan krijgt een eerlijke kans. Je geeft om mensen en om zaken die groter zijn dan jijzelf; je komt op voor iedereen die geen stem heeft. Vrienden waarderen je eerlijkheid, ook als die prikt, en saai is het in jouw gezelschap nooit. Toch verdedig je soms de andere kant alleen om een idee te toetsen, en je kunt mensen op afstand houden zodra ze te dichtbij komen. Werk boeit je alleen zolang het afwisseling biedt en een doel dient; bij sleur zonder doel haak je snel af. Je liefdes beginnen als vriendschap, en ze houden stand als een partner je een beetje onvoorspelbaar laat blijven.</translation>
    </message>
    <message>
        <source>Nion, the ash, grows fast, straight and true, and its tough wood springs back after any blow. Three of old Ireland&apos;s five great sacred trees were ashes, and ash still makes the hurley. Its season is the tail of winter, and its sooty black buds are among the last to open. </source>
        <translation>Nion, de es, groeit snel, recht en zuiver, en zijn taaie hout veert na elke klap terug. Drie van de vijf grote heilige bomen van het oude Ierland waren essen, en de hurley, de stick van het hurling, wordt nog altijd van essenhout gemaakt. Zijn seizoen is het staartje van de winter, en zijn roetzwarte knoppen gaan als een van de laatste open. </translation>
    </message>
    <message>
        <source>You live most happily between worlds, and no single place or creed can hold you for long. The atmosphere of a place reaches you the moment you walk in, and you often understand people better than they understand themselves. Music, science and faith all feed a mind that ranges widely without tiring. New groups and even new countries open to you easily, and within a season you are at home there. Kind and generous, you are quick to forgive and slow to condemn. On the other hand you tend to spread yourself too thinly, and when the world grows harsh you are tempted to drift into daydreams rather than face it. Linking people and ideas is your calling, and you are never more alive than when you carry something from one world into another. Tenderness is what you give in love, and what you need is a partner who is gentle with your feelings and steady enough to keep your feet on the ground.</source>
        <translation>Je bent het gelukkigst tussen werelden in, en geen enkele plek of geloofsleer kan je lang vasthouden. De sfeer van een plek dringt tot je door zodra je binnenkomt, en vaak begrijp je mensen beter dan ze zichzelf begrijpen. Muziek, wetenschap en geloof voeden allemaal een geest die wijd en zijd zwerft zonder moe te worden. Nieuwe groepen en zelfs nieuwe landen gaan makkelijk voor je open, en binnen een seizoen voel je je er thuis. Vriendelijk en gul als je bent, vergeef je snel en veroordeel je traag. Aan de andere kant versnipper je jezelf gauw, en als de wereld hard wordt, ben je geneigd weg te dromen in plaats van haar onder ogen te zien. Mensen en ideeën verbinden is je roeping, en je bent nooit zo levendig als wanneer je iets van de ene wereld naar de andere brengt. In de liefde geef je tederheid, en je hebt een partner nodig die zacht met je gevoelens omgaat en stevig genoeg is om je met beide benen op de grond te houden.</translation>
    </message>
    <message>
        <source>When the spring equinox makes day and night level and the sap is rising, the alder takes its turn as Fern. It thrives with roots in damp ground and enriches the soil, so that other plants flourish after it. Red, green and brown dyes come from its bark, flowers and twigs, and its soft, even-grained wood was carved into clogs, bowls and whistles. Today it means daring, and the spark that sets things moving. </source>
        <translation>Wanneer de lente-equinox dag en nacht even lang maakt en de sappen stijgen, is de els als Fern aan de beurt. Hij gedijt met zijn wortels in vochtige grond en verrijkt de bodem, zodat andere planten na hem opbloeien. Rode, groene en bruine verfstoffen komen uit zijn bast, bloemen en twijgen, en van zijn zachte, gelijkmatige hout sneed men klompen, kommen en fluitjes. Tegenwoordig staat hij voor durf, en voor de vonk die dingen in beweging zet. </translation>
    </message>
    <message>
        <source>Sharp-witted and nimble, you have the fox&apos;s gift for finding a way where others see none. Problems yield to your head and your hands alike, and nothing pleases you more than a neat solution that nobody else spotted. You read a situation fast, know when to press ahead and when to slip around an obstacle, and seldom show every card at once. Haste and a short fuse are your failings, and you may start many projects while finishing few. Slow, fussy jobs frustrate you; a deadline or a crisis is when you come to life. Love begins for you with a playful chase, yet once you settle, you are warm, loyal and wholehearted.</source>
        <translation>Scherp van geest en behendig heb je het talent van de vos om een uitweg te vinden waar anderen er geen zien. Problemen wijken voor je hoofd en je handen tegelijk, en niets maakt je blijer dan een slimme oplossing die niemand anders had gezien. Je doorziet een situatie snel, weet wanneer je moet doordrukken en wanneer je om een obstakel heen moet glippen, en laat zelden al je kaarten tegelijk zien. Haast en een kort lontje zijn je zwakke punten, en je begint misschien aan veel projecten terwijl je er weinig afmaakt. Trage, priegelige klussen frustreren je; bij een deadline of een crisis kom je pas tot leven. De liefde begint voor jou met een speelse jacht, maar als je eenmaal gesetteld bent, ben je warm, trouw en geef je je helemaal.</translation>
    </message>
    <message>
        <source>Saille, the willow, drinks the spring rain and answers with growth: a rod pushed into wet ground roots within weeks. Its catkins feed the first bees, and its withies were woven into cradles and creels. Its modern sense: change, and bending without breaking. </source>
        <translation>Saille, de wilg, drinkt de lenteregen en antwoordt met groei: een tak die je in natte grond steekt, schiet binnen enkele weken wortel. Zijn katjes voeden de eerste bijen, en van zijn tenen vlocht men wiegen en manden. De moderne betekenis: verandering, en buigen zonder te breken. </translation>
    </message>
    <message>
        <source>Like the moon that rules your tree, you are never the same two nights running. Your moods shift with the weather and the company, yet every change is a way of finding your footing, not of losing it. When plans collapse, you are the first to find another road, and like the hare you are off before others have finished complaining. Feelings run close to the surface, so you laugh and weep more readily than most people, and a friend&apos;s distress reaches you before they have found words. New faces and new places refresh you. The shadow side is restlessness: you may drop a plan too soon, say yes to everybody and then vanish into a low mood nobody understands. Work that changes from week to week brings out your quick read of people; routine only dulls you. Money comes in waves and goes the same way, so keep a little store for lean weeks. In love you are tender, playful and hard to pin down, and you need a partner who lets your moods pass like weather.</source>
        <translation>Net als de maan die over je boom heerst, ben je nooit twee nachten achter elkaar dezelfde. Je stemmingen wisselen met het weer en het gezelschap, maar elke verandering is een manier om houvast te vinden, niet om het te verliezen. Als plannen in duigen vallen, vind jij als eerste een andere weg, en net als de haas ben je al vertrokken voordat anderen zijn uitgeklaagd. Gevoelens liggen dicht aan de oppervlakte, dus je lacht en huilt makkelijker dan de meeste mensen, en het verdriet van een vriend raakt je al voordat die er woorden voor heeft gevonden. Nieuwe gezichten en nieuwe plekken geven je nieuwe energie. De schaduwkant is rusteloosheid: je laat een plan misschien te vroeg vallen, zegt tegen iedereen ja en verdwijnt dan in een somberheid die niemand begrijpt. Werk dat van week tot week verandert, brengt je snelle mensenkennis naar boven; sleur stompt je alleen af. Geld komt in golven binnen en gaat op dezelfde manier weer weg, dus houd een kleine reserve aan voor magere weken. In de liefde ben je teder, speels en moeilijk vast te pinnen, en je hebt een partner nodig die je buien laat overwaaien als het weer.</translation>
    </message>
    <message>
        <source>In the Ogham the hawthorn is Uath, a name echoing an old word for terror, and lore kept a wary respect for the tree. Its white blossom opens as the Celtic summer begins. Its red haws were eaten in lean years, and its wood, said to burn hotter than most, warmed many a cottage. </source>
        <translation>In het Ogham is de meidoorn Uath, een naam waarin een oud woord voor angst doorklinkt, en de overlevering bleef de boom met behoedzaam ontzag bejegenen. Zijn witte bloesem gaat open als de Keltische zomer begint. Zijn rode bessen werden in magere jaren gegeten, en zijn hout, dat heter zou branden dan de meeste andere soorten, verwarmde menig huisje. </translation>
    </message>
    <message>
        <source>An old word for a bar of metal may lie behind Tinn, the holly&apos;s letter, and modern tellings tie it to the smith&apos;s fire and the shaping of iron. It takes over after midsummer, as the days begin to shorten. Its white, close-grained wood was used for inlay, carving and the handles of whips. Low down on the tree, holly bears spines, but higher up, out of the reach of grazing stock, its leaves are smooth, a sign that it defends only as much as it must. In hard winters its branches were cut as fodder for the sheep and cattle. </source>
        <translation>Achter Tinn, de letter van de hulst, schuilt misschien een oud woord voor een staaf metaal, en moderne vertellingen verbinden hem met het smidsvuur en het smeden van ijzer. Hij neemt het over na midzomer, als de dagen korter beginnen te worden. Zijn witte, fijnkorrelige hout werd gebruikt voor inlegwerk, houtsnijwerk en de handvatten van zwepen. Laag aan de boom draagt de hulst stekels, maar hoger, buiten het bereik van grazend vee, zijn de bladeren glad, een teken dat hij zich niet meer verdedigt dan nodig is. In strenge winters werden zijn takken gekapt als voer voor schapen en runderen. </translation>
    </message>
    <message>
        <source>Warm at the core and guarded at the edges, you hold to your ideals even when they cost you. Ceremony and occasion appeal to you, and you know just how to make others feel that they are part of something that matters. Family traditions stay alive in your keeping, and your home is where everyone gathers at the high feasts of the year. Trust comes slowly to you, but those you let in find a friend who remembers every kindness. Coming second galls you, you may bristle when overlooked, and pride can make it hard to ask anyone for help. Merit alone carries you upwards, and you thrive in any post where your duties are clearly drawn and loyalty is well repaid. A partner must admire as well as cherish you, and in return finds your passion steadfast.</source>
        <translation>Warm vanbinnen en gereserveerd aan de buitenkant houd je vast aan je idealen, ook als ze je iets kosten. Plechtigheden en bijzondere gelegenheden spreken je aan, en je weet precies hoe je anderen het gevoel geeft dat ze deel uitmaken van iets wat ertoe doet. Familietradities blijven bij jou in leven, en jouw huis is waar iedereen samenkomt op de hoogtijdagen van het jaar. Vertrouwen komt bij jou langzaam, maar wie je binnenlaat, vindt een vriend die elke vriendelijkheid onthoudt. Tweede worden steekt je, je kunt geprikkeld raken als je over het hoofd wordt gezien, en trots maakt het je moeilijk om iemand om hulp te vragen. Alleen verdienste brengt je hogerop, en je gedijt in elke functie waarin je taken helder zijn omschreven en trouw goed wordt beloond. Een partner moet je bewonderen én koesteren, en vindt in ruil daarvoor een standvastige hartstocht.</translation>
    </message>
    <message>
        <source>Late summer brings Coll, the hazel, and the ripened nut, a whole store of goodness in a small, hard shell. Hazel was the great coppice tree: cut to the stump, it sends up long, straight rods for wattle walls, fences and fish weirs. Its nuts were stored for the winter and cast into the fire on Samhain eve to foretell love. </source>
        <translation>De nazomer brengt Coll, de hazelaar, en de rijpe noot, een hele voorraad goeds in een kleine, harde dop. De hazelaar was dé hakhoutboom: tot op de stobbe afgezet, schiet hij lange, rechte roeden uit voor vlechtwerkwanden, hekken en visweren. Zijn noten werden voor de winter opgeslagen en op de avond voor Samhain in het vuur geworpen om de liefde te voorspellen. </translation>
    </message>
    <message>
        <source>Quick, skilful and endlessly useful, you notice the small things that others overlook, and you take real pleasure in doing a job cleanly and well. Before you trust a thing, you like to understand how it is made, whether it is a clock, a contract or even a friendship. Words are chosen with care and never wasted, so when you do speak, people listen. About your own talents you are modest; being helpful matters more to you than being admired. Your home is tidy without being cold, and its shelves are full of tools, notebooks and useful things you have mended yourself. You can be fussy and slow to let others do things their own way, and a streak of self-doubt may keep you from claiming the credit you have earned. Wherever a slip could cost dearly, your steady, careful accuracy makes you the one everyone trusts. Shy at first with a new partner, you show devotion more in what you do than in what you say.</source>
        <translation>Snel, vaardig en eindeloos nuttig merk je de kleine dingen op die anderen over het hoofd zien, en je beleeft echt plezier aan een klus die netjes en goed wordt gedaan. Voordat je iets vertrouwt, wil je begrijpen hoe het in elkaar zit, of het nu om een klok gaat, een contract of zelfs een vriendschap. Je kiest je woorden zorgvuldig en verspilt ze nooit, dus als je iets zegt, luisteren mensen. Over je eigen talenten ben je bescheiden; behulpzaam zijn vind je belangrijker dan bewonderd worden. Je huis is opgeruimd zonder kil te zijn, en de planken staan vol gereedschap, notitieboekjes en nuttige dingen die je zelf hebt gerepareerd. Je kunt pietluttig zijn en het moeilijk vinden om anderen dingen op hun eigen manier te laten doen, en een vleugje twijfel aan jezelf kan je ervan weerhouden de eer op te eisen die je verdient. Waar een vergissing duur kan uitvallen, maakt je rustige, zorgvuldige precisie jou tot degene die iedereen vertrouwt. In het begin ben je verlegen bij een nieuwe partner, en je toont je toewijding meer in wat je doet dan in wat je zegt.</translation>
    </message>
    <message>
        <source>Wild vines grew in Gaul but not in Ireland or Britain, yet old glossators made Muin the vine, perhaps because wine came north to chieftains&apos; feasts. In lands where no grapes ripen, the bramble takes its place, and old lore forbids picking blackberries after Michaelmas, when the vine&apos;s season ends. A vine fruits best when pruned hard, so today it is read as a harvest earned through loss. </source>
        <translation>In Gallië groeiden wilde wijnstokken, maar niet in Ierland of Brittannië; toch maakten oude glossatoren van Muin de wijnstok, misschien omdat wijn naar het noorden kwam, naar de feesten van stamhoofden. In streken waar geen druiven rijpen, neemt de braam zijn plaats in, en een oude overlevering verbiedt bramen te plukken na Sint-Michiel, wanneer het seizoen van de wijnstok ten einde loopt. Een wijnstok draagt het best als hij stevig wordt gesnoeid, en daarom wordt hij nu gelezen als een oogst die door verlies is verdiend. </translation>
    </message>
    <message>
        <source>A born host, you make each guest feel welcome and know how to turn an ordinary evening into an occasion. Good food, music, candlelight and the company of people you love are what life is for, and you share them freely. Grace comes naturally, in how you move, how you dress and how you let a compliment land. Your ripest qualities may come late, and they are worth the wait. Like a vine cut back into the old wood, you tend to grow back fuller and sweeter after any loss, and hard seasons only teach you to savour the present, so you rarely waste a good day. Excess can tempt you: one glass too many, one gift too grand, a purse emptied for the pleasure of others. You shine wherever people gather to celebrate, rest or be looked after. As a lover you are lavish and tender, and you never forget an anniversary.</source>
        <translation>Als geboren gastheer of gastvrouw zorg je dat elke gast zich welkom voelt, en je weet van een gewone avond iets bijzonders te maken. Lekker eten, muziek, kaarslicht en het gezelschap van mensen van wie je houdt: daar draait het leven om, en je deelt het gul. Gratie gaat je vanzelf af, in hoe je beweegt, hoe je je kleedt en hoe je een compliment in ontvangst neemt. Je rijpste eigenschappen komen misschien laat, en het wachten is de moeite waard. Als een wijnstok die tot in het oude hout is teruggesnoeid, groei je na elk verlies voller en zoeter terug, en moeilijke seizoenen leren je alleen maar om van het heden te genieten, dus je verspilt zelden een goede dag. Overdaad kan je verleiden: een glas te veel, een te royaal cadeau, een portemonnee die leeg raakt voor het plezier van anderen. Je schittert overal waar mensen samenkomen om te vieren, uit te rusten of verzorgd te worden. Als geliefde ben je kwistig en teder, en je vergeet nooit een trouwdag.</translation>
    </message>
    <message>
        <source>A field or garden, the enclosed ground that feeds a household, was the meaning of Gort, the ivy&apos;s letter. Its time runs towards Samhain, when the herds come down and the year turns into its dark half. Ivy clings by thousands of tiny rootlets and not by force, and an ivy bush hung outside a door once told travellers that ale was sold within. </source>
        <translation>Een akker of tuin, de omheinde grond die een huishouden voedt, was de betekenis van Gort, de letter van de klimop. Zijn tijd loopt naar Samhain toe, wanneer de kudden van de bergweiden komen en het jaar zijn donkere helft in gaat. Klimop hecht zich met duizenden piepkleine worteltjes vast en niet met geweld, en een klimoptak die buiten bij een deur hing, vertelde reizigers vroeger dat er bier werd geschonken. </translation>
    </message>
    <message>
        <source>You bloom late and in your own season, as ivy flowers when the rest of the year is closing down. Faith is the thread through your life: in people, in causes, in a better morning, and it holds when others let go. Colourful and many-sided, you surprise people with the range of what you love, from old hymns to loud fashion. Once you have given your trust, you hold on through every change of fortune, and your friends know you will still be there in ten years. You climb steadily rather than quickly, finding a grip on each small ledge before you reach for the next. The danger is clinging: you may stay with a person, a job or a hope long after it has stopped holding you up. At work, long service and a steady heart bring you slow but lasting success. You love with devotion and a quiet passion, and you need a partner whose faith in you matches your own and never wavers.</source>
        <translation>Je bloeit laat en in je eigen seizoen, zoals klimop bloeit als de rest van het jaar al tot rust komt. Geloof is de rode draad door je leven: in mensen, in idealen, in een betere morgen, en het houdt stand als anderen loslaten. Kleurrijk en veelzijdig verras je mensen met de reikwijdte van wat je liefhebt, van oude gezangen tot uitbundige mode. Als je eenmaal je vertrouwen hebt gegeven, houd je vast bij elke wending van het lot, en je vrienden weten dat je er over tien jaar nog steeds bent. Je klimt gestaag in plaats van snel en zoekt houvast op elk klein richeltje voordat je naar het volgende reikt. Het gevaar is je vastklampen: je blijft misschien bij een persoon, een baan of een hoop lang nadat die je niet meer draagt. In je werk leveren lange trouwe dienst en een standvastig hart je langzaam maar blijvend succes op. Je bemint met toewijding en een stille hartstocht, en je hebt een partner nodig wiens geloof in jou even groot is als het jouwe en nooit wankelt.</translation>
    </message>
    <message>
        <source>At the winter solstice, the longest night before the light returns, Ruis, the elder, closes the tree-calendar year. Its name was linked to reddening, the flush of shame or anger. Elder was planted at back doors and dairies to keep harm away, yet many would not burn its wood on the hearth. Its flowers make a fragrant cordial and its berries a dark wine and a purple dye. </source>
        <translation>Bij de winterzonnewende, de langste nacht voordat het licht terugkeert, sluit Ruis, de vlier, het jaar van de bomenkalender af. De naam werd in verband gebracht met rood worden, de blos van schaamte of woede. Vlier werd bij achterdeuren en melkhuizen geplant om onheil buiten te houden, maar velen wilden zijn hout niet in de haard stoken. Van zijn bloemen maakt men een geurige siroop en van zijn bessen een donkere wijn en een paarse verfstof. </translation>
    </message>
    <message>
        <source>Your optimism is hard won, since you have known setbacks, and each one has left you more determined rather than less, because you see every end as a door. You have the raven&apos;s patience as well as its ambition: you aim high and take the longer view, content to wait years for the right opening. Stories pour out of you, and you love to share what you have learnt on your journeys, whether they take you across the world or through a library. You look for meaning everywhere and are always asking why. Fair-minded and open to every kind of person, you judge people by their deeds, never by their rank or background. Promising too much is one of your failings, and a frankness that can wound without meaning to is another. Work that lets you build patiently towards a distant goal will keep you happy. Jealousy has no part in your warm-hearted, playful way of loving.</source>
        <translation>Je optimisme is zwaar bevochten, want je hebt tegenslagen gekend, en elke tegenslag heeft je vastberadener gemaakt in plaats van minder, omdat je elk einde als een deur ziet. Je hebt het geduld van de raaf en ook zijn ambitie: je mikt hoog en kijkt ver vooruit, bereid om jaren op de juiste kans te wachten. Verhalen stromen uit je, en je deelt graag wat je op je reizen hebt geleerd, of die je nu de wereld rond voeren of door een bibliotheek. Je zoekt overal naar betekenis en vraagt altijd waarom. Rechtvaardig en open voor allerlei mensen beoordeel je iemand op zijn daden, nooit op zijn stand of afkomst. Te veel beloven is een van je zwakke punten, en een openhartigheid die onbedoeld kan kwetsen een andere. Werk waarin je geduldig naar een ver doel kunt toewerken, maakt je gelukkig. Jaloezie heeft geen plaats in jouw warmhartige, speelse manier van liefhebben.</translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>De berk</translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation>Ambitie, idealen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation>Het witte hert</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Bergkristal</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Madeliefje</translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation>De lijsterbes</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiratie, creativiteit</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation>De draak</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rood/grijs</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridoot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Sneeuwklokje</translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation>De es</translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation>Wijsheid, energie</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptunus</translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation>De adder</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koraal</translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation>Bosanemoon, boterbloem</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>De els</translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation>Sluwheid, vaardigheid</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation>De vos</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmijnrood</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Robijn</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Brem</translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation>De wilg</translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation>Aanpassing, bijsturing</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation>De haas</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Elke heldere kleur</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Maansteen</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Sleutelbloem</translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation>De meidoorn</translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation>Geduld, wijsheid</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcanus</translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation>De uil</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>April/mei</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaas</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Klaverzuring</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>De eik</translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation>Eenvoud, gevatheid</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation>De winterkoning</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Zwart en donkerbruin</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Klein hoefblad</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>De hulst</translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation>Kracht, zuiverheid</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation>De eenhoorn</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Donkergrijs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Rode carneool</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>IJzerhard</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>De hazelaar</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>Inspiratie</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurius</translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation>De zalm</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Bruin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethist</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Valeriaan</translation>
    </message>
    <message>
        <source>The Vine</source>
        <translation>De wijnstok</translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation>Schoonheid, gratie</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation>De zwaan</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Alle bonte kleuren</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augustus</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>The Ivy</source>
        <translation>De klimop</translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation>Kleurrijke aard, geloof</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persephone</translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation>De vlinder</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Hemelsblauw</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opaal</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Bitterzoet</translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation>Het riet</translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation>Trouw, eer</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation>De jachthond</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Grasgroen</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Watermunt</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>De vlier</translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation>Ambitie, geduld</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturnus</translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation>De raaf</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>De maand van Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Git of zwarte barnsteen</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Paardenbloem</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>Alder</source>
        <translation>Els</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>Birch</source>
        <translation>Berk</translation>
    </message>
    <message>
        <source>Elder</source>
        <translation>Vlier</translation>
    </message>
    <message>
        <source>Hawthorn</source>
        <translation>Meidoorn</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Hazelaar</translation>
    </message>
    <message>
        <source>Holly</source>
        <translation>Hulst</translation>
    </message>
    <message>
        <source>Ivy</source>
        <translation>Klimop</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Eik</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Riet</translation>
    </message>
    <message>
        <source>Rowan</source>
        <translation>Lijsterbes</translation>
    </message>
    <message>
        <source>Vine</source>
        <translation>Wijnstok</translation>
    </message>
    <message>
        <source>Willow</source>
        <translation>Wilg</translation>
    </message>
    <message>
        <source>Stag</source>
        <translation>Hert</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kraanvogel</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Zeehond</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Beer</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Adder</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Bij</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Otter</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Zalm</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Zwaan</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Uil</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Raaf</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Winterkoning</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation>Keltisch dierteken: </translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Gaelische naam: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Geboortesteen: </translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation>Heersende planeet: </translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation>Magische gaven: </translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Trefwoorden: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Passende tekens: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Kenmerken: </translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Rapport Keltisch dierteken</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation>Rapport gemaakt door </translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation>Het populairste mystieke discussieforum op internet</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation>RTF-document (*.rtf)</translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Rapport Keltisch boomteken</translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Heersende planeet: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Beschermgodheid: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Totemdier: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Ogham-naam: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Gelukskleur: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Geluksmaand: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Geluksletter: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Geluksteen: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Geluksbloem: </translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rang: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polariteit: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Bekende mensen onder dit teken: </translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>De jachthond, symbool van trouw en eer</translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation>De berk</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>De krijgsgod – Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>Het witte hert, symbool van ambitie en idealen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Bergkristal</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Madeliefje</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Boerenboom</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Vrouwelijk</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>De lijsterbes</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>De vruchtbaarheidsgodin – Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>De draak, symbool van inspiratie en creativiteit</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rood/grijs</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridoot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Sneeuwklokje</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Mannelijk</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>De es</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptunus</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>De tovenaar en bedriegersgod – Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>De adder, symbool van wijsheid en energie</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koraal</translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation>Bosanemoon / boterbloem</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Edele boom</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>De els</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>De god van de geestenwereld – Bran de Gezegende</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>De vos, symbool van sluwheid en vaardigheid</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmijnrood</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F en V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Robijn</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Brem</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>De wilg</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>De maangodin – Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>De haas, symbool van snel aanpassen en bijsturen</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Elke heldere kleur</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Maansteen</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Sleutelbloem</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>De meidoorn</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcanus</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>De godin van de zomerbloemen – Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>De uil, symbool van geduld en wijsheid</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>April/mei</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaas</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Klaverzuring</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>De eik</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>De vader van alle goden – Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>De winterkoning, symbool van eenvoud en gevatheid</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Zwart en donkerbruin</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Klein hoefblad</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Edele boom</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>De hulst</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>De smidsgod – Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>De eenhoorn, symbool van kracht en zuiverheid</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Donkergrijs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Rode carneool</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Moerasspirea</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>De hazelaar</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurius</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>De zeegod en god van de vermomming – Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>De zalm, symbool van inspiratie</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Bruin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>K and C</source>
        <translation>K en C</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethist</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>IJzerhard</translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation>De wijnstok</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>De god van het licht – Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>De zwaan, symbool van schoonheid en gratie</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Alle bonte kleuren</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augustus</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Valeriaan</translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation>Androgyn</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>De klimop</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persephone</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>De feeëngodheid – Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>De vlinder, symbool van een kleurrijke aard en geloof</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Hemelsblauw</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opaal</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Bitterzoet</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>Het riet</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>De god van de onderwereld – Pwyll</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Grasgroen</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N en G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Watermunt</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Struik</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>De vlier</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturnus</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>De oude godin – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>De maand van Samhain</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Git of zwarte barnsteen</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Paardenbloem</translation>
    </message>
</context>
<context>
    <name>trees</name>
    <message>
        <source>Beith, the birch, stands at the head of the Ogham, and the tree itself is a pioneer: the first to seed itself on bare or burnt ground, its pale bark a clean white page for the new year ahead. </source>
        <translation>Beith, de berk, staat aan het begin van het Ogham, en de boom zelf is een pionier: de eerste die zich uitzaait op kale of afgebrande grond, met een bleke bast als een schoon wit blad voor het nieuwe jaar. </translation>
    </message>
    <message>
        <source>Where others wait for a road to be built, you set about making one. Ambition runs deep in you, though you rarely speak of it, and it comes with a calm, composed manner, a little reserved at times, and a will of iron that does not bend. Duty matters to you, perhaps more than you admit. You hold yourself to high standards and quietly expect the same of everyone around you, and a plan, once made, is one you mean to finish. The same firmness has its own costs. You can dig in your heels, you find it hard to forgive any let-down, and rest is the task you most often put off. In charge of a long project, with the authority to run it, you prove a patient, disciplined leader whose rise is slow, steady and hard to reverse. Savings build under your care in the same way, by sound choices rather than gambles, and they tend to last. </source>
        <translation>Waar anderen wachten tot er een weg wordt aangelegd, begin jij er zelf een te banen. Ambitie zit diep in je, al praat je er zelden over, en ze gaat samen met een kalme, beheerste houding, soms wat gereserveerd, en een ijzeren wil die niet buigt. Plicht is belangrijk voor je, misschien belangrijker dan je toegeeft. Je legt de lat voor jezelf hoog en verwacht stilzwijgend hetzelfde van iedereen om je heen, en een plan dat je eenmaal hebt gemaakt, wil je ook afmaken. Diezelfde vastberadenheid heeft haar prijs. Je kunt je hakken in het zand zetten, je vindt het moeilijk om een teleurstelling te vergeven, en rust is de klus die je het vaakst uitstelt. Krijg je de leiding over een lang project, met het gezag om het te sturen, dan blijk je een geduldige, gedisciplineerde leider wiens opgang langzaam, gestaag en moeilijk terug te draaien is. Spaargeld groeit onder jouw hoede op dezelfde manier, door verstandige keuzes in plaats van gokken, en het blijft meestal behouden. </translation>
    </message>
    <message>
        <source>You do not give your heart lightly, but once you do commit, you stand guard over the bond for a lifetime.</source>
        <translation>Je geeft je hart niet zomaar, maar als je je eenmaal bindt, waak je een leven lang over die band.</translation>
    </message>
    <message>
        <source>Country people have long trusted the rowan to keep harm away. Each of its scarlet berries bears a tiny, five-pointed star where the flower once grew, so sprigs were hung over doors and cradles, twigs were tied to the horns of cows, and a rowan was planted near the house. It is the Ogham&apos;s Luis, a hardy tree that thrives on thin mountain soil, climbs higher than almost any other tree and sets the autumn hills alight. </source>
        <translation>Mensen op het platteland vertrouwen al heel lang op de lijsterbes om onheil te weren. Elk van zijn scharlakenrode bessen draagt een piepklein vijfpuntig sterretje op de plek waar de bloem zat, en dus hingen takjes boven deuren en wiegen, werden twijgjes aan de horens van koeien gebonden en werd er bij het huis een lijsterbes geplant. Het is de Luis van het Ogham, een geharde boom die gedijt op schrale berggrond, hoger klimt dan bijna elke andere boom en de heuvels in de herfst in vuur en vlam zet. </translation>
    </message>
    <message>
        <source>An inventive spirit burns in you, yet you guard your inner life as closely as the rowan guarded a threshold. Your mind runs ahead of its time, linking ideas nobody else thought to combine. Few people feel as strongly about fairness as you do, or fight as hard for it. Orders sit badly with you; you would rather fail by your own method than succeed by someone else&apos;s. Feeling misunderstood, you tend to withdraw or pass judgement too soon. Work comes alive for you when there is something to invent, reform or improve. Freedom outweighs wealth for you, though a good idea of yours can earn handsomely. </source>
        <translation>Er brandt een vindingrijke geest in je, maar je bewaakt je innerlijk leven even nauwgezet als de lijsterbes een drempel bewaakte. Je denken loopt voor op zijn tijd en legt verbanden tussen ideeën waar niemand anders aan dacht. Weinig mensen hechten zo sterk aan rechtvaardigheid als jij, of strijden er zo hard voor. Bevelen vallen slecht bij je; je faalt liever op je eigen manier dan dat je slaagt op die van een ander. Voel je je onbegrepen, dan trek je je terug of oordeel je te snel. Werk komt voor jou tot leven als er iets uit te vinden, te hervormen of te verbeteren valt. Vrijheid weegt voor je zwaarder dan rijkdom, al kan een goed idee van jou flink wat opleveren. </translation>
    </message>
    <message>
        <source>Any partner who gives you room to breathe will find that your devotion runs deeper than your reserve suggests, and that it does not waver with the years.</source>
        <translation>Een partner die je ademruimte geeft, zal merken dat je toewijding dieper gaat dan je terughoudendheid doet vermoeden, en dat ze met de jaren niet wankelt.</translation>
    </message>
    <message>
        <source>In Norse myth a vast ash holds the nine worlds together, its roots sunk in the depths and its crown among the stars, and a god once hung from it for nine nights to win the runes. Nion, as the Ogham names the tree, gives a pale, springy wood that bends before it breaks, good for spears, oars, hurdles and tool handles. Its leaves come late and fall early, and it grows best with its feet near water and its head in open sky, a bridge between far-apart places. </source>
        <translation>In de Noordse mythe houdt een reusachtige es de negen werelden bijeen, met zijn wortels in de diepte en zijn kruin tussen de sterren, en een god zou er negen nachten aan hebben gehangen om de runen te verwerven. Nion, zoals het Ogham de boom noemt, levert licht, veerkrachtig hout dat eerst buigt voordat het breekt, goed voor speren, roeispanen, horden en stelen van gereedschap. Zijn bladeren komen laat en vallen vroeg, en hij groeit het best met zijn voeten dicht bij het water en zijn hoofd in de open lucht, een brug tussen ver uit elkaar liggende plaatsen. </translation>
    </message>
    <message>
        <source>Your thoughts travel easily from the workshop to the world of dreams and back, and you are as likely to be mending a machine as writing a sonnet. Routine bores you. Yet when a cause or a piece of work truly moves you, your dedication surprises everyone. Your eye for a fine detail is every bit as sharp as your imagination is wide. Your moods can swing, and once the first spark of a venture fades, so may your interest. You work best where invention meets care. Money tends to follow your enthusiasms out of the door, so a habit of saving first will repay you. </source>
        <translation>Je gedachten reizen moeiteloos van de werkplaats naar de wereld van dromen en weer terug, en het is net zo waarschijnlijk dat je een machine repareert als dat je een sonnet schrijft. Sleur verveelt je. Maar als een zaak of een klus je echt raakt, verrast je toewijding iedereen. Je oog voor een fijn detail is net zo scherp als je verbeelding ruim is. Je stemmingen kunnen omslaan, en als de eerste vonk van een onderneming dooft, kan ook je belangstelling verdwijnen. Je werkt het best waar vindingrijkheid en zorgvuldigheid samenkomen. Geld gaat vaak achter je enthousiasme aan de deur uit, dus de gewoonte om eerst te sparen betaalt zich terug. </translation>
    </message>
    <message>
        <source>You love warmly, sensitively and romantically, and the partner who shares your dreams will also need to respect those hours you spend alone with your thoughts.</source>
        <translation>Je bemint warm, gevoelig en romantisch, en de partner die je dromen deelt, moet ook respect hebben voor de uren die je alleen met je gedachten doorbrengt.</translation>
    </message>
    <message>
        <source>A tree of courage and of crossings, the alder is Fern in the Ogham. It roots along riverbanks and lake shores; its wood runs red when cut but turns stone-hard under water, and parts of Venice rest on piles of alder. Old word lists called it the shield of warrior bands. </source>
        <translation>De els, een boom van moed en overtochten, is Fern in het Ogham. Hij wortelt langs rivieroevers en meren; zijn hout kleurt rood als het wordt gekapt, maar wordt onder water keihard, en delen van Venetië rusten op palen van elzenhout. Oude woordenlijsten noemden hem het schild van krijgersbenden. </translation>
    </message>
    <message>
        <source>At the edge of unknown country, you are the one who steps across first. Confidence, charm and energy carry you through life with a clear sense of purpose, and a setback only sharpens your appetite for the next attempt. People rally behind you, because you make a shared goal feel within reach. Long debates tire you; you prefer to put an idea into practice. The faults that go with this are easy to spot: impatience, a touch of vanity, restlessness and a temper that flares when others lag behind. Leading, organising and starting new ventures come naturally, and you are happiest with something still to build. Money leaves your hands fast, often as a gift, sometimes on a whim. Whoever loves you must be ready for passion, warmth and loyalty, and must keep pace.</source>
        <translation>Aan de rand van onbekend land ben jij degene die als eerste de grens over stapt. Zelfvertrouwen, charme en energie dragen je met een helder doel voor ogen door het leven, en een tegenslag scherpt alleen je honger naar de volgende poging aan. Mensen scharen zich achter je, omdat je een gezamenlijk doel binnen handbereik laat lijken. Lange discussies vermoeien je; je brengt een idee liever in praktijk. De gebreken die daarbij horen, zijn makkelijk te zien: ongeduld, een vleugje ijdelheid, rusteloosheid en een humeur dat opvlamt als anderen achterblijven. Leiden, organiseren en nieuwe ondernemingen opzetten gaan je vanzelf af, en je bent het gelukkigst als er nog iets te bouwen valt. Geld glipt snel door je handen, vaak als cadeau, soms in een opwelling. Wie van je houdt, moet klaar zijn voor hartstocht, warmte en trouw, en moet je bij kunnen houden.</translation>
    </message>
    <message>
        <source>The willow is a tree of water and moonlight, of memory and the wisdom of feeling. At home by streams and pools, it bends in a gale without breaking, and a single snapped twig pushed into wet ground can grow into a whole new tree. Its bitter bark eased pain and fever for centuries, and its supple rods became baskets, fences and boat frames. Poets prized it, harpers made their instruments from it, and its Ogham letter is Saille. </source>
        <translation>De wilg is een boom van water en maanlicht, van herinnering en de wijsheid van het gevoel. Thuis bij beken en vijvers buigt hij in een storm zonder te breken, en één afgeknapt takje dat in natte grond wordt gestoken, kan uitgroeien tot een hele nieuwe boom. Zijn bittere bast verzachtte eeuwenlang pijn en koorts, en van zijn soepele tenen werden manden, hekken en bootspanten gemaakt. Dichters hielden van hem, harpmakers bouwden er hun instrumenten van, en zijn Ogham-letter is Saille. </translation>
    </message>
    <message>
        <source>Moods pass through you like weather over a lake, and you sense other people&apos;s feelings almost as keenly as your own. Your memory is long and your inner life rich; music, poetry and the past all call to you, and an old song can take you back twenty years in a moment. Yet the past never holds you. Like the hare of your tree, you change course the moment the ground shifts, and you settle into a new place or plan sooner than anyone expects. Life may bend you, but it rarely breaks you. The cost of such sensitivity is that hurts go deep, and you can turn melancholy or possessive. At work your gift is perception: you notice what others miss in a face or a voice, and people find it easy to confide in you. Some money is always put by against a rainy day. What you long for most is a calm home and a partner who answers your romance with tenderness and loyalty.</source>
        <translation>Stemmingen trekken door je heen als het weer over een meer, en je voelt wat anderen voelen bijna even scherp als je eigen gevoelens. Je geheugen is lang en je innerlijk leven rijk; muziek, poëzie en het verleden roepen je allemaal, en een oud lied kan je in een oogwenk twintig jaar terugvoeren. Toch houdt het verleden je nooit vast. Net als de haas van je boom verander je van koers zodra de grond verschuift, en je went sneller dan iemand verwacht aan een nieuwe plek of een nieuw plan. Het leven mag je doen buigen, het breekt je zelden. De prijs van zo&apos;n gevoeligheid is dat pijn diep gaat, en je kunt zwaarmoedig of bezitterig worden. In je werk is waarneming je gave: je ziet in een gezicht of een stem wat anderen ontgaat, en mensen nemen je makkelijk in vertrouwen. Je zet altijd wat geld opzij voor slechtere tijden. Waar je het meest naar verlangt, is een rustig thuis en een partner die je romantiek beantwoordt met tederheid en trouw.</translation>
    </message>
    <message>
        <source>The hawthorn&apos;s blossom, called may, foams in hedges as summer arrives; the tree, Uath in the Ogham, stands for thresholds. In Irish lore a lone hawthorn belonged to the fairies, and farmers ploughed round one rather than cut it down. Its thorns guard hedgerows; its flowers tell of love and fertility. </source>
        <translation>De bloesem van de meidoorn schuimt in de heggen als de zomer komt; de boom, Uath in het Ogham, staat voor drempels. In de Ierse overlevering hoorde een eenzame meidoorn bij de elfen, en boeren ploegden er liever omheen dan hem om te hakken. Zijn doorns bewaken de heggen; zijn bloemen vertellen over liefde en vruchtbaarheid. </translation>
    </message>
    <message>
        <source>Patience is your great gift. Watchful as an owl, you take in everything long before you act: while others rush to speak, you weigh what you hear and wait for the right moment, so when you voice an opinion, it tends to settle the matter. People bring you their tangles because you see the whole knot before you start to pull. Wisdom, for you, is knowing when to wait and when to move. You also keep a store of bright ideas, which ripen slowly and then flower all at once, like the hedge in May. The thorns are real enough, though. Pressed too hard, or when someone in your care is threatened, you turn sharp, and you can hold back so long that good chances pass you by. Work that rewards judgement built up over years brings out your best, and others come to rely on your quiet authority. Your money gets the same calm, careful foresight. A partner who takes time to know you finds a steady, deep affection and a fire that does not die down.</source>
        <translation>Geduld is je grote gave. Waakzaam als een uil neem je alles in je op lang voordat je handelt: terwijl anderen zich haasten om iets te zeggen, weeg je wat je hoort en wacht je op het juiste moment, zodat je mening de zaak meestal beslist als je die eenmaal geeft. Mensen komen met hun knopen bij je omdat je de hele kluwen ziet voordat je begint te trekken. Wijsheid is voor jou weten wanneer je moet wachten en wanneer je moet bewegen. Je hebt ook een voorraad heldere ideeën, die langzaam rijpen en dan allemaal tegelijk opbloeien, zoals de haag in mei. Maar de doorns zijn wel degelijk echt. Als je te veel onder druk wordt gezet, of als iemand die aan jouw zorg is toevertrouwd wordt bedreigd, word je scherp, en je kunt je zo lang inhouden dat goede kansen aan je voorbijgaan. Werk dat beloont wat je in de loop der jaren aan oordeelsvermogen hebt opgebouwd, haalt het beste in je naar boven, en anderen gaan op je rustige gezag vertrouwen. Je geld krijgt dezelfde kalme, zorgvuldige vooruitziendheid. Een partner die de tijd neemt om je te leren kennen, vindt een gestage, diepe genegenheid en een vuur dat niet dooft.</translation>
    </message>
    <message>
        <source>Long honoured as king of the forest, the oak stands for strength and endurance. Its Ogham letter is Duir, akin to the Irish word for oak; many also hear door in it, a doorway to lasting power. An oak lives for centuries, is said to draw lightning and shelters countless creatures. </source>
        <translation>De eik, al lang geëerd als koning van het woud, staat voor kracht en volharding. Zijn Ogham-letter is Duir, verwant aan het Ierse woord voor eik; velen horen er ook het Engelse door, deur, in: een toegang tot blijvende macht. Een eik leeft eeuwen, zou de bliksem aantrekken en biedt onderdak aan talloze schepsels. </translation>
    </message>
    <message>
        <source>When a crisis breaks, people look around for you. Brave, resolute and dependable, you have a settled strength that calms a room without any need to raise your voice. Injustice rouses you, and you will stand up for anyone weaker who is being pushed around, even at a cost to yourself. Tradition, family and honour anchor your life, and you prefer to build things that will outlast you. Your tastes are simple, your wit is quick and sly, and with those you love you are patient, generous with your time and ready to help. Pride can trip you up, and so can a stubborn refusal to change course once you have set it. Admitting a mistake comes hard, and you may shoulder far more than any one person should carry. Responsibility suits you, and those under your authority find you fair. Your finances grow the way oaks do, slowly and on solid ground. A partner can count on your faithfulness and on a home that feels safe.</source>
        <translation>Als er een crisis uitbreekt, kijken mensen om zich heen naar jou. Moedig, vastberaden en betrouwbaar heb je een rustige kracht die een ruimte kalmeert zonder dat je je stem hoeft te verheffen. Onrecht maakt je strijdlustig, en je komt op voor iedere zwakkere die wordt gekoeioneerd, ook als het je zelf iets kost. Traditie, familie en eer zijn het anker van je leven, en je bouwt het liefst dingen die jou zullen overleven. Je smaak is eenvoudig, je humor snel en sluw, en voor wie je liefhebt ben je geduldig, gul met je tijd en altijd bereid te helpen. Trots kan je laten struikelen, net als een koppige weigering om van koers te veranderen als je die eenmaal hebt uitgezet. Een fout toegeven valt je zwaar, en je neemt misschien veel meer op je schouders dan één mens zou moeten dragen. Verantwoordelijkheid past bij je, en wie onder jouw gezag staat, vindt je rechtvaardig. Je financiën groeien zoals eiken dat doen, langzaam en op vaste grond. Een partner kan rekenen op je trouw en op een thuis waar hij of zij zich veilig voelt.</translation>
    </message>
    <message>
        <source>When other trees stand bare, the holly keeps its glossy green leaves, and its red berries feed birds in the depths of winter, while its prickles make it an emblem of defiance and protection. It speaks of courage and of holding firm. In modern tellings a Holly King rules the waning half of the year, from midsummer to midwinter, locked in an endless contest with the Oak King. Tinn is its letter in the Ogham, and its hard white wood makes walking sticks and the pale pieces of chess sets. </source>
        <translation>Als andere bomen kaal staan, houdt de hulst zijn glanzend groene bladeren, en zijn rode bessen voeden vogels in het hartje van de winter, terwijl zijn stekels hem tot een zinnebeeld van verzet en bescherming maken. Hij spreekt van moed en van standhouden. In moderne vertellingen heerst een Hulstkoning over de afnemende helft van het jaar, van midzomer tot midwinter, verwikkeld in een eindeloze strijd met de Eikkoning. Tinn is zijn letter in het Ogham, en van zijn harde witte hout maakt men wandelstokken en de lichte stukken van schaakspellen. </translation>
    </message>
    <message>
        <source>There is something regal in the way you carry yourself. Able and confident, you tend to end up in charge without ever asking for the post, and whatever you start, you intend to see through. A challenge wakes you up. To the people you trust you are generous and kind-hearted, and anyone who threatens them will find you a fierce defender. Pride and a competitive streak come with the package. You like to be right, and when others fall short of your standards you can grow impatient, even a bit high-handed. Leadership fits you, and few are better at marshalling people and resources towards a goal. Your business instincts are sharp, and success tends to follow, though so does a taste for the finer things. Once you commit to a partner, the bond holds in every season of life, the dark and cold ones included.</source>
        <translation>Er zit iets vorstelijks in de manier waarop je je beweegt. Bekwaam en zelfverzekerd als je bent, krijg je meestal de leiding zonder er ooit om te vragen, en wat je begint, wil je ook afmaken. Een uitdaging maakt je wakker. Voor de mensen die je vertrouwt ben je gul en goedhartig, en wie hen bedreigt, vindt in jou een felle verdediger. Trots en een competitieve inslag horen erbij. Je hebt graag gelijk, en als anderen niet aan je normen voldoen, kun je ongeduldig worden, zelfs een tikje aanmatigend. Leiderschap past bij je, en weinigen zijn zo goed als jij in het inzetten van mensen en middelen voor een doel. Je zakelijke instinct is scherp en succes volgt meestal, al geldt dat ook voor een voorliefde voor mooie dingen. Als je je eenmaal aan een partner bindt, houdt die band in elk seizoen van het leven stand, ook in de donkere en koude.</translation>
    </message>
    <message>
        <source>In an old Irish tale nine hazels grew around a holy well at the source of a great river, dropping nuts into the water, where a salmon swallowed them and gained all the knowledge of the world. Whoever ate the fish would share its insight, and a young hero who burnt his thumb while cooking it and sucked the burn came away able to see the truth of things. So the hazel came to mean wisdom. Forked hazel rods were used to find hidden water, and Coll, the tree&apos;s Ogham letter, was linked with poets, seers and the art of fine speech. </source>
        <translation>In een oud Iers verhaal groeiden negen hazelaars rond een heilige bron bij de oorsprong van een grote rivier. Ze lieten hun noten in het water vallen, waar een zalm ze opslokte en zo alle kennis van de wereld verwierf. Wie de vis at, zou zijn inzicht delen, en een jonge held die bij het bereiden ervan zijn duim brandde en op de brandwond zoog, kon daarna de waarheid der dingen zien. Zo ging de hazelaar voor wijsheid staan. Gevorkte hazeltakken werden gebruikt om verborgen water te vinden, en Coll, de Ogham-letter van de boom, werd in verband gebracht met dichters, zieners en de kunst van het fraaie woord. </translation>
    </message>
    <message>
        <source>How does it work, and why? Those questions have driven you since childhood. Observant and efficient, you learn fast and forget little, so friends tend to bring their problems to you. You like a plan, keep things orderly and notice at once when something is amiss. Among close friends your dry wit and true warmth come out in full. Worry is your weak spot: you can overthink a decision until it sours, and you are, too often, your own harshest critic. Research, repair or any other work that needs patient digging suits a mind like yours, and you manage your own money just as carefully. You give a loyal and thoughtful love, ideally to someone who shares your interests and relishes good conversation.</source>
        <translation>Hoe werkt het, en waarom? Die vragen drijven je al sinds je kindertijd. Opmerkzaam en efficiënt als je bent, leer je snel en vergeet je weinig, zodat vrienden vaak met hun problemen bij je aankloppen. Je houdt van een plan, brengt orde aan en merkt meteen wanneer er iets mis is. Onder goede vrienden komen je droge humor en je oprechte warmte helemaal tot hun recht. Piekeren is je zwakke plek: je kunt een beslissing kapotdenken tot ze zuur wordt, en je bent te vaak je eigen strengste criticus. Onderzoek, reparatiewerk of ander werk waarvoor geduldig spitwerk nodig is, past bij een geest als de jouwe, en je beheert je eigen geld net zo zorgvuldig. Je geeft een trouwe en attente liefde, het liefst aan iemand die je interesses deelt en van een goed gesprek geniet.</translation>
    </message>
    <message>
        <source>Harvest and balance meet in the vine. It climbs to the sun on curled tendrils, and its grapes are picked and pressed in the golden days of early autumn, when light and dark stand level. The medieval lists give Muin to the vine; modern tellings often hand it to the bramble, a climber with sweet fruit and thorns. The vine tells of joy, celebration and the rewards of patience, and also of truth, because wine was always said to loosen the tongue. </source>
        <translation>In de wijnstok komen oogst en evenwicht samen. Hij klimt met gekrulde ranken naar de zon, en zijn druiven worden geplukt en geperst in de gouden dagen van de vroege herfst, als licht en donker in evenwicht zijn. De middeleeuwse lijsten kennen Muin aan de wijnstok toe; moderne vertellingen geven hem vaak aan de braam, een klimmer met zoete vruchten en doorns. De wijnstok vertelt van vreugde, feest en de beloning van geduld, en ook van waarheid, omdat wijn altijd de tong zou losmaken. </translation>
    </message>
    <message>
        <source>Few people have taste as sure as yours. Beauty, comfort and the ordinary pleasures of living matter to you, and you can pick out quality in a fabric, a wine or a turn of phrase at a glance. Good company brings out your charm. Decisions, by contrast, can take you an age, because you see every side of a question and want to be fair to all of them. Harmony around you is not a luxury but a need; in a discordant room you wilt. Hesitation and the odd bout of self-indulgence are the faults friends tease you for. You generally do well in any work where a sure eye and a tactful tongue earn their keep. Fine things tempt your purse, yet you seldom pay more than they are worth. Romantic and sensual, you flourish beside someone who relishes life as you do.</source>
        <translation>Weinig mensen hebben zo&apos;n zekere smaak als jij. Schoonheid, comfort en de gewone geneugten van het leven zijn belangrijk voor je, en je herkent kwaliteit in een stof, een wijn of een mooie zin in één oogopslag. Goed gezelschap brengt je charme naar boven. Beslissingen daarentegen kunnen je een eeuwigheid kosten, omdat je elke kant van een vraag ziet en ze allemaal recht wilt doen. Harmonie om je heen is geen luxe maar een behoefte; in een ruimte vol onenigheid verwelk je. Besluiteloosheid en af en toe een vlaag van genotzucht zijn de gebreken waarmee vrienden je plagen. Meestal doe je het goed in werk waarin een zeker oog en een tactvolle tong het verschil maken. Mooie dingen verleiden je portemonnee, maar je betaalt zelden meer dan ze waard zijn. Romantisch en zinnelijk als je bent, bloei je op naast iemand die net zo van het leven geniet als jij.</translation>
    </message>
    <message>
        <source>Ivy holds fast. It lies flat against walls and trunks as it climbs, gripping with short rootlets along its stems, and stays green in winter. Its flowers open late in the year, when little else blooms, and its berries ripen in the cold months to feed hungry birds. Named Gort in the Ogham, it is read today as a sign of loyalty and of the ties between friends, bonds that, once made, hold through every season. </source>
        <translation>Klimop laat niet los. Hij ligt plat tegen muren en stammen terwijl hij klimt, grijpt zich vast met korte worteltjes langs zijn stengels en blijft in de winter groen. Zijn bloemen gaan laat in het jaar open, als er nog maar weinig bloeit, en zijn bessen rijpen in de koude maanden om hongerige vogels te voeden. In het Ogham heet hij Gort, en tegenwoordig leest men hem als teken van trouw en van de banden tussen vrienden, banden die, eenmaal gesmeed, elk seizoen standhouden. </translation>
    </message>
    <message>
        <source>Gentle and charming in company, you also have a grip on life that few hardships can loosen: after a setback you simply take hold again and keep on climbing. Kindness comes easily to you, and so does loyalty; you will help a friend without being asked and without keeping count. People come for your warmth and your colourful stories, and stay for your quick mind. When it matters, you can be as tough as an old ivy stem on a garden wall. Your difficulty is letting go. You may cling to people or places after they have stopped being good for you, and you hide your needs so well that others forget you have any. Work that calls for steady effort, tact and care rewards you in the end, later than you hoped but more lastingly. Your love is tender and given for keeps, and faithfulness is all you ask in turn.</source>
        <translation>Vriendelijk en charmant in gezelschap heb je ook een greep op het leven die weinig tegenslagen kunnen losmaken: na een tegenvaller pak je gewoon opnieuw vast en klim je verder. Vriendelijkheid gaat je makkelijk af, en trouw ook; je helpt een vriend zonder dat die erom vraagt en zonder te tellen. Mensen komen voor je warmte en je kleurrijke verhalen en blijven voor je snelle geest. Als het erop aankomt, kun je zo taai zijn als een oude klimopstam op een tuinmuur. Loslaten is je moeilijkheid. Je klampt je misschien vast aan mensen of plaatsen nadat ze je al lang geen goed meer doen, en je verbergt je eigen behoeften zo goed dat anderen vergeten dat je die hebt. Werk dat om volharding, tact en zorg vraagt, beloont je uiteindelijk, later dan je hoopte maar duurzamer. Je liefde is teder en voor altijd gegeven, en trouw is het enige wat je ervoor terugvraagt.</translation>
    </message>
    <message>
        <source>A reed bed looks still from the bank, yet it hums with a hidden life. Hollow but strong, the reed grows in marshes and along quiet waters, and it has given people arrows, pens, thatch and flutes. As Ngetal it is often linked today with all that lies beneath the surface. In you, too, far more goes on below than ever shows. Intense and perceptive, you want to know what hides behind a smile, a rumour or a balance sheet, and you seldom rest until you know. You read people with an uncanny accuracy. Those you love have a fierce protector in you, and a secret trusted to you stays kept. Jealousy is your besetting fault, along with a taste for intrigue and a long memory for slights. Your probing mind thrives on puzzles others have given up on. You handle money shrewdly and discreetly. Your passion runs deep, and only a partner with depth of their own can meet it.</source>
        <translation>Vanaf de oever lijkt een rietveld stil, maar het gonst van verborgen leven. Hol maar sterk groeit het riet in moerassen en langs stille wateren, en het heeft de mens pijlen, pennen, dakriet en fluiten gegeven. Als Ngetal wordt het nu vaak verbonden met alles wat onder de oppervlakte ligt. Ook in jou gebeurt veel meer onder de oppervlakte dan ooit zichtbaar wordt. Intens en scherp van blik wil je weten wat er schuilgaat achter een glimlach, een gerucht of een balans, en je rust zelden voordat je het weet. Je doorziet mensen met een griezelige precisie. Wie je liefhebt, heeft in jou een felle beschermer, en een geheim dat jou is toevertrouwd, blijft bewaard. Jaloezie is je hardnekkigste fout, samen met een neiging tot intriges en een lang geheugen voor krenkingen. Je speurende geest gedijt bij raadsels die anderen al hebben opgegeven. Met geld ga je slim en discreet om. Je hartstocht gaat diep, en alleen een partner met eigen diepgang kan die evenaren.</translation>
    </message>
    <message>
        <source>Ruis closes the year in the modern tree calendar, and the elder seems almost impossible to kill: it grows fast, shrugs off nearly any damage and sprouts anew from broken branches. For generations its creamy flowers and dark berries have fed and healed people, and in folk belief an Elder Mother dwelt inside it, whose leave had to be asked before any wood was cut. Its pithy stems, bored out, made pipes. So the elder speaks of endings and of new life: every ending holds the seed of a beginning, as winter holds the spring. </source>
        <translation>Ruis sluit het jaar af in de moderne bomenkalender, en de vlier lijkt bijna niet kapot te krijgen: hij groeit snel, schudt vrijwel elke schade van zich af en loopt weer uit vanuit gebroken takken. Generaties lang hebben zijn roomwitte bloemen en donkere bessen de mensen gevoed en genezen, en volgens het volksgeloof woonde er een Vliermoedertje in, aan wie je toestemming moest vragen voordat je hout kapte. Zijn mergrijke stengels, uitgehold, werden fluitjes. Zo spreekt de vlier van einde en nieuw leven: elk einde draagt de kiem van een begin in zich, zoals de winter de lente. </translation>
    </message>
    <message>
        <source>Restless feet and an open heart carry you far. New places, new ideas and the thrill of the unknown draw you on, and you bring such energy to a gathering that the room brightens when you arrive. Honesty matters to you, even when it comes out more bluntly than you mean. You are a thinker as well, drawn to larger questions about how to live. Routine chafes, and you rush small tasks, yet for the aims that truly matter you can wait as long as it takes. Work with room to roam and something worth passing on lets you outshine anyone nailed to a desk. Money has a habit of slipping through your fingers. Your love, sincere and affectionate, needs an open door and a partner who enjoys freedom and adventure too.</source>
        <translation>Rusteloze voeten en een open hart brengen je ver. Nieuwe plekken, nieuwe ideeën en de spanning van het onbekende trekken je aan, en je brengt zoveel energie mee naar een bijeenkomst dat de ruimte oplicht als je binnenkomt. Eerlijkheid is belangrijk voor je, ook als die er botter uitkomt dan je bedoelt. Je bent ook een denker, aangetrokken door de grote vragen over hoe je moet leven. Sleur schuurt, en kleine klussen raffel je af, maar voor de doelen die er echt toe doen, kun je wachten zo lang als nodig is. Werk met ruimte om rond te trekken en iets wat de moeite waard is om door te geven, laat je iedereen overtreffen die aan een bureau vastzit. Geld heeft de gewoonte door je vingers te glippen. Je liefde, oprecht en hartelijk, heeft een open deur nodig en een partner die ook van vrijheid en avontuur houdt.</translation>
    </message>
</context>
</TS>
