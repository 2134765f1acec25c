<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation>Cerf</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Sincérité, dignité, autonomie</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Vous vous accordez le mieux avec le saumon et la vipère. Vous vous entendez bien aussi avec le phoque, l’oie et la loutre.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Intuition</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Péridot</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation>Anticonformiste, secret, tolérant</translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation>L’abeille et le cygne sont les signes qui vous conviennent le mieux. Le chat, la chouette et l’ours vous conviennent aussi.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Don de magie</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Phoque</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Émotif, extralucide, spirituel</translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation>Le phoque s’accorde le mieux avec des signes comme la loutre et l’oie. Vous vous entendez aussi avec la vipère, le saumon et le cerf.</translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Contact avec les fées</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Ours</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation>Original, autodidacte, instinctif</translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation>Vous entretenez de bonnes relations avec la grue, l’abeille et le cygne. Mais les signes qui vous conviennent le mieux sont la chouette et le chat.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Voyager dans l’Autre Monde</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Vipère</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pierre de lune</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Guérison, changement, vigueur</translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation>Vous vous entendez le mieux avec le cerf et le saumon. En dehors de ces deux signes, le phoque, l’oie et la loutre vous conviennent aussi.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Guérison</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abeille</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcain</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Extralucide, serviable, casanier</translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation>Vous vivez en harmonie avec la grue et le cygne. Des signes comme l’ours, le chat et la chouette vous conviennent aussi.</translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Don de prédiction</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Loutre</translation>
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
        <translation>Intuitif, imaginatif, d’un grand soutien</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>Vous vous liez le mieux avec des signes comme l’oie et le phoque. Le saumon, le cerf et la vipère vous conviennent aussi.</translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Pouvoirs chamaniques</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornaline rouge</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Artiste, élégant, digne</translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation>Si la chouette et l’ours vous conviennent le mieux, la grue, le cygne et l’abeille s’entendent bien avec vous aussi.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Communiquer avec les esprits et les fantômes</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Saumon</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Transformation, intelligence, motivation</translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation>La loutre, le phoque et l’oie vous conviennent. Avec la vipère et le cerf, l’accord est parfait.</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cygne</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation>Gracieux, aimant, beauté</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>Vous entretenez des relations chaleureuses avec la chouette, le chat et l’ours. Mais ce sont la grue et l’abeille qui vous conviennent le mieux.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oie</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Endurance, énergie, vigilance</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation>Le phoque et la loutre vous conviennent le mieux. Vous pouvez aussi bien vous entendre avec le cerf, le saumon et la vipère.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Guidance intérieure</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Chouette</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation>Vision, sagesse, changement</translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation>Vous vous entendez le mieux avec les signes du chat et de l’ours. L’abeille, le cygne et la grue vous conviennent aussi.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Entendre ce qui n’est pas dit</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Corbeau</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Lapis-lazuli</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Perspicace, initiateur, intelligent</translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation>Vous vous entendez bien avec le phoque et le saumon, et plutôt bien aussi avec la vipère, le chat et la grue.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Roitelet</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>La perle noire</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>L’Univers</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Modestie, perspicacité, esprit défensif</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Compatible avec tous les signes</translation>
    </message>
