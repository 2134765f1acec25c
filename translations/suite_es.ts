<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation>Ciervo</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Veracidad, dignidad, autosuficiencia</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Tu mayor afinidad es con el salmón y la víbora. También te llevas bien con la foca, el ganso y la nutria.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Intuición</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grulla</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridoto</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation>Originalidad, reserva, tolerancia</translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation>La abeja y el cisne son los signos más afines a ti. También son compatibles contigo el gato, el búho y el oso.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Don de la magia</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Emotividad, clarividencia, espiritualidad</translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation>La foca congenia sobre todo con signos como la nutria y el ganso. También te llevas bien con la víbora, el salmón y el ciervo.</translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Trato con las hadas</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Oso</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation>Originalidad, esfuerzo propio, instinto</translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation>Mantienes una buena relación con la grulla, la abeja y el cisne, pero los signos más afines a ti son el búho y el gato.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Viaje al Otro Mundo</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Víbora</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Piedra de luna</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Sanación, cambio, vigor</translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation>Con quienes mejor te entiendes es con el ciervo y el salmón. Además de estos dos signos, eres compatible con la foca, el ganso y la nutria.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Sanación</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abeja</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Clarividencia, ayuda, vida hogareña</translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation>Vives en armonía con la grulla y el cisne. Signos como el oso, el gato y el búho también son compatibles contigo.</translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Don de la predicción</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Nutria</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation>Intuición, imaginación, apoyo</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>Conectas mejor con signos como el ganso y la foca. También son compatibles contigo el salmón, el ciervo y la víbora.</translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Poderes chamánicos</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornalina roja</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Arte, elegancia, dignidad</translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation>Aunque tu mayor afinidad es con el búho y el oso, la grulla, el cisne y la abeja también se llevan bien contigo.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Trato con espíritus y fantasmas</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmón</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Transformación, inteligencia, motivación</translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation>La nutria, la foca y el ganso son compatibles contigo. Los signos que mejor te van son la víbora y el ciervo.</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cisne</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation>Gracia, amor, belleza</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>Sabes mantener una relación cordial con el búho, el gato y el oso. Sin embargo, tu mayor afinidad es con la grulla y la abeja.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Resistencia, energía, vigilancia</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation>Tu mayor afinidad es con la foca y la nutria. Además, puedes llevarte bien con el ciervo, el salmón y la víbora.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Guía interior</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Búho</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutón</translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation>Visión, sabiduría, cambio</translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation>Con quienes mejor te entiendes es con los signos del gato y el oso. La abeja, el cisne y la grulla también son compatibles contigo.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Oír lo que no se dice</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Cuervo</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Lapislázuli</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Astucia, iniciativa, inteligencia</translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation>Te llevas bien con la foca y el salmón, y bastante bien también con la víbora, el gato y la grulla.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Chochín</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>La perla negra</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>El universo</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Modestia, sagacidad, instinto defensivo</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Compatible con todos los signos</translation>
    </message>