</context>
<context>
    <name>animals</name>
    <message>
        <source>Dignity comes to you as naturally as antlers to the stag that stands for your sign. The Sun rules you, and people notice your presence the moment you walk into a room. Truth is close to sacred in your eyes: you mean what you say, keep every promise and expect others to do the same. Self-reliant to the core, you climb towards your highest goals at your own steady pace, trusting in no strength but your own.</source>
        <translation>La dignité vous vient aussi naturellement que ses bois au cerf, l’animal qui représente votre signe. Le Soleil vous gouverne, et l’on remarque votre présence dès que vous entrez dans une pièce. La vérité est presque sacrée à vos yeux&#xa0;: vous pensez ce que vous dites, tenez chacune de vos promesses et attendez des autres qu’ils en fassent autant. Foncièrement autonome, vous vous élevez vers vos objectifs les plus hauts d’un pas régulier qui n’appartient qu’à vous, sans compter sur d’autre force que la vôtre.</translation>
    </message>
    <message>
        <source>Feelings run through you as strong and restless as the sea that is home to the seal, your sign&apos;s animal. Neptune, your ruler, grants you a psychic sensitivity, and you often sense a mood or an intention before anyone has said a word. Dreams, music and the mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, so you need quiet spells alone, but you always come back to those you love with deep tenderness.</source>
        <translation>Les sentiments vous traversent, aussi puissants et agités que la mer où vit le phoque, l’animal de votre signe. Neptune, qui gouverne votre signe, vous accorde une sensibilité médiumnique, et vous percevez souvent une humeur ou une intention avant que quiconque ait dit un mot. Les rêves, la musique et les mystères qui se dérobent au regard ordinaire nourrissent tous une riche vie spirituelle. La foule vous épuise, aussi avez-vous besoin de moments de solitude paisible, mais vous revenez toujours vers ceux que vous aimez avec une profonde tendresse.</translation>
    </message>
    <message>
        <source>Strength and independence mark anyone born under the bear. Mars, the planet of action, drives you to build your life from the ground up, and most of what you own you earned with your own two hands. When a choice must be made, instinct guides you better than books or advisers, and it seldom leads you astray. A gruff manner hides a loyal heart that will defend family and friends without a moment&apos;s thought.</source>
        <translation>La force et l’indépendance marquent quiconque naît sous le signe de l’ours. Mars, la planète de l’action, vous pousse à bâtir votre vie depuis les fondations, et l’essentiel de ce que vous possédez, vous l’avez gagné de vos propres mains. Quand un choix s’impose, votre instinct vous guide mieux que les livres ou les conseillers, et il vous égare rarement. Sous des manières bourrues se cache un cœur loyal, prêt à défendre famille et amis sans réfléchir un instant.</translation>
    </message>
    <message>
        <source>The adder sheds its old skin and slides away renewed, and renewal is at the heart of your sign. Under the Moon your moods ebb and flow like the tides, but the same rhythm lets you welcome change where others resist it. Energy seems to pour off you, and every task you take up gains fresh vigour. Setbacks that would floor most people barely slow you down. There is healing in your presence, too, and anyone who is hurting or unwell tends to find their way to your door.</source>
        <translation>La vipère se dépouille de sa vieille peau et s’éloigne en glissant, régénérée, et le renouveau est au cœur de votre signe. Sous l’influence de la Lune, vos humeurs ont leur flux et leur reflux, comme les marées, mais ce même rythme vous permet d’accueillir le changement là où d’autres lui résistent. Vous semblez déborder d’énergie, et chaque tâche que vous entreprenez y gagne une vigueur nouvelle. Les revers qui terrasseraient la plupart des gens vous ralentissent à peine. Il y a aussi dans votre présence une force qui guérit, et quiconque souffre ou se sent mal finit souvent par frapper à votre porte.</translation>
    </message>
    <message>
        <source>Playful and intuitive, the otter is as happy in the river as on the bank, and you also move easily between two worlds. Jupiter, the generous giant among the planets, broadens your imagination until ideas arrive as vivid pictures, faster than you can use them. When people are in a fix, you are the friend who turns up with practical help and a cheery word. Optimism goes with you, and it lifts every room you enter.</source>
        <translation>Joueuse et intuitive, la loutre est aussi heureuse dans la rivière que sur la berge, et vous aussi passez aisément d’un monde à l’autre. Jupiter, le généreux géant des planètes, élargit votre imagination au point que les idées vous arrivent sous forme d’images saisissantes, plus vite que vous ne pouvez les exploiter. Quand quelqu’un est dans l’embarras, c’est vous qui volez à son secours, avec une aide concrète et un mot plein d’entrain. L’optimisme vous accompagne partout, et il égaie chaque pièce où vous entrez.</translation>
    </message>
    <message>
        <source>Elegance comes naturally to you, and you move through life with the poise of the cat that is your emblem. Earth itself is your ruling planet, keeping you grounded and sensual, alive to texture, colour and form. Beauty is something you see everywhere and express freely, whether through art, design or the way you arrange your home. Your dignity is quiet, and you rarely lose composure, even when everyone else panics.</source>
        <translation>L’élégance vous est naturelle, et vous traversez la vie avec l’aisance tranquille du chat, votre emblème. La Terre elle-même est votre planète maîtresse&#xa0;: elle vous ancre dans le concret et éveille votre sensualité, votre sensibilité aux textures, aux couleurs et aux formes. La beauté, vous la voyez partout et l’exprimez librement, que ce soit par l’art, le design ou la manière dont vous aménagez votre intérieur. Votre dignité est discrète, et vous perdez rarement votre sang-froid, même quand tout le monde cède à la panique.</translation>
    </message>
    <message>
        <source>With Mercury, the swift messenger, as your guide, your mind stays sharp and your tongue quick. Your emblem is the salmon, which battles its way upstream against the current, and the same drive carries you towards your own goals. Old lore named the salmon the keeper of all knowledge, and your thirst for learning is just as great. Change holds no terrors for you; when a better path opens, you turn towards it without regret.</source>
        <translation>Avec pour guide Mercure, le messager rapide, vous gardez l’esprit affûté et la repartie vive. Votre emblème est le saumon, qui remonte la rivière de haute lutte, à contre-courant, et le même élan vous porte vers vos propres objectifs. D’anciennes traditions faisaient du saumon le gardien de tout savoir, et votre soif d’apprendre est tout aussi grande. Le changement n’a rien d’effrayant pour vous&#xa0;; quand une meilleure voie s’ouvre, vous vous y engagez sans regret.</translation>
    </message>
    <message>
        <source>Grace and warmth are your hallmarks, and the swan gliding over still water reflects your calm, gentle presence. Venus, planet of love and beauty, stirs in you a longing for harmony in everything. Lovely objects and kind people fill your life, and you have a gift for making others feel cherished. When you choose a partner, you usually stay true for life, as a swan keeps to its mate.</source>
        <translation>La grâce et la chaleur sont vos signes distinctifs, et le cygne qui glisse sur l’eau calme reflète votre présence sereine et douce. Vénus, planète de l’amour et de la beauté, éveille en vous un désir d’harmonie en toute chose. Les beaux objets et les gens bienveillants emplissent votre vie, et vous avez le don de faire sentir aux autres qu’ils sont chéris. Lorsque vous choisissez un partenaire, vous lui restez généralement fidèle toute votre vie, comme le cygne à sa compagne.</translation>
    </message>
    <message>
        <source>Shrewd and quick-witted, you share the cunning for which legends made the raven famous. Saturn lends you patience, discipline and a healthy respect for long-term plans. Projects, movements and friendships often begin with you, and others follow later, sometimes years later. Very little escapes your notice, and you solve problems by clever, often surprising methods that leave your rivals both puzzled and impressed.</source>
        <translation>Perspicace et d’esprit vif, vous partagez la ruse qui, dans les légendes, a fait la renommée du corbeau. Saturne vous confère patience, discipline et un sain respect des projets à long terme. C’est souvent de vous que partent projets, mouvements et amitiés&#xa0;; les autres suivent plus tard, parfois des années plus tard. Bien peu de choses échappent à votre attention, et vous résolvez les problèmes par des méthodes astucieuses, souvent surprenantes, qui laissent vos rivaux à la fois perplexes et admiratifs.</translation>
    </message>
    <message>
        <source>In the old fable the little wren became king of the birds by riding on the eagle&apos;s back, and you too are far shrewder than you look. No single planet rules you, only the Universe. Small as your corner is, you guard it bravely.</source>
        <translation>Dans la vieille fable, le minuscule roitelet devint roi des oiseaux en se faisant porter sur le dos de l’aigle, et vous aussi, vous avez bien plus de finesse qu’il n’y paraît. Aucune planète ne vous gouverne à elle seule&#xa0;: votre unique maître est l’Univers. Si petit que soit votre domaine, vous le défendez vaillamment.</translation>
    </message>
    <message>
        <source>Like a crane stepping warily through the reed beds, you give little away. Uranus, your ruling planet, fills your head with original notions and a restless urge to question every rule. Secrets are safe with you, your own above all. Yet for all your reserve you are wonderfully tolerant, taking people just as they come, which is why friends confide in you without fear.</source>
        <translation>Telle la grue qui s’avance à pas prudents dans les roselières, vous vous livrez peu. Uranus, votre planète maîtresse, vous emplit la tête d’idées originales et d’un besoin fébrile de remettre en question toutes les règles. Avec vous, les secrets sont bien gardés, à commencer par les vôtres. Pourtant, malgré votre réserve, vous faites preuve d’une merveilleuse tolérance et prenez les gens tels qu’ils sont, et c’est pourquoi vos amis se confient à vous sans crainte.</translation>
    </message>
    <message>
        <source>Home is where you shine, and like the bee that labours for its hive, you work tirelessly for the good of those around you. From Vulcan, the fabled planet of the forge, comes a quiet inner fire along with a talent for making useful articles by hand. A keen psychic sense often tells you what someone needs before they think to ask. Family and neighbours mean everything to you, and you will put in long hours to keep your household safe, warm, fed and content.</source>
        <translation>C’est au foyer que vous rayonnez, et, comme l’abeille qui s’affaire pour sa ruche, vous travaillez sans relâche au bien de ceux qui vous entourent. De Vulcain, la planète légendaire de la forge, vous viennent un feu intérieur discret ainsi qu’un talent pour fabriquer de vos mains des objets utiles. Une vive sensibilité extralucide vous dit souvent ce dont quelqu’un a besoin avant même qu’il songe à le demander. La famille et les voisins sont tout pour vous, et vous ne comptez pas vos heures pour que votre maisonnée soit en sécurité, au chaud, bien nourrie et heureuse.</translation>
    </message>
    <message>
        <source>The goose flies vast distances on its long migrations, and your sign shares that staying power: when others tire, your energy settles into a slow and steady beat. Your ruler is the Moon, and by its pale glow you stay alert while others sleep, a natural guardian of the household. You notice the smallest change around you and sense trouble long before it comes, ready to raise the alarm as the sacred geese of Rome reputedly did. On a long road you keep going, mile upon mile.</source>
        <translation>L’oie parcourt d’immenses distances au fil de ses longues migrations, et votre signe partage cette endurance&#xa0;: quand les autres se fatiguent, votre énergie trouve une cadence lente et régulière. C’est la Lune qui vous gouverne, et à sa pâle lueur vous restez en éveil pendant que les autres dorment, en sentinelle naturelle de la maisonnée. Vous remarquez le moindre changement autour de vous et pressentez les ennuis bien avant qu’ils n’arrivent, toujours sur le qui-vive pour donner l’alerte, comme le firent, dit-on, les oies sacrées du Capitole. Sur une longue route, vous poursuivez votre chemin, kilomètre après kilomètre.</translation>
    </message>
    <message>
        <source>Wisdom beyond your years sets you apart, and the owl, which finds prey at night by ear and keen eye, is the natural symbol of your inner vision. Pluto, the distant planet of depth and rebirth, governs your sign, so you face endings and new starts without fear. People seek your counsel because you sense the motive behind a word or a look, and you treat each change as a chance to grow.</source>
        <translation>Votre sagesse, rare à votre âge, vous distingue, et la chouette, qui repère sa proie la nuit à l’oreille et d’un œil perçant, est le symbole naturel de votre vision intérieure. Pluton, la lointaine planète des profondeurs et de la renaissance, gouverne votre signe&#xa0;: aussi abordez-vous sans crainte les fins et les nouveaux départs. On recherche vos conseils, car vous percevez le mobile caché derrière un mot ou un regard, et vous voyez dans chaque changement une occasion de grandir.</translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Votre nom et votre date de naissance</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Second prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation>Né(e) le&#xa0;:</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Veuillez remplir les champs ci-dessous&#xa0;:</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation>Suite d’astrologie celtique Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation>Astrologie celtique Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation>Signe animal celtique Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation>Oracle ogham celtique Ardvel</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Le forum mystique le plus fréquenté du Web. La meilleure source pour tout ce qui est mystique. Visitez %1 dès maintenant</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Le forum de discussion mystique le plus fréquenté du Web. La meilleure source pour tout ce qui est mystique. Visitez %1 dès maintenant</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Visitez %1 dès maintenant</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Découvrez l’arbre qui veillait sur le jour de votre naissance et l’animal qui marche à vos côtés. Entrez votre date de naissance pour connaître votre arbre celtique et votre signe animal celtique, puis consultez l’oracle ogham celtique.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Activité à domicile&#xa0;: faites personnaliser cette suite à votre nom et avec votre site Web, et touchez une belle somme sur chaque exemplaire vendu. </translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Ajoutez votre marque à ce logiciel&#xa0;: placez le nom de votre site Web et un lien vers celui-ci dans ce programme d’astrologie, puis partagez-le avec vos visiteurs. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Ajoutez votre marque à ce logiciel&#xa0;: placez le nom de votre site Web et un lien vers celui-ci dans ce programme du signe animal, puis offrez-le à vos visiteurs. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>La suite d’astrologie celtique Ardvel trouve votre signe du zodiaque celtique d’après votre date de naissance et décrit en détail les traits de ce signe. Votre arbre et votre animal celtiques incarnent chacun des traits de caractère, une conduite et une nature que les calendriers modernes lisent dans l’année celtique. Quand un problème vous tracasse, l’oracle ogham celtique vous aide à le voir autrement.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>&quot;%1&quot; is not a date; give one as YYYY-MM-DD from %2 to %3.</source>
        <extracomment>%1 is what was typed; %2 and %3 the first and last date the suite knows.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date&#xa0;; indiquez-en une au format AAAA-MM-JJ, du %2 au %3.</translation>
    </message>
    <message>
        <source>%1 lies outside the years the suite knows; give a date from %2 to %3.</source>
        <translation>Le %1 sort des années que la suite connaît&#xa0;; indiquez une date du %2 au %3.</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar; give a date as YYYY-MM-DD from %2 to %3.</source>
        <translation>Le %1 n’existe pas dans le calendrier&#xa0;; indiquez une date au format AAAA-MM-JJ, du %2 au %3.</translation>
    </message>
    <message>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>La sortie n’a pas pu être écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>The batch file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the batch file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier de lot «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The first line of %1 must name a &quot;date&quot; column.</source>
        <extracomment>&quot;date&quot; is the column&apos;s name and stays as it is.</extracomment>
        <translation>La première ligne de %1 doit nommer une colonne «&#xa0;date&#xa0;».</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the batch file, %2 the line, %3 the problem.</extracomment>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>A PDF is not for a terminal; give --output FILE or send the output to a file or a program.</source>
        <translation>Un PDF n’a rien à faire dans un terminal&#xa0;; indiquez --output FILE ou envoyez la sortie vers un fichier ou un programme.</translation>
    </message>
    <message>
        <source>Try &quot;%1&quot; for help.</source>
        <extracomment>Follows every refusal of the command line; %1 is the command to type.</extracomment>
        <translation>Pour de l’aide, tapez «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The head of the help; the command lines that follow stay as they are.</extracomment>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds the Celtic tree sign and the Celtic animal sign of a birth date and reads the Celtic Ogham Oracle. Without a subcommand it starts the desktop suite.</source>
        <translation>Ardvel Celtic Astrology Suite trouve l’arbre celtique et l’animal celtique d’une date de naissance et consulte l’oracle celtique des oghams. Sans sous-commande, la suite s’ouvre sur le bureau.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Sous-commandes&#xa0;:</translation>
    </message>
    <message>
        <source>the Celtic tree sign of a birth date, given as YYYY-MM-DD from %1 to %2</source>
        <extracomment>%1 and %2 are the first and the last date the suite knows.</extracomment>
        <translation>l’arbre celtique d’une date de naissance, au format AAAA-MM-JJ, du %1 au %2</translation>
    </message>
    <message>
        <source>the Celtic animal sign of a birth date</source>
        <translation>l’animal celtique d’une date de naissance</translation>
    </message>
    <message>
        <source>an Ogham reading: three different trees for the past, the present and the future</source>
        <translation>un tirage des oghams&#xa0;: trois arbres différents pour le passé, le présent et l’avenir</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>text (the default), json, rtf (the report as the report window saves it), html or pdf (the report as printed)</source>
        <extracomment>The format names stay as they are.</extracomment>
        <translation>text (par défaut), json, rtf (le rapport tel que la fenêtre du rapport l’enregistre), html ou pdf (le rapport tel qu’il s’imprime)</translation>
    </message>
    <message>
        <source>write to FILE, which is replaced only once the new one is complete; without it, standard output</source>
        <translation>écrit dans FILE, qui n’est remplacé qu’une fois le nouveau fichier complet&#xa0;; sans cette option, sur la sortie standard</translation>
    </message>
    <message>
        <source>one record for each row of a CSV file whose first line names a &quot;date&quot; column (and may name a &quot;name&quot; column); &quot;-&quot; reads standard input</source>
        <extracomment>&quot;date&quot; and &quot;name&quot; are column names and stay as they are.</extracomment>
        <translation>un enregistrement par ligne d’un fichier CSV dont la première ligne nomme une colonne «&#xa0;date&#xa0;» (et peut nommer une colonne «&#xa0;name&#xa0;»)&#xa0;; «&#xa0;-&#xa0;» lit l’entrée standard</translation>
    </message>
    <message>
        <source>the oracle draws the same trees for the same N, for tests and examples that must repeat</source>
        <translation>l’oracle tire les mêmes arbres pour le même N, pour les essais et les exemples qui doivent se répéter</translation>
    </message>
    <message>
        <source>the language to speak: %1 (or a form such as de_DE or fr_CA.UTF-8); without it, the desktop&apos;s</source>
        <extracomment>%1 is the list of language codes.</extracomment>
        <translation>la langue&#xa0;: %1 (ou une forme comme de_DE ou fr_CA.UTF-8)&#xa0;; sans cette option, celle du bureau</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>affiche cette aide</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>affiche la version</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was done; 1 when anything was refused or failed (an option, a date, a row of a batch, the output).</source>
        <translation>Code de sortie&#xa0;: 0 quand tout a été fait&#xa0;; 1 quand quelque chose a été refusé ou a échoué (une option, une date, une ligne d’un lot, la sortie).</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a value.</source>
        <translation>L’option «&#xa0;%1&#xa0;» attend une valeur.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the suite speaks %2.</source>
        <extracomment>%1 is the language asked for, %2 the list of language codes.</extracomment>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;; la suite parle %2.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <extracomment>%1 is the option as typed, %2 the option meant.</extracomment>
        <translation>Option inconnue «&#xa0;%1&#xa0;»&#xa0;; vouliez-vous dire «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a subcommand: tree, animal or oracle.</source>
        <extracomment>%1 is an option such as --format.</extracomment>
        <translation>L’option «&#xa0;%1&#xa0;» s’emploie avec une sous-commande&#xa0;: tree, animal ou oracle.</translation>
    </message>
    <message>
        <source>Unknown subcommand &quot;%1&quot;; the subcommands are tree, animal and oracle.</source>
        <translation>Sous-commande inconnue «&#xa0;%1&#xa0;»&#xa0;; les sous-commandes sont tree, animal et oracle.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;; the formats are text, json, rtf, html and pdf.</source>
        <translation>Format inconnu «&#xa0;%1&#xa0;»&#xa0;; les formats sont text, json, rtf, html et pdf.</translation>
    </message>
    <message>
        <source>The oracle takes no date: &quot;%1&quot;.</source>
        <translation>L’oracle ne prend pas de date&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; does not apply to %2.</source>
        <extracomment>%1 is an option, %2 a subcommand.</extracomment>
        <translation>L’option «&#xa0;%1&#xa0;» ne s’applique pas à %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed; give a whole number from 0 to %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une graine&#xa0;; indiquez un nombre entier de 0 à %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Give a date or --batch FILE, not both.</source>
        <translation>Indiquez une date ou --batch FILE, pas les deux.</translation>
    </message>
    <message>
        <source>Give a birth date as YYYY-MM-DD, from %1 to %2, or --batch FILE.</source>
        <extracomment>%1 is the first and %2 the last day the suite knows.</extracomment>
        <translation>Indiquez une date de naissance au format AAAA-MM-JJ, du %1 au %2, ou --batch FILE.</translation>
    </message>
    <message>
        <source>A batch writes text or json, one record for each row; &quot;%1&quot; holds one sign.</source>
        <translation>Un lot s’écrit en text ou en json, un enregistrement par ligne&#xa0;; «&#xa0;%1&#xa0;» ne contient qu’un signe.</translation>
    </message>
    <message>
        <source>the row is too long to be a birth date.</source>
        <translation>la ligne est trop longue pour une date de naissance.</translation>
    </message>
    <message>
        <source>the row is not UTF-8 text.</source>
        <translation>la ligne n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end.</source>
        <translation>un champ entre guillemets n’est pas refermé avant la fin.</translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Signe animal celtique</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nom gaélique</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Pierre de naissance</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots clés</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Pouvoirs magiques</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation>Résultat – Signe animal celtique Ardvel</translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Image de l’animal</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Caractéristiques&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Découvrir mon &amp;signe animal celtique</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Découvrez dès maintenant la personnalité de votre signe animal celtique&#xa0;: le Signe animal celtique Ardvel le trouve d’après votre date de naissance. Lancez-vous&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyDisplay</name>
    <message>
        <source>The Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation>Divinité tutélaire</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Animal totem</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Nom ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Couleur fétiche</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Mois fétiche</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Lettre fétiche</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Pierre fétiche</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Fleur fétiche</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polarité</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Personnalités nées sous ce signe</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Image de l’arbre</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Caractéristiques&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation>Découvrir mon arbre &amp;celtique</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation>Le passé</translation>
    </message>
    <message>
        <source>The Present</source>
        <translation>Le présent</translation>
    </message>
    <message>
        <source>The Future</source>
        <translation>L’avenir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots clés</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planète</translation>
    </message>
    <message>
        <source>Ruling Animal</source>
        <translation>Animal totem</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Nom ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Couleur fétiche</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Mois fétiche</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Lettre fétiche</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Pierre fétiche</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Fleur fétiche</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Image de l’arbre</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caractéristiques</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleMain</name>
    <message>
        <source>Enter Your Question Here