</context>
<context>
    <name>animals</name>
    <message>
        <source>Dignity comes to you as naturally as antlers to the stag that stands for your sign. The Sun rules you, and people notice your presence the moment you walk into a room. Truth is close to sacred in your eyes: you mean what you say, keep every promise and expect others to do the same. Self-reliant to the core, you climb towards your highest goals at your own steady pace, trusting in no strength but your own.</source>
        <translation>La dignidad te sale tan natural como la cornamenta al ciervo que representa tu signo. Te rige el Sol, y la gente nota tu presencia en cuanto entras en una sala. La verdad es casi sagrada para ti: dices lo que piensas, cumples cada promesa y esperas lo mismo de los demás. Con una autosuficiencia a toda prueba, avanzas hacia tus metas más altas a tu propio ritmo, sin confiar en más fuerza que la tuya.</translation>
    </message>
    <message>
        <source>Like a crane stepping warily through the reed beds, you give little away. Uranus, your ruling planet, fills your head with original notions and a restless urge to question every rule. Secrets are safe with you, your own above all. Yet for all your reserve you are wonderfully tolerant, taking people just as they come, which is why friends confide in you without fear.</source>
        <translation>Como la grulla que avanza con cautela entre los cañaverales, revelas poco de ti. Urano, tu planeta regente, te llena la cabeza de ideas originales y de unas ganas inquietas de cuestionar cada norma. Los secretos están a salvo contigo, sobre todo los tuyos. Aun así, pese a tu reserva, tienes una tolerancia admirable y aceptas a la gente tal como es; por eso tus amistades se confían a ti sin temor.</translation>
    </message>
    <message>
        <source>Feelings run through you as strong and restless as the sea that is home to the seal, your sign&apos;s animal. Neptune, your ruler, grants you a psychic sensitivity, and you often sense a mood or an intention before anyone has said a word. Dreams, music and the mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, so you need quiet spells alone, but you always come back to those you love with deep tenderness.</source>
        <translation>Los sentimientos te recorren con la fuerza y la inquietud del mar, hogar de la foca, el animal de tu signo. Neptuno, tu regente, te concede una sensibilidad psíquica, y a menudo percibes un estado de ánimo o una intención antes de que nadie diga una palabra. Los sueños, la música y los misterios que escapan a la mirada corriente alimentan una rica vida espiritual. Las multitudes te agotan, así que necesitas ratos de soledad, pero siempre vuelves con una ternura profunda junto a quienes quieres.</translation>
    </message>
    <message>
        <source>Strength and independence mark anyone born under the bear. Mars, the planet of action, drives you to build your life from the ground up, and most of what you own you earned with your own two hands. When a choice must be made, instinct guides you better than books or advisers, and it seldom leads you astray. A gruff manner hides a loyal heart that will defend family and friends without a moment&apos;s thought.</source>
        <translation>Fuerza e independencia marcan a quien nace bajo el signo del oso. Marte, el planeta de la acción, te impulsa a construir tu vida desde los cimientos, y casi todo lo que tienes lo has ganado con tus propias manos. Cuando hay que decidir, el instinto te guía mejor que los libros o los consejeros, y rara vez te lleva por mal camino. Tras unos modales bruscos late un corazón leal que defenderá a familia y amigos sin pensarlo dos veces.</translation>
    </message>
    <message>
        <source>The adder sheds its old skin and slides away renewed, and renewal is at the heart of your sign. Under the Moon your moods ebb and flow like the tides, but the same rhythm lets you welcome change where others resist it. Energy seems to pour off you, and every task you take up gains fresh vigour. Setbacks that would floor most people barely slow you down. There is healing in your presence, too, and anyone who is hurting or unwell tends to find their way to your door.</source>
        <translation>La víbora muda su vieja piel y se aleja renovada, y la renovación es el corazón de tu signo. Bajo la Luna, tu ánimo sube y baja como las mareas, pero ese mismo ritmo te permite acoger el cambio allí donde otros se resisten. Parece que irradias energía, y cada tarea que emprendes cobra nuevo vigor. Los reveses que tumbarían a la mayoría apenas te frenan. Tu presencia tiene además algo sanador, y quien sufre o está enfermo suele acabar llamando a tu puerta.</translation>
    </message>
    <message>
        <source>Home is where you shine, and like the bee that labours for its hive, you work tirelessly for the good of those around you. From Vulcan, the fabled planet of the forge, comes a quiet inner fire along with a talent for making useful articles by hand. A keen psychic sense often tells you what someone needs before they think to ask. Family and neighbours mean everything to you, and you will put in long hours to keep your household safe, warm, fed and content.</source>
        <translation>Es en tu hogar donde brillas, y como la abeja que trabaja para su colmena, te esfuerzas sin descanso por el bien de quienes te rodean. De Vulcano, el legendario planeta de la fragua, te viene un fuego interior sereno junto con un talento para fabricar a mano objetos útiles. Un agudo sentido psíquico suele decirte lo que alguien necesita antes de que se le ocurra pedirlo. La familia y los vecinos lo son todo para ti, y dedicarás largas horas a que en tu casa reinen la seguridad, el calor, la abundancia y la alegría.</translation>
    </message>
    <message>
        <source>Playful and intuitive, the otter is as happy in the river as on the bank, and you also move easily between two worlds. Jupiter, the generous giant among the planets, broadens your imagination until ideas arrive as vivid pictures, faster than you can use them. When people are in a fix, you are the friend who turns up with practical help and a cheery word. Optimism goes with you, and it lifts every room you enter.</source>
        <translation>Juguetona e intuitiva, la nutria está tan a gusto en el río como en la orilla, y tú también te mueves con soltura entre dos mundos. Júpiter, el gigante generoso entre los planetas, amplía tu imaginación hasta que las ideas te llegan como imágenes vívidas, más deprisa de lo que puedes aprovecharlas. Cuando alguien está en apuros, eres quien aparece con ayuda práctica y una palabra alegre. El optimismo te acompaña y anima cada lugar en el que entras.</translation>
    </message>
    <message>
        <source>Elegance comes naturally to you, and you move through life with the poise of the cat that is your emblem. Earth itself is your ruling planet, keeping you grounded and sensual, alive to texture, colour and form. Beauty is something you see everywhere and express freely, whether through art, design or the way you arrange your home. Your dignity is quiet, and you rarely lose composure, even when everyone else panics.</source>
        <translation>La elegancia te sale de forma natural, y vas por la vida con el aplomo del gato que es tu emblema. Tu planeta regente es la propia Tierra, que te mantiene con los pies en el suelo y despierta tus sentidos a la textura, el color y la forma. Ves belleza en todas partes y la expresas con libertad, ya sea en el arte, en el diseño o en la manera de arreglar tu casa. Tu dignidad es discreta, y rara vez pierdes la compostura, aunque cunda el pánico a tu alrededor.</translation>
    </message>
    <message>
        <source>With Mercury, the swift messenger, as your guide, your mind stays sharp and your tongue quick. Your emblem is the salmon, which battles its way upstream against the current, and the same drive carries you towards your own goals. Old lore named the salmon the keeper of all knowledge, and your thirst for learning is just as great. Change holds no terrors for you; when a better path opens, you turn towards it without regret.</source>
        <translation>Con Mercurio, el veloz mensajero, como guía, tu mente se mantiene aguda y tu lengua rápida. Tu emblema es el salmón, que remonta el río luchando contra la corriente, y ese mismo empuje te lleva hacia tus propias metas. La tradición antigua llamaba al salmón guardián de todo el saber, y tu sed de conocimiento es igual de grande. El cambio no te asusta: cuando se abre un camino mejor, lo tomas sin pesar.</translation>
    </message>
    <message>
        <source>Grace and warmth are your hallmarks, and the swan gliding over still water reflects your calm, gentle presence. Venus, planet of love and beauty, stirs in you a longing for harmony in everything. Lovely objects and kind people fill your life, and you have a gift for making others feel cherished. When you choose a partner, you usually stay true for life, as a swan keeps to its mate.</source>
        <translation>La gracia y la calidez son tus señas de identidad, y el cisne que se desliza sobre el agua en calma refleja tu presencia serena y dulce. Venus, planeta del amor y la belleza, despierta en ti el anhelo de armonía en todo. Objetos hermosos y gente amable llenan tu vida, y tienes el don de hacer que los demás se sientan queridos. Cuando eliges pareja, sueles serle fiel toda la vida, como el cisne a su compañera.</translation>
    </message>
    <message>
        <source>The goose flies vast distances on its long migrations, and your sign shares that staying power: when others tire, your energy settles into a slow and steady beat. Your ruler is the Moon, and by its pale glow you stay alert while others sleep, a natural guardian of the household. You notice the smallest change around you and sense trouble long before it comes, ready to raise the alarm as the sacred geese of Rome reputedly did. On a long road you keep going, mile upon mile.</source>
        <translation>El ganso recorre distancias enormes en sus largas migraciones, y tu signo comparte esa resistencia: cuando los demás se cansan, tu energía se asienta en un ritmo lento y constante. Te rige la Luna, y a su pálido resplandor permaneces alerta mientras otros duermen, velando por el hogar como nadie. Notas el menor cambio a tu alrededor y presientes los problemas mucho antes de que lleguen, y das la voz de alarma a tiempo, como cuentan que hicieron los gansos sagrados de Roma. En un camino largo sigues adelante, kilómetro tras kilómetro.</translation>
    </message>
    <message>
        <source>Wisdom beyond your years sets you apart, and the owl, which finds prey at night by ear and keen eye, is the natural symbol of your inner vision. Pluto, the distant planet of depth and rebirth, governs your sign, so you face endings and new starts without fear. People seek your counsel because you sense the motive behind a word or a look, and you treat each change as a chance to grow.</source>
        <translation>Una sabiduría impropia de tus años te distingue, y el búho, que caza de noche guiado por el oído y la vista aguda, es el símbolo natural de tu visión interior. Plutón, el lejano planeta de las profundidades y el renacer, gobierna tu signo, así que afrontas los finales y los nuevos comienzos sin miedo. La gente busca tu consejo porque percibes el motivo que hay detrás de una palabra o una mirada, y tomas cada cambio como una ocasión para crecer.</translation>
    </message>
    <message>
        <source>Shrewd and quick-witted, you share the cunning for which legends made the raven famous. Saturn lends you patience, discipline and a healthy respect for long-term plans. Projects, movements and friendships often begin with you, and others follow later, sometimes years later. Very little escapes your notice, and you solve problems by clever, often surprising methods that leave your rivals both puzzled and impressed.</source>
        <translation>Con tu sagacidad y tu ingenio vivo, compartes la astucia que las leyendas hicieron famosa en el cuervo. Saturno te presta paciencia, disciplina y un sano respeto por los planes a largo plazo. Proyectos, movimientos y amistades suelen empezar contigo, y los demás te siguen después, a veces años después. Muy poco se te escapa, y resuelves los problemas con métodos ingeniosos y a menudo sorprendentes que dejan a tus rivales tan desconcertados como admirados.</translation>
    </message>
    <message>
        <source>In the old fable the little wren became king of the birds by riding on the eagle&apos;s back, and you too are far shrewder than you look. No single planet rules you, only the Universe. Small as your corner is, you guard it bravely.</source>
        <translation>En la vieja fábula, el pequeño chochín llegó a rey de las aves viajando a lomos del águila, y tú también tienes mucha más astucia de la que aparentas. Ningún planeta en particular te rige; solo el Universo. Por pequeño que sea tu rincón, lo defiendes con valentía.</translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Tu nombre y tu fecha de nacimiento</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Segundo nombre:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Completa los datos siguientes:</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation>Suite de astrología celta Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation>Astrología celta Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation>Signo animal celta Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation>Oráculo ogham celta Ardvel</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>El foro místico más popular de internet. La mejor fuente para todo lo místico. Visita %1 ahora</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>El foro de debate místico más popular de internet. La mejor fuente para todo lo místico. Visita %1 ahora</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Haz clic aquí y visita %1 ahora</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Descubre el árbol que veló el día de tu nacimiento y el animal que camina a tu lado. Indica tu fecha de nacimiento para conocer tu signo del árbol celta y tu signo animal celta, y después consulta el oráculo ogham celta.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Oportunidad de negocio desde casa. Personaliza esta suite por completo con tu nombre y tu sitio web, y gana un buen dinero con cada copia que vendas. </translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>La Suite de astrología celta Ardvel encuentra tu signo del zodiaco celta a partir de tu fecha de nacimiento y te ofrece una lista detallada de sus características. Tu signo del árbol celta y tu signo animal celta representan rasgos de carácter, conductas y una naturaleza que los calendarios modernos leen en el año celta. Cuando un problema te inquieta, el oráculo ogham celta te ayuda a verlo de otra manera.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Añade la marca de tu web: pon su nombre y un enlace a ella en este programa de astrología y compártelo con tus visitantes. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Añade la marca de tu web: pon su nombre y un enlace a ella en este programa de signos animales y regálalo a tus visitantes. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>&quot;%1&quot; is not a date; give one as YYYY-MM-DD from %2 to %3.</source>
        <extracomment>%1 is what was typed; %2 and %3 the first and last date the suite knows.</extracomment>
        <translation>"%1" no es una fecha; escríbela como AAAA-MM-DD entre %2 y %3.</translation>
    </message>
    <message>
        <source>%1 lies outside the years the suite knows; give a date from %2 to %3.</source>
        <translation>%1 queda fuera de los años que conoce la suite; indica una fecha entre %2 y %3.</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar; give a date as YYYY-MM-DD from %2 to %3.</source>
        <translation>%1 no existe en el calendario; indica una fecha como AAAA-MM-DD entre %2 y %3.</translation>
    </message>
    <message>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir la salida: %1.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>The batch file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the batch file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo de lote "%1": %2.</translation>
    </message>
    <message>
        <source>The first line of %1 must name a &quot;date&quot; column.</source>
        <extracomment>&quot;date&quot; is the column&apos;s name and stays as it is.</extracomment>
        <translation>La primera línea de %1 debe nombrar una columna "date".</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the batch file, %2 the line, %3 the problem.</extracomment>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>A PDF is not for a terminal; give --output FILE or send the output to a file or a program.</source>
        <translation>Un PDF no va a un terminal; indica --output FILE o envía la salida a un archivo o a un programa.</translation>
    </message>
    <message>
        <source>Try &quot;%1&quot; for help.</source>
        <extracomment>Follows every refusal of the command line; %1 is the command to type.</extracomment>
        <translation>Prueba "%1" para ver la ayuda.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The head of the help; the command lines that follow stay as they are.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds the Celtic tree sign and the Celtic animal sign of a birth date and reads the Celtic Ogham Oracle. Without a subcommand it starts the desktop suite.</source>
        <translation>Ardvel Celtic Astrology Suite encuentra el árbol celta y el signo animal celta de una fecha de nacimiento y consulta el oráculo ogham celta. Sin subcomando, abre la suite de escritorio.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Subcomandos:</translation>
    </message>
    <message>
        <source>the Celtic tree sign of a birth date, given as YYYY-MM-DD from %1 to %2</source>
        <extracomment>%1 and %2 are the first and the last date the suite knows.</extracomment>
        <translation>el árbol celta de una fecha de nacimiento, como AAAA-MM-DD entre %1 y %2</translation>
    </message>
    <message>
        <source>the Celtic animal sign of a birth date</source>
        <translation>el signo animal celta de una fecha de nacimiento</translation>
    </message>
    <message>
        <source>an Ogham reading: three different trees for the past, the present and the future</source>
        <translation>una tirada ogham: tres árboles distintos para el pasado, el presente y el futuro</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>text (the default), json, rtf (the report as the report window saves it), html or pdf (the report as printed)</source>
        <extracomment>The format names stay as they are.</extracomment>
        <translation>text (predeterminado), json, rtf (el informe tal como lo guarda su ventana), html o pdf (el informe tal como se imprime)</translation>
    </message>
    <message>
        <source>write to FILE, which is replaced only once the new one is complete; without it, standard output</source>
        <translation>escribe en FILE, que solo se reemplaza cuando el nuevo está completo; sin esta opción, en la salida estándar</translation>
    </message>
    <message>
        <source>one record for each row of a CSV file whose first line names a &quot;date&quot; column (and may name a &quot;name&quot; column); &quot;-&quot; reads standard input</source>
        <extracomment>&quot;date&quot; and &quot;name&quot; are column names and stay as they are.</extracomment>
        <translation>un registro por cada fila de un archivo CSV cuya primera línea nombra una columna "date" (y puede nombrar una columna "name"); "-" lee la entrada estándar</translation>
    </message>
    <message>
        <source>the oracle draws the same trees for the same N, for tests and examples that must repeat</source>
        <translation>el oráculo saca los mismos árboles con el mismo N, para pruebas y ejemplos que deben repetirse</translation>
    </message>
    <message>
        <source>the language to speak: %1 (or a form such as de_DE or fr_CA.UTF-8); without it, the desktop&apos;s</source>
        <extracomment>%1 is the list of language codes.</extracomment>
        <translation>el idioma: %1 (o una forma como de_DE o fr_CA.UTF-8); sin esta opción, el del escritorio</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>muestra esta ayuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>muestra la versión</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was done; 1 when anything was refused or failed (an option, a date, a row of a batch, the output).</source>
        <translation>Estado de salida: 0 si se hizo todo; 1 si algo se rechazó o falló (una opción, una fecha, una fila de un lote, la salida).</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a value.</source>
        <translation>La opción "%1" necesita un valor.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the suite speaks %2.</source>
        <extracomment>%1 is the language asked for, %2 the list of language codes.</extracomment>
        <translation>Idioma desconocido "%1"; la suite habla %2.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <extracomment>%1 is the option as typed, %2 the option meant.</extracomment>
        <translation>Opción desconocida "%1"; ¿quisiste decir "%2"?</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Opción desconocida "%1".</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a subcommand: tree, animal or oracle.</source>
        <extracomment>%1 is an option such as --format.</extracomment>
        <translation>La opción "%1" necesita un subcomando: tree, animal u oracle.</translation>
    </message>
    <message>
        <source>Unknown subcommand &quot;%1&quot;; the subcommands are tree, animal and oracle.</source>
        <translation>Subcomando desconocido "%1"; los subcomandos son tree, animal y oracle.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;; the formats are text, json, rtf, html and pdf.</source>
        <translation>Formato desconocido "%1"; los formatos son text, json, rtf, html y pdf.</translation>
    </message>
    <message>
        <source>The oracle takes no date: &quot;%1&quot;.</source>
        <translation>El oráculo no usa ninguna fecha: "%1".</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; does not apply to %2.</source>
        <extracomment>%1 is an option, %2 a subcommand.</extracomment>
        <translation>La opción "%1" no se aplica a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed; give a whole number from 0 to %2.</source>
        <translation>"%1" no es una semilla; indica un número entero de 0 a %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argumento inesperado "%1".</translation>
    </message>
    <message>
        <source>Give a date or --batch FILE, not both.</source>
        <translation>Indica una fecha o --batch FILE, no ambos.</translation>
    </message>
    <message>
        <source>Give a birth date as YYYY-MM-DD, from %1 to %2, or --batch FILE.</source>
        <extracomment>%1 is the first and %2 the last day the suite knows.</extracomment>
        <translation>Indica una fecha de nacimiento como AAAA-MM-DD, entre %1 y %2, o --batch FILE.</translation>
    </message>
    <message>
        <source>A batch writes text or json, one record for each row; &quot;%1&quot; holds one sign.</source>
        <translation>Un lote escribe text o json, un registro por fila; "%1" contiene un solo signo.</translation>
    </message>
    <message>
        <source>the row is too long to be a birth date.</source>
        <translation>la fila es demasiado larga para ser una fecha de nacimiento.</translation>
    </message>
    <message>
        <source>the row is not UTF-8 text.</source>
        <translation>la fila no es texto UTF-8.</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end.</source>
        <translation>un campo entre comillas no se cierra antes del final.</translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignDisplay</name>
    <message>
        <source>Celtic Birth Animal Sign</source>
        <translation>Signo animal celta</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nombre gaélico</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Poderes mágicos</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation>Resultado – Signo animal celta Ardvel</translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Imagen del animal</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Características:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Descubrir mi signo a&amp;nimal celta</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Descubre ya la personalidad de tu signo animal celta. Signo animal celta Ardvel te da el resultado a partir de tu fecha de nacimiento. ¡Empieza ahora!</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyDisplay</name>
    <message>
        <source>The Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation>Deidad regente</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Animal regente</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Nombre ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de suerte</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Mes de suerte</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Letra de suerte</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Gema de suerte</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Flor de suerte</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polaridad</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Famosos nacidos bajo este signo</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Imagen del árbol</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Características:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation>Descubrir mi árbol &amp;celta</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation>El pasado</translation>
    </message>
    <message>
        <source>The Present</source>
        <translation>El presente</translation>
    </message>
    <message>
        <source>The Future</source>
        <translation>El futuro</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Ruling Animal</source>
        <translation>Animal regente</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Nombre ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de suerte</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Mes de suerte</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Letra de suerte</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Gema de suerte</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Flor de suerte</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Imagen del árbol</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Características</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleMain</name>
    <message>
        <source>Enter Your Question Here
</source>
        <extracomment>Stands in the question box until the user types; selected whole, so typing replaces it.</extracomment>
        <translation>Escribe aquí tu pregunta
</translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation>Tu pregunta</translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation>Consultar el oráculo</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Haz clic en la imagen de arriba para obtener tu lectura del oráculo ogham</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Celtic Animal Birth Sign</source>
        <translation>Signo animal celta</translation>
    </message>
    <message>
        <source>Celtic Astrology</source>
        <translation>Astrología celta</translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation>Oráculo ogham celta</translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation>Te damos la bienvenida a la Suite de astrología celta Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>La Suite de astrología celta Ardvel incluye estos programas</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Descubrir mi signo a&amp;nimal celta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>Acerca del &amp;programa</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation>Ganar &amp;dinero en línea</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation>Descubrir mi árbol &amp;celta</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation>Escribe solo letras</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>¡Escribe tu nombre!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>¡Escribe tus apellidos!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>¡Elige un día o un mes válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>¡Elige un día o un mes válido!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>No se pudo abrir la página %1: no se logró iniciar ningún navegador web.</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>No se encontró tu carpeta personal.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation>El nombre «%1» es demasiado largo para un nombre de archivo.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Escribe tu pregunta</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>No tienes permiso para escribir en esa carpeta.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>En esa carpeta solo se puede añadir contenido a los archivos, nunca reemplazarlos.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>El archivo está protegido contra cambios.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>El archivo pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation>El archivo superaría el tamaño máximo que admite este sistema.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation>Ya existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La impresora notificó un error.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>No se pudo guardar el informe como «%1».

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>No se pudo imprimir el informe en «%1».</translation>
    </message>
    <message>
        <source>Printing is not available: the suite&apos;s printing module %1 is missing or damaged. Installing the suite again puts it right.</source>
        <extracomment>%1 is the path of the missing or damaged file.</extracomment>
        <translation>No se puede imprimir: falta el módulo de impresión de la suite, %1, o está dañado. Vuelve a instalar la suite para solucionarlo.</translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>oracle</name>
    <message>
        <source>Your head stays clear and your hand steady even on the stormiest of days. Order suits you better than muddle, and you like to know where things stand; a long task with the time to do it properly is all you ask. Your humour is dry and often unexpected, and among old friends you laugh more than most. You promise little, and you keep your word. Self-criticism comes too easily, and caution can make you hold back affection until you are quite sure of someone. Whatever your trade, you work thoroughly and to a high standard, and as a friend or a partner you are remarkably constant: once someone has earned your trust, you stay beside them through lean years and bright ones alike.</source>
        <translation>Mantienes la cabeza clara y el pulso firme incluso en los días más tormentosos. El orden te sienta mejor que el desbarajuste, y te gusta saber a qué atenerte; solo pides una tarea larga y el tiempo necesario para hacerla bien. Tu humor es seco y a menudo inesperado, y entre viejas amistades ríes más que nadie. Prometes poco y cumples tu palabra. La autocrítica te sale con demasiada facilidad, y la cautela puede llevarte a contener el afecto hasta tener plena certeza sobre alguien. Sea cual sea tu oficio, trabajas a conciencia y con un alto nivel de exigencia, y en la amistad como en la pareja tienes una constancia notable: cuando alguien se ha ganado tu confianza, sigues a su lado tanto en los años de escasez como en los de bonanza.</translation>
    </message>
    <message>
        <source>Old word lists gloss Ngetal, the reed, as the physician&apos;s strength; now it means direct, cleansing action. Its season opens at Samhain, often called the Celtic new year, when the veil to the Otherworld was thought to grow thin. Reed beds cleanse the water flowing through them and shelter birds in winter, and their rhizomes creep under the mud, joining stems out of view. Much of your own strength, too, works where no one sees it. Focused and intense, you are not turned aside once your mind is set. You do not flinch from hard truths, and you can sit quietly with grief or trouble when others look away. You crave control, and you may test people before trusting them. At work you are tireless and resourceful. Your love is loyal and deep, and you ask only that your partner keep faith with you as firmly as you do.</source>
        <translation>Las antiguas listas de palabras glosan Ngetal, el junco, como «fuerza del médico»; hoy significa una acción directa y purificadora. Su estación empieza en Samhain, a menudo llamado el año nuevo celta, cuando se creía que el velo hacia el Otro Mundo se volvía más fino. Los juncales limpian el agua que fluye entre ellos y dan refugio a las aves en invierno, y sus rizomas avanzan bajo el lodo uniendo los tallos lejos de la vista. Buena parte de tu fuerza también actúa donde nadie la ve. Con tu carácter concentrado e intenso, nada te desvía una vez que has tomado una decisión. No rehúyes las verdades duras y sabes acompañar en silencio el dolor o los problemas cuando otros apartan la mirada. Ansías tener el control, y puede que pongas a prueba a la gente antes de confiar en ella. En el trabajo eres incansable y no te faltan recursos. Tu amor es leal y profundo, y solo pides que tu pareja te guarde fidelidad con la misma firmeza que tú.</translation>
    </message>
    <message>
        <source>The first letter of the Ogham is Beith, the birch, and the old tracts tell how the very first message ever written in that script was cut on a birch wand as a warning. Modern calendars set it at the turning of midwinter, when the days at last begin to lengthen again. Its twigs made the besoms said to sweep away the old year, its silver bark was peeled to make boxes and writing sheets, and its sap was drawn in early spring as a sweet, cleansing drink. </source>
        <translation>La primera letra del ogham es Beith, el abedul, y los antiguos tratados cuentan que el primer mensaje jamás escrito con esos signos se grabó en una vara de abedul como advertencia. Los calendarios modernos la sitúan en el giro del pleno invierno, cuando por fin los días empiezan a alargarse de nuevo. Con sus ramitas se hacían las escobas que, según se decía, barrían el año viejo; su corteza plateada se despegaba para hacer cajas y hojas de escritura, y a comienzos de la primavera se extraía su savia como bebida dulce y depurativa. </translation>
    </message>
    <message>
        <source>Second in the Ogham comes Luis, the rowan, a name often linked with flame, for the tree seems to catch fire when its berries ripen in autumn. Late winter is its season, around the feast of Brigid, when the first stirrings of spring are felt under the frost. Spindles, churn staffs and divining rods were cut from its wood, and a cross of rowan twigs bound with red thread was thought the surest charm a household could keep. Readers today see true vision and insight in it, and the inner light that no darkness can put out. </source>
        <translation>En segundo lugar del ogham viene Luis, el serbal, un nombre que a menudo se asocia con la llama, pues el árbol parece prenderse fuego cuando sus bayas maduran en otoño. Su estación es el final del invierno, en torno a la fiesta de Brigid, cuando bajo la escarcha se notan los primeros indicios de la primavera. De su madera se hacían husos, palos de mantequera y varas de zahorí, y una cruz de ramitas de serbal atada con hilo rojo se tenía por el amuleto más seguro que podía guardar una casa. Hoy se ve en él la visión verdadera, la clarividencia y la luz interior que ninguna oscuridad puede apagar. </translation>
    </message>
    <message>
        <source>Your mind never sleeps. Ideas reach you in flashes, often at the oddest times, and each gets a fair hearing. You care about people and about causes larger than yourself; you will speak up for anyone without a voice. Friends prize your honesty, even when it stings, and your company is never dull. Yet you will argue the other side just to test an idea, and you may keep people at arm&apos;s length once they draw too near. Work holds you only while it has variety and a cause to serve; routine without a purpose soon loses you. Friendship is where your love affairs begin, and they last when a partner lets you stay a little unpredictable.</source>
        <translation>Tu mente nunca duerme. Las ideas te llegan como destellos, a menudo en los momentos más extraños, y a cada una le das una oportunidad justa. Te importan las personas y las causas más grandes que tú; alzarás la voz por cualquiera que no la tenga. Tus amistades valoran tu sinceridad, aunque escueza, y tu compañía nunca aburre. Aun así, eres capaz de defender la postura contraria solo para poner a prueba una idea, y puedes mantener a distancia a quien se acerca demasiado. Un trabajo te retiene solo mientras ofrece variedad y una causa a la que servir; la rutina sin propósito pronto te pierde. Tus amores nacen de la amistad y duran cuando tu pareja te deja seguir siendo un poco imprevisible.</translation>
    </message>
    <message>
        <source>Nion, the ash, grows fast, straight and true, and its tough wood springs back after any blow. Three of old Ireland&apos;s five great sacred trees were ashes, and ash still makes the hurley. Its season is the tail of winter, and its sooty black buds are among the last to open. </source>
        <translation>Nion, el fresno, crece deprisa, recto y firme, y su dura madera recupera la forma tras cualquier golpe. Tres de los cinco grandes árboles sagrados de la antigua Irlanda eran fresnos, y con fresno se sigue haciendo el palo del hurling. Su estación es la cola del invierno, y sus yemas, negras como el hollín, están entre las últimas en abrirse. </translation>
    </message>
    <message>
        <source>You live most happily between worlds, and no single place or creed can hold you for long. The atmosphere of a place reaches you the moment you walk in, and you often understand people better than they understand themselves. Music, science and faith all feed a mind that ranges widely without tiring. New groups and even new countries open to you easily, and within a season you are at home there. Kind and generous, you are quick to forgive and slow to condemn. On the other hand you tend to spread yourself too thinly, and when the world grows harsh you are tempted to drift into daydreams rather than face it. Linking people and ideas is your calling, and you are never more alive than when you carry something from one world into another. Tenderness is what you give in love, and what you need is a partner who is gentle with your feelings and steady enough to keep your feet on the ground.</source>
        <translation>Donde más a gusto vives es entre mundos, y ningún lugar ni credo logra retenerte mucho tiempo. La atmósfera de un sitio te llega en cuanto entras, y a menudo entiendes a la gente mejor de lo que se entiende a sí misma. La música, la ciencia y la fe alimentan una mente que recorre grandes distancias sin cansarse. Los grupos nuevos, e incluso los países nuevos, se te abren con facilidad, y en una sola estación ya te sientes en casa. Con tu bondad y tu generosidad, perdonas pronto y tardas en condenar. Por otro lado, tiendes a dispersarte demasiado, y cuando el mundo se vuelve duro, te tienta refugiarte en tus ensoñaciones en lugar de afrontarlo. Tu vocación es unir personas e ideas, y nunca vives con más intensidad que cuando llevas algo de un mundo a otro. En el amor das ternura, y lo que necesitas es una pareja que trate tus sentimientos con delicadeza y tenga la firmeza suficiente para mantener tus pies en la tierra.</translation>
    </message>
    <message>
        <source>When the spring equinox makes day and night level and the sap is rising, the alder takes its turn as Fern. It thrives with roots in damp ground and enriches the soil, so that other plants flourish after it. Red, green and brown dyes come from its bark, flowers and twigs, and its soft, even-grained wood was carved into clogs, bowls and whistles. Today it means daring, and the spark that sets things moving. </source>
        <translation>Cuando el equinoccio de primavera iguala el día y la noche y la savia sube, el aliso toma su turno como Fern. Prospera con las raíces en suelo húmedo y enriquece la tierra, de modo que otras plantas florecen después de él. De su corteza, sus flores y sus ramitas se obtienen tintes rojos, verdes y marrones, y su madera blanda y de grano uniforme se tallaba para hacer zuecos, cuencos y silbatos. Hoy significa audacia, la chispa que pone las cosas en marcha. </translation>
    </message>
    <message>
        <source>Sharp-witted and nimble, you have the fox&apos;s gift for finding a way where others see none. Problems yield to your head and your hands alike, and nothing pleases you more than a neat solution that nobody else spotted. You read a situation fast, know when to press ahead and when to slip around an obstacle, and seldom show every card at once. Haste and a short fuse are your failings, and you may start many projects while finishing few. Slow, fussy jobs frustrate you; a deadline or a crisis is when you come to life. Love begins for you with a playful chase, yet once you settle, you are warm, loyal and wholehearted.</source>
        <translation>Con tu agudeza y tu agilidad, tienes el don del zorro para encontrar salida donde otros no ven ninguna. Los problemas ceden tanto ante tu cabeza como ante tus manos, y nada te complace más que una solución limpia en la que nadie más había reparado. Captas una situación al vuelo, sabes cuándo seguir adelante y cuándo esquivar un obstáculo, y rara vez enseñas todas tus cartas a la vez. La prisa y la mecha corta son tus defectos, y puede que empieces muchos proyectos y termines pocos. Los trabajos lentos y minuciosos te exasperan; es ante un plazo o una crisis cuando cobras vida. El amor empieza para ti con una persecución juguetona, pero cuando por fin te asientas, tu entrega es cálida, leal y sin reservas.</translation>
    </message>
    <message>
        <source>Saille, the willow, drinks the spring rain and answers with growth: a rod pushed into wet ground roots within weeks. Its catkins feed the first bees, and its withies were woven into cradles and creels. Its modern sense: change, and bending without breaking. </source>
        <translation>Saille, el sauce, bebe la lluvia de primavera y responde creciendo: una vara clavada en tierra húmeda echa raíces en pocas semanas. Sus amentos alimentan a las primeras abejas, y con sus mimbres se tejían cunas y cestos. Su sentido moderno: el cambio, y doblarse sin romperse. </translation>
    </message>
    <message>
        <source>Like the moon that rules your tree, you are never the same two nights running. Your moods shift with the weather and the company, yet every change is a way of finding your footing, not of losing it. When plans collapse, you are the first to find another road, and like the hare you are off before others have finished complaining. Feelings run close to the surface, so you laugh and weep more readily than most people, and a friend&apos;s distress reaches you before they have found words. New faces and new places refresh you. The shadow side is restlessness: you may drop a plan too soon, say yes to everybody and then vanish into a low mood nobody understands. Work that changes from week to week brings out your quick read of people; routine only dulls you. Money comes in waves and goes the same way, so keep a little store for lean weeks. In love you are tender, playful and hard to pin down, and you need a partner who lets your moods pass like weather.</source>
        <translation>Como la luna que rige tu árbol, nunca eres igual dos noches seguidas. Tu ánimo cambia con el tiempo y con la compañía, pero cada cambio es una forma de hacer pie, no de perderlo. Cuando los planes se vienen abajo, eres la primera persona en encontrar otro camino y, como la liebre, ya te has ido antes de que los demás terminen de quejarse. Tus sentimientos están a flor de piel, así que ríes y lloras con más facilidad que la mayoría, y la angustia de alguien cercano te llega antes de que haya encontrado las palabras. Las caras nuevas y los lugares nuevos te renuevan. El lado oscuro es la inquietud: puedes abandonar un plan demasiado pronto, decir que sí a todo el mundo y luego hundirte en un bajón que nadie entiende. Un trabajo que cambia de una semana a otra saca a relucir tu rapidez para leer a la gente; la rutina solo te apaga. El dinero llega a oleadas y se va del mismo modo, así que guarda una pequeña reserva para las semanas flojas. En el amor tienes ternura, picardía y un punto esquivo, y necesitas una pareja que deje pasar tus cambios de humor como quien deja pasar una nube.</translation>
    </message>
    <message>
        <source>In the Ogham the hawthorn is Uath, a name echoing an old word for terror, and lore kept a wary respect for the tree. Its white blossom opens as the Celtic summer begins. Its red haws were eaten in lean years, and its wood, said to burn hotter than most, warmed many a cottage. </source>
        <translation>En el ogham, el espino albar es Uath, un nombre que evoca una vieja palabra para el terror, y la tradición le guardaba al árbol un respeto receloso. Su flor blanca se abre cuando empieza el verano celta. Sus frutos rojos se comían en los años de escasez, y su madera, que según se decía ardía con más calor que casi ninguna, caldeó más de una cabaña. </translation>
    </message>
    <message>
        <source>An old word for a bar of metal may lie behind Tinn, the holly&apos;s letter, and modern tellings tie it to the smith&apos;s fire and the shaping of iron. It takes over after midsummer, as the days begin to shorten. Its white, close-grained wood was used for inlay, carving and the handles of whips. Low down on the tree, holly bears spines, but higher up, out of the reach of grazing stock, its leaves are smooth, a sign that it defends only as much as it must. In hard winters its branches were cut as fodder for the sheep and cattle. </source>
        <translation>Tras Tinn, la letra del acebo, quizá se esconda una antigua palabra para una barra de metal, y las versiones modernas la relacionan con el fuego del herrero y el forjado del hierro. Toma el relevo después del solsticio de verano, cuando los días empiezan a acortarse. Su madera blanca y de grano fino se usaba en marquetería, en tallas y en los mangos de los látigos. En la parte baja del árbol, el acebo tiene espinas, pero más arriba, fuera del alcance del ganado que pasta, sus hojas son lisas: señal de que solo se defiende cuanto le hace falta. En los inviernos duros se cortaban sus ramas como forraje para las ovejas y las vacas. </translation>
    </message>
    <message>
        <source>Warm at the core and guarded at the edges, you hold to your ideals even when they cost you. Ceremony and occasion appeal to you, and you know just how to make others feel that they are part of something that matters. Family traditions stay alive in your keeping, and your home is where everyone gathers at the high feasts of the year. Trust comes slowly to you, but those you let in find a friend who remembers every kindness. Coming second galls you, you may bristle when overlooked, and pride can make it hard to ask anyone for help. Merit alone carries you upwards, and you thrive in any post where your duties are clearly drawn and loyalty is well repaid. A partner must admire as well as cherish you, and in return finds your passion steadfast.</source>
        <translation>Con un corazón cálido y unos bordes bien guardados, te mantienes fiel a tus ideales aunque te cuesten caro. Las ceremonias y las ocasiones especiales te atraen, y sabes exactamente cómo hacer que los demás sientan que forman parte de algo importante. Las tradiciones familiares siguen vivas en tus manos, y tu casa es donde todos se reúnen en las grandes fiestas del año. Te cuesta confiar, pero quien entra en tu círculo encuentra una amistad que recuerda cada gesto amable. Quedar en segundo lugar te escuece, puedes erizarte cuando te pasan por alto, y el orgullo puede hacer que te cueste pedir ayuda a nadie. Solo el mérito te hace subir, y prosperas en cualquier puesto donde tus funciones estén bien definidas y la lealtad se recompense. Tu pareja debe admirarte además de quererte, y a cambio encuentra en ti una pasión inquebrantable.</translation>
    </message>
    <message>
        <source>Late summer brings Coll, the hazel, and the ripened nut, a whole store of goodness in a small, hard shell. Hazel was the great coppice tree: cut to the stump, it sends up long, straight rods for wattle walls, fences and fish weirs. Its nuts were stored for the winter and cast into the fire on Samhain eve to foretell love. </source>
        <translation>A finales del verano llega Coll, el avellano, con su fruto maduro: toda una despensa de cosas buenas en una cáscara pequeña y dura. El avellano era el gran árbol del monte bajo: cortado a ras de tocón, echa varas largas y rectas para paredes de zarzo, cercas y encañizadas de pesca. Sus avellanas se guardaban para el invierno y se echaban al fuego la víspera de Samhain para adivinar el amor. </translation>
    </message>
    <message>
        <source>Quick, skilful and endlessly useful, you notice the small things that others overlook, and you take real pleasure in doing a job cleanly and well. Before you trust a thing, you like to understand how it is made, whether it is a clock, a contract or even a friendship. Words are chosen with care and never wasted, so when you do speak, people listen. About your own talents you are modest; being helpful matters more to you than being admired. Your home is tidy without being cold, and its shelves are full of tools, notebooks and useful things you have mended yourself. You can be fussy and slow to let others do things their own way, and a streak of self-doubt may keep you from claiming the credit you have earned. Wherever a slip could cost dearly, your steady, careful accuracy makes you the one everyone trusts. Shy at first with a new partner, you show devotion more in what you do than in what you say.</source>
        <translation>Ágil de mente y de manos, y siempre de ayuda, reparas en los detalles que los demás pasan por alto, y disfrutas de verdad haciendo un trabajo limpio y bien hecho. Antes de fiarte de algo, te gusta entender cómo está hecho, ya sea un reloj, un contrato o incluso una amistad. Eliges las palabras con cuidado y nunca las malgastas, así que cuando hablas, la gente escucha. Hablas de tus talentos con modestia; te importa más ayudar que recibir admiración. Tu casa está ordenada sin resultar fría, y sus estantes están llenos de herramientas, cuadernos y objetos útiles que has arreglado con tus propias manos. Tu meticulosidad puede volverse quisquillosa, te cuesta dejar que otros hagan las cosas a su manera, y una vena de inseguridad puede impedirte reclamar el mérito que te has ganado. Allí donde un desliz podría salir caro, tu precisión constante y cuidadosa hace de ti la persona en quien todos confían. Con una nueva pareja muestras timidez al principio, y demuestras tu devoción más con lo que haces que con lo que dices.</translation>
    </message>
    <message>
        <source>Wild vines grew in Gaul but not in Ireland or Britain, yet old glossators made Muin the vine, perhaps because wine came north to chieftains&apos; feasts. In lands where no grapes ripen, the bramble takes its place, and old lore forbids picking blackberries after Michaelmas, when the vine&apos;s season ends. A vine fruits best when pruned hard, so today it is read as a harvest earned through loss. </source>
        <translation>En la Galia crecían vides silvestres, pero no en Irlanda ni en Britania; aun así, los antiguos glosadores hicieron de Muin la vid, quizá porque el vino llegaba al norte para los banquetes de los jefes. En las tierras donde no madura la uva, la zarza ocupa su lugar, y una vieja tradición prohíbe recoger moras después de San Miguel, cuando termina la estación de la vid. La vid da más fruto cuando se poda a fondo, por eso hoy se lee como una cosecha ganada a través de la pérdida. </translation>
    </message>
    <message>
        <source>A born host, you make each guest feel welcome and know how to turn an ordinary evening into an occasion. Good food, music, candlelight and the company of people you love are what life is for, and you share them freely. Grace comes naturally, in how you move, how you dress and how you let a compliment land. Your ripest qualities may come late, and they are worth the wait. Like a vine cut back into the old wood, you tend to grow back fuller and sweeter after any loss, and hard seasons only teach you to savour the present, so you rarely waste a good day. Excess can tempt you: one glass too many, one gift too grand, a purse emptied for the pleasure of others. You shine wherever people gather to celebrate, rest or be looked after. As a lover you are lavish and tender, and you never forget an anniversary.</source>
        <translation>Recibir es lo tuyo: haces que cada invitado se sienta bienvenido y sabes convertir una velada corriente en una ocasión especial. La buena comida, la música, la luz de las velas y la compañía de las personas que quieres son la razón de vivir, y las compartes sin reservas. La elegancia te sale sola: en cómo te mueves, en cómo vistes y en cómo recibes un cumplido. Tus mejores cualidades pueden madurar tarde, y merecen la espera. Como una vid podada hasta la madera vieja, sueles volver a crecer con más fuerza y dulzura tras cualquier pérdida, y las épocas duras solo te enseñan a saborear el presente, así que rara vez desperdicias un buen día. El exceso puede tentarte: una copa de más, un regalo demasiado espléndido, un bolsillo vaciado por el placer de los demás. Brillas allí donde la gente se reúne para celebrar, descansar o dejarse cuidar. En el amor te entregas con generosidad y ternura, y nunca olvidas un aniversario.</translation>
    </message>
    <message>
        <source>A field or garden, the enclosed ground that feeds a household, was the meaning of Gort, the ivy&apos;s letter. Its time runs towards Samhain, when the herds come down and the year turns into its dark half. Ivy clings by thousands of tiny rootlets and not by force, and an ivy bush hung outside a door once told travellers that ale was sold within. </source>
        <translation>Un campo o un huerto, la tierra cercada que alimenta a una casa: ese era el significado de Gort, la letra de la hiedra. Su tiempo avanza hacia Samhain, cuando los rebaños bajan de los pastos y el año entra en su mitad oscura. La hiedra se agarra con miles de raicillas diminutas, no por la fuerza, y antaño una mata de hiedra colgada junto a una puerta anunciaba a los viajeros que dentro se vendía cerveza. </translation>
    </message>
    <message>
        <source>You bloom late and in your own season, as ivy flowers when the rest of the year is closing down. Faith is the thread through your life: in people, in causes, in a better morning, and it holds when others let go. Colourful and many-sided, you surprise people with the range of what you love, from old hymns to loud fashion. Once you have given your trust, you hold on through every change of fortune, and your friends know you will still be there in ten years. You climb steadily rather than quickly, finding a grip on each small ledge before you reach for the next. The danger is clinging: you may stay with a person, a job or a hope long after it has stopped holding you up. At work, long service and a steady heart bring you slow but lasting success. You love with devotion and a quiet passion, and you need a partner whose faith in you matches your own and never wavers.</source>
        <translation>Floreces tarde y a tu propio ritmo, como la hiedra florece cuando el resto del año ya se está cerrando. La fe es el hilo que recorre tu vida: en las personas, en las causas, en un mañana mejor, y se mantiene cuando otros la sueltan. Con tu carácter colorido y polifacético, sorprendes a la gente con la amplitud de lo que amas, de los himnos antiguos a la moda más llamativa. Una vez que das tu confianza, la mantienes en cada vuelco de la fortuna, y tus amistades saben que dentro de diez años seguirás ahí. Subes con constancia más que con rapidez, buscando agarre en cada pequeño saliente antes de alcanzar el siguiente. El peligro es aferrarte: puedes seguir junto a una persona, en un trabajo o con una esperanza mucho después de que haya dejado de sostenerte. En el trabajo, los años de servicio y un corazón firme te traen un éxito lento pero duradero. Amas con devoción y una pasión callada, y necesitas una pareja cuya fe en ti esté a la altura de la tuya y nunca flaquee.</translation>
    </message>
    <message>
        <source>At the winter solstice, the longest night before the light returns, Ruis, the elder, closes the tree-calendar year. Its name was linked to reddening, the flush of shame or anger. Elder was planted at back doors and dairies to keep harm away, yet many would not burn its wood on the hearth. Its flowers make a fragrant cordial and its berries a dark wine and a purple dye. </source>
        <translation>En el solsticio de invierno, la noche más larga antes de que vuelva la luz, Ruis, el saúco, cierra el año del calendario de los árboles. Su nombre se relacionaba con el enrojecer, el rubor de la vergüenza o de la ira. Se plantaba saúco junto a las puertas traseras y las lecherías para alejar el mal, y sin embargo muchos se negaban a quemar su madera en el hogar. Con sus flores se hace un refresco aromático, y con sus bayas, un vino oscuro y un tinte púrpura. </translation>
    </message>
    <message>
        <source>Your optimism is hard won, since you have known setbacks, and each one has left you more determined rather than less, because you see every end as a door. You have the raven&apos;s patience as well as its ambition: you aim high and take the longer view, content to wait years for the right opening. Stories pour out of you, and you love to share what you have learnt on your journeys, whether they take you across the world or through a library. You look for meaning everywhere and are always asking why. Fair-minded and open to every kind of person, you judge people by their deeds, never by their rank or background. Promising too much is one of your failings, and a frankness that can wound without meaning to is another. Work that lets you build patiently towards a distant goal will keep you happy. Jealousy has no part in your warm-hearted, playful way of loving.</source>
        <translation>Tu optimismo te ha costado ganarlo, porque has conocido reveses y cada uno te ha dejado con más determinación, no con menos, ya que en cada final ves una puerta. Tienes la paciencia del cuervo además de su ambición: apuntas alto y miras a largo plazo, sin que te importe esperar años la ocasión adecuada. Las historias brotan de ti, y te encanta compartir lo que has aprendido en tus viajes, ya te lleven al otro lado del mundo o a través de una biblioteca. Buscas sentido en todo y siempre preguntas por qué. Con tu sentido de la justicia y tu apertura a toda clase de personas, juzgas a la gente por sus actos, nunca por su rango ni por su origen. Prometer demasiado es uno de tus defectos, y otro, una franqueza que puede herir sin querer. Un trabajo que te permita avanzar con paciencia hacia una meta lejana te hará feliz. Los celos no tienen cabida en tu forma de amar, cálida y juguetona.</translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>El abedul</translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation>Ambición, ideales</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation>El ciervo blanco</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Cristal de roca</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Margarita</translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation>El serbal</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiración, creatividad</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation>El dragón</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rojo/Gris</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridoto</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Campanilla de invierno</translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation>El fresno</translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation>Sabiduría, energía</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation>La víbora</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation>Anémona, ranúnculo</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>El aliso</translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation>Astucia, habilidad</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation>El zorro</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Retama</translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation>El sauce</translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation>Adaptación, flexibilidad</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation>La liebre</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Cualquier color vivo</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Piedra de luna</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Prímula</translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation>El espino albar</translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation>Paciencia, sabiduría</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation>El búho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Abril/Mayo</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Acederilla</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>El roble</translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation>Sencillez, ingenio</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation>El chochín</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Negro y marrón oscuro</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Fárfara</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>El acebo</translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation>Fuerza, pureza</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation>El unicornio</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornalina roja</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Verbena</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>El avellano</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>Inspiración</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation>El salmón</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Valeriana</translation>
    </message>
    <message>
        <source>The Vine</source>
        <translation>La vid</translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation>Belleza, gracia</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation>El cisne</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Todos los colores mezclados</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>The Ivy</source>
        <translation>La hiedra</translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation>Carácter colorido, fe</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Perséfone</translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation>La mariposa</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Azul celeste</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Dulcamara</translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation>El junco</translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation>Lealtad, honor</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutón</translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation>El sabueso</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Verde hierba</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Menta acuática</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>El saúco</translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation>Ambición, paciencia</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation>El cuervo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>El mes de Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Azabache o ámbar negro</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Diente de león</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>Alder</source>
        <translation>Aliso</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Fresno</translation>
    </message>
    <message>
        <source>Birch</source>
        <translation>Abedul</translation>
    </message>
    <message>
        <source>Elder</source>
        <translation>Saúco</translation>
    </message>
    <message>
        <source>Hawthorn</source>
        <translation>Espino albar</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Avellano</translation>
    </message>
    <message>
        <source>Holly</source>
        <translation>Acebo</translation>
    </message>
    <message>
        <source>Ivy</source>
        <translation>Hiedra</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Roble</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Junco</translation>
    </message>
    <message>
        <source>Rowan</source>
        <translation>Serbal</translation>
    </message>
    <message>
        <source>Vine</source>
        <translation>Vid</translation>
    </message>
    <message>
        <source>Willow</source>
        <translation>Sauce</translation>
    </message>
    <message>
        <source>Stag</source>
        <translation>Ciervo</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grulla</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Oso</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Víbora</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abeja</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Nutria</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmón</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cisne</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Búho</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Cuervo</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Chochín</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation>Signo animal celta: </translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nombre gaélico: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Piedra natal: </translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation>Planeta regente: </translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation>Poderes mágicos: </translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Claves: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Compatibilidad: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Características: </translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Informe del signo animal celta</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation>Informe generado por </translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation>El foro de debate místico más popular de internet</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation>Formato de texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Informe del árbol celta</translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Planeta regente: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Deidad regente: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Animal regente: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Nombre ogham: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Color de suerte: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Mes de suerte: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Letra de suerte: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Gema de suerte: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Flor de suerte: </translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rango: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polaridad: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Famosos nacidos bajo este signo: </translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>El sabueso, símbolo de lealtad y honor</translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation>El abedul</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>El dios guerrero – Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>El ciervo blanco, símbolo de ambición e ideales</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Cristal de roca</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Margarita</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Árbol campesino</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>El serbal</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>La diosa de la fertilidad – Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>El dragón, símbolo de inspiración y creatividad</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rojo/Gris</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridoto</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Campanilla de invierno</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>El fresno</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>El mago y dios embaucador – Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>La víbora, símbolo de sabiduría y energía</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation>Anémona de bosque / Ranúnculo</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Árbol noble</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>El aliso</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>El dios del mundo espiritual – Bran el Bendito</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>El zorro, símbolo de astucia y habilidad</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F y V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Retama</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>El sauce</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>La diosa de la Luna – Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>La liebre, símbolo de adaptación rápida y flexibilidad</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Cualquier color vivo</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Piedra de luna</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Prímula</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>El espino albar</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>La diosa de las flores del verano – Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>El búho, símbolo de paciencia y sabiduría</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Abril/Mayo</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Acederilla</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>El roble</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>El padre de todos los dioses – Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>El chochín, símbolo de sencillez e ingenio</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Negro y marrón oscuro</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Fárfara</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Árbol noble</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>El acebo</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>El dios herrero – Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>El unicornio, símbolo de fuerza y pureza</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornalina roja</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Reina de los prados</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>El avellano</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>El dios del mar y del disfraz – Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>El salmón, símbolo de inspiración</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>K and C</source>
        <translation>K y C</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Verbena</translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation>La vid</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>El dios de la luz – Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>El cisne, símbolo de belleza y elegancia</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Todos los colores mezclados</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Valeriana</translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation>Andrógino</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>La hiedra</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Perséfone</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>La deidad de las hadas – Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>La mariposa, símbolo de un carácter colorido y de fe</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Azul celeste</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Dulcamara</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>El junco</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutón</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>El dios del inframundo – Pwyll</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Verde hierba</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N y G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Menta acuática</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Arbusto</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>El saúco</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>La diosa anciana – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>El mes de Samhain</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Azabache o ámbar negro</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Diente de león</translation>
    </message>