</source>
        <extracomment>Stands in the question box until the user types; selected whole, so typing replaces it.</extracomment>
        <translation>Posez votre question ici
</translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation>Votre question</translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation>Consulter l’oracle</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Cliquez sur l’image ci-dessus pour obtenir votre tirage de l’oracle ogham</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Celtic Animal Birth Sign</source>
        <translation>Signe animal celtique</translation>
    </message>
    <message>
        <source>Celtic Astrology</source>
        <translation>Astrologie celtique</translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation>Oracle ogham celtique</translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation>Bienvenue dans la suite d’astrologie celtique Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>La suite d’astrologie celtique Ardvel comprend les programmes suivants</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Découvrir mon signe &amp;animal celtique</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation>Visiter notre &amp;site</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation>Gagner de l’argent en &amp;ligne</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation>Découvrir mon arbre &amp;celtique</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation>Veuillez n’utiliser que les lettres de A à Z, sans accent ni cédille</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Veuillez saisir votre prénom&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Veuillez saisir votre nom de famille&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>Veuillez choisir un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>Veuillez choisir un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>Votre dossier personnel est introuvable.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est trop long pour un nom de fichier.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>La page %1 n’a pas pu être ouverte&#xa0;: aucun navigateur Web n’a pu être lancé.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Veuillez poser votre question</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>Vous n’avez pas le droit d’écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>Dans ce dossier, les fichiers peuvent seulement être complétés, jamais remplacés.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>Le fichier est protégé en écriture.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>Le fichier appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation>Le fichier dépasserait la taille que ce système autorise.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n’a été indiqué.</translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation>Un dossier porte déjà ce nom.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>L’imprimante a signalé une erreur.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Le rapport n’a pas pu être enregistré sous «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n’a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>Le rapport n’a pas pu être imprimé dans le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Printing is not available: the suite&apos;s printing module %1 is missing or damaged. Installing the suite again puts it right.</source>
        <extracomment>%1 is the path of the missing or damaged file.</extracomment>
        <translation>L’impression n’est pas disponible&#xa0;: le module d’impression de la suite, %1, est absent ou endommagé. Réinstallez la suite pour y remédier.</translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>oracle</name>
    <message>
        <source>Nion, the ash, grows fast, straight and true, and its tough wood springs back after any blow. Three of old Ireland&apos;s five great sacred trees were ashes, and ash still makes the hurley. Its season is the tail of winter, and its sooty black buds are among the last to open. </source>
        <translation>Nion, le frêne, pousse vite et bien droit, sans jamais dévier, et son bois tenace se redresse après n’importe quel choc. Trois des cinq grands arbres sacrés de l’Irlande ancienne étaient des frênes, et c’est toujours en frêne que l’on fabrique la crosse de hurling. Sa saison, ce sont les derniers jours de l’hiver, et ses bourgeons d’un noir de suie comptent parmi les derniers à s’ouvrir. </translation>
    </message>
    <message>
        <source>You live most happily between worlds, and no single place or creed can hold you for long. The atmosphere of a place reaches you the moment you walk in, and you often understand people better than they understand themselves. Music, science and faith all feed a mind that ranges widely without tiring. New groups and even new countries open to you easily, and within a season you are at home there. Kind and generous, you are quick to forgive and slow to condemn. On the other hand you tend to spread yourself too thinly, and when the world grows harsh you are tempted to drift into daydreams rather than face it. Linking people and ideas is your calling, and you are never more alive than when you carry something from one world into another. Tenderness is what you give in love, and what you need is a partner who is gentle with your feelings and steady enough to keep your feet on the ground.</source>
        <translation>C’est entre les mondes que vous trouvez votre bonheur, et aucun lieu, aucune croyance ne saurait vous retenir longtemps. L’atmosphère d’un endroit vous saisit dès que vous y entrez, et vous comprenez souvent les gens mieux qu’ils ne se comprennent eux-mêmes. La musique, la science et la foi nourrissent toutes trois un esprit qui vagabonde loin sans jamais se lasser. Les nouveaux groupes, et même les pays étrangers, s’ouvrent à vous sans peine, et en l’espace d’une saison vous vous y sentez chez vous. D’un naturel bon et généreux, vous pardonnez vite et tardez à condamner. En revanche, vous avez tendance à vous disperser, et quand le monde se fait dur, la tentation vous prend de vous réfugier dans la rêverie plutôt que de l’affronter. Relier les gens et les idées, telle est votre vocation, et jamais la vie ne bat en vous aussi fort que lorsque vous faites passer quelque chose d’un monde à l’autre. En amour, c’est la tendresse que vous donnez, et ce qu’il vous faut, c’est un partenaire qui traite vos sentiments avec douceur et qui ait assez d’aplomb pour vous garder les pieds sur terre.</translation>
    </message>
    <message>
        <source>Sharp-witted and nimble, you have the fox&apos;s gift for finding a way where others see none. Problems yield to your head and your hands alike, and nothing pleases you more than a neat solution that nobody else spotted. You read a situation fast, know when to press ahead and when to slip around an obstacle, and seldom show every card at once. Haste and a short fuse are your failings, and you may start many projects while finishing few. Slow, fussy jobs frustrate you; a deadline or a crisis is when you come to life. Love begins for you with a playful chase, yet once you settle, you are warm, loyal and wholehearted.</source>
        <translation>L’esprit vif et agile, vous avez le don du renard pour trouver un chemin là où les autres n’en voient aucun. Les problèmes cèdent à votre tête comme à vos mains, et rien ne vous plaît davantage qu’une solution astucieuse que personne d’autre n’avait repérée. Vous jaugez une situation en un éclair, savez quand foncer et quand vous faufiler autour d’un obstacle, et vous montrez rarement toutes vos cartes à la fois. La précipitation et un caractère soupe au lait sont vos défauts, et vous risquez d’entreprendre beaucoup pour achever peu. Les tâches lentes et tatillonnes vous exaspèrent&#xa0;; c’est à l’approche d’une échéance ou au cœur d’une crise que vous prenez vie. L’amour commence pour vous par une course-poursuite enjouée, mais, une fois la relation installée, vous aimez avec chaleur et loyauté, de tout votre cœur.</translation>
    </message>
    <message>
        <source>Like the moon that rules your tree, you are never the same two nights running. Your moods shift with the weather and the company, yet every change is a way of finding your footing, not of losing it. When plans collapse, you are the first to find another road, and like the hare you are off before others have finished complaining. Feelings run close to the surface, so you laugh and weep more readily than most people, and a friend&apos;s distress reaches you before they have found words. New faces and new places refresh you. The shadow side is restlessness: you may drop a plan too soon, say yes to everybody and then vanish into a low mood nobody understands. Work that changes from week to week brings out your quick read of people; routine only dulls you. Money comes in waves and goes the same way, so keep a little store for lean weeks. In love you are tender, playful and hard to pin down, and you need a partner who lets your moods pass like weather.</source>
        <translation>Comme la Lune qui gouverne votre arbre, vous n’avez jamais le même visage deux nuits de suite. Vos humeurs varient selon le temps qu’il fait et la compagnie, mais chaque changement est une manière de prendre pied, non de perdre pied. Quand les projets s’effondrent, c’est vous qui trouvez avant tout le monde une autre route, et, comme le lièvre, vous avez déjà détalé avant que les autres aient fini de se plaindre. Vos sentiments affleurent, si bien que vous riez et pleurez plus facilement que la plupart des gens, et la détresse d’un ami vous atteint avant même qu’il ait trouvé ses mots. Les visages nouveaux et les lieux inconnus vous ressourcent. Votre part d’ombre, c’est l’instabilité&#xa0;: il vous arrive d’abandonner un projet trop tôt, de dire oui à tout le monde, puis de sombrer dans un abattement que personne ne comprend. Un travail qui change d’une semaine à l’autre met en valeur votre art de cerner les gens au premier coup d’œil&#xa0;; la routine ne fait que vous éteindre. L’argent arrive par vagues et repart de même&#xa0;: gardez donc une petite réserve pour les semaines maigres. En amour, vous vous montrez tendre, espiègle et insaisissable, et il vous faut un partenaire qui laisse passer vos humeurs comme on laisse passer les nuages.</translation>
    </message>
    <message>
        <source>In the Ogham the hawthorn is Uath, a name echoing an old word for terror, and lore kept a wary respect for the tree. Its white blossom opens as the Celtic summer begins. Its red haws were eaten in lean years, and its wood, said to burn hotter than most, warmed many a cottage. </source>
        <translation>Dans l’ogham, l’aubépine est Uath, un nom où résonne un ancien mot signifiant «&#xa0;terreur&#xa0;», et la tradition entourait l’arbre d’un respect mêlé de méfiance. Ses fleurs blanches s’ouvrent quand commence l’été celtique. On mangeait ses cenelles rouges dans les années de disette, et son bois, qui passait pour brûler plus ardemment que la plupart des autres, a réchauffé bien des chaumières. </translation>
    </message>
    <message>
        <source>An old word for a bar of metal may lie behind Tinn, the holly&apos;s letter, and modern tellings tie it to the smith&apos;s fire and the shaping of iron. It takes over after midsummer, as the days begin to shorten. Its white, close-grained wood was used for inlay, carving and the handles of whips. Low down on the tree, holly bears spines, but higher up, out of the reach of grazing stock, its leaves are smooth, a sign that it defends only as much as it must. In hard winters its branches were cut as fodder for the sheep and cattle. </source>
        <translation>Un ancien mot désignant une barre de métal se cache peut-être derrière Tinn, la lettre du houx, et les interprétations modernes la rattachent au feu du forgeron et au façonnage du fer. Le houx prend le relais après le solstice d’été, quand les jours commencent à raccourcir. Son bois blanc, au grain serré, servait à la marqueterie, à la sculpture et à la fabrication de manches de fouet. Dans le bas de l’arbre, le houx porte des piquants, mais plus haut, hors de portée du bétail qui broute, ses feuilles sont lisses, signe qu’il ne se défend qu’autant qu’il le doit. Lors des hivers rigoureux, on coupait ses branches comme fourrage pour les moutons et les bovins. </translation>
    </message>
    <message>
        <source>Warm at the core and guarded at the edges, you hold to your ideals even when they cost you. Ceremony and occasion appeal to you, and you know just how to make others feel that they are part of something that matters. Family traditions stay alive in your keeping, and your home is where everyone gathers at the high feasts of the year. Trust comes slowly to you, but those you let in find a friend who remembers every kindness. Coming second galls you, you may bristle when overlooked, and pride can make it hard to ask anyone for help. Merit alone carries you upwards, and you thrive in any post where your duties are clearly drawn and loyalty is well repaid. A partner must admire as well as cherish you, and in return finds your passion steadfast.</source>
        <translation>Chaleur au cœur, prudence en surface&#xa0;: vous restez fidèle à vos idéaux, même lorsqu’il vous en coûte. Le cérémonial et les grandes occasions vous séduisent, et vous savez exactement comment donner aux autres le sentiment de faire partie de quelque chose qui compte. Les traditions familiales restent vivantes entre vos mains, et c’est chez vous que tout le monde se réunit lors des grandes fêtes de l’année. La confiance vous vient lentement, mais ceux à qui vous ouvrez votre porte trouvent en vous une amitié qui n’oublie jamais la moindre gentillesse. Vous supportez mal de n’arriver que deuxième, vous vous hérissez quand on vous néglige, et l’orgueil peut vous empêcher de demander de l’aide à qui que ce soit. C’est par votre seul mérite que vous vous élevez, et vous vous épanouissez dans tout poste où vos devoirs sont clairement définis et où la loyauté est bien récompensée. Votre partenaire doit vous admirer autant que vous chérir, et il trouve en retour chez vous une passion inébranlable.</translation>
    </message>
    <message>
        <source>Late summer brings Coll, the hazel, and the ripened nut, a whole store of goodness in a small, hard shell. Hazel was the great coppice tree: cut to the stump, it sends up long, straight rods for wattle walls, fences and fish weirs. Its nuts were stored for the winter and cast into the fire on Samhain eve to foretell love. </source>
        <translation>La fin de l’été apporte Coll, le noisetier, et la noisette mûre, tout un trésor de bienfaits dans une petite coque dure. Le noisetier était l’arbre du taillis par excellence&#xa0;: recépé au ras de la souche, il produit de longues perches droites, dont on fait des murs de clayonnage, des clôtures et des pêcheries. On conservait ses noisettes pour l’hiver, et la veille de Samhain, on les jetait au feu pour deviner les amours à venir. </translation>
    </message>
    <message>
        <source>Quick, skilful and endlessly useful, you notice the small things that others overlook, and you take real pleasure in doing a job cleanly and well. Before you trust a thing, you like to understand how it is made, whether it is a clock, a contract or even a friendship. Words are chosen with care and never wasted, so when you do speak, people listen. About your own talents you are modest; being helpful matters more to you than being admired. Your home is tidy without being cold, and its shelves are full of tools, notebooks and useful things you have mended yourself. You can be fussy and slow to let others do things their own way, and a streak of self-doubt may keep you from claiming the credit you have earned. Wherever a slip could cost dearly, your steady, careful accuracy makes you the one everyone trusts. Shy at first with a new partner, you show devotion more in what you do than in what you say.</source>
        <translation>Rapide, habile et utile en toute occasion, vous remarquez les petits riens qui échappent aux autres, et vous prenez un vrai plaisir à faire un travail net et soigné. Avant de vous fier à une chose, vous aimez comprendre comment elle est faite, qu’il s’agisse d’une horloge, d’un contrat ou même d’une amitié. Vous choisissez vos mots avec soin et ne les gaspillez jamais, si bien que lorsque vous prenez la parole, on vous écoute. Vous êtes modeste quant à vos propres talents&#xa0;; rendre service compte davantage à vos yeux que susciter l’admiration. Votre intérieur est bien rangé sans être froid, et ses étagères regorgent d’outils, de carnets et d’objets utiles que vous avez réparés vous-même. Il vous arrive de pinailler et d’avoir du mal à laisser les autres faire les choses à leur manière, et une tendance à douter de vous peut vous empêcher de revendiquer le mérite qui vous revient. Partout où la moindre erreur pourrait coûter cher, votre exactitude posée et scrupuleuse fait de vous la personne à qui chacun se fie. Timide au début avec un nouveau partenaire, vous montrez votre dévouement par vos actes bien plus que par vos paroles.</translation>
    </message>
    <message>
        <source>A born host, you make each guest feel welcome and know how to turn an ordinary evening into an occasion. Good food, music, candlelight and the company of people you love are what life is for, and you share them freely. Grace comes naturally, in how you move, how you dress and how you let a compliment land. Your ripest qualities may come late, and they are worth the wait. Like a vine cut back into the old wood, you tend to grow back fuller and sweeter after any loss, and hard seasons only teach you to savour the present, so you rarely waste a good day. Excess can tempt you: one glass too many, one gift too grand, a purse emptied for the pleasure of others. You shine wherever people gather to celebrate, rest or be looked after. As a lover you are lavish and tender, and you never forget an anniversary.</source>
        <translation>L’art de recevoir est inné chez vous&#xa0;: vous savez faire en sorte que chaque invité se sente le bienvenu et faire d’une soirée ordinaire un moment d’exception. La bonne chère, la musique, la lueur des bougies et la compagnie des êtres que vous aimez, voilà, à vos yeux, ce qui donne son sens à la vie, et vous les partagez sans compter. La grâce vous vient naturellement, dans votre façon de bouger, de vous habiller et d’accueillir un compliment. Le meilleur de vous-même mûrit parfois sur le tard, et il vaut bien qu’on l’attende. Comme la vigne rabattue jusqu’au vieux bois, vous ressortez en général de chaque perte avec une sève plus riche et plus douce, et les saisons difficiles ne font que vous apprendre à savourer le présent, si bien que vous gâchez rarement une belle journée. L’excès peut vous tenter&#xa0;: un verre de trop, un cadeau trop fastueux, une bourse vidée pour le plaisir des autres. Vous brillez partout où l’on se rassemble pour faire la fête, se reposer ou se faire choyer. En amour, vous êtes prodigue et tendre, et vous n’oubliez jamais un anniversaire.</translation>
    </message>
    <message>
        <source>A field or garden, the enclosed ground that feeds a household, was the meaning of Gort, the ivy&apos;s letter. Its time runs towards Samhain, when the herds come down and the year turns into its dark half. Ivy clings by thousands of tiny rootlets and not by force, and an ivy bush hung outside a door once told travellers that ale was sold within. </source>
        <translation>Un champ ou un jardin, la terre close qui nourrit une maisonnée&#xa0;: tel était le sens de Gort, la lettre du lierre. Sa période s’étend jusqu’à Samhain, quand les troupeaux redescendent et que l’année bascule dans sa moitié sombre. Le lierre s’accroche par des milliers de minuscules racines-crampons, et non par la force, et une touffe de lierre suspendue à une porte signalait jadis aux voyageurs qu’on y vendait de la bière. </translation>
    </message>
    <message>
        <source>You bloom late and in your own season, as ivy flowers when the rest of the year is closing down. Faith is the thread through your life: in people, in causes, in a better morning, and it holds when others let go. Colourful and many-sided, you surprise people with the range of what you love, from old hymns to loud fashion. Once you have given your trust, you hold on through every change of fortune, and your friends know you will still be there in ten years. You climb steadily rather than quickly, finding a grip on each small ledge before you reach for the next. The danger is clinging: you may stay with a person, a job or a hope long after it has stopped holding you up. At work, long service and a steady heart bring you slow but lasting success. You love with devotion and a quiet passion, and you need a partner whose faith in you matches your own and never wavers.</source>
        <translation>Vous fleurissez tard, et à votre propre saison, comme le lierre qui fleurit quand tout le reste de l’année s’éteint. La foi est le fil conducteur de votre vie&#xa0;: foi dans les autres, dans des causes, dans des lendemains meilleurs, et ce fil tient bon quand d’autres lâchent prise. Personnalité haute en couleur aux multiples facettes, vous surprenez par l’étendue de vos goûts, des vieux cantiques à la mode la plus tapageuse. Une fois votre confiance accordée, vous tenez bon à travers tous les aléas du sort, et vos amis savent que vous serez encore là dans dix ans. Vous grimpez avec régularité plutôt qu’avec rapidité, assurant votre prise sur chaque petite saillie avant de tendre la main vers la suivante. Le danger, c’est de trop vous cramponner&#xa0;: il vous arrive de ne pas lâcher une personne, un emploi ou un espoir longtemps après qu’ils ont cessé de vous porter. Au travail, de longues années de service et un cœur constant vous valent une réussite lente mais durable. Vous aimez avec dévouement et une passion discrète, et il vous faut un partenaire dont la foi en vous égale celle que vous lui portez et ne vacille jamais.</translation>
    </message>
    <message>
        <source>At the winter solstice, the longest night before the light returns, Ruis, the elder, closes the tree-calendar year. Its name was linked to reddening, the flush of shame or anger. Elder was planted at back doors and dairies to keep harm away, yet many would not burn its wood on the hearth. Its flowers make a fragrant cordial and its berries a dark wine and a purple dye. </source>
        <translation>Au solstice d’hiver, la nuit la plus longue avant le retour de la lumière, Ruis, le sureau, clôt l’année du calendrier des arbres. On rattachait son nom à l’idée de rougir, à la rougeur que donnent la honte ou la colère. On plantait le sureau près des portes de derrière et des laiteries pour éloigner le mal, et pourtant beaucoup refusaient de brûler son bois dans l’âtre. Ses fleurs donnent un sirop parfumé, et ses baies un vin sombre et une teinture pourpre. </translation>
    </message>
    <message>
        <source>Your head stays clear and your hand steady even on the stormiest of days. Order suits you better than muddle, and you like to know where things stand; a long task with the time to do it properly is all you ask. Your humour is dry and often unexpected, and among old friends you laugh more than most. You promise little, and you keep your word. Self-criticism comes too easily, and caution can make you hold back affection until you are quite sure of someone. Whatever your trade, you work thoroughly and to a high standard, and as a friend or a partner you are remarkably constant: once someone has earned your trust, you stay beside them through lean years and bright ones alike.</source>
        <translation>Vous gardez l’esprit clair et la main sûre, même aux jours les plus orageux. L’ordre vous convient mieux que le fouillis, et vous aimez savoir où en sont les choses&#xa0;; une tâche de longue haleine, avec le temps de la mener comme il faut, voilà tout ce que vous demandez. Votre humour est pince-sans-rire et souvent inattendu, et entre vieux amis vous riez plus volontiers que la plupart des gens. Vous promettez peu, mais vous tenez parole. Vous vous critiquez trop facilement, et, par prudence, il vous arrive de retenir votre affection tant qu’il vous reste le moindre doute sur quelqu’un. Quel que soit votre métier, vous travaillez de façon minutieuse et exigeante, et en amitié comme en amour, vous êtes d’une constance remarquable&#xa0;: une fois que quelqu’un a gagné votre confiance, vous restez à ses côtés dans les années maigres comme dans les belles.</translation>
    </message>
    <message>
        <source>Old word lists gloss Ngetal, the reed, as the physician&apos;s strength; now it means direct, cleansing action. Its season opens at Samhain, often called the Celtic new year, when the veil to the Otherworld was thought to grow thin. Reed beds cleanse the water flowing through them and shelter birds in winter, and their rhizomes creep under the mud, joining stems out of view. Much of your own strength, too, works where no one sees it. Focused and intense, you are not turned aside once your mind is set. You do not flinch from hard truths, and you can sit quietly with grief or trouble when others look away. You crave control, and you may test people before trusting them. At work you are tireless and resourceful. Your love is loyal and deep, and you ask only that your partner keep faith with you as firmly as you do.</source>
        <translation>Selon d’anciens glossaires, Ngetal, le roseau, signifie «&#xa0;la force du médecin&#xa0;»&#xa0;; il signifie aujourd’hui l’action directe, celle qui purifie. Sa saison s’ouvre à Samhain, que l’on appelle souvent le Nouvel An celtique, lorsque le voile qui cache l’Autre Monde passait pour devenir plus ténu. Les roselières épurent l’eau qui les traverse et abritent les oiseaux en hiver, et leurs rhizomes rampent sous la vase, reliant les tiges à l’abri des regards. Votre force, elle aussi, agit pour une grande part là où personne ne la voit. D’une nature intense et concentrée, vous ne vous laissez plus détourner de votre route une fois votre décision prise. Vous ne reculez pas devant les vérités difficiles, et vous savez demeurer en silence auprès du chagrin ou du malheur quand d’autres détournent les yeux. Vous avez soif de maîtrise, et il peut vous arriver de mettre les gens à l’épreuve avant de leur accorder votre confiance. Au travail, vous êtes infatigable et vous avez de la ressource. Votre amour est loyal et profond, et vous ne demandez à votre partenaire qu’une fidélité aussi ferme que la vôtre.</translation>
    </message>
    <message>
        <source>The first letter of the Ogham is Beith, the birch, and the old tracts tell how the very first message ever written in that script was cut on a birch wand as a warning. Modern calendars set it at the turning of midwinter, when the days at last begin to lengthen again. Its twigs made the besoms said to sweep away the old year, its silver bark was peeled to make boxes and writing sheets, and its sap was drawn in early spring as a sweet, cleansing drink. </source>
        <translation>La première lettre de l’ogham est Beith, le bouleau, et les vieux traités racontent que le tout premier message jamais tracé dans cet alphabet fut entaillé sur une baguette de bouleau, en guise d’avertissement. Les calendriers modernes le placent au solstice d’hiver, quand les jours commencent enfin à rallonger. Ses rameaux donnaient les balais censés chasser l’année qui s’en allait, on détachait son écorce argentée pour en faire des boîtes et des feuilles où écrire, et l’on recueillait sa sève au début du printemps pour en tirer une boisson douce et purifiante. </translation>
    </message>
    <message>
        <source>Second in the Ogham comes Luis, the rowan, a name often linked with flame, for the tree seems to catch fire when its berries ripen in autumn. Late winter is its season, around the feast of Brigid, when the first stirrings of spring are felt under the frost. Spindles, churn staffs and divining rods were cut from its wood, and a cross of rowan twigs bound with red thread was thought the surest charm a household could keep. Readers today see true vision and insight in it, and the inner light that no darkness can put out. </source>
        <translation>En deuxième place dans l’ogham vient Luis, le sorbier, un nom que l’on rapproche souvent de la flamme, car l’arbre semble s’embraser lorsque ses baies mûrissent à l’automne. C’est à la fin de l’hiver que vient sa saison, autour de la fête de Brigid, quand les premiers frémissements du printemps se font sentir sous le givre. On taillait dans son bois des fuseaux, des bâtons de baratte et des baguettes de sourcier, et une croix de brindilles de sorbier liées d’un fil rouge passait pour le plus sûr des talismans qu’un foyer pût posséder. On y lit aujourd’hui la vision juste et le discernement, ainsi que la lumière intérieure qu’aucune obscurité ne saurait éteindre. </translation>
    </message>
    <message>
        <source>Your mind never sleeps. Ideas reach you in flashes, often at the oddest times, and each gets a fair hearing. You care about people and about causes larger than yourself; you will speak up for anyone without a voice. Friends prize your honesty, even when it stings, and your company is never dull. Yet you will argue the other side just to test an idea, and you may keep people at arm&apos;s length once they draw too near. Work holds you only while it has variety and a cause to serve; routine without a purpose soon loses you. Friendship is where your love affairs begin, and they last when a partner lets you stay a little unpredictable.</source>
        <translation>Votre esprit ne dort jamais. Les idées vous viennent par éclairs, souvent aux moments les plus incongrus, et vous accordez à chacune sa chance. Vous vous souciez des gens comme des causes qui vous dépassent&#xa0;; vous prêtez votre voix à tous ceux qui n’en ont pas. Vos amis apprécient votre franchise, même quand elle pique, et l’on ne s’ennuie jamais en votre compagnie. Pourtant, vous vous faites volontiers l’avocat du diable, rien que pour mettre une idée à l’épreuve, et il vous arrive de tenir les gens à distance dès qu’ils s’approchent un peu trop. Un travail ne vous retient que tant qu’il offre de la variété et sert une cause&#xa0;; la routine sans but a vite raison de votre intérêt. Vos histoires d’amour naissent de l’amitié, et elles durent lorsque votre partenaire vous laisse garder une part d’imprévisible.</translation>
    </message>
    <message>
        <source>When the spring equinox makes day and night level and the sap is rising, the alder takes its turn as Fern. It thrives with roots in damp ground and enriches the soil, so that other plants flourish after it. Red, green and brown dyes come from its bark, flowers and twigs, and its soft, even-grained wood was carved into clogs, bowls and whistles. Today it means daring, and the spark that sets things moving. </source>
        <translation>Quand l’équinoxe de printemps met à égalité le jour et la nuit et que la sève monte, c’est au tour de l’aulne, sous le nom de Fern. Il prospère quand ses racines baignent dans un sol humide et enrichit la terre, si bien que d’autres plantes s’épanouissent après lui. Son écorce, ses fleurs et ses rameaux donnent des teintures rouge, verte et brune, et l’on taillait dans son bois tendre, au grain régulier, des sabots, des écuelles et des sifflets. On y voit aujourd’hui l’audace, et l’étincelle qui met les choses en branle. </translation>
    </message>
    <message>
        <source>Saille, the willow, drinks the spring rain and answers with growth: a rod pushed into wet ground roots within weeks. Its catkins feed the first bees, and its withies were woven into cradles and creels. Its modern sense: change, and bending without breaking. </source>
        <translation>Saille, le saule, boit la pluie du printemps et y répond en poussant&#xa0;: une baguette enfoncée dans un sol humide s’enracine en quelques semaines. Ses chatons nourrissent les premières abeilles, et l’on tressait ses osiers en berceaux et en paniers. Pour les lecteurs d’aujourd’hui, il représente le changement, et l’art de plier sans rompre. </translation>
    </message>
    <message>
        <source>Wild vines grew in Gaul but not in Ireland or Britain, yet old glossators made Muin the vine, perhaps because wine came north to chieftains&apos; feasts. In lands where no grapes ripen, the bramble takes its place, and old lore forbids picking blackberries after Michaelmas, when the vine&apos;s season ends. A vine fruits best when pruned hard, so today it is read as a harvest earned through loss. </source>
        <translation>La vigne sauvage poussait en Gaule, mais pas en Irlande ni en Grande-Bretagne&#xa0;; de vieux glossateurs n’en ont pas moins rendu Muin par «&#xa0;vigne&#xa0;», peut-être parce que le vin parvenait dans le Nord jusqu’aux festins des chefs. Dans les contrées où le raisin ne mûrit pas, la ronce prend sa place, et une vieille croyance interdit de cueillir les mûres après la Saint-Michel, lorsque s’achève la saison de la vigne. Une vigne donne ses meilleurs fruits quand on la taille sévèrement&#xa0;; on y lit donc aujourd’hui une récolte gagnée au prix d’une perte. </translation>
    </message>
    <message>
        <source>Your optimism is hard won, since you have known setbacks, and each one has left you more determined rather than less, because you see every end as a door. You have the raven&apos;s patience as well as its ambition: you aim high and take the longer view, content to wait years for the right opening. Stories pour out of you, and you love to share what you have learnt on your journeys, whether they take you across the world or through a library. You look for meaning everywhere and are always asking why. Fair-minded and open to every kind of person, you judge people by their deeds, never by their rank or background. Promising too much is one of your failings, and a frankness that can wound without meaning to is another. Work that lets you build patiently towards a distant goal will keep you happy. Jealousy has no part in your warm-hearted, playful way of loving.</source>
        <translation>Votre optimisme a été durement gagné&#xa0;: vous avez connu des revers, et chacun a renforcé votre détermination au lieu de l’entamer, car vous voyez en toute fin une porte. Vous avez la patience du corbeau autant que son ambition&#xa0;: vous visez haut et voyez loin, et vous acceptez sans peine d’attendre des années la bonne occasion. Vous êtes une source intarissable d’histoires, et vous aimez partager ce que vous avez appris au fil de vos voyages, qu’ils vous mènent à l’autre bout du monde ou à travers les rayons d’une bibliothèque. Vous cherchez du sens en toute chose et demandez sans cesse pourquoi. Avec votre sens de l’équité et votre ouverture à toutes sortes de gens, vous jugez chacun sur ses actes, jamais sur son rang ni sur ses origines. Trop promettre est l’un de vos travers, et une franchise qui peut blesser sans le vouloir en est un autre. Un travail qui vous permet de bâtir patiemment en vue d’un but lointain fera votre bonheur. La jalousie n’a aucune place dans votre manière d’aimer, chaleureuse et enjouée.</translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>Le bouleau</translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation>Ambition, idéal</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation>Le cerf blanc</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Cristal de roche</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Pâquerette</translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation>Le sorbier</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiration, créativité</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation>Le dragon</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rouge/Gris</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Péridot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Perce-neige</translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation>Le frêne</translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation>Sagesse, énergie</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation>La vipère</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation>Anémone, bouton-d’or</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>L’aulne</translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation>Ruse, habileté</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation>Le renard</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cramoisi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Genêt</translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation>Le saule</translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation>Adaptation, souplesse</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation>Le lièvre</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Toute couleur vive</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pierre de lune</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Primevère</translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation>L’aubépine</translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation>Patience, sagesse</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcain</translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation>La chouette</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Avril/Mai</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Oxalis des bois</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Le chêne</translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation>Simplicité, esprit</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation>Le roitelet</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Noir et brun foncé</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Tussilage</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Le houx</translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation>Force, pureté</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation>La licorne</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornaline rouge</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Verveine</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Le noisetier</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>Inspiration</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation>Le saumon</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brun</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Valériane</translation>
    </message>
    <message>
        <source>The Vine</source>
        <translation>La vigne</translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation>Beauté, grâce</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation>Le cygne</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Toutes couleurs mêlées</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>The Ivy</source>
        <translation>Le lierre</translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation>Nature haute en couleur, foi</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Perséphone</translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation>Le papillon</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Douce-amère</translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation>Le roseau</translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation>Loyauté, honneur</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation>Le chien de chasse</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Vert herbe</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Menthe aquatique</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Le sureau</translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation>Ambition, patience</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation>Le corbeau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Le mois de Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Jais ou ambre noir</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Pissenlit</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>Alder</source>
        <translation>Aulne</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Frêne</translation>
    </message>
    <message>
        <source>Birch</source>
        <translation>Bouleau</translation>
    </message>
    <message>
        <source>Elder</source>
        <translation>Sureau</translation>
    </message>
    <message>
        <source>Hawthorn</source>
        <translation>Aubépine</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Noisetier</translation>
    </message>
    <message>
        <source>Holly</source>
        <translation>Houx</translation>
    </message>
    <message>
        <source>Ivy</source>
        <translation>Lierre</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Chêne</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Roseau</translation>
    </message>
    <message>
        <source>Rowan</source>
        <translation>Sorbier</translation>
    </message>
    <message>
        <source>Vine</source>
        <translation>Vigne</translation>
    </message>
    <message>
        <source>Willow</source>
        <translation>Saule</translation>
    </message>
    <message>
        <source>Stag</source>
        <translation>Cerf</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Phoque</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Ours</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Vipère</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abeille</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Loutre</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Saumon</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cygne</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oie</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Chouette</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Corbeau</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Roitelet</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation>Signe animal celtique&#xa0;: </translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nom gaélique&#xa0;: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Pierre de naissance&#xa0;: </translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation>Planète maîtresse&#xa0;: </translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation>Pouvoirs magiques&#xa0;: </translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Mots clés&#xa0;: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Compatibilité&#xa0;: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Caractéristiques&#xa0;: </translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Rapport du signe animal celtique</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation>Rapport généré par </translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation>Le forum ésotérique le plus fréquenté du Web</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sauver</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation>Format RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Rapport de l’arbre celtique</translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Planète maîtresse&#xa0;: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Divinité tutélaire&#xa0;: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Animal totem&#xa0;: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Nom ogham&#xa0;: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Couleur fétiche&#xa0;: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Mois fétiche&#xa0;: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Lettre fétiche&#xa0;: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Pierre fétiche&#xa0;: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Fleur fétiche&#xa0;: </translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rang&#xa0;: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polarité&#xa0;: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Personnalités nées sous ce signe&#xa0;: </translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>Le chien de chasse, symbole de loyauté et d’honneur</translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation>Le bouleau</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>Le dieu guerrier – Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>Le cerf blanc, symbole d’ambition et d’idéal</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Cristal de roche</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Pâquerette</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Arbre paysan</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>Le sorbier</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>La déesse de la fertilité – Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>Le dragon, symbole d’inspiration et de créativité</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rouge/Gris</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Péridot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Perce-neige</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>Le frêne</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>Le magicien et dieu de la ruse – Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>La vipère, symbole de sagesse et d’énergie</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation>Anémone des bois / Bouton-d’or</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Arbre noble</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>L’aulne</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>Le dieu du monde spirituel – Bran le Béni</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>Le renard, symbole de ruse et d’habileté</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cramoisi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F et V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Genêt</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>Le saule</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>La déesse de la Lune – Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>Le lièvre, symbole d’adaptation rapide et de souplesse</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Toute couleur vive</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pierre de lune</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Primevère</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>L’aubépine</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcain</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>La déesse des fleurs d’été – Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>La chouette, symbole de patience et de sagesse</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Avril/Mai</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Oxalis des bois</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Le chêne</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>Le père de tous les dieux – Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>Le roitelet, symbole de simplicité et d’esprit</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Noir et brun foncé</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Tussilage</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Arbre noble</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Le houx</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>Le dieu forgeron – Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>La licorne, symbole de force et de pureté</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornaline rouge</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Reine-des-prés</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Le noisetier</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>Le dieu de la mer et du déguisement – Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>Le saumon, symbole d’inspiration</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brun</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>K and C</source>
        <translation>K et C</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Verveine</translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation>La vigne</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>Le dieu de la lumière – Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>Le cygne, symbole de beauté et de grâce</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Toutes couleurs mêlées</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Valériane</translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation>Androgyne</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>Le lierre</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Perséphone</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>La divinité des fées – Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>Le papillon, symbole d’une nature haute en couleur et de foi</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Douce-amère</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>Le roseau</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>Le dieu des Enfers – Pwyll</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Vert herbe</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N et G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Menthe aquatique</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Arbuste</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Le sureau</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>La déesse couronnée – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Le mois de Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Jais ou ambre noir</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Pissenlit</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>trees</name>
    <message>
        <source>Beith, the birch, stands at the head of the Ogham, and the tree itself is a pioneer: the first to seed itself on bare or burnt ground, its pale bark a clean white page for the new year ahead. </source>
        <translation>Beith, le bouleau, ouvre la série des lettres de l’ogham, et l’arbre lui-même est un pionnier&#xa0;: c’est le premier à s’installer sur une terre nue ou brûlée, et son écorce pâle offre une page blanche, immaculée, à l’année qui s’annonce. </translation>
    </message>
    <message>
        <source>You do not give your heart lightly, but once you do commit, you stand guard over the bond for a lifetime.</source>
        <translation>Vous ne donnez pas votre cœur à la légère, mais lorsque vous vous engagez, c’est pour veiller sur ce lien toute une vie.</translation>
    </message>
    <message>
        <source>Country people have long trusted the rowan to keep harm away. Each of its scarlet berries bears a tiny, five-pointed star where the flower once grew, so sprigs were hung over doors and cradles, twigs were tied to the horns of cows, and a rowan was planted near the house. It is the Ogham&apos;s Luis, a hardy tree that thrives on thin mountain soil, climbs higher than almost any other tree and sets the autumn hills alight. </source>
        <translation>Les gens de la campagne font depuis longtemps confiance au sorbier pour tenir le malheur à distance. Chacune de ses baies écarlates porte une minuscule étoile à cinq branches, à l’endroit où se trouvait la fleur&#xa0;; aussi suspendait-on ses rameaux au-dessus des portes et des berceaux, attachait-on des brindilles aux cornes des vaches et plantait-on un sorbier près de la maison. C’est le Luis de l’ogham, un arbre robuste qui prospère sur les sols maigres de la montagne, s’aventure plus haut en altitude que presque tous les autres arbres et embrase les collines à l’automne. </translation>
    </message>
    <message>
        <source>An inventive spirit burns in you, yet you guard your inner life as closely as the rowan guarded a threshold. Your mind runs ahead of its time, linking ideas nobody else thought to combine. Few people feel as strongly about fairness as you do, or fight as hard for it. Orders sit badly with you; you would rather fail by your own method than succeed by someone else&apos;s. Feeling misunderstood, you tend to withdraw or pass judgement too soon. Work comes alive for you when there is something to invent, reform or improve. Freedom outweighs wealth for you, though a good idea of yours can earn handsomely. </source>
        <translation>Un esprit inventif brûle en vous, et pourtant vous gardez votre vie intérieure aussi jalousement que le sorbier gardait le seuil des maisons. Votre pensée a une longueur d’avance sur son temps et relie des idées que personne n’avait songé à rapprocher. Rares sont ceux qui ont le sens de la justice aussi aigu que vous, ou qui se battent aussi âprement pour elle. Les ordres vous pèsent&#xa0;: vous préférez échouer à votre manière plutôt que de réussir à celle d’un autre. Quand on vous comprend mal, vous avez tendance à vous replier sur vous-même ou à juger trop vite. Votre travail s’anime dès qu’il y a quelque chose à inventer, à réformer ou à améliorer. La liberté compte davantage pour vous que la richesse, même si une bonne idée de votre cru peut vous rapporter gros. </translation>
    </message>
    <message>
        <source>Any partner who gives you room to breathe will find that your devotion runs deeper than your reserve suggests, and that it does not waver with the years.</source>
        <translation>Le partenaire qui vous laisse respirer découvrira que votre dévouement est bien plus profond que votre réserve ne le laisse paraître, et qu’il ne faiblit pas au fil des années.</translation>
    </message>
    <message>
        <source>In Norse myth a vast ash holds the nine worlds together, its roots sunk in the depths and its crown among the stars, and a god once hung from it for nine nights to win the runes. Nion, as the Ogham names the tree, gives a pale, springy wood that bends before it breaks, good for spears, oars, hurdles and tool handles. Its leaves come late and fall early, and it grows best with its feet near water and its head in open sky, a bridge between far-apart places. </source>
        <translation>Dans la mythologie nordique, un frêne immense relie les neuf mondes, les racines plongées dans les profondeurs et la cime parmi les étoiles, et un dieu y resta jadis pendu neuf nuits durant pour conquérir les runes. Nion, comme l’ogham nomme cet arbre, donne un bois clair et souple qui plie avant de rompre, excellent pour les lances, les rames, les claies et les manches d’outils. Ses feuilles apparaissent tard et tombent tôt&#xa0;; il se plaît surtout les pieds près de l’eau et la tête à ciel ouvert, tel un pont jeté entre des lieux éloignés. </translation>
    </message>
    <message>
        <source>Your thoughts travel easily from the workshop to the world of dreams and back, and you are as likely to be mending a machine as writing a sonnet. Routine bores you. Yet when a cause or a piece of work truly moves you, your dedication surprises everyone. Your eye for a fine detail is every bit as sharp as your imagination is wide. Your moods can swing, and once the first spark of a venture fades, so may your interest. You work best where invention meets care. Money tends to follow your enthusiasms out of the door, so a habit of saving first will repay you. </source>
        <translation>Vos pensées vont et viennent sans peine entre l’atelier et le monde des rêves, et l’on a autant de chances de vous trouver en train de réparer une machine que d’écrire un sonnet. La routine vous ennuie. Pourtant, lorsqu’une cause ou un ouvrage vous touche vraiment, votre dévouement surprend tout le monde. Votre sens du détail est aussi aiguisé que votre imagination est vaste. Votre humeur peut varier, et quand l’étincelle des débuts s’éteint, votre intérêt risque de s’éteindre avec elle. Vous donnez le meilleur de vous-même là où l’invention rencontre le soin. L’argent a tendance à suivre vos enthousiasmes et à prendre la porte avec eux&#xa0;; l’habitude d’épargner d’abord vous le rendra bien. </translation>
    </message>
    <message>
        <source>You love warmly, sensitively and romantically, and the partner who shares your dreams will also need to respect those hours you spend alone with your thoughts.</source>
        <translation>Vous aimez avec chaleur, sensibilité et romantisme, et le partenaire qui partage vos rêves devra aussi respecter les heures que vous passez en tête à tête avec vos pensées.</translation>
    </message>
    <message>
        <source>A tree of courage and of crossings, the alder is Fern in the Ogham. It roots along riverbanks and lake shores; its wood runs red when cut but turns stone-hard under water, and parts of Venice rest on piles of alder. Old word lists called it the shield of warrior bands. </source>
        <translation>Arbre du courage et des traversées, l’aulne porte dans l’ogham le nom de Fern. Il s’enracine au bord des rivières et des lacs&#xa0;; son bois rougit quand on le coupe, mais devient dur comme la pierre sous l’eau, et une partie de Venise repose sur des pilotis d’aulne. D’anciens glossaires le nommaient «&#xa0;bouclier des bandes guerrières&#xa0;». </translation>
    </message>
    <message>
        <source>The willow is a tree of water and moonlight, of memory and the wisdom of feeling. At home by streams and pools, it bends in a gale without breaking, and a single snapped twig pushed into wet ground can grow into a whole new tree. Its bitter bark eased pain and fever for centuries, and its supple rods became baskets, fences and boat frames. Poets prized it, harpers made their instruments from it, and its Ogham letter is Saille. </source>
        <translation>Le saule est un arbre de l’eau et du clair de lune, de la mémoire et de la sagesse qui naît des sentiments. Il se plaît au bord des ruisseaux et des étangs, ploie dans la tempête sans se rompre, et une simple brindille cassée, enfoncée dans un sol humide, peut donner naissance à un arbre entier. Son écorce amère a soulagé la douleur et la fièvre pendant des siècles, et ses baguettes souples sont devenues paniers, clôtures et armatures de bateaux. Les poètes le tenaient en haute estime, les harpistes en faisaient leurs instruments, et sa lettre dans l’ogham est Saille. </translation>
    </message>
    <message>
        <source>Moods pass through you like weather over a lake, and you sense other people&apos;s feelings almost as keenly as your own. Your memory is long and your inner life rich; music, poetry and the past all call to you, and an old song can take you back twenty years in a moment. Yet the past never holds you. Like the hare of your tree, you change course the moment the ground shifts, and you settle into a new place or plan sooner than anyone expects. Life may bend you, but it rarely breaks you. The cost of such sensitivity is that hurts go deep, and you can turn melancholy or possessive. At work your gift is perception: you notice what others miss in a face or a voice, and people find it easy to confide in you. Some money is always put by against a rainy day. What you long for most is a calm home and a partner who answers your romance with tenderness and loyalty.</source>
        <translation>Les humeurs passent sur vous comme les caprices du ciel sur un lac, et vous percevez les sentiments d’autrui presque aussi vivement que les vôtres. Vous avez la mémoire longue et une vie intérieure riche&#xa0;; la musique, la poésie et le passé vous attirent tous trois, et une vieille chanson peut vous ramener vingt ans en arrière en un instant. Pourtant, le passé ne vous retient jamais. Comme le lièvre de votre arbre, vous changez de cap dès que le terrain bouge, et vous vous installez dans un nouveau lieu ou un nouveau projet plus vite que quiconque ne s’y attend. La vie peut vous faire plier, mais elle vous brise rarement. Le prix d’une telle sensibilité, c’est que les blessures vous atteignent en profondeur, et vous risquez de sombrer dans la mélancolie ou la possessivité. Au travail, votre don est la perception&#xa0;: vous remarquez dans un visage ou une voix ce qui échappe aux autres, et l’on se confie volontiers à vous. Vous gardez toujours un peu d’argent de côté, une poire pour la soif. Ce à quoi vous aspirez le plus, c’est un foyer paisible et un partenaire qui réponde à votre romantisme par la tendresse et la fidélité.</translation>
    </message>
    <message>
        <source>The hawthorn&apos;s blossom, called may, foams in hedges as summer arrives; the tree, Uath in the Ogham, stands for thresholds. In Irish lore a lone hawthorn belonged to the fairies, and farmers ploughed round one rather than cut it down. Its thorns guard hedgerows; its flowers tell of love and fertility. </source>
        <translation>La fleur de l’aubépine, que l’on appelle «&#xa0;fleur de mai&#xa0;», moutonne dans les haies à l’arrivée de l’été&#xa0;; l’arbre, Uath dans l’ogham, symbolise les seuils. Dans la tradition irlandaise, une aubépine isolée appartenait aux fées, et les paysans labouraient autour plutôt que de l’abattre. Ses épines gardent les haies&#xa0;; ses fleurs parlent d’amour et de fécondité. </translation>
    </message>
    <message>
        <source>Patience is your great gift. Watchful as an owl, you take in everything long before you act: while others rush to speak, you weigh what you hear and wait for the right moment, so when you voice an opinion, it tends to settle the matter. People bring you their tangles because you see the whole knot before you start to pull. Wisdom, for you, is knowing when to wait and when to move. You also keep a store of bright ideas, which ripen slowly and then flower all at once, like the hedge in May. The thorns are real enough, though. Pressed too hard, or when someone in your care is threatened, you turn sharp, and you can hold back so long that good chances pass you by. Work that rewards judgement built up over years brings out your best, and others come to rely on your quiet authority. Your money gets the same calm, careful foresight. A partner who takes time to know you finds a steady, deep affection and a fire that does not die down.</source>
        <translation>La patience est votre grand talent. Avec la vigilance d’une chouette, vous observez tout longtemps avant d’agir&#xa0;: quand d’autres se précipitent pour parler, vous pesez ce que vous entendez et attendez le bon moment, si bien que lorsque vous donnez votre avis, il tranche le plus souvent la question. On vous confie les situations les plus embrouillées, car vous voyez le nœud dans son ensemble avant de tirer le moindre fil. La sagesse, pour vous, consiste à savoir quand attendre et quand agir. Vous gardez aussi en réserve des idées lumineuses, qui mûrissent lentement puis fleurissent toutes à la fois, comme la haie au mois de mai. Les épines, pourtant, sont bien réelles. Si l’on vous pousse à bout, ou si quelqu’un dont vous avez la charge est menacé, vous montrez vos piquants, et vous pouvez temporiser si longtemps que de belles occasions vous échappent. Un travail qui récompense un jugement forgé au fil des années fait ressortir le meilleur de vous-même, et les autres finissent par s’appuyer sur votre autorité tranquille. Vous gérez votre argent avec la même prévoyance, calme et attentive. Le partenaire qui prend le temps de vous connaître découvre une affection stable et profonde, et un feu qui ne faiblit pas.</translation>
    </message>
    <message>
        <source>Long honoured as king of the forest, the oak stands for strength and endurance. Its Ogham letter is Duir, akin to the Irish word for oak; many also hear door in it, a doorway to lasting power. An oak lives for centuries, is said to draw lightning and shelters countless creatures. </source>
        <translation>Longtemps honoré comme le roi de la forêt, le chêne incarne la force et l’endurance. Sa lettre dans l’ogham est Duir, apparentée au mot irlandais qui désigne le chêne&#xa0;; beaucoup y entendent aussi l’anglais door, «&#xa0;porte&#xa0;»&#xa0;: une porte ouvrant sur une puissance durable. Un chêne vit des siècles, attire, dit-on, la foudre et abrite d’innombrables créatures. </translation>
    </message>
    <message>
        <source>When a crisis breaks, people look around for you. Brave, resolute and dependable, you have a settled strength that calms a room without any need to raise your voice. Injustice rouses you, and you will stand up for anyone weaker who is being pushed around, even at a cost to yourself. Tradition, family and honour anchor your life, and you prefer to build things that will outlast you. Your tastes are simple, your wit is quick and sly, and with those you love you are patient, generous with your time and ready to help. Pride can trip you up, and so can a stubborn refusal to change course once you have set it. Admitting a mistake comes hard, and you may shoulder far more than any one person should carry. Responsibility suits you, and those under your authority find you fair. Your finances grow the way oaks do, slowly and on solid ground. A partner can count on your faithfulness and on a home that feels safe.</source>
        <translation>Quand une crise éclate, c’est vous que l’on cherche des yeux. Courage, détermination, fiabilité&#xa0;: vous possédez une force tranquille qui ramène le calme autour de vous sans que vous ayez besoin d’élever la voix. L’injustice vous révolte, et vous prenez la défense de quiconque, plus faible, se fait malmener, même s’il vous en coûte. La tradition, la famille et l’honneur sont les ancres de votre vie, et vous aimez bâtir ce qui vous survivra. Vos goûts sont simples, votre esprit vif et malicieux, et auprès de ceux que vous aimez, vous faites preuve de patience, donnez sans compter de votre temps et tendez volontiers la main. L’orgueil peut vous faire trébucher, tout comme un refus obstiné de changer de cap une fois celui-ci fixé. Reconnaître une erreur vous coûte, et il vous arrive de porter sur vos épaules bien plus qu’une seule personne ne le devrait. Les responsabilités vous vont bien, et ceux qui sont placés sous votre autorité vous trouvent juste. Vos finances croissent à la manière des chênes, lentement et sur un sol ferme. Un partenaire peut compter sur votre fidélité et sur un foyer où l’on se sent à l’abri.</translation>
    </message>
    <message>
        <source>There is something regal in the way you carry yourself. Able and confident, you tend to end up in charge without ever asking for the post, and whatever you start, you intend to see through. A challenge wakes you up. To the people you trust you are generous and kind-hearted, and anyone who threatens them will find you a fierce defender. Pride and a competitive streak come with the package. You like to be right, and when others fall short of your standards you can grow impatient, even a bit high-handed. Leadership fits you, and few are better at marshalling people and resources towards a goal. Your business instincts are sharp, and success tends to follow, though so does a taste for the finer things. Once you commit to a partner, the bond holds in every season of life, the dark and cold ones included.</source>
        <translation>Il y a quelque chose de royal dans votre allure. Compétence et assurance vous mettent souvent aux commandes sans que vous ayez jamais brigué le poste, et ce que vous entreprenez, vous comptez bien le mener à terme. Rien ne vous stimule autant qu’un défi. Envers ceux en qui vous avez confiance, vous faites preuve de générosité et de bonté, et quiconque les menace trouve en vous un défenseur farouche. L’orgueil et l’esprit de compétition font partie du lot. Vous aimez avoir raison, et lorsque les autres ne sont pas à la hauteur de vos exigences, l’impatience vous gagne, voire une pointe d’autoritarisme. Le commandement vous sied, et rares sont ceux qui savent aussi bien mobiliser les hommes et les moyens au service d’un but. Vous avez le sens des affaires, et le succès suit généralement, tout comme, d’ailleurs, un goût prononcé pour les belles choses. Une fois que vous vous engagez auprès d’un partenaire, le lien tient bon à chaque saison de la vie, y compris les plus sombres et les plus froides.</translation>
    </message>
    <message>
        <source>In an old Irish tale nine hazels grew around a holy well at the source of a great river, dropping nuts into the water, where a salmon swallowed them and gained all the knowledge of the world. Whoever ate the fish would share its insight, and a young hero who burnt his thumb while cooking it and sucked the burn came away able to see the truth of things. So the hazel came to mean wisdom. Forked hazel rods were used to find hidden water, and Coll, the tree&apos;s Ogham letter, was linked with poets, seers and the art of fine speech. </source>
        <translation>Dans un vieux conte irlandais, neuf noisetiers poussaient autour d’un puits sacré, à la source d’un grand fleuve, et laissaient tomber leurs noisettes dans l’eau, où un saumon les avala et acquit toute la connaissance du monde. Quiconque mangerait ce poisson partagerait sa clairvoyance, et un jeune héros qui se brûla le pouce en le faisant cuire, puis suça la brûlure, en retira le don de voir les choses telles qu’elles sont. C’est ainsi que le noisetier en vint à signifier la sagesse. On se servait de baguettes fourchues de noisetier pour trouver l’eau cachée, et Coll, la lettre de l’arbre dans l’ogham, était associée aux poètes, aux voyants et à l’art du beau langage. </translation>
    </message>
    <message>
        <source>Harvest and balance meet in the vine. It climbs to the sun on curled tendrils, and its grapes are picked and pressed in the golden days of early autumn, when light and dark stand level. The medieval lists give Muin to the vine; modern tellings often hand it to the bramble, a climber with sweet fruit and thorns. The vine tells of joy, celebration and the rewards of patience, and also of truth, because wine was always said to loosen the tongue. </source>
        <translation>Vendange et équilibre se rejoignent dans la vigne. Elle grimpe vers le soleil grâce à ses vrilles enroulées, et ses raisins sont cueillis et pressés aux jours dorés du début de l’automne, quand le jour et la nuit s’égalent. Les listes médiévales attribuent Muin à la vigne&#xa0;; les interprétations modernes la donnent souvent à la ronce, plante grimpante aux fruits sucrés et aux épines. La vigne évoque la joie, la fête et les fruits de la patience, mais aussi la vérité, car le vin, disait-on de tout temps, délie les langues. </translation>
    </message>
    <message>
        <source>Few people have taste as sure as yours. Beauty, comfort and the ordinary pleasures of living matter to you, and you can pick out quality in a fabric, a wine or a turn of phrase at a glance. Good company brings out your charm. Decisions, by contrast, can take you an age, because you see every side of a question and want to be fair to all of them. Harmony around you is not a luxury but a need; in a discordant room you wilt. Hesitation and the odd bout of self-indulgence are the faults friends tease you for. You generally do well in any work where a sure eye and a tactful tongue earn their keep. Fine things tempt your purse, yet you seldom pay more than they are worth. Romantic and sensual, you flourish beside someone who relishes life as you do.</source>
        <translation>Peu de gens ont un goût aussi sûr que le vôtre. La beauté, le confort et les plaisirs simples de l’existence comptent pour vous, et vous savez reconnaître d’un coup d’œil la qualité d’une étoffe, d’un vin ou d’une tournure de phrase. La bonne compagnie fait ressortir votre charme. Les décisions, en revanche, peuvent vous prendre une éternité, car vous voyez chaque facette d’une question et voulez rendre justice à toutes. L’harmonie autour de vous n’est pas un luxe mais un besoin&#xa0;; dans une pièce où règne la discorde, vous vous fanez. L’hésitation et une tendance occasionnelle à trop vous faire plaisir sont les travers pour lesquels vos amis vous taquinent. En général, vous réussissez dans tout métier où un œil sûr et une parole pleine de tact font merveille. Les belles choses tentent votre bourse, mais vous les payez rarement plus qu’elles ne valent. Nature romantique et sensuelle, vous vous épanouissez auprès de quelqu’un qui savoure la vie autant que vous.</translation>
    </message>
    <message>
        <source>Ivy holds fast. It lies flat against walls and trunks as it climbs, gripping with short rootlets along its stems, and stays green in winter. Its flowers open late in the year, when little else blooms, and its berries ripen in the cold months to feed hungry birds. Named Gort in the Ogham, it is read today as a sign of loyalty and of the ties between friends, bonds that, once made, hold through every season. </source>
        <translation>Le lierre ne lâche pas prise. Il grimpe plaqué contre les murs et les troncs, s’y agrippant par de courtes racines-crampons le long de ses tiges, et reste vert en hiver. Ses fleurs s’ouvrent tard dans l’année, quand presque plus rien ne fleurit, et ses baies mûrissent pendant les mois froids pour nourrir les oiseaux affamés. Appelé Gort dans l’ogham, il passe aujourd’hui pour le symbole de la fidélité et des liens d’amitié, des liens qui, une fois noués, tiennent en toute saison. </translation>
    </message>
    <message>
        <source>Gentle and charming in company, you also have a grip on life that few hardships can loosen: after a setback you simply take hold again and keep on climbing. Kindness comes easily to you, and so does loyalty; you will help a friend without being asked and without keeping count. People come for your warmth and your colourful stories, and stay for your quick mind. When it matters, you can be as tough as an old ivy stem on a garden wall. Your difficulty is letting go. You may cling to people or places after they have stopped being good for you, and you hide your needs so well that others forget you have any. Work that calls for steady effort, tact and care rewards you in the end, later than you hoped but more lastingly. Your love is tender and given for keeps, and faithfulness is all you ask in turn.</source>
        <translation>Votre douceur et votre charme font merveille en société, mais vous avez aussi sur la vie une prise que peu d’épreuves parviennent à desserrer&#xa0;: après un revers, vous vous agrippez de nouveau, tout simplement, et continuez à grimper. La gentillesse vous vient naturellement, la loyauté aussi&#xa0;; vous aidez un ami sans qu’il ait à le demander et sans compter. On vient pour votre chaleur et vos histoires hautes en couleur, et l’on reste pour votre vivacité d’esprit. Quand il le faut, vous savez être aussi coriace qu’une vieille tige de lierre sur un mur de jardin. Votre difficulté, c’est de lâcher prise. Il vous arrive de vous cramponner à des personnes ou à des lieux alors qu’ils ont cessé de vous faire du bien, et vous cachez si bien vos besoins que les autres oublient que vous en avez. Un travail qui exige un effort constant, du tact et de l’attention finit par vous récompenser, plus tard que vous ne l’espériez, mais plus durablement. Votre amour est tendre et donné pour toujours, et vous ne demandez en retour que la fidélité.</translation>
    </message>
    <message>
        <source>A reed bed looks still from the bank, yet it hums with a hidden life. Hollow but strong, the reed grows in marshes and along quiet waters, and it has given people arrows, pens, thatch and flutes. As Ngetal it is often linked today with all that lies beneath the surface. In you, too, far more goes on below than ever shows. Intense and perceptive, you want to know what hides behind a smile, a rumour or a balance sheet, and you seldom rest until you know. You read people with an uncanny accuracy. Those you love have a fierce protector in you, and a secret trusted to you stays kept. Jealousy is your besetting fault, along with a taste for intrigue and a long memory for slights. Your probing mind thrives on puzzles others have given up on. You handle money shrewdly and discreetly. Your passion runs deep, and only a partner with depth of their own can meet it.</source>
        <translation>Vue de la berge, une roselière paraît immobile, et pourtant elle bruisse d’une vie cachée. Creux mais solide, le roseau pousse dans les marais et le long des eaux tranquilles, et il a fourni aux hommes des flèches, des calames, du chaume et des flûtes. Sous le nom de Ngetal, on l’associe souvent aujourd’hui à tout ce qui se trouve sous la surface. En vous aussi, il se passe en profondeur bien plus de choses qu’il n’y paraît jamais. Intense et perspicace, vous voulez savoir ce qui se cache derrière un sourire, une rumeur ou un bilan comptable, et vous n’avez guère de repos avant de l’avoir découvert. Vous lisez dans les gens avec une justesse troublante. Ceux que vous aimez ont en vous un protecteur farouche, et un secret qu’on vous confie reste bien gardé. La jalousie est votre défaut majeur, avec un goût pour l’intrigue et une mémoire tenace des affronts. Votre esprit investigateur s’épanouit face aux énigmes devant lesquelles d’autres ont renoncé. Vous gérez l’argent avec habileté et discrétion. Votre passion est profonde, et seul un partenaire doté d’une profondeur bien à lui peut y répondre.</translation>
    </message>
    <message>
        <source>Restless feet and an open heart carry you far. New places, new ideas and the thrill of the unknown draw you on, and you bring such energy to a gathering that the room brightens when you arrive. Honesty matters to you, even when it comes out more bluntly than you mean. You are a thinker as well, drawn to larger questions about how to live. Routine chafes, and you rush small tasks, yet for the aims that truly matter you can wait as long as it takes. Work with room to roam and something worth passing on lets you outshine anyone nailed to a desk. Money has a habit of slipping through your fingers. Your love, sincere and affectionate, needs an open door and a partner who enjoys freedom and adventure too.</source>
        <translation>Des pieds impatients et un cœur grand ouvert vous portent loin. Les lieux nouveaux, les idées neuves et le frisson de l’inconnu vous attirent sans cesse, et vous apportez tant d’énergie en société que la pièce s’illumine dès votre arrivée. L’honnêteté compte pour vous, même quand elle s’exprime plus crûment que vous ne le voudriez. La réflexion vous habite aussi, tournée vers les grandes questions de l’art de vivre. La routine vous irrite et vous bâclez les petites tâches, mais pour les buts qui comptent vraiment, vous savez attendre aussi longtemps qu’il le faut. Un métier qui vous laisse la liberté d’aller et venir et vous offre quelque chose qui mérite d’être transmis vous permet de briller bien plus que quiconque est rivé à son bureau. L’argent a la fâcheuse habitude de vous filer entre les doigts. Votre amour, sincère et affectueux, a besoin d’une porte ouverte et d’un partenaire qui aime lui aussi la liberté et l’aventure.</translation>
    </message>
    <message>
        <source>Where others wait for a road to be built, you set about making one. Ambition runs deep in you, though you rarely speak of it, and it comes with a calm, composed manner, a little reserved at times, and a will of iron that does not bend. Duty matters to you, perhaps more than you admit. You hold yourself to high standards and quietly expect the same of everyone around you, and a plan, once made, is one you mean to finish. The same firmness has its own costs. You can dig in your heels, you find it hard to forgive any let-down, and rest is the task you most often put off. In charge of a long project, with the authority to run it, you prove a patient, disciplined leader whose rise is slow, steady and hard to reverse. Savings build under your care in the same way, by sound choices rather than gambles, and they tend to last. </source>
        <translation>Là où d’autres attendent qu’on leur trace une route, vous vous attelez à en tracer une. Vous portez en vous une ambition profonde, dont vous parlez rarement&#xa0;; elle s’accompagne de manières calmes et posées, parfois un peu réservées, et d’une volonté de fer qui ne plie pas. Le devoir compte pour vous, peut-être plus que vous ne l’avouez. Vous placez la barre très haut pour vous-même et attendez, sans le dire, la même exigence de tout votre entourage, et un projet, une fois arrêté, vous entendez bien le mener à son terme. Cette fermeté a son revers. Il vous arrive de vous braquer, vous pardonnez mal qu’on vous déçoive, et le repos est la tâche que vous remettez le plus volontiers à plus tard. À la tête d’un projet de longue haleine, avec l’autorité nécessaire pour le conduire, vous dirigez avec patience et discipline, et votre ascension est lente, régulière et difficile à remettre en cause. Votre épargne grandit de la même manière entre vos mains, par des choix judicieux plutôt que par des paris, et elle a tendance à durer. </translation>
    </message>
    <message>
        <source>At the edge of unknown country, you are the one who steps across first. Confidence, charm and energy carry you through life with a clear sense of purpose, and a setback only sharpens your appetite for the next attempt. People rally behind you, because you make a shared goal feel within reach. Long debates tire you; you prefer to put an idea into practice. The faults that go with this are easy to spot: impatience, a touch of vanity, restlessness and a temper that flares when others lag behind. Leading, organising and starting new ventures come naturally, and you are happiest with something still to build. Money leaves your hands fast, often as a gift, sometimes on a whim. Whoever loves you must be ready for passion, warmth and loyalty, and must keep pace.</source>
        <translation>Aux confins d’une terre inconnue, c’est vous qui franchissez le pas avant tous les autres. L’assurance, le charme et l’énergie vous font traverser la vie en sachant clairement où vous allez, et un revers ne fait qu’aiguiser votre envie de retenter votre chance. On se rallie à vous, car avec vous un but commun semble à portée de main. Les longs débats vous lassent&#xa0;: vous préférez mettre une idée en pratique. Les défauts qui accompagnent ces qualités sautent aux yeux&#xa0;: l’impatience, une pointe de vanité, une certaine fébrilité et un tempérament qui s’emporte dès que les autres restent à la traîne. Diriger, organiser, lancer de nouvelles entreprises, tout cela vous vient naturellement, et votre bonheur est d’avoir toujours quelque chose à bâtir. L’argent file vite entre vos mains, souvent en cadeaux, parfois sur un coup de tête. Qui vous aime doit s’attendre à la passion, à la chaleur et à la loyauté, et savoir suivre votre rythme.</translation>
    </message>
    <message>
        <source>When other trees stand bare, the holly keeps its glossy green leaves, and its red berries feed birds in the depths of winter, while its prickles make it an emblem of defiance and protection. It speaks of courage and of holding firm. In modern tellings a Holly King rules the waning half of the year, from midsummer to midwinter, locked in an endless contest with the Oak King. Tinn is its letter in the Ogham, and its hard white wood makes walking sticks and the pale pieces of chess sets. </source>
        <translation>Quand les autres arbres sont nus, le houx garde ses feuilles d’un vert lustré, et ses baies rouges nourrissent les oiseaux au cœur de l’hiver, tandis que ses piquants en font un emblème de défi et de protection. Il évoque le courage et la fermeté. Dans des récits modernes, un Roi du Houx règne sur la moitié déclinante de l’année, du solstice d’été au solstice d’hiver, engagé dans une lutte sans fin avec le Roi du Chêne. Tinn est sa lettre dans l’ogham, et son bois dur et blanc fournit des cannes de marche et les pièces claires des jeux d’échecs. </translation>
    </message>
    <message>
        <source>How does it work, and why? Those questions have driven you since childhood. Observant and efficient, you learn fast and forget little, so friends tend to bring their problems to you. You like a plan, keep things orderly and notice at once when something is amiss. Among close friends your dry wit and true warmth come out in full. Worry is your weak spot: you can overthink a decision until it sours, and you are, too often, your own harshest critic. Research, repair or any other work that needs patient digging suits a mind like yours, and you manage your own money just as carefully. You give a loyal and thoughtful love, ideally to someone who shares your interests and relishes good conversation.</source>
        <translation>Comment ça marche, et pourquoi&#xa0;? Ces questions vous animent depuis l’enfance. Vous observez, vous êtes efficace, vous apprenez vite et oubliez peu, si bien que vos amis viennent volontiers vous soumettre leurs problèmes. Vous aimez avoir un plan, tenez les choses en ordre et remarquez aussitôt quand quelque chose cloche. Entre amis proches, votre humour pince-sans-rire et votre chaleur sincère se révèlent pleinement. L’inquiétude est votre point faible&#xa0;: vous pouvez ruminer une décision jusqu’à ce qu’elle tourne à l’aigre, et, trop souvent, nul ne vous juge plus sévèrement que vous-même. La recherche, la réparation ou tout autre travail qui demande de creuser patiemment conviennent à un esprit comme le vôtre, et vous gérez votre argent avec le même soin. Vous offrez un amour loyal et attentionné, idéalement à quelqu’un qui partage vos centres d’intérêt et savoure une bonne conversation.</translation>
    </message>
    <message>
        <source>Ruis closes the year in the modern tree calendar, and the elder seems almost impossible to kill: it grows fast, shrugs off nearly any damage and sprouts anew from broken branches. For generations its creamy flowers and dark berries have fed and healed people, and in folk belief an Elder Mother dwelt inside it, whose leave had to be asked before any wood was cut. Its pithy stems, bored out, made pipes. So the elder speaks of endings and of new life: every ending holds the seed of a beginning, as winter holds the spring. </source>
        <translation>Ruis clôt l’année dans le calendrier moderne des arbres, et le sureau semble presque indestructible&#xa0;: il pousse vite, se remet de presque tous les dommages et repart de ses branches brisées. Depuis des générations, ses fleurs crémeuses et ses baies sombres nourrissent et soignent les hommes, et la croyance populaire voulait qu’une Mère du Sureau l’habite et qu’il faille lui demander la permission avant de couper le moindre morceau de bois. On évidait ses tiges pleines de moelle pour en faire des pipeaux. Ainsi le sureau parle-t-il des fins et de la vie nouvelle&#xa0;: toute fin porte en elle le germe d’un commencement, comme l’hiver porte le printemps. </translation>
    </message>
</context>
</TS>