</context>
<context>
    <name>trees</name>
    <message>
        <source>Beith, the birch, stands at the head of the Ogham, and the tree itself is a pioneer: the first to seed itself on bare or burnt ground, its pale bark a clean white page for the new year ahead. </source>
        <translation>Beith, el abedul, encabeza el ogham, y el propio árbol es un pionero: el primero en sembrarse en tierra desnuda o quemada, con su corteza pálida como una página en blanco para el año que empieza. </translation>
    </message>
    <message>
        <source>Where others wait for a road to be built, you set about making one. Ambition runs deep in you, though you rarely speak of it, and it comes with a calm, composed manner, a little reserved at times, and a will of iron that does not bend. Duty matters to you, perhaps more than you admit. You hold yourself to high standards and quietly expect the same of everyone around you, and a plan, once made, is one you mean to finish. The same firmness has its own costs. You can dig in your heels, you find it hard to forgive any let-down, and rest is the task you most often put off. In charge of a long project, with the authority to run it, you prove a patient, disciplined leader whose rise is slow, steady and hard to reverse. Savings build under your care in the same way, by sound choices rather than gambles, and they tend to last. </source>
        <translation>Donde otros esperan a que alguien construya un camino, tú te pones a abrirlo. La ambición te cala hondo, aunque rara vez hables de ella, y va unida a unos modales tranquilos y serenos, a veces algo reservados, y a una voluntad de hierro que no se doblega. El deber te importa, quizá más de lo que admites. Te exiges mucho y, sin decirlo, esperas lo mismo de quienes te rodean, y cuando trazas un plan, es para terminarlo. Esa misma firmeza tiene su precio. Puedes cerrarte en banda, te cuesta perdonar cualquier decepción, y descansar es la tarea que más a menudo aplazas. Al frente de un proyecto largo, con autoridad para dirigirlo, ejerces un liderazgo paciente y disciplinado, y tu ascenso es lento, constante y difícil de revertir. Bajo tu cuidado, los ahorros crecen del mismo modo, con decisiones sensatas más que con apuestas, y suelen durar. </translation>
    </message>
    <message>
        <source>You do not give your heart lightly, but once you do commit, you stand guard over the bond for a lifetime.</source>
        <translation>No entregas tu corazón a la ligera, pero cuando te comprometes, velas por ese vínculo toda la vida.</translation>
    </message>
    <message>
        <source>Country people have long trusted the rowan to keep harm away. Each of its scarlet berries bears a tiny, five-pointed star where the flower once grew, so sprigs were hung over doors and cradles, twigs were tied to the horns of cows, and a rowan was planted near the house. It is the Ogham&apos;s Luis, a hardy tree that thrives on thin mountain soil, climbs higher than almost any other tree and sets the autumn hills alight. </source>
        <translation>La gente del campo confía desde hace mucho en el serbal para alejar el mal. Cada una de sus bayas escarlata lleva una diminuta estrella de cinco puntas allí donde estuvo la flor, así que se colgaban ramitas sobre puertas y cunas, se ataban ramas a los cuernos de las vacas y se plantaba un serbal cerca de la casa. Es el Luis del ogham, un árbol resistente que prospera en los suelos pobres de montaña, sube más alto que casi cualquier otro árbol y enciende las colinas en otoño. </translation>
    </message>
    <message>
        <source>An inventive spirit burns in you, yet you guard your inner life as closely as the rowan guarded a threshold. Your mind runs ahead of its time, linking ideas nobody else thought to combine. Few people feel as strongly about fairness as you do, or fight as hard for it. Orders sit badly with you; you would rather fail by your own method than succeed by someone else&apos;s. Feeling misunderstood, you tend to withdraw or pass judgement too soon. Work comes alive for you when there is something to invent, reform or improve. Freedom outweighs wealth for you, though a good idea of yours can earn handsomely. </source>
        <translation>Arde en ti un espíritu inventivo, pero guardas tu vida interior con el mismo celo con que el serbal guardaba un umbral. Tu mente se adelanta a su tiempo y une ideas que a nadie más se le había ocurrido combinar. Pocas personas sienten la justicia con tanta fuerza como tú, o luchan tanto por ella. Las órdenes te sientan mal; prefieres fracasar con tu propio método antes que triunfar con el de otro. Cuando sientes que no te comprenden, tiendes a retirarte o a juzgar demasiado pronto. El trabajo cobra vida para ti cuando hay algo que inventar, reformar o mejorar. La libertad pesa más para ti que la riqueza, aunque una buena idea tuya puede dar mucho dinero. </translation>
    </message>
    <message>
        <source>Any partner who gives you room to breathe will find that your devotion runs deeper than your reserve suggests, and that it does not waver with the years.</source>
        <translation>Quien te dé espacio para respirar descubrirá que tu entrega es más profunda de lo que tu reserva deja ver, y que no flaquea con los años.</translation>
    </message>
    <message>
        <source>In Norse myth a vast ash holds the nine worlds together, its roots sunk in the depths and its crown among the stars, and a god once hung from it for nine nights to win the runes. Nion, as the Ogham names the tree, gives a pale, springy wood that bends before it breaks, good for spears, oars, hurdles and tool handles. Its leaves come late and fall early, and it grows best with its feet near water and its head in open sky, a bridge between far-apart places. </source>
        <translation>En la mitología nórdica, un inmenso fresno mantiene unidos los nueve mundos, con las raíces hundidas en las profundidades y la copa entre las estrellas, y un dios llegó a colgarse de él durante nueve noches para obtener las runas. Nion, como llama el ogham a este árbol, da una madera pálida y elástica que se dobla antes de romperse, buena para lanzas, remos, vallas y mangos de herramientas. Sus hojas brotan tarde y caen pronto, y crece mejor con los pies cerca del agua y la cabeza a cielo abierto: un puente entre lugares lejanos. </translation>
    </message>
    <message>
        <source>Your thoughts travel easily from the workshop to the world of dreams and back, and you are as likely to be mending a machine as writing a sonnet. Routine bores you. Yet when a cause or a piece of work truly moves you, your dedication surprises everyone. Your eye for a fine detail is every bit as sharp as your imagination is wide. Your moods can swing, and once the first spark of a venture fades, so may your interest. You work best where invention meets care. Money tends to follow your enthusiasms out of the door, so a habit of saving first will repay you. </source>
        <translation>Tus pensamientos viajan con soltura del taller al mundo de los sueños y vuelven, y es tan probable encontrarte reparando una máquina como escribiendo un soneto. La rutina te aburre. Pero cuando una causa o un trabajo te conmueve de verdad, tu dedicación sorprende a todos. Tu ojo para el detalle es tan agudo como amplia tu imaginación. Tu ánimo puede oscilar, y cuando se apaga la primera chispa de una empresa, puede apagarse también tu interés. Rindes más donde la invención se une al esmero. El dinero suele salir por la puerta detrás de tus entusiasmos, así que la costumbre de ahorrar primero te compensará. </translation>
    </message>
    <message>
        <source>You love warmly, sensitively and romantically, and the partner who shares your dreams will also need to respect those hours you spend alone with your thoughts.</source>
        <translation>Amas con calidez, sensibilidad y romanticismo, y quien comparta tus sueños tendrá que respetar también las horas que pasas a solas con tus pensamientos.</translation>
    </message>
    <message>
        <source>A tree of courage and of crossings, the alder is Fern in the Ogham. It roots along riverbanks and lake shores; its wood runs red when cut but turns stone-hard under water, and parts of Venice rest on piles of alder. Old word lists called it the shield of warrior bands. </source>
        <translation>Árbol del valor y de las travesías, el aliso es Fern en el ogham. Echa raíces en las orillas de ríos y lagos; su madera se vuelve roja al cortarla, pero bajo el agua se endurece como la piedra, y parte de Venecia descansa sobre pilotes de aliso. Las antiguas listas de palabras lo llamaban el escudo de las bandas guerreras. </translation>
    </message>
    <message>
        <source>At the edge of unknown country, you are the one who steps across first. Confidence, charm and energy carry you through life with a clear sense of purpose, and a setback only sharpens your appetite for the next attempt. People rally behind you, because you make a shared goal feel within reach. Long debates tire you; you prefer to put an idea into practice. The faults that go with this are easy to spot: impatience, a touch of vanity, restlessness and a temper that flares when others lag behind. Leading, organising and starting new ventures come naturally, and you are happiest with something still to build. Money leaves your hands fast, often as a gift, sometimes on a whim. Whoever loves you must be ready for passion, warmth and loyalty, and must keep pace.</source>
        <translation>Al borde de una tierra desconocida, eres quien cruza primero. La confianza, el encanto y la energía te llevan por la vida con un claro sentido del propósito, y un revés solo aviva tus ganas de intentarlo de nuevo. La gente se une a tu alrededor porque haces que una meta común parezca alcanzable. Los debates largos te cansan; prefieres llevar la idea a la práctica. Los defectos que acompañan a todo esto saltan a la vista: impaciencia, un toque de vanidad, inquietud y un genio que se enciende cuando los demás se quedan atrás. Liderar, organizar y emprender te sale de forma natural, y eres más feliz cuando aún te queda algo por construir. El dinero se te va rápido de las manos, a menudo en regalos y a veces por capricho. Quien te ame debe estar a la altura de tu pasión, tu calidez y tu lealtad, y seguir tu ritmo.</translation>
    </message>
    <message>
        <source>The willow is a tree of water and moonlight, of memory and the wisdom of feeling. At home by streams and pools, it bends in a gale without breaking, and a single snapped twig pushed into wet ground can grow into a whole new tree. Its bitter bark eased pain and fever for centuries, and its supple rods became baskets, fences and boat frames. Poets prized it, harpers made their instruments from it, and its Ogham letter is Saille. </source>
        <translation>El sauce es árbol del agua y de la luz de la luna, de la memoria y de la sabiduría del sentimiento. A gusto junto a arroyos y estanques, se dobla con el vendaval sin romperse, y una sola ramita quebrada y clavada en tierra húmeda puede convertirse en un árbol nuevo. Durante siglos, su corteza amarga alivió el dolor y la fiebre, y sus varas flexibles se convirtieron en cestos, cercas y armazones de barcas. Los poetas lo apreciaban, los arpistas hacían con él sus instrumentos, y su letra en el ogham es Saille. </translation>
    </message>
    <message>
        <source>Moods pass through you like weather over a lake, and you sense other people&apos;s feelings almost as keenly as your own. Your memory is long and your inner life rich; music, poetry and the past all call to you, and an old song can take you back twenty years in a moment. Yet the past never holds you. Like the hare of your tree, you change course the moment the ground shifts, and you settle into a new place or plan sooner than anyone expects. Life may bend you, but it rarely breaks you. The cost of such sensitivity is that hurts go deep, and you can turn melancholy or possessive. At work your gift is perception: you notice what others miss in a face or a voice, and people find it easy to confide in you. Some money is always put by against a rainy day. What you long for most is a calm home and a partner who answers your romance with tenderness and loyalty.</source>
        <translation>Los estados de ánimo pasan por ti como las nubes sobre un lago, y percibes los sentimientos ajenos casi con la misma intensidad que los tuyos. Tienes una memoria larga y una vida interior rica; la música, la poesía y el pasado te llaman, y una canción antigua puede llevarte veinte años atrás en un instante. Aun así, el pasado nunca te retiene. Como la liebre de tu árbol, cambias de rumbo en cuanto el terreno se mueve, y te adaptas a un lugar o a un plan nuevo antes de lo que nadie espera. La vida puede doblarte, pero rara vez te quiebra. El precio de tanta sensibilidad es que las heridas calan hondo, y puedes caer en la melancolía o en la posesividad. En el trabajo tu don es la percepción: notas lo que a otros se les escapa en una cara o en una voz, y a la gente le resulta fácil confiarse a ti. Siempre tienes algo de dinero guardado para cuando vengan mal dadas. Lo que más anhelas es un hogar tranquilo y una pareja que responda a tu romanticismo con ternura y lealtad.</translation>
    </message>
    <message>
        <source>The hawthorn&apos;s blossom, called may, foams in hedges as summer arrives; the tree, Uath in the Ogham, stands for thresholds. In Irish lore a lone hawthorn belonged to the fairies, and farmers ploughed round one rather than cut it down. Its thorns guard hedgerows; its flowers tell of love and fertility. </source>
        <translation>La flor del espino albar cubre de espuma los setos con la llegada del verano; el árbol, Uath en el ogham, representa los umbrales. En la tradición irlandesa, un espino solitario pertenecía a las hadas, y los campesinos araban a su alrededor antes que talarlo. Sus espinas protegen los setos; sus flores hablan de amor y fertilidad. </translation>
    </message>
    <message>
        <source>Patience is your great gift. Watchful as an owl, you take in everything long before you act: while others rush to speak, you weigh what you hear and wait for the right moment, so when you voice an opinion, it tends to settle the matter. People bring you their tangles because you see the whole knot before you start to pull. Wisdom, for you, is knowing when to wait and when to move. You also keep a store of bright ideas, which ripen slowly and then flower all at once, like the hedge in May. The thorns are real enough, though. Pressed too hard, or when someone in your care is threatened, you turn sharp, and you can hold back so long that good chances pass you by. Work that rewards judgement built up over years brings out your best, and others come to rely on your quiet authority. Your money gets the same calm, careful foresight. A partner who takes time to know you finds a steady, deep affection and a fire that does not die down.</source>
        <translation>La paciencia es tu gran don. Con la vigilancia del búho, lo asimilas todo mucho antes de actuar: mientras otros se apresuran a hablar, sopesas lo que oyes y esperas el momento justo, así que cuando das tu opinión, suele zanjar la cuestión. La gente te trae sus enredos porque ves el nudo entero antes de empezar a tirar. Para ti, la sabiduría consiste en saber cuándo esperar y cuándo moverse. También guardas una reserva de ideas brillantes que maduran despacio y luego florecen todas a la vez, como el seto en mayo. Las espinas, eso sí, son bien reales. Si te presionan demasiado, o si alguien a tu cargo se ve amenazado, te vuelves cortante, y puedes contenerte tanto tiempo que se te escapan buenas oportunidades. Un trabajo que premie el criterio forjado a lo largo de los años saca lo mejor de ti, y los demás acaban apoyándose en tu autoridad serena. Con tu dinero tienes la misma previsión tranquila y cuidadosa. Quien se tome tiempo para conocerte encontrará un afecto firme y profundo y un fuego que no se apaga.</translation>
    </message>
    <message>
        <source>Long honoured as king of the forest, the oak stands for strength and endurance. Its Ogham letter is Duir, akin to the Irish word for oak; many also hear door in it, a doorway to lasting power. An oak lives for centuries, is said to draw lightning and shelters countless creatures. </source>
        <translation>Venerado desde antiguo como rey del bosque, el roble representa la fuerza y la resistencia. Su letra en el ogham es Duir, emparentada con la palabra irlandesa para «roble»; muchos oyen además en ella el inglés door, «puerta»: una entrada al poder duradero. Un roble vive siglos, se dice que atrae los rayos y da cobijo a innumerables criaturas. </translation>
    </message>
    <message>
        <source>When a crisis breaks, people look around for you. Brave, resolute and dependable, you have a settled strength that calms a room without any need to raise your voice. Injustice rouses you, and you will stand up for anyone weaker who is being pushed around, even at a cost to yourself. Tradition, family and honour anchor your life, and you prefer to build things that will outlast you. Your tastes are simple, your wit is quick and sly, and with those you love you are patient, generous with your time and ready to help. Pride can trip you up, and so can a stubborn refusal to change course once you have set it. Admitting a mistake comes hard, and you may shoulder far more than any one person should carry. Responsibility suits you, and those under your authority find you fair. Your finances grow the way oaks do, slowly and on solid ground. A partner can count on your faithfulness and on a home that feels safe.</source>
        <translation>Cuando estalla una crisis, la gente te busca con la mirada. Con tu valor, tu determinación y tu fiabilidad, tienes una fuerza serena que calma una sala sin necesidad de alzar la voz. La injusticia te subleva, y defenderás a cualquiera más débil que sufra atropellos, aunque te cueste caro. La tradición, la familia y el honor anclan tu vida, y prefieres construir cosas que te sobrevivan. Tus gustos son sencillos y tu ingenio, rápido y socarrón, y con quienes quieres tienes paciencia, les dedicas tu tiempo con generosidad y siempre les tiendes la mano. El orgullo puede hacerte tropezar, y también una terca negativa a cambiar de rumbo una vez fijado. Te cuesta admitir un error, y puedes echarte a la espalda mucho más de lo que nadie debería cargar. La responsabilidad te sienta bien, y quienes dependen de ti saben que los tratarás con justicia. Tus finanzas crecen como los robles, despacio y sobre terreno firme. Tu pareja puede contar con tu fidelidad y con un hogar en el que sentirse a salvo.</translation>
    </message>
    <message>
        <source>When other trees stand bare, the holly keeps its glossy green leaves, and its red berries feed birds in the depths of winter, while its prickles make it an emblem of defiance and protection. It speaks of courage and of holding firm. In modern tellings a Holly King rules the waning half of the year, from midsummer to midwinter, locked in an endless contest with the Oak King. Tinn is its letter in the Ogham, and its hard white wood makes walking sticks and the pale pieces of chess sets. </source>
        <translation>Cuando los demás árboles están desnudos, el acebo conserva sus hojas verdes y brillantes, y sus bayas rojas alimentan a los pájaros en lo más crudo del invierno, mientras que sus púas lo convierten en emblema de desafío y protección. Habla de valor y de mantenerse firme. En las versiones modernas, un Rey Acebo gobierna la mitad menguante del año, del solsticio de verano al de invierno, enzarzado en una pugna sin fin con el Rey Roble. Tinn es su letra en el ogham, y con su madera dura y blanca se hacen bastones y las piezas claras del ajedrez. </translation>
    </message>
    <message>
        <source>There is something regal in the way you carry yourself. Able and confident, you tend to end up in charge without ever asking for the post, and whatever you start, you intend to see through. A challenge wakes you up. To the people you trust you are generous and kind-hearted, and anyone who threatens them will find you a fierce defender. Pride and a competitive streak come with the package. You like to be right, and when others fall short of your standards you can grow impatient, even a bit high-handed. Leadership fits you, and few are better at marshalling people and resources towards a goal. Your business instincts are sharp, and success tends to follow, though so does a taste for the finer things. Once you commit to a partner, the bond holds in every season of life, the dark and cold ones included.</source>
        <translation>Hay algo regio en tu porte. Con tu capacidad y tu aplomo, sueles acabar al mando sin haber pedido nunca el puesto, y lo que empiezas, tienes intención de terminarlo. Un reto te despierta. Con las personas en quienes confías muestras generosidad y buen corazón, y quien las amenace encontrará en ti una defensa feroz. El orgullo y una vena competitiva vienen en el mismo lote. Te gusta tener razón, y cuando los demás no están a la altura de tus exigencias, puedes impacientarte e incluso pecar de altivez. El liderazgo te sienta bien, y pocos saben mejor que tú encauzar personas y recursos hacia una meta. Tu olfato para los negocios es agudo y el éxito suele llegar, aunque también llega el gusto por las cosas refinadas. Una vez que te comprometes con tu pareja, el vínculo resiste todas las estaciones de la vida, incluidas las oscuras y frías.</translation>
    </message>
    <message>
        <source>In an old Irish tale nine hazels grew around a holy well at the source of a great river, dropping nuts into the water, where a salmon swallowed them and gained all the knowledge of the world. Whoever ate the fish would share its insight, and a young hero who burnt his thumb while cooking it and sucked the burn came away able to see the truth of things. So the hazel came to mean wisdom. Forked hazel rods were used to find hidden water, and Coll, the tree&apos;s Ogham letter, was linked with poets, seers and the art of fine speech. </source>
        <translation>En un antiguo relato irlandés, nueve avellanos crecían en torno a un pozo sagrado, en el nacimiento de un gran río, y dejaban caer sus avellanas al agua, donde un salmón se las tragó y obtuvo todo el saber del mundo. Quien comiera el pez compartiría su clarividencia, y un joven héroe que se quemó el pulgar al cocinarlo y se chupó la quemadura quedó capacitado para ver la verdad de las cosas. Así el avellano llegó a significar sabiduría. Las varas de avellano en horquilla se usaban para encontrar agua oculta, y Coll, la letra del árbol en el ogham, se asociaba a los poetas, a los videntes y al arte del buen decir. </translation>
    </message>
    <message>
        <source>How does it work, and why? Those questions have driven you since childhood. Observant and efficient, you learn fast and forget little, so friends tend to bring their problems to you. You like a plan, keep things orderly and notice at once when something is amiss. Among close friends your dry wit and true warmth come out in full. Worry is your weak spot: you can overthink a decision until it sours, and you are, too often, your own harshest critic. Research, repair or any other work that needs patient digging suits a mind like yours, and you manage your own money just as carefully. You give a loyal and thoughtful love, ideally to someone who shares your interests and relishes good conversation.</source>
        <translation>¿Cómo funciona y por qué? Esas preguntas te mueven desde la infancia. Con tu espíritu observador y eficiente, aprendes rápido y olvidas poco, así que tus amistades suelen traerte sus problemas. Te gusta tener un plan, mantienes las cosas en orden y notas enseguida cuando algo falla. Entre tus íntimos salen a relucir tu humor seco y tu auténtica calidez. La preocupación es tu punto débil: puedes darle tantas vueltas a una decisión que acabe agriándose, y con demasiada frecuencia nadie te juzga con más dureza que tú. La investigación, las reparaciones o cualquier otro trabajo que exija escarbar con paciencia le van bien a una mente como la tuya, y administras tu dinero con el mismo cuidado. Das un amor leal y atento, idealmente a alguien que comparta tus intereses y disfrute de una buena conversación.</translation>
    </message>
    <message>
        <source>Harvest and balance meet in the vine. It climbs to the sun on curled tendrils, and its grapes are picked and pressed in the golden days of early autumn, when light and dark stand level. The medieval lists give Muin to the vine; modern tellings often hand it to the bramble, a climber with sweet fruit and thorns. The vine tells of joy, celebration and the rewards of patience, and also of truth, because wine was always said to loosen the tongue. </source>
        <translation>La cosecha y el equilibrio se encuentran en la vid. Trepa hacia el sol con sus zarcillos rizados, y sus uvas se recogen y se prensan en los días dorados de principios de otoño, cuando la luz y la oscuridad se igualan. Las listas medievales asignan Muin a la vid; las versiones modernas a menudo se lo atribuyen a la zarza, una trepadora de fruto dulce y con espinas. La vid habla de alegría, de celebración y de la recompensa de la paciencia, y también de verdad, porque siempre se ha dicho que el vino suelta la lengua. </translation>
    </message>
    <message>
        <source>Few people have taste as sure as yours. Beauty, comfort and the ordinary pleasures of living matter to you, and you can pick out quality in a fabric, a wine or a turn of phrase at a glance. Good company brings out your charm. Decisions, by contrast, can take you an age, because you see every side of a question and want to be fair to all of them. Harmony around you is not a luxury but a need; in a discordant room you wilt. Hesitation and the odd bout of self-indulgence are the faults friends tease you for. You generally do well in any work where a sure eye and a tactful tongue earn their keep. Fine things tempt your purse, yet you seldom pay more than they are worth. Romantic and sensual, you flourish beside someone who relishes life as you do.</source>
        <translation>Pocas personas tienen un gusto tan certero como el tuyo. La belleza, la comodidad y los placeres sencillos de la vida te importan, y distingues de un vistazo la calidad de una tela, de un vino o de una frase. La buena compañía saca a relucir tu encanto. Tomar decisiones, en cambio, puede llevarte una eternidad, porque ves todos los lados de una cuestión y quieres hacer justicia a todos ellos. La armonía a tu alrededor no es un lujo, sino una necesidad; en un ambiente discordante te marchitas. La indecisión y algún que otro capricho de más son los defectos que tus amistades te reprochan en broma. Sueles desenvolverte bien en cualquier trabajo donde un ojo seguro y una lengua diplomática resulten valiosos. Las cosas finas tientan a tu bolsillo, pero rara vez pagas por ellas más de lo que valen. Con tu carácter romántico y sensual, floreces junto a alguien que disfruta de la vida como tú.</translation>
    </message>
    <message>
        <source>Ivy holds fast. It lies flat against walls and trunks as it climbs, gripping with short rootlets along its stems, and stays green in winter. Its flowers open late in the year, when little else blooms, and its berries ripen in the cold months to feed hungry birds. Named Gort in the Ogham, it is read today as a sign of loyalty and of the ties between friends, bonds that, once made, hold through every season. </source>
        <translation>La hiedra se agarra con firmeza. Trepa pegada a muros y troncos, sujetándose con raicillas cortas a lo largo de sus tallos, y se mantiene verde en invierno. Sus flores se abren tarde en el año, cuando casi nada más florece, y sus bayas maduran en los meses fríos para alimentar a las aves hambrientas. Llamada Gort en el ogham, hoy se interpreta como signo de lealtad y de los lazos entre amigos, vínculos que, una vez formados, resisten todas las estaciones. </translation>
    </message>
    <message>
        <source>Gentle and charming in company, you also have a grip on life that few hardships can loosen: after a setback you simply take hold again and keep on climbing. Kindness comes easily to you, and so does loyalty; you will help a friend without being asked and without keeping count. People come for your warmth and your colourful stories, and stay for your quick mind. When it matters, you can be as tough as an old ivy stem on a garden wall. Your difficulty is letting go. You may cling to people or places after they have stopped being good for you, and you hide your needs so well that others forget you have any. Work that calls for steady effort, tact and care rewards you in the end, later than you hoped but more lastingly. Your love is tender and given for keeps, and faithfulness is all you ask in turn.</source>
        <translation>En compañía muestras dulzura y encanto, pero también te aferras a la vida con una fuerza que pocas adversidades logran aflojar: tras un revés, simplemente vuelves a agarrarte y sigues trepando. La bondad te sale con facilidad, y la lealtad también; ayudarás a un amigo sin que te lo pida y sin llevar la cuenta. La gente acude por tu calidez y tus historias llenas de color, y se queda por tu mente ágil. Cuando hace falta, puedes tener la dureza de un viejo tallo de hiedra en la tapia de un jardín. Tu dificultad está en soltar. Puedes aferrarte a personas o lugares cuando ya han dejado de hacerte bien, y ocultas tan bien tus necesidades que los demás olvidan que las tienes. Un trabajo que exija esfuerzo constante, tacto y cuidado acaba recompensándote, más tarde de lo que esperabas, pero de forma más duradera. Tu amor es tierno y para siempre, y solo pides fidelidad a cambio.</translation>
    </message>
    <message>
        <source>A reed bed looks still from the bank, yet it hums with a hidden life. Hollow but strong, the reed grows in marshes and along quiet waters, and it has given people arrows, pens, thatch and flutes. As Ngetal it is often linked today with all that lies beneath the surface. In you, too, far more goes on below than ever shows. Intense and perceptive, you want to know what hides behind a smile, a rumour or a balance sheet, and you seldom rest until you know. You read people with an uncanny accuracy. Those you love have a fierce protector in you, and a secret trusted to you stays kept. Jealousy is your besetting fault, along with a taste for intrigue and a long memory for slights. Your probing mind thrives on puzzles others have given up on. You handle money shrewdly and discreetly. Your passion runs deep, and only a partner with depth of their own can meet it.</source>
        <translation>Un juncal parece quieto desde la orilla, pero bulle de una vida oculta. Hueco pero fuerte, el junco crece en marismas y junto a aguas tranquilas, y ha dado a la gente flechas, plumas de escribir, techumbres y flautas. Como Ngetal, hoy se asocia a menudo con todo lo que yace bajo la superficie. También en ti ocurre por debajo mucho más de lo que llega a verse. Con tu intensidad y tu perspicacia, quieres saber qué se esconde detrás de una sonrisa, de un rumor o de un balance, y rara vez descansas hasta averiguarlo. Lees a las personas con una precisión asombrosa. Quienes amas encuentran en ti una protección feroz, y un secreto que se te confía queda bien guardado. Los celos son tu defecto capital, junto con el gusto por la intriga y una larga memoria para los desaires. Tu mente inquisitiva disfruta con enigmas que otros han dado por imposibles. Manejas el dinero con astucia y discreción. Tu pasión es profunda, y solo una pareja con hondura propia puede estar a su altura.</translation>
    </message>
    <message>
        <source>Ruis closes the year in the modern tree calendar, and the elder seems almost impossible to kill: it grows fast, shrugs off nearly any damage and sprouts anew from broken branches. For generations its creamy flowers and dark berries have fed and healed people, and in folk belief an Elder Mother dwelt inside it, whose leave had to be asked before any wood was cut. Its pithy stems, bored out, made pipes. So the elder speaks of endings and of new life: every ending holds the seed of a beginning, as winter holds the spring. </source>
        <translation>Ruis cierra el año en el calendario moderno de los árboles, y el saúco parece casi imposible de matar: crece deprisa, resiste casi cualquier daño y rebrota de las ramas rotas. Durante generaciones, sus flores de color crema y sus bayas oscuras han alimentado y curado a la gente, y según la creencia popular en su interior habitaba una Madre Saúco a quien había que pedir permiso antes de cortar su madera. Sus tallos, rellenos de médula, se vaciaban para hacer flautas y cañutos. Así, el saúco habla de finales y de vida nueva: todo final guarda la semilla de un comienzo, como el invierno guarda la primavera. </translation>
    </message>
    <message>
        <source>Restless feet and an open heart carry you far. New places, new ideas and the thrill of the unknown draw you on, and you bring such energy to a gathering that the room brightens when you arrive. Honesty matters to you, even when it comes out more bluntly than you mean. You are a thinker as well, drawn to larger questions about how to live. Routine chafes, and you rush small tasks, yet for the aims that truly matter you can wait as long as it takes. Work with room to roam and something worth passing on lets you outshine anyone nailed to a desk. Money has a habit of slipping through your fingers. Your love, sincere and affectionate, needs an open door and a partner who enjoys freedom and adventure too.</source>
        <translation>Unos pies inquietos y un corazón abierto te llevan lejos. Los lugares nuevos, las ideas nuevas y la emoción de lo desconocido te atraen, y aportas tanta energía a una reunión que el ambiente se ilumina cuando llegas. La sinceridad te importa, aunque a veces te salga con más brusquedad de la que pretendes. También tienes una mente reflexiva, atraída por las grandes preguntas sobre cómo vivir. La rutina te irrita y despachas deprisa las tareas menores, pero por los objetivos que de verdad importan puedes esperar lo que haga falta. Un trabajo con libertad de movimiento y algo que valga la pena transmitir te permite brillar más que quien está clavado a un escritorio. El dinero tiene la costumbre de escurrírsete entre los dedos. Tu amor, sincero y afectuoso, necesita una puerta abierta y una pareja que también disfrute de la libertad y la aventura.</translation>
    </message>
</context>
</TS>
