<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation>Hirsch</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Aufrichtigkeit, Würde, Eigenständigkeit</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Am besten passen Lachs und Kreuzotter zu Ihnen. Gut verstehen Sie sich außerdem mit Robbe, Gans und Otter.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Intuition</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kranich</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridot</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation>Unkonventionell, verschwiegen, tolerant</translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation>Biene und Schwan passen am besten zu Ihnen. Ebenfalls gut passen Katze, Eule und Bär.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Zauberkraft</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Robbe</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Gefühlvoll, hellsichtig, spirituell</translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation>Die Robbe passt am besten zu Zeichen wie Otter und Gans. Auch mit Kreuzotter, Lachs und Hirsch verstehen Sie sich.</translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Umgang mit Feen</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Bär</translation>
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
        <translation>Originell, aus eigener Kraft, instinktiv</translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation>Mit Kranich, Biene und Schwan verstehen Sie sich gut. Am besten passen aber Eule und Katze zu Ihnen.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Reisen in die Anderswelt</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Kreuzotter</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Mondstein</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Heilung, Wandel, Lebenskraft</translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation>Am besten verstehen Sie sich mit Hirsch und Lachs. Außer diesen beiden passen auch Robbe, Gans und Otter zu Ihnen.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Heilkraft</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Biene</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Hellsichtig, hilfsbereit, häuslich</translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation>Mit Kranich und Schwan verbindet Sie Harmonie. Auch Zeichen wie Bär, Katze und Eule passen zu Ihnen.</translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Gabe der Vorhersage</translation>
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
        <translation>Intuitiv, fantasievoll, unterstützend</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>Am besten verbinden Sie sich mit Zeichen wie Gans und Robbe. Ebenfalls passen Lachs, Hirsch und Kreuzotter.</translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Schamanische Kräfte</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Roter Karneol</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Künstlerisch, elegant, würdevoll</translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation>Am besten passen Eule und Bär zu Ihnen, doch auch mit Kranich, Schwan und Biene kommen Sie gut aus.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Umgang mit Geistern und Gespenstern</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Lachs</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Wandlung, Intelligenz, Antrieb</translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation>Otter, Robbe und Gans passen zu Ihnen. Am besten passen Sie zu Kreuzotter und Hirsch.</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Schwan</translation>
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
        <translation>Anmutig, liebevoll, schön</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>Mit Eule, Katze und Bär pflegen Sie ein herzliches Verhältnis. Am besten passen jedoch Kranich und Biene zu Ihnen.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Ausdauer, Tatkraft, Wachsamkeit</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation>Am besten passen Robbe und Otter zu Ihnen. Daneben kommen Sie gut mit Hirsch, Lachs und Kreuzotter aus.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Innere Führung</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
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
        <translation>Weitblick, Weisheit, Wandel</translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation>Am besten verstehen Sie sich mit Katze und Bär. Auch Biene, Schwan und Kranich passen zu Ihnen.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Unausgesprochenes hören</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Rabe</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Lapislazuli</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Scharfsinn, Initiative, Intelligenz</translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation>Mit Robbe und Lachs kommen Sie gut aus, recht gut auch mit Kreuzotter, Katze und Kranich.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Zaunkönig</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>Die schwarze Perle</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>Das Universum</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Bescheidenheit, Scharfsinn, Wehrhaftigkeit</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Passt zu allen Zeichen</translation>
    </message>
</context>
<context>
    <name>animals</name>
    <message>
        <source>Dignity comes to you as naturally as antlers to the stag that stands for your sign. The Sun rules you, and people notice your presence the moment you walk into a room. Truth is close to sacred in your eyes: you mean what you say, keep every promise and expect others to do the same. Self-reliant to the core, you climb towards your highest goals at your own steady pace, trusting in no strength but your own.</source>
        <translation>Würde ist Ihnen so selbstverständlich gegeben wie dem Hirsch, der für Ihr Zeichen steht, sein Geweih. Die Sonne ist Ihr Gestirn, und Ihre Präsenz fällt auf, sobald Sie einen Raum betreten. Die Wahrheit ist Ihnen beinahe heilig: Sie meinen, was Sie sagen, halten jedes Versprechen und erwarten von anderen dasselbe. Sie sind durch und durch selbstständig, steigen in Ihrem eigenen, stetigen Tempo zu Ihren höchsten Zielen empor und verlassen sich dabei auf keine Kraft als Ihre eigene.</translation>
    </message>
    <message>
        <source>Feelings run through you as strong and restless as the sea that is home to the seal, your sign&apos;s animal. Neptune, your ruler, grants you a psychic sensitivity, and you often sense a mood or an intention before anyone has said a word. Dreams, music and the mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, so you need quiet spells alone, but you always come back to those you love with deep tenderness.</source>
        <translation>Gefühle durchströmen Sie so stark und ruhelos wie das Meer, in dem die Robbe, das Tier Ihres Zeichens, zu Hause ist. Neptun, Ihr Herrscherplanet, schenkt Ihnen eine übersinnliche Empfindsamkeit, und oft spüren Sie eine Stimmung oder eine Absicht, bevor irgendjemand ein Wort gesagt hat. Träume, Musik und die Geheimnisse jenseits des gewöhnlichen Sehens nähren ein reiches spirituelles Leben. Menschenmengen zehren an Ihren Kräften, deshalb brauchen Sie stille Zeiten für sich allein, doch zu denen, die Sie lieben, kehren Sie stets mit tiefer Zärtlichkeit zurück.</translation>
    </message>
    <message>
        <source>Strength and independence mark anyone born under the bear. Mars, the planet of action, drives you to build your life from the ground up, and most of what you own you earned with your own two hands. When a choice must be made, instinct guides you better than books or advisers, and it seldom leads you astray. A gruff manner hides a loyal heart that will defend family and friends without a moment&apos;s thought.</source>
        <translation>Stärke und Unabhängigkeit zeichnen jeden aus, der im Zeichen des Bären geboren ist. Mars, der Planet der Tatkraft, treibt Sie an, Ihr Leben von Grund auf aufzubauen, und das meiste, was Sie besitzen, haben Sie sich mit Ihrer eigenen Hände Arbeit verdient. Steht eine Entscheidung an, leitet Ihr Instinkt Sie besser als Bücher oder Ratgeber, und er führt Sie selten in die Irre. Hinter Ihrer brummigen Art verbirgt sich ein treues Herz, das Familie und Freunde ohne einen Augenblick des Zögerns verteidigt.</translation>
    </message>
    <message>
        <source>The adder sheds its old skin and slides away renewed, and renewal is at the heart of your sign. Under the Moon your moods ebb and flow like the tides, but the same rhythm lets you welcome change where others resist it. Energy seems to pour off you, and every task you take up gains fresh vigour. Setbacks that would floor most people barely slow you down. There is healing in your presence, too, and anyone who is hurting or unwell tends to find their way to your door.</source>
        <translation>Die Kreuzotter streift ihre alte Haut ab und gleitet erneuert davon, und Erneuerung ist der Kern Ihres Zeichens. Unter dem Mond kommen und gehen Ihre Stimmungen wie Ebbe und Flut, doch derselbe Rhythmus lässt Sie Veränderungen willkommen heißen, wo andere sich dagegen sträuben. Energie scheint förmlich von Ihnen auszuströmen, und jede Aufgabe, die Sie anpacken, gewinnt neuen Schwung. Rückschläge, die die meisten Menschen umwerfen würden, bremsen Sie kaum. Ihre Gegenwart hat zudem etwas Heilsames, und wer leidet oder krank ist, findet meist den Weg zu Ihrer Tür.</translation>
    </message>
    <message>
        <source>Playful and intuitive, the otter is as happy in the river as on the bank, and you also move easily between two worlds. Jupiter, the generous giant among the planets, broadens your imagination until ideas arrive as vivid pictures, faster than you can use them. When people are in a fix, you are the friend who turns up with practical help and a cheery word. Optimism goes with you, and it lifts every room you enter.</source>
        <translation>Der verspielte, intuitive Fischotter fühlt sich im Fluss ebenso wohl wie am Ufer, und auch Sie bewegen sich mühelos zwischen zwei Welten. Jupiter, der großzügige Riese unter den Planeten, weitet Ihre Vorstellungskraft, bis Ideen als lebhafte Bilder zu Ihnen kommen, schneller, als Sie sie nutzen können. Wer in der Klemme steckt, kann auf Ihre Freundschaft zählen: Sie sind mit praktischer Hilfe und einem aufmunternden Wort zur Stelle. Optimismus begleitet Sie und hebt die Stimmung in jedem Raum, den Sie betreten.</translation>
    </message>
    <message>
        <source>Elegance comes naturally to you, and you move through life with the poise of the cat that is your emblem. Earth itself is your ruling planet, keeping you grounded and sensual, alive to texture, colour and form. Beauty is something you see everywhere and express freely, whether through art, design or the way you arrange your home. Your dignity is quiet, and you rarely lose composure, even when everyone else panics.</source>
        <translation>Eleganz liegt Ihnen im Blut, und Sie bewegen sich mit der Gelassenheit der Katze, Ihres Sinnbilds, durchs Leben. Die Erde selbst ist Ihr Herrscherplanet; sie macht Sie bodenständig und sinnlich, empfänglich für Textur, Farbe und Form. Schönheit sehen Sie überall, und Sie bringen sie unbefangen zum Ausdruck, ob in der Kunst, im Design oder in der Art, wie Sie Ihr Zuhause einrichten. Ihre Würde ist eine stille, und Sie verlieren selten die Fassung, selbst wenn alle anderen in Panik geraten.</translation>
    </message>
    <message>
        <source>With Mercury, the swift messenger, as your guide, your mind stays sharp and your tongue quick. Your emblem is the salmon, which battles its way upstream against the current, and the same drive carries you towards your own goals. Old lore named the salmon the keeper of all knowledge, and your thirst for learning is just as great. Change holds no terrors for you; when a better path opens, you turn towards it without regret.</source>
        <translation>Mit Merkur, dem geschwinden Boten, als Wegweiser bleiben Ihr Verstand scharf und Ihre Zunge flink. Ihr Sinnbild ist der Lachs, der sich gegen die Strömung flussaufwärts kämpft, und derselbe Drang trägt Sie Ihren eigenen Zielen entgegen. In alter Überlieferung galt der Lachs als Hüter allen Wissens, und Ihr Wissensdurst ist ebenso groß. Veränderungen schrecken Sie nicht; tut sich ein besserer Weg auf, schlagen Sie ihn ohne Bedauern ein.</translation>
    </message>
    <message>
        <source>Grace and warmth are your hallmarks, and the swan gliding over still water reflects your calm, gentle presence. Venus, planet of love and beauty, stirs in you a longing for harmony in everything. Lovely objects and kind people fill your life, and you have a gift for making others feel cherished. When you choose a partner, you usually stay true for life, as a swan keeps to its mate.</source>
        <translation>Anmut und Wärme sind Ihre Kennzeichen, und der Schwan, der über stilles Wasser gleitet, spiegelt Ihr ruhiges, sanftes Wesen wider. Venus, der Planet der Liebe und der Schönheit, weckt in Ihnen die Sehnsucht nach Harmonie in allen Dingen. Schöne Gegenstände und gütige Menschen erfüllen Ihr Leben, und Sie haben die Gabe, anderen das Gefühl zu geben, geliebt und umsorgt zu sein. Wenn Sie sich für einen Partner entscheiden, bleiben Sie ihm meist ein Leben lang treu, so wie ein Schwan bei seinem Gefährten bleibt.</translation>
    </message>
    <message>
        <source>Shrewd and quick-witted, you share the cunning for which legends made the raven famous. Saturn lends you patience, discipline and a healthy respect for long-term plans. Projects, movements and friendships often begin with you, and others follow later, sometimes years later. Very little escapes your notice, and you solve problems by clever, often surprising methods that leave your rivals both puzzled and impressed.</source>
        <translation>Scharfsinnig und schlagfertig, wie Sie sind, teilen Sie die List, für die Legenden den Raben berühmt gemacht haben. Saturn verleiht Ihnen Geduld, Disziplin und einen gesunden Respekt vor langfristigen Plänen. Projekte, Bewegungen und Freundschaften nehmen oft bei Ihnen ihren Anfang, und andere folgen später nach, manchmal erst Jahre später. Kaum etwas entgeht Ihrer Aufmerksamkeit, und Sie lösen Probleme mit klugen, oft überraschenden Methoden, die Ihre Rivalen zugleich ratlos und beeindruckt zurücklassen.</translation>
    </message>
    <message>
        <source>In the old fable the little wren became king of the birds by riding on the eagle&apos;s back, and you too are far shrewder than you look. No single planet rules you, only the Universe. Small as your corner is, you guard it bravely.</source>
        <translation>In der alten Fabel wurde der kleine Zaunkönig zum König der Vögel, indem er auf dem Rücken des Adlers mitflog, und auch Sie sind weit gewitzter, als man Ihnen ansieht. Kein einzelner Planet regiert Sie, allein das Universum. So klein Ihr Revier auch ist, Sie verteidigen es tapfer.</translation>
    </message>
    <message>
        <source>Like a crane stepping warily through the reed beds, you give little away. Uranus, your ruling planet, fills your head with original notions and a restless urge to question every rule. Secrets are safe with you, your own above all. Yet for all your reserve you are wonderfully tolerant, taking people just as they come, which is why friends confide in you without fear.</source>
        <translation>Wie ein Kranich, der behutsam durchs Schilf schreitet, geben Sie wenig von sich preis. Uranus, Ihr Herrscherplanet, erfüllt Ihren Kopf mit originellen Einfällen und dem rastlosen Drang, jede Regel zu hinterfragen. Geheimnisse sind bei Ihnen gut aufgehoben, Ihre eigenen allen voran. Doch bei aller Zurückhaltung sind Sie wunderbar tolerant und nehmen die Menschen, wie sie sind – deshalb vertrauen sich Ihnen Freunde ohne Scheu an.</translation>
    </message>
    <message>
        <source>Home is where you shine, and like the bee that labours for its hive, you work tirelessly for the good of those around you. From Vulcan, the fabled planet of the forge, comes a quiet inner fire along with a talent for making useful articles by hand. A keen psychic sense often tells you what someone needs before they think to ask. Family and neighbours mean everything to you, and you will put in long hours to keep your household safe, warm, fed and content.</source>
        <translation>Im eigenen Heim kommen Sie erst richtig zur Geltung, und wie die Biene, die sich für ihren Stock abmüht, arbeiten Sie unermüdlich zum Wohl der Menschen um Sie herum. Von Vulkan, dem sagenumwobenen Planeten der Schmiede, stammen ein stilles inneres Feuer und ein Talent dafür, nützliche Dinge von Hand zu fertigen. Ein feines übersinnliches Gespür verrät Ihnen oft, was jemand braucht, noch bevor er auf den Gedanken kommt, darum zu bitten. Familie und Nachbarn bedeuten Ihnen alles, und Sie nehmen lange Stunden in Kauf, damit Ihr Haushalt sicher, warm, satt und zufrieden ist.</translation>
    </message>
    <message>
        <source>The goose flies vast distances on its long migrations, and your sign shares that staying power: when others tire, your energy settles into a slow and steady beat. Your ruler is the Moon, and by its pale glow you stay alert while others sleep, a natural guardian of the household. You notice the smallest change around you and sense trouble long before it comes, ready to raise the alarm as the sacred geese of Rome reputedly did. On a long road you keep going, mile upon mile.</source>
        <translation>Auf ihren langen Wanderzügen legt die Gans gewaltige Strecken zurück, und Ihr Zeichen teilt diese Ausdauer: Wenn andere ermüden, findet Ihre Kraft zu einem langsamen, gleichmäßigen Takt. Ihr Herrscher ist der Mond, und in seinem fahlen Schein bleiben Sie wachsam, während andere schlafen – ein geborener Hüter des Hauses. Sie bemerken die kleinste Veränderung in Ihrer Nähe und spüren Unheil, lange bevor es naht, bereit, Alarm zu schlagen, wie es der Überlieferung nach die heiligen Gänse Roms taten. Auf einem langen Weg gehen Sie stetig weiter, Meile um Meile.</translation>
    </message>
    <message>
        <source>Wisdom beyond your years sets you apart, and the owl, which finds prey at night by ear and keen eye, is the natural symbol of your inner vision. Pluto, the distant planet of depth and rebirth, governs your sign, so you face endings and new starts without fear. People seek your counsel because you sense the motive behind a word or a look, and you treat each change as a chance to grow.</source>
        <translation>Eine Weisheit weit über Ihre Jahre hinaus zeichnet Sie aus, und die Eule, die ihre Beute nachts mit Gehör und scharfem Auge findet, ist das natürliche Sinnbild Ihrer inneren Schau. Pluto, der ferne Planet der Tiefe und der Wiedergeburt, regiert Ihr Zeichen, und so begegnen Sie jedem Ende und jedem Neubeginn ohne Furcht. Man sucht Ihren Rat, weil Sie den Beweggrund hinter einem Wort oder einem Blick erspüren, und Sie betrachten jede Veränderung als Gelegenheit zu wachsen.</translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Ihr Name &amp;&amp; Geburtsdatum</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Zweiter Vorname:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Bitte füllen Sie die Felder unten aus:</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation>Ardvel Keltische Astrologie-Suite</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation>Ardvel Keltische Astrologie</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation>Ardvel Keltisches Tierzeichen</translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation>Ardvel Keltisches Ogham-Orakel</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Das beliebteste Mystik-Forum im Netz. Die beste Quelle für alles Mystische. Besuchen Sie jetzt %1</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Das beliebteste Mystik-Diskussionsforum im Netz. Die beste Quelle für alles Mystische. Besuchen Sie jetzt %1</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Hier klicken, um %1 zu besuchen</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Jetzt %1 besuchen</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Entdecken Sie den Baum, der über den Tag Ihrer Geburt wachte, und das Tier, das Sie begleitet. Geben Sie Ihr Geburtsdatum ein, um Ihr keltisches Baumzeichen und Ihr keltisches Tierzeichen zu erfahren, und befragen Sie danach das keltische Ogham-Orakel.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier klicken für mehr Details.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Geschäftsidee für zu Hause: Lassen Sie diese Suite ganz mit Ihrem Namen und Ihrer Website versehen und verdienen Sie an jedem verkauften Exemplar gutes Geld. </translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Website: Setzen Sie den Namen Ihrer Website und einen Link darauf in dieses Astrologieprogramm und teilen Sie es mit Ihren Besuchern. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Website: Setzen Sie den Namen Ihrer Website und einen Link darauf in dieses Tierzeichen-Programm und schenken Sie es Ihren Besuchern. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>Die Ardvel Keltische Astrologie-Suite ermittelt aus Ihrem Geburtsdatum Ihr keltisches Tierkreiszeichen und beschreibt ausführlich, was dieses Zeichen ausmacht. Baumzeichen und Tierzeichen stehen jeweils für Charakterzüge, Verhalten und Wesen, die moderne Kalender aus dem keltischen Jahr herauslesen. Bedrückt Sie ein Problem, lässt das keltische Ogham-Orakel es in neuem Licht erscheinen.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>&quot;%1&quot; is not a date; give one as YYYY-MM-DD from %2 to %3.</source>
        <extracomment>%1 is what was typed; %2 and %3 the first and last date the suite knows.</extracomment>
        <translation>&quot;%1&quot; ist kein Datum; geben Sie eines als JJJJ-MM-TT zwischen %2 und %3 an.</translation>
    </message>
    <message>
        <source>%1 lies outside the years the suite knows; give a date from %2 to %3.</source>
        <translation>%1 liegt außerhalb der Jahre, die die Suite kennt; geben Sie ein Datum zwischen %2 und %3 an.</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar; give a date as YYYY-MM-DD from %2 to %3.</source>
        <translation>Den %1 gibt es im Kalender nicht; geben Sie ein Datum als JJJJ-MM-TT zwischen %2 und %3 an.</translation>
    </message>
    <message>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Ausgabe ließ sich nicht schreiben: %1.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>The batch file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the batch file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Stapeldatei &quot;%1&quot; lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>The first line of %1 must name a &quot;date&quot; column.</source>
        <extracomment>&quot;date&quot; is the column&apos;s name and stays as it is.</extracomment>
        <translation>Die erste Zeile von %1 muss eine Spalte &quot;date&quot; nennen.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the batch file, %2 the line, %3 the problem.</extracomment>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>A PDF is not for a terminal; give --output FILE or send the output to a file or a program.</source>
        <translation>Ein PDF gehört nicht ins Terminal; geben Sie --output FILE an oder leiten Sie die Ausgabe in eine Datei oder ein Programm.</translation>
    </message>
    <message>
        <source>Try &quot;%1&quot; for help.</source>
        <extracomment>Follows every refusal of the command line; %1 is the command to type.</extracomment>
        <translation>Hilfe gibt &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The head of the help; the command lines that follow stay as they are.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds the Celtic tree sign and the Celtic animal sign of a birth date and reads the Celtic Ogham Oracle. Without a subcommand it starts the desktop suite.</source>
        <translation>Ardvel Celtic Astrology Suite ermittelt zu einem Geburtsdatum das keltische Baumzeichen und das keltische Tierzeichen und befragt das keltische Ogham-Orakel. Ohne Unterbefehl startet die Suite auf dem Desktop.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Unterbefehle:</translation>
    </message>
    <message>
        <source>the Celtic tree sign of a birth date, given as YYYY-MM-DD from %1 to %2</source>
        <extracomment>%1 and %2 are the first and the last date the suite knows.</extracomment>
        <translation>das keltische Baumzeichen eines Geburtsdatums, als JJJJ-MM-TT zwischen %1 und %2</translation>
    </message>
    <message>
        <source>the Celtic animal sign of a birth date</source>
        <translation>das keltische Tierzeichen eines Geburtsdatums</translation>
    </message>
    <message>
        <source>an Ogham reading: three different trees for the past, the present and the future</source>
        <translation>eine Ogham-Deutung: drei verschiedene Bäume für Vergangenheit, Gegenwart und Zukunft</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>text (the default), json, rtf (the report as the report window saves it), html or pdf (the report as printed)</source>
        <extracomment>The format names stay as they are.</extracomment>
        <translation>text (Vorgabe), json, rtf (der Bericht, wie ihn das Berichtsfenster speichert), html oder pdf (der Bericht, wie er gedruckt wird)</translation>
    </message>
    <message>
        <source>write to FILE, which is replaced only once the new one is complete; without it, standard output</source>
        <translation>schreibt in FILE; eine vorhandene Datei wird erst ersetzt, wenn die neue vollständig ist. Ohne diese Option auf die Standardausgabe</translation>
    </message>
    <message>
        <source>one record for each row of a CSV file whose first line names a &quot;date&quot; column (and may name a &quot;name&quot; column); &quot;-&quot; reads standard input</source>
        <extracomment>&quot;date&quot; and &quot;name&quot; are column names and stay as they are.</extracomment>
        <translation>ein Datensatz je Zeile einer CSV-Datei, deren erste Zeile eine Spalte &quot;date&quot; nennt (und eine Spalte &quot;name&quot; nennen kann); &quot;-&quot; liest die Standardeingabe</translation>
    </message>
    <message>
        <source>the oracle draws the same trees for the same N, for tests and examples that must repeat</source>
        <translation>das Orakel zieht für dasselbe N dieselben Bäume – für Tests und Beispiele, die sich wiederholen sollen</translation>
    </message>
    <message>
        <source>the language to speak: %1 (or a form such as de_DE or fr_CA.UTF-8); without it, the desktop&apos;s</source>
        <extracomment>%1 is the list of language codes.</extracomment>
        <translation>die Sprache: %1 (auch in Formen wie de_DE oder fr_CA.UTF-8); ohne diese Option die des Desktops</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>zeigt diese Hilfe</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>zeigt die Version</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was done; 1 when anything was refused or failed (an option, a date, a row of a batch, the output).</source>
        <translation>Rückgabewert: 0, wenn alles erledigt wurde; 1, wenn etwas abgelehnt wurde oder misslang (eine Option, ein Datum, eine Zeile eines Stapels, die Ausgabe).</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a value.</source>
        <translation>Die Option &quot;%1&quot; braucht einen Wert.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the suite speaks %2.</source>
        <extracomment>%1 is the language asked for, %2 the list of language codes.</extracomment>
        <translation>Unbekannte Sprache &quot;%1&quot;; die Suite spricht %2.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <extracomment>%1 is the option as typed, %2 the option meant.</extracomment>
        <translation>Unbekannte Option &quot;%1&quot;; meinten Sie &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a subcommand: tree, animal or oracle.</source>
        <extracomment>%1 is an option such as --format.</extracomment>
        <translation>Die Option &quot;%1&quot; gehört zu einem Unterbefehl: tree, animal oder oracle.</translation>
    </message>
    <message>
        <source>Unknown subcommand &quot;%1&quot;; the subcommands are tree, animal and oracle.</source>
        <translation>Unbekannter Unterbefehl &quot;%1&quot;; die Unterbefehle sind tree, animal und oracle.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;; the formats are text, json, rtf, html and pdf.</source>
        <translation>Unbekanntes Format &quot;%1&quot;; die Formate sind text, json, rtf, html und pdf.</translation>
    </message>
    <message>
        <source>The oracle takes no date: &quot;%1&quot;.</source>
        <translation>Das Orakel braucht kein Datum: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; does not apply to %2.</source>
        <extracomment>%1 is an option, %2 a subcommand.</extracomment>
        <translation>Die Option &quot;%1&quot; gilt nicht für %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed; give a whole number from 0 to %2.</source>
        <translation>&quot;%1&quot; ist kein Startwert; geben Sie eine ganze Zahl von 0 bis %2 an.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Unerwartetes Argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Give a date or --batch FILE, not both.</source>
        <translation>Geben Sie ein Datum oder --batch FILE an, nicht beides.</translation>
    </message>
    <message>
        <source>Give a birth date as YYYY-MM-DD, from %1 to %2, or --batch FILE.</source>
        <extracomment>%1 is the first and %2 the last day the suite knows.</extracomment>
        <translation>Geben Sie ein Geburtsdatum als JJJJ-MM-TT zwischen %1 und %2 an, oder --batch FILE.</translation>
    </message>
    <message>
        <source>A batch writes text or json, one record for each row; &quot;%1&quot; holds one sign.</source>
        <translation>Ein Stapel schreibt text oder json, einen Datensatz je Zeile; &quot;%1&quot; fasst nur ein einzelnes Zeichen.</translation>
    </message>
    <message>
        <source>the row is too long to be a birth date.</source>
        <translation>die Zeile ist zu lang für ein Geburtsdatum.</translation>
    </message>
    <message>
        <source>the row is not UTF-8 text.</source>
        <translation>die Zeile ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end.</source>
        <translation>ein Feld in Anführungszeichen wird bis zum Ende nicht geschlossen.</translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
        <translation>Keltisches Tierzeichen</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Gälischer Name</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichworte</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation>Passende Zeichen</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Magische Fähigkeiten</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation>Ergebnis – Ardvel Keltisches Tierzeichen</translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Bild des Tiers</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Eigenschaften:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Mein keltisches &amp;Tierzeichen ermitteln</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Lernen Sie jetzt die Persönlichkeit Ihres keltischen Tierzeichens kennen. Ardvel Keltisches Tierzeichen ermittelt es aus Ihrem Geburtsdatum. Legen Sie gleich los!</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyDisplay</name>
    <message>
        <source>The Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation>Schutzgottheit</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Totemtier</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Ogham-Name</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Glücksmonat</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Glücksbuchstabe</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Glücksstein</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Glücksblume</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polarität</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Berühmte Menschen unter diesem Zeichen</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Bild des Baums</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Eigenschaften:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation>Mein keltisches Baum&amp;zeichen ermitteln</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation>Die Vergangenheit</translation>
    </message>
    <message>
        <source>The Present</source>
        <translation>Die Gegenwart</translation>
    </message>
    <message>
        <source>The Future</source>
        <translation>Die Zukunft</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichworte</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Ruling Animal</source>
        <translation>Totemtier</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Ogham-Name</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Glücksmonat</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Glücksbuchstabe</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Glücksstein</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Glücksblume</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Bild des Baums</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleMain</name>
    <message>
        <source>Enter Your Question Here
</source>
        <extracomment>Stands in the question box until the user types; selected whole, so typing replaces it.</extracomment>
        <translation>Geben Sie hier Ihre Frage ein
</translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation>Ihre Frage</translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation>Das Orakel befragen</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Klicken Sie auf das Bild oben für Ihre Ogham-Deutung</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Celtic Animal Birth Sign</source>
        <translation>Keltisches Tierzeichen</translation>
    </message>
    <message>
        <source>Celtic Astrology</source>
        <translation>Keltische Astrologie</translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation>Keltisches Ogham-Orakel</translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation>Willkommen bei der Ardvel Keltischen Astrologie-Suite</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>Die Ardvel Keltische Astrologie-Suite enthält diese Programme</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Mein keltisches &amp;Tierzeichen ermitteln</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>Ü&amp;ber die Software</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation>Mein keltisches Baum&amp;zeichen ermitteln</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation>Bitte nur Buchstaben von A bis Z eingeben, ohne Umlaute, ß oder Akzente</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Bitte geben Sie Ihren Vornamen ein!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Bitte geben Sie Ihren Nachnamen ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>Ihr persönlicher Ordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation>Der Name „%1“ ist für einen Dateinamen zu lang.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Die Seite %1 konnte nicht geöffnet werden: Es ließ sich kein Webbrowser starten.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Bitte geben Sie Ihre Frage ein</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>Sie dürfen in diesen Ordner nicht schreiben.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>In diesem Ordner dürfen Dateien nur ergänzt, nie ersetzt werden.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>Die Datei ist gegen Änderungen gesperrt.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>Die Datei gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation>Die Datei wäre größer, als dieses System erlaubt.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Den Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation>Es gibt bereits einen Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Der Bericht konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>Der Bericht konnte nicht in „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>Printing is not available: the suite&apos;s printing module %1 is missing or damaged. Installing the suite again puts it right.</source>
        <extracomment>%1 is the path of the missing or damaged file.</extracomment>
        <translation>Drucken ist nicht möglich: Das Druckmodul der Suite, %1, fehlt oder ist beschädigt. Installieren Sie die Suite erneut, um das zu beheben.</translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>oracle</name>
    <message>
        <source>Nion, the ash, grows fast, straight and true, and its tough wood springs back after any blow. Three of old Ireland&apos;s five great sacred trees were ashes, and ash still makes the hurley. Its season is the tail of winter, and its sooty black buds are among the last to open. </source>
        <translation>Nion, die Esche, wächst rasch, gerade und aufrecht, und ihr zähes Holz federt nach jedem Schlag zurück. Drei der fünf großen heiligen Bäume des alten Irland waren Eschen, und noch heute fertigt man den Hurley-Schläger aus Eschenholz. Ihre Zeit ist der ausgehende Winter, und ihre rußschwarzen Knospen gehören zu den letzten, die sich öffnen. </translation>
    </message>
    <message>
        <source>You live most happily between worlds, and no single place or creed can hold you for long. The atmosphere of a place reaches you the moment you walk in, and you often understand people better than they understand themselves. Music, science and faith all feed a mind that ranges widely without tiring. New groups and even new countries open to you easily, and within a season you are at home there. Kind and generous, you are quick to forgive and slow to condemn. On the other hand you tend to spread yourself too thinly, and when the world grows harsh you are tempted to drift into daydreams rather than face it. Linking people and ideas is your calling, and you are never more alive than when you carry something from one world into another. Tenderness is what you give in love, and what you need is a partner who is gentle with your feelings and steady enough to keep your feet on the ground.</source>
        <translation>Am glücklichsten leben Sie zwischen den Welten, und kein einzelner Ort und keine einzelne Lehre kann Sie lange halten. Die Atmosphäre eines Raumes erfasst Sie, kaum dass Sie ihn betreten, und oft verstehen Sie Menschen besser, als diese sich selbst verstehen. Musik, Wissenschaft und Glaube nähren gleichermaßen einen Geist, der weit ausgreift, ohne je zu ermüden. Neue Gemeinschaften und sogar fremde Länder öffnen sich Ihnen leicht, und schon nach einer Jahreszeit sind Sie dort zu Hause. Gütig und großzügig, wie Sie sind, verzeihen Sie schnell und verurteilen nur zögernd. Andererseits neigen Sie dazu, sich zu verzetteln, und wenn die Welt rau wird, sind Sie versucht, in Tagträume auszuweichen, statt sich ihr zu stellen. Ihre Berufung ist es, Menschen und Ideen miteinander zu verbinden, und nie fühlen Sie sich lebendiger, als wenn Sie etwas aus einer Welt in eine andere tragen. In der Liebe schenken Sie Zärtlichkeit, und was Sie brauchen, ist ein Partner, der behutsam mit Ihren Gefühlen umgeht und beständig genug ist, Sie mit beiden Beinen auf dem Boden zu halten.</translation>
    </message>
    <message>
        <source>Sharp-witted and nimble, you have the fox&apos;s gift for finding a way where others see none. Problems yield to your head and your hands alike, and nothing pleases you more than a neat solution that nobody else spotted. You read a situation fast, know when to press ahead and when to slip around an obstacle, and seldom show every card at once. Haste and a short fuse are your failings, and you may start many projects while finishing few. Slow, fussy jobs frustrate you; a deadline or a crisis is when you come to life. Love begins for you with a playful chase, yet once you settle, you are warm, loyal and wholehearted.</source>
        <translation>Sie sind scharfsinnig und wendig und besitzen die Gabe des Fuchses, einen Weg zu finden, wo andere keinen sehen. Probleme knacken Sie mit dem Kopf ebenso wie mit den Händen, und nichts freut Sie mehr als eine elegante Lösung, auf die sonst niemand gekommen ist. Sie erfassen eine Lage im Nu, wissen, wann es vorzupreschen und wann es ein Hindernis geschickt zu umgehen gilt, und zeigen selten alle Karten auf einmal. Ihre Schwächen sind Hast und ein aufbrausendes Temperament, und womöglich fangen Sie viele Projekte an, bringen aber nur wenige zu Ende. Langwierige, kleinteilige Arbeiten gehen Ihnen auf die Nerven; erst eine knappe Frist oder eine Krise weckt Ihre Lebensgeister. Die Liebe beginnt für Sie als verspielte Jagd, doch haben Sie sich einmal gebunden, sind Sie warmherzig, treu und mit ganzem Herzen dabei.</translation>
    </message>
    <message>
        <source>Like the moon that rules your tree, you are never the same two nights running. Your moods shift with the weather and the company, yet every change is a way of finding your footing, not of losing it. When plans collapse, you are the first to find another road, and like the hare you are off before others have finished complaining. Feelings run close to the surface, so you laugh and weep more readily than most people, and a friend&apos;s distress reaches you before they have found words. New faces and new places refresh you. The shadow side is restlessness: you may drop a plan too soon, say yes to everybody and then vanish into a low mood nobody understands. Work that changes from week to week brings out your quick read of people; routine only dulls you. Money comes in waves and goes the same way, so keep a little store for lean weeks. In love you are tender, playful and hard to pin down, and you need a partner who lets your moods pass like weather.</source>
        <translation>Wie der Mond, der über Ihren Baum herrscht, sind Sie keine zwei Nächte hintereinander derselbe Mensch. Ihre Stimmungen wechseln mit dem Wetter und der Gesellschaft, doch jeder Wandel ist eine Art, festen Stand zu finden, nicht, ihn zu verlieren. Wenn Pläne scheitern, finden Sie schneller als alle anderen einen neuen Weg, und wie der Hase sind Sie schon auf und davon, bevor die anderen mit dem Klagen fertig sind. Ihre Gefühle liegen dicht unter der Oberfläche, deshalb lachen und weinen Sie leichter als die meisten, und den Kummer eines Freundes spüren Sie, noch bevor er Worte dafür gefunden hat. Neue Gesichter und neue Orte beleben Sie. Die Schattenseite ist Rastlosigkeit: Womöglich lassen Sie einen Plan zu früh fallen, sagen allen zu und ziehen sich dann in eine Niedergeschlagenheit zurück, die niemand versteht. Eine Arbeit, die sich von Woche zu Woche ändert, bringt Ihr rasches Gespür für Menschen zur Geltung; Routine stumpft Sie nur ab. Geld kommt bei Ihnen in Wellen und geht ebenso wieder; legen Sie also einen kleinen Vorrat für magere Wochen an. In der Liebe sind Sie zärtlich, verspielt und schwer zu fassen, und Sie brauchen einen Partner, der Ihre Stimmungen vorüberziehen lässt wie das Wetter.</translation>
    </message>
    <message>
        <source>In the Ogham the hawthorn is Uath, a name echoing an old word for terror, and lore kept a wary respect for the tree. Its white blossom opens as the Celtic summer begins. Its red haws were eaten in lean years, and its wood, said to burn hotter than most, warmed many a cottage. </source>
        <translation>Im Ogham heißt der Weißdorn Uath, ein Name, der an ein altes Wort für Schrecken anklingt, und im Volksglauben begegnete man dem Baum mit scheuem Respekt. Seine weißen Blüten öffnen sich, wenn der keltische Sommer beginnt. In mageren Jahren aß man seine roten Früchte, und sein Holz, das heißer brennen soll als die meisten anderen, wärmte so manche Stube. </translation>
    </message>
    <message>
        <source>An old word for a bar of metal may lie behind Tinn, the holly&apos;s letter, and modern tellings tie it to the smith&apos;s fire and the shaping of iron. It takes over after midsummer, as the days begin to shorten. Its white, close-grained wood was used for inlay, carving and the handles of whips. Low down on the tree, holly bears spines, but higher up, out of the reach of grazing stock, its leaves are smooth, a sign that it defends only as much as it must. In hard winters its branches were cut as fodder for the sheep and cattle. </source>
        <translation>Hinter Tinn, dem Buchstaben der Stechpalme, könnte ein altes Wort für einen Metallbarren stehen, und moderne Deutungen verbinden ihn mit dem Feuer des Schmieds und dem Formen des Eisens. Nach Mittsommer, wenn die Tage wieder kürzer werden, übernimmt die Stechpalme das Regiment. Ihr weißes, feinporiges Holz nutzte man für Einlegearbeiten, Schnitzereien und Peitschenstiele. Unten am Baum trägt sie Stacheln, doch weiter oben, wo das weidende Vieh nicht mehr hinreicht, sind ihre Blätter glatt – ein Zeichen dafür, dass sie sich nur so weit wehrt, wie sie muss. In strengen Wintern schnitt man ihre Zweige als Futter für Schafe und Rinder. </translation>
    </message>
    <message>
        <source>Warm at the core and guarded at the edges, you hold to your ideals even when they cost you. Ceremony and occasion appeal to you, and you know just how to make others feel that they are part of something that matters. Family traditions stay alive in your keeping, and your home is where everyone gathers at the high feasts of the year. Trust comes slowly to you, but those you let in find a friend who remembers every kindness. Coming second galls you, you may bristle when overlooked, and pride can make it hard to ask anyone for help. Merit alone carries you upwards, and you thrive in any post where your duties are clearly drawn and loyalty is well repaid. A partner must admire as well as cherish you, and in return finds your passion steadfast.</source>
        <translation>Im Innersten sind Sie warmherzig, nach außen hin auf der Hut, und an Ihren Idealen halten Sie fest, auch wenn es Sie etwas kostet. Feierlichkeiten und besondere Anlässe ziehen Sie an, und Sie verstehen es genau, anderen das Gefühl zu geben, Teil von etwas Bedeutsamem zu sein. In Ihrer Obhut bleiben Familientraditionen lebendig, und an den hohen Festen des Jahres versammeln sich alle bei Ihnen. Vertrauen fassen Sie nur langsam, doch wen Sie einlassen, der findet in Ihnen einen Freund, der keine Freundlichkeit je vergisst. Der zweite Platz wurmt Sie; wenn man Sie übergeht, stellen Sie womöglich die Stacheln auf, und Ihr Stolz kann es Ihnen schwer machen, jemanden um Hilfe zu bitten. Allein durch eigene Verdienste kommen Sie voran, und Sie blühen in jeder Stellung auf, in der Ihre Pflichten klar umrissen sind und Treue gut belohnt wird. Ein Partner muss Sie nicht nur lieben, sondern auch bewundern; dafür schenken Sie ihm eine Leidenschaft, die nicht wankt.</translation>
    </message>
    <message>
        <source>Late summer brings Coll, the hazel, and the ripened nut, a whole store of goodness in a small, hard shell. Hazel was the great coppice tree: cut to the stump, it sends up long, straight rods for wattle walls, fences and fish weirs. Its nuts were stored for the winter and cast into the fire on Samhain eve to foretell love. </source>
        <translation>Der Spätsommer bringt Coll, die Hasel, und mit ihr die reife Nuss, einen ganzen Vorrat an Gutem in einer kleinen, harten Schale. Die Hasel war der Niederwaldbaum schlechthin: Auf den Stock gesetzt, treibt sie lange, gerade Ruten für Flechtwände, Zäune und Fischwehre. Ihre Nüsse wurden für den Winter eingelagert und am Vorabend von Samhain ins Feuer geworfen, um in Liebesdingen die Zukunft zu deuten. </translation>
    </message>
    <message>
        <source>Quick, skilful and endlessly useful, you notice the small things that others overlook, and you take real pleasure in doing a job cleanly and well. Before you trust a thing, you like to understand how it is made, whether it is a clock, a contract or even a friendship. Words are chosen with care and never wasted, so when you do speak, people listen. About your own talents you are modest; being helpful matters more to you than being admired. Your home is tidy without being cold, and its shelves are full of tools, notebooks and useful things you have mended yourself. You can be fussy and slow to let others do things their own way, and a streak of self-doubt may keep you from claiming the credit you have earned. Wherever a slip could cost dearly, your steady, careful accuracy makes you the one everyone trusts. Shy at first with a new partner, you show devotion more in what you do than in what you say.</source>
        <translation>Sie sind flink, geschickt und ungemein nützlich; Ihnen fallen die Kleinigkeiten auf, die andere übersehen, und es macht Ihnen echte Freude, eine Arbeit sauber und gut zu erledigen. Bevor Sie einer Sache vertrauen, möchten Sie verstehen, wie sie beschaffen ist – ob es sich um eine Uhr handelt, einen Vertrag oder sogar eine Freundschaft. Ihre Worte wählen Sie mit Bedacht und verschwenden keines, und wenn Sie dann sprechen, hört man Ihnen zu. Was Ihre eigenen Talente angeht, sind Sie bescheiden; hilfreich zu sein ist Ihnen wichtiger, als bewundert zu werden. Ihr Zuhause ist ordentlich, ohne kühl zu wirken, und die Regale sind voller Werkzeuge, Notizbücher und nützlicher Dinge, die Sie selbst repariert haben. Sie können pedantisch sein und lassen andere nur ungern auf ihre eigene Weise arbeiten, und ein Hang zum Selbstzweifel hält Sie womöglich davon ab, die Anerkennung einzufordern, die Ihnen zusteht. Überall dort, wo ein Fehler teuer zu stehen kommen kann, macht Ihre ruhige, sorgfältige Genauigkeit Sie zu dem Menschen, dem alle vertrauen. Einem neuen Partner gegenüber sind Sie anfangs schüchtern, und Ihre Hingabe zeigen Sie eher durch Taten als durch Worte.</translation>
    </message>
    <message>
        <source>A born host, you make each guest feel welcome and know how to turn an ordinary evening into an occasion. Good food, music, candlelight and the company of people you love are what life is for, and you share them freely. Grace comes naturally, in how you move, how you dress and how you let a compliment land. Your ripest qualities may come late, and they are worth the wait. Like a vine cut back into the old wood, you tend to grow back fuller and sweeter after any loss, and hard seasons only teach you to savour the present, so you rarely waste a good day. Excess can tempt you: one glass too many, one gift too grand, a purse emptied for the pleasure of others. You shine wherever people gather to celebrate, rest or be looked after. As a lover you are lavish and tender, and you never forget an anniversary.</source>
        <translation>Gastfreundschaft liegt Ihnen im Blut: Jeder Gast fühlt sich bei Ihnen willkommen, und Sie verstehen es, einen gewöhnlichen Abend in ein Fest zu verwandeln. Gutes Essen, Musik, Kerzenlicht und die Gesellschaft geliebter Menschen machen für Sie den Sinn des Lebens aus, und Sie teilen all das mit offenen Händen. Anmut ist Ihnen angeboren, in Ihren Bewegungen, in Ihrer Kleidung und darin, wie Sie ein Kompliment entgegennehmen. Ihre reifsten Eigenschaften zeigen sich womöglich erst spät, doch das Warten lohnt sich. Wie eine Rebe, die bis ins alte Holz zurückgeschnitten wurde, treiben Sie nach jedem Verlust meist voller und süßer wieder aus, und schwere Zeiten lehren Sie nur, die Gegenwart zu genießen, sodass Sie selten einen guten Tag vergeuden. Das Übermaß kann Sie in Versuchung führen: ein Glas zu viel, ein allzu prächtiges Geschenk, eine für das Vergnügen anderer geleerte Börse. Sie glänzen überall, wo Menschen zusammenkommen, um zu feiern, sich zu erholen oder sich umsorgen zu lassen. In der Liebe sind Sie freigebig und zärtlich, und Sie vergessen nie einen Jahrestag.</translation>
    </message>
    <message>
        <source>A field or garden, the enclosed ground that feeds a household, was the meaning of Gort, the ivy&apos;s letter. Its time runs towards Samhain, when the herds come down and the year turns into its dark half. Ivy clings by thousands of tiny rootlets and not by force, and an ivy bush hung outside a door once told travellers that ale was sold within. </source>
        <translation>Ein Feld oder Garten, das eingefriedete Land, das einen Haushalt ernährt – das bedeutete Gort, der Buchstabe des Efeus. Seine Zeit reicht bis an Samhain heran, wenn die Herden von den Weiden herabkommen und das Jahr in seine dunkle Hälfte übergeht. Efeu hält sich mit Tausenden winziger Haftwurzeln fest, nicht mit Gewalt, und ein Efeubusch, vor einer Tür aufgehängt, verriet Reisenden einst, dass drinnen Bier ausgeschenkt wurde. </translation>
    </message>
    <message>
        <source>You bloom late and in your own season, as ivy flowers when the rest of the year is closing down. Faith is the thread through your life: in people, in causes, in a better morning, and it holds when others let go. Colourful and many-sided, you surprise people with the range of what you love, from old hymns to loud fashion. Once you have given your trust, you hold on through every change of fortune, and your friends know you will still be there in ten years. You climb steadily rather than quickly, finding a grip on each small ledge before you reach for the next. The danger is clinging: you may stay with a person, a job or a hope long after it has stopped holding you up. At work, long service and a steady heart bring you slow but lasting success. You love with devotion and a quiet passion, and you need a partner whose faith in you matches your own and never wavers.</source>
        <translation>Sie blühen spät und zu Ihrer eigenen Zeit, so wie der Efeu blüht, wenn sich das übrige Jahr schon dem Ende zuneigt. Der Glaube zieht sich wie ein Faden durch Ihr Leben – der Glaube an Menschen, an Anliegen, an einen besseren Morgen –, und er hält, wenn andere loslassen. Farbenfroh und facettenreich, wie Sie sind, überraschen Sie andere mit der Bandbreite dessen, was Sie lieben, von alten Kirchenliedern bis zu schriller Mode. Haben Sie einmal Ihr Vertrauen geschenkt, halten Sie durch jede Wendung des Schicksals daran fest, und Ihre Freunde wissen, dass Sie auch in zehn Jahren noch für sie da sein werden. Sie klettern lieber stetig als schnell und suchen an jedem kleinen Vorsprung Halt, bevor Sie nach dem nächsten greifen. Die Gefahr liegt im Klammern: Womöglich halten Sie an einem Menschen, einer Stelle oder einer Hoffnung noch lange fest, wenn nichts davon Sie mehr trägt. Im Beruf bringen Ihnen langjährige Treue und ein beständiges Herz langsamen, aber dauerhaften Erfolg. Sie lieben hingebungsvoll und mit stiller Leidenschaft und brauchen einen Partner, dessen Glaube an Sie dem Ihren gleichkommt und niemals wankt.</translation>
    </message>
    <message>
        <source>At the winter solstice, the longest night before the light returns, Ruis, the elder, closes the tree-calendar year. Its name was linked to reddening, the flush of shame or anger. Elder was planted at back doors and dairies to keep harm away, yet many would not burn its wood on the hearth. Its flowers make a fragrant cordial and its berries a dark wine and a purple dye. </source>
        <translation>Zur Wintersonnenwende, in der längsten Nacht vor der Wiederkehr des Lichts, beschließt Ruis, der Holunder, das Jahr des Baumkalenders. Sein Name wurde mit dem Erröten in Verbindung gebracht, mit der Röte der Scham oder des Zorns. Man pflanzte Holunder an Hintertüren und Milchkammern, um Unheil fernzuhalten, und doch wollten viele sein Holz nicht im Herdfeuer verbrennen. Aus seinen Blüten bereitet man einen duftenden Sirup, aus seinen Beeren einen dunklen Wein und einen violetten Farbstoff. </translation>
    </message>
    <message>
        <source>Your head stays clear and your hand steady even on the stormiest of days. Order suits you better than muddle, and you like to know where things stand; a long task with the time to do it properly is all you ask. Your humour is dry and often unexpected, and among old friends you laugh more than most. You promise little, and you keep your word. Self-criticism comes too easily, and caution can make you hold back affection until you are quite sure of someone. Whatever your trade, you work thoroughly and to a high standard, and as a friend or a partner you are remarkably constant: once someone has earned your trust, you stay beside them through lean years and bright ones alike.</source>
        <translation>Selbst an den stürmischsten Tagen behalten Sie einen klaren Kopf und eine ruhige Hand. Ordnung liegt Ihnen mehr als Durcheinander, und Sie wissen gern, woran Sie sind; eine lange Aufgabe und genug Zeit, sie richtig zu erledigen – mehr verlangen Sie nicht. Ihr Humor ist trocken und oft überraschend, und im Kreis alter Freunde lachen Sie mehr als die meisten. Sie versprechen wenig, doch Ihr Wort halten Sie. Mit Selbstkritik sind Sie allzu schnell bei der Hand, und aus Vorsicht halten Sie Ihre Zuneigung womöglich zurück, bis Sie sich eines Menschen ganz sicher sind. Ganz gleich, welchen Beruf Sie ausüben, Sie arbeiten gründlich und mit hohem Anspruch, und in Freundschaft wie Partnerschaft sind Sie bemerkenswert beständig: Hat sich jemand Ihr Vertrauen einmal verdient, bleiben Sie an seiner Seite, in mageren Jahren ebenso wie in glücklichen.</translation>
    </message>
    <message>
        <source>Old word lists gloss Ngetal, the reed, as the physician&apos;s strength; now it means direct, cleansing action. Its season opens at Samhain, often called the Celtic new year, when the veil to the Otherworld was thought to grow thin. Reed beds cleanse the water flowing through them and shelter birds in winter, and their rhizomes creep under the mud, joining stems out of view. Much of your own strength, too, works where no one sees it. Focused and intense, you are not turned aside once your mind is set. You do not flinch from hard truths, and you can sit quietly with grief or trouble when others look away. You crave control, and you may test people before trusting them. At work you are tireless and resourceful. Your love is loyal and deep, and you ask only that your partner keep faith with you as firmly as you do.</source>
        <translation>Alten Glossaren zufolge bedeutet Ngetal, das Schilfrohr, die Stärke des Heilkundigen; heute deutet man es als unmittelbares, reinigendes Handeln. Seine Zeit beginnt an Samhain, das oft als keltisches Neujahr bezeichnet wird und an dem, so glaubte man, der Schleier zur Anderswelt dünn wurde. Schilfgürtel reinigen das Wasser, das durch sie hindurchfließt, und bieten Vögeln im Winter Schutz; ihre Wurzelstöcke kriechen unter dem Schlamm dahin und verbinden die Halme, wo niemand es sieht. Auch Ihre eigene Stärke wirkt zu einem großen Teil im Verborgenen. Sie sind konzentriert und intensiv, und haben Sie sich einmal etwas vorgenommen, bringt Sie nichts mehr davon ab. Vor harten Wahrheiten schrecken Sie nicht zurück, und Sie können still bei Kummer und Not ausharren, wenn andere den Blick abwenden. Sie haben ein starkes Bedürfnis nach Kontrolle und stellen Menschen womöglich auf die Probe, bevor Sie ihnen vertrauen. Im Beruf sind Sie unermüdlich und einfallsreich. Ihre Liebe ist treu und tief, und Sie erwarten nur, dass Ihr Partner Ihnen ebenso fest die Treue hält wie Sie ihm.</translation>
    </message>
    <message>
        <source>The first letter of the Ogham is Beith, the birch, and the old tracts tell how the very first message ever written in that script was cut on a birch wand as a warning. Modern calendars set it at the turning of midwinter, when the days at last begin to lengthen again. Its twigs made the besoms said to sweep away the old year, its silver bark was peeled to make boxes and writing sheets, and its sap was drawn in early spring as a sweet, cleansing drink. </source>
        <translation>Der erste Buchstabe des Ogham ist Beith, die Birke, und die alten Abhandlungen erzählen, dass die allererste Botschaft, die je in dieser Schrift festgehalten wurde, als Warnung in einen Birkenstab geritzt war. Moderne Kalender setzen sie an die Wende des Mittwinters, wenn die Tage endlich wieder länger werden. Aus ihren Zweigen band man die Reisigbesen, die das alte Jahr hinauskehren sollten, ihre silbrige Rinde schälte man ab, um Schachteln und Schreibblätter daraus zu fertigen, und im zeitigen Frühjahr zapfte man ihren Saft als süßen, reinigenden Trank. </translation>
    </message>
    <message>
        <source>Second in the Ogham comes Luis, the rowan, a name often linked with flame, for the tree seems to catch fire when its berries ripen in autumn. Late winter is its season, around the feast of Brigid, when the first stirrings of spring are felt under the frost. Spindles, churn staffs and divining rods were cut from its wood, and a cross of rowan twigs bound with red thread was thought the surest charm a household could keep. Readers today see true vision and insight in it, and the inner light that no darkness can put out. </source>
        <translation>An zweiter Stelle im Ogham steht Luis, die Eberesche – ein Name, den man oft mit der Flamme in Verbindung bringt, denn wenn im Herbst ihre Beeren reifen, scheint der Baum Feuer zu fangen. Ihre Zeit ist der späte Winter um das Fest der Brigid, wenn sich unter dem Frost die ersten Regungen des Frühlings bemerkbar machen. Aus ihrem Holz schnitt man Spindeln, Butterstampfer und Wünschelruten, und ein Kreuz aus Ebereschenzweigen, mit rotem Faden gebunden, galt als der sicherste Schutzzauber, den ein Haushalt besitzen konnte. Heutige Deutungen erkennen in ihr das wahre Sehen und die Einsicht und das innere Licht, das keine Dunkelheit auslöschen kann. </translation>
    </message>
    <message>
        <source>Your mind never sleeps. Ideas reach you in flashes, often at the oddest times, and each gets a fair hearing. You care about people and about causes larger than yourself; you will speak up for anyone without a voice. Friends prize your honesty, even when it stings, and your company is never dull. Yet you will argue the other side just to test an idea, and you may keep people at arm&apos;s length once they draw too near. Work holds you only while it has variety and a cause to serve; routine without a purpose soon loses you. Friendship is where your love affairs begin, and they last when a partner lets you stay a little unpredictable.</source>
        <translation>Ihr Verstand schläft nie. Ideen kommen Ihnen blitzartig, oft zu den unmöglichsten Zeiten, und jede wird von Ihnen unvoreingenommen geprüft. Menschen liegen Ihnen am Herzen, ebenso Anliegen, die größer sind als Sie selbst; für jeden, der keine Stimme hat, erheben Sie die Ihre. Freunde schätzen Ihre Ehrlichkeit, auch wenn sie manchmal wehtut, und in Ihrer Gesellschaft wird es nie langweilig. Doch Sie vertreten auch einmal die Gegenseite, nur um eine Idee auf die Probe zu stellen, und wer Ihnen zu nahe kommt, den halten Sie womöglich auf Abstand. Eine Arbeit fesselt Sie nur, solange sie Abwechslung bietet und einer Sache dient; bei Routine ohne Sinn verlieren Sie schnell das Interesse. Ihre Liebesbeziehungen beginnen als Freundschaft, und sie haben Bestand, wenn Ihr Partner Ihnen ein wenig Unberechenbarkeit zugesteht.</translation>
    </message>
    <message>
        <source>When the spring equinox makes day and night level and the sap is rising, the alder takes its turn as Fern. It thrives with roots in damp ground and enriches the soil, so that other plants flourish after it. Red, green and brown dyes come from its bark, flowers and twigs, and its soft, even-grained wood was carved into clogs, bowls and whistles. Today it means daring, and the spark that sets things moving. </source>
        <translation>Wenn zur Frühlings-Tagundnachtgleiche Tag und Nacht gleich lang sind und der Saft steigt, ist die Erle als Fern an der Reihe. Sie fühlt sich mit den Wurzeln im feuchten Grund wohl und reichert den Boden an, sodass andere Pflanzen nach ihr üppig gedeihen. Rinde, Blüten und Zweige liefern rote, grüne und braune Farbstoffe, und aus ihrem weichen, gleichmäßig gemaserten Holz schnitzte man Holzschuhe, Schalen und Pfeifen. Heute bedeutet sie Wagemut und den Funken, der die Dinge in Gang bringt. </translation>
    </message>
    <message>
        <source>Saille, the willow, drinks the spring rain and answers with growth: a rod pushed into wet ground roots within weeks. Its catkins feed the first bees, and its withies were woven into cradles and creels. Its modern sense: change, and bending without breaking. </source>
        <translation>Saille, die Weide, trinkt den Frühlingsregen und antwortet mit Wachstum: Ein Zweig, in feuchte Erde gesteckt, schlägt binnen weniger Wochen Wurzeln. Ihre Kätzchen nähren die ersten Bienen, und aus ihren Ruten flocht man Wiegen und Tragkörbe. Im heutigen Verständnis steht sie für Wandel und dafür, sich zu beugen, ohne zu brechen. </translation>
    </message>
    <message>
        <source>Wild vines grew in Gaul but not in Ireland or Britain, yet old glossators made Muin the vine, perhaps because wine came north to chieftains&apos; feasts. In lands where no grapes ripen, the bramble takes its place, and old lore forbids picking blackberries after Michaelmas, when the vine&apos;s season ends. A vine fruits best when pruned hard, so today it is read as a harvest earned through loss. </source>
        <translation>Wilde Reben wuchsen zwar in Gallien, nicht aber in Irland oder Britannien; dennoch deuteten alte Glossatoren Muin als Weinrebe, vielleicht weil der Wein nach Norden an die Festtafeln der Stammesfürsten gelangte. In Ländern, in denen keine Trauben reifen, tritt die Brombeere an ihre Stelle, und ein alter Volksglaube verbietet, nach Michaelis Brombeeren zu pflücken, wenn die Zeit der Rebe zu Ende geht. Eine Rebe trägt am besten, wenn sie kräftig zurückgeschnitten wird, und so deutet man sie heute als eine Ernte, die durch Verlust errungen ist. </translation>
    </message>
    <message>
        <source>Your optimism is hard won, since you have known setbacks, and each one has left you more determined rather than less, because you see every end as a door. You have the raven&apos;s patience as well as its ambition: you aim high and take the longer view, content to wait years for the right opening. Stories pour out of you, and you love to share what you have learnt on your journeys, whether they take you across the world or through a library. You look for meaning everywhere and are always asking why. Fair-minded and open to every kind of person, you judge people by their deeds, never by their rank or background. Promising too much is one of your failings, and a frankness that can wound without meaning to is another. Work that lets you build patiently towards a distant goal will keep you happy. Jealousy has no part in your warm-hearted, playful way of loving.</source>
        <translation>Ihr Optimismus ist hart erkämpft, denn Sie haben Rückschläge erlebt, und jeder davon hat Ihre Entschlossenheit gestärkt statt geschwächt, weil Sie in jedem Ende eine Tür sehen. Sie besitzen die Geduld des Raben ebenso wie seinen Ehrgeiz: Sie stecken sich hohe Ziele, denken weit voraus und warten gelassen, notfalls jahrelang, auf die passende Gelegenheit. Geschichten sprudeln nur so aus Ihnen heraus, und Sie teilen gern, was Sie auf Ihren Reisen gelernt haben, ob diese Sie nun um die ganze Welt führen oder durch eine Bibliothek. Überall suchen Sie nach dem Sinn, und immerzu wollen Sie wissen, warum. Sie sind fair und offen für Menschen jeder Art und beurteilen andere nach ihren Taten, niemals nach Rang oder Herkunft. Zu Ihren Schwächen gehört, dass Sie zu viel versprechen, und ebenso eine Direktheit, die verletzen kann, ohne dass Sie es wollen. Eine Arbeit, bei der Sie geduldig auf ein fernes Ziel hinarbeiten können, wird Sie glücklich machen. Eifersucht hat in Ihrer warmherzigen, verspielten Art zu lieben keinen Platz.</translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>Die Birke</translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation>Ehrgeiz, Ideale</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation>Der weiße Hirsch</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Bergkristall</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Gänseblümchen</translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation>Die Eberesche</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiration, Kreativität</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation>Der Drache</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rot/Grau</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Schneeglöckchen</translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation>Die Esche</translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation>Weisheit, Tatkraft</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation>Die Kreuzotter</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation>Windröschen, Hahnenfuß</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>Die Erle</translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation>Schläue, Geschick</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation>Der Fuchs</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karminrot</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Ginster</translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation>Die Weide</translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation>Anpassung, Wandel</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation>Der Hase</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Jede leuchtende Farbe</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Mondstein</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Primel</translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation>Der Weißdorn</translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation>Geduld, Weisheit</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation>Die Eule</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>April/Mai</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Waldsauerklee</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Die Eiche</translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation>Schlichtheit, Witz</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation>Der Zaunkönig</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Schwarz und Dunkelbraun</translation>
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
        <translation>Huflattich</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Die Stechpalme</translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation>Stärke, Reinheit</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation>Das Einhorn</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Roter Karneol</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Eisenkraut</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Die Hasel</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>Inspiration</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation>Der Lachs</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Baldrian</translation>
    </message>
    <message>
        <source>The Vine</source>
        <translation>Die Weinrebe</translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation>Schönheit, Anmut</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation>Der Schwan</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Alle bunten Farben</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>The Ivy</source>
        <translation>Der Efeu</translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation>Farbenfrohes Wesen, Glaube</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persephone</translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation>Der Schmetterling</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Bittersüßer Nachtschatten</translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation>Das Schilfrohr</translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation>Treue, Ehre</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation>Der Jagdhund</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Grasgrün</translation>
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
        <translation>Wasserminze</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Der Holunder</translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation>Ehrgeiz, Geduld</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation>Der Rabe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Der Monat Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Gagat oder Jett</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Löwenzahn</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>Alder</source>
        <translation>Erle</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Esche</translation>
    </message>
    <message>
        <source>Birch</source>
        <translation>Birke</translation>
    </message>
    <message>
        <source>Elder</source>
        <translation>Holunder</translation>
    </message>
    <message>
        <source>Hawthorn</source>
        <translation>Weißdorn</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Hasel</translation>
    </message>
    <message>
        <source>Holly</source>
        <translation>Stechpalme</translation>
    </message>
    <message>
        <source>Ivy</source>
        <translation>Efeu</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Eiche</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Schilfrohr</translation>
    </message>
    <message>
        <source>Rowan</source>
        <translation>Eberesche</translation>
    </message>
    <message>
        <source>Vine</source>
        <translation>Weinrebe</translation>
    </message>
    <message>
        <source>Willow</source>
        <translation>Weide</translation>
    </message>
    <message>
        <source>Stag</source>
        <translation>Hirsch</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kranich</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Robbe</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Bär</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Kreuzotter</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Biene</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Otter</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Lachs</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Schwan</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Rabe</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Zaunkönig</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation>Keltisches Tierzeichen: </translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Gälischer Name: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Geburtsstein: </translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation>Herrscherplanet: </translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation>Magische Fähigkeiten: </translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Stichworte: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Passende Zeichen: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Eigenschaften: </translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Bericht zum keltischen Tierzeichen</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation>Bericht erstellt von </translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation>Das beliebteste Mystik-Diskussionsforum im Netz</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation>Rich-Text-Format (*.rtf)</translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Bericht zum keltischen Baumzeichen</translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Herrscherplanet: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Schutzgottheit: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Totemtier: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Ogham-Name: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Glücksfarbe: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Glücksmonat: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Glücksbuchstabe: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Glücksstein: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Glücksblume: </translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rang: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polarität: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Berühmte Menschen unter diesem Zeichen: </translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>Der Jagdhund, Sinnbild für Treue und Ehre</translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation>Die Birke</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>Der Kriegergott – Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>Der weiße Hirsch, Sinnbild für Ehrgeiz und Ideale</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Bergkristall</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Gänseblümchen</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Bauernbaum</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>Die Eberesche</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>Die Fruchtbarkeitsgöttin – Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>Der Drache, Sinnbild für Inspiration und Kreativität</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rot/Grau</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Schneeglöckchen</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>Die Esche</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>Der Zauberer und Gott der List – Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>Die Kreuzotter, Sinnbild für Weisheit und Tatkraft</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation>Buschwindröschen / Hahnenfuß</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Adelsbaum</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>Die Erle</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>Der Gott der geistigen Welt – Bran der Gesegnete</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>Der Fuchs, Sinnbild für Schläue und Geschick</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karminrot</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F und V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Ginster</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>Die Weide</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>Die Mondgöttin – Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>Der Hase, Sinnbild für rasche Anpassung und Wandlungsfähigkeit</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Jede leuchtende Farbe</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Mondstein</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Primel</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>Der Weißdorn</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>Die Göttin der Sommerblumen – Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>Die Eule, Sinnbild für Geduld und Weisheit</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>April/Mai</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Waldsauerklee</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Die Eiche</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>Der Vater aller Götter – Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>Der Zaunkönig, Sinnbild für Schlichtheit und Witz</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Schwarz und Dunkelbraun</translation>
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
        <translation>Huflattich</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Adelsbaum</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Die Stechpalme</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>Der Schmiedegott – Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>Das Einhorn, Sinnbild für Stärke und Reinheit</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Roter Karneol</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Mädesüß</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Die Hasel</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>Der Meeresgott und Gott der Verkleidung – Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>Der Lachs, Sinnbild für Inspiration</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>K and C</source>
        <translation>K und C</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Eisenkraut</translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation>Die Weinrebe</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>Der Gott des Lichts – Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>Der Schwan, Sinnbild für Schönheit und Anmut</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Alle bunten Farben</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Baldrian</translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation>Androgyn</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>Der Efeu</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persephone</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>Die Feengottheit – Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>Der Schmetterling, Sinnbild für ein farbenfrohes Wesen und Glauben</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Bittersüßer Nachtschatten</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>Das Schilfrohr</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>Der Gott der Unterwelt – Pwyll</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Grasgrün</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N und G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Wasserminze</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Strauch</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Der Holunder</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>Die greise Göttin – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Der Monat Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Gagat oder Jett</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Löwenzahn</translation>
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
        <translation>Beith, die Birke, steht am Anfang des Ogham, und auch in der Natur ist sie eine Pionierin: Als Erste sät sie sich auf kahlem oder abgebranntem Boden aus, und ihre helle Rinde gleicht einem unbeschriebenen weißen Blatt für das neue Jahr, das anbricht. </translation>
    </message>
    <message>
        <source>You do not give your heart lightly, but once you do commit, you stand guard over the bond for a lifetime.</source>
        <translation>Ihr Herz verschenken Sie nicht leichtfertig; haben Sie sich aber einmal gebunden, wachen Sie ein Leben lang über diese Verbindung.</translation>
    </message>
    <message>
        <source>Country people have long trusted the rowan to keep harm away. Each of its scarlet berries bears a tiny, five-pointed star where the flower once grew, so sprigs were hung over doors and cradles, twigs were tied to the horns of cows, and a rowan was planted near the house. It is the Ogham&apos;s Luis, a hardy tree that thrives on thin mountain soil, climbs higher than almost any other tree and sets the autumn hills alight. </source>
        <translation>Seit Langem vertrauen die Menschen auf dem Land darauf, dass die Eberesche Unheil fernhält. Jede ihrer scharlachroten Beeren trägt dort, wo einst die Blüte saß, einen winzigen fünfzackigen Stern; darum hängte man Zweige über Türen und Wiegen, band den Kühen Reiser an die Hörner und pflanzte eine Eberesche in die Nähe des Hauses. Im Ogham heißt sie Luis: ein zäher Baum, der auf kargem Bergboden gedeiht, höher hinaufsteigt als fast jeder andere Baum und die Hügel im Herbst aufflammen lässt. </translation>
    </message>
    <message>
        <source>An inventive spirit burns in you, yet you guard your inner life as closely as the rowan guarded a threshold. Your mind runs ahead of its time, linking ideas nobody else thought to combine. Few people feel as strongly about fairness as you do, or fight as hard for it. Orders sit badly with you; you would rather fail by your own method than succeed by someone else&apos;s. Feeling misunderstood, you tend to withdraw or pass judgement too soon. Work comes alive for you when there is something to invent, reform or improve. Freedom outweighs wealth for you, though a good idea of yours can earn handsomely. </source>
        <translation>In Ihnen brennt ein erfinderischer Geist, und doch hüten Sie Ihr Innenleben so sorgsam, wie die Eberesche einst die Schwelle hütete. Ihre Gedanken eilen der Zeit voraus und verknüpfen Ideen, auf deren Verbindung sonst niemand gekommen wäre. Gerechtigkeit liegt kaum jemandem so sehr am Herzen wie Ihnen, und kaum jemand kämpft so entschieden für sie. Befehle behagen Ihnen nicht; lieber scheitern Sie auf Ihre eigene Weise, als nach fremdem Rezept Erfolg zu haben. Fühlen Sie sich missverstanden, neigen Sie dazu, sich zurückzuziehen oder vorschnell zu urteilen. Richtig lebendig wird die Arbeit für Sie, wenn es etwas zu erfinden, zu reformieren oder zu verbessern gibt. Freiheit wiegt für Sie schwerer als Reichtum, auch wenn eine gute Idee von Ihnen einen ansehnlichen Gewinn abwerfen kann. </translation>
    </message>
    <message>
        <source>Any partner who gives you room to breathe will find that your devotion runs deeper than your reserve suggests, and that it does not waver with the years.</source>
        <translation>Ein Mensch, der Ihnen in der Partnerschaft Luft zum Atmen lässt, wird entdecken, dass Ihre Hingabe tiefer reicht, als Ihre Zurückhaltung vermuten lässt, und dass sie auch mit den Jahren nicht ins Wanken gerät.</translation>
    </message>
    <message>
        <source>In Norse myth a vast ash holds the nine worlds together, its roots sunk in the depths and its crown among the stars, and a god once hung from it for nine nights to win the runes. Nion, as the Ogham names the tree, gives a pale, springy wood that bends before it breaks, good for spears, oars, hurdles and tool handles. Its leaves come late and fall early, and it grows best with its feet near water and its head in open sky, a bridge between far-apart places. </source>
        <translation>In der nordischen Mythologie hält eine gewaltige Esche die neun Welten zusammen; ihre Wurzeln reichen hinab in die Tiefe, ihre Krone hinauf zu den Sternen, und einst hing ein Gott neun Nächte lang an ihr, um die Runen zu gewinnen. Nion, wie das Ogham den Baum nennt, liefert ein helles, federndes Holz, das sich biegt, bevor es bricht, und sich gut für Speere, Ruder, Flechtzäune und Werkzeugstiele eignet. Das Laub erscheint spät und fällt früh, und am besten gedeiht die Esche mit den Füßen nahe am Wasser und dem Haupt unter offenem Himmel: eine Brücke zwischen weit voneinander entfernten Orten. </translation>
    </message>
    <message>
        <source>Your thoughts travel easily from the workshop to the world of dreams and back, and you are as likely to be mending a machine as writing a sonnet. Routine bores you. Yet when a cause or a piece of work truly moves you, your dedication surprises everyone. Your eye for a fine detail is every bit as sharp as your imagination is wide. Your moods can swing, and once the first spark of a venture fades, so may your interest. You work best where invention meets care. Money tends to follow your enthusiasms out of the door, so a habit of saving first will repay you. </source>
        <translation>Ihre Gedanken wandern mühelos von der Werkstatt in die Welt der Träume und wieder zurück, und man trifft Sie ebenso oft an einer Maschine schraubend an wie über einem Sonett brütend. Routine langweilt Sie. Doch wenn eine Sache oder eine Arbeit Sie wirklich bewegt, überrascht Ihre Hingabe alle. Ihr Blick für das feine Detail ist genauso scharf, wie Ihre Vorstellungskraft weit ist. Ihre Stimmungen können schwanken, und sobald der erste Funke eines Vorhabens verglüht, erlischt womöglich auch Ihr Interesse. Am besten arbeiten Sie dort, wo Erfindungsgeist auf Sorgfalt trifft. Das Geld folgt Ihren Begeisterungen gern zur Tür hinaus; es zahlt sich also aus, wenn Sie sich angewöhnen, zuerst etwas zurückzulegen. </translation>
    </message>
    <message>
        <source>You love warmly, sensitively and romantically, and the partner who shares your dreams will also need to respect those hours you spend alone with your thoughts.</source>
        <translation>Sie lieben warmherzig, einfühlsam und romantisch, und wer Ihre Träume teilt, muss auch die Stunden achten, die Sie allein mit Ihren Gedanken verbringen.</translation>
    </message>
    <message>
        <source>A tree of courage and of crossings, the alder is Fern in the Ogham. It roots along riverbanks and lake shores; its wood runs red when cut but turns stone-hard under water, and parts of Venice rest on piles of alder. Old word lists called it the shield of warrior bands. </source>
        <translation>Ein Baum des Mutes und der Übergänge ist die Erle, die im Ogham Fern heißt. Sie wurzelt an den Ufern von Flüssen und Seen; ihr Holz färbt sich beim Anschneiden rot, wird unter Wasser aber steinhart, und Teile Venedigs ruhen auf Pfählen aus Erlenholz. Alte Wortlisten nennen sie den Schild der Kriegerscharen. </translation>
    </message>
    <message>
        <source>The willow is a tree of water and moonlight, of memory and the wisdom of feeling. At home by streams and pools, it bends in a gale without breaking, and a single snapped twig pushed into wet ground can grow into a whole new tree. Its bitter bark eased pain and fever for centuries, and its supple rods became baskets, fences and boat frames. Poets prized it, harpers made their instruments from it, and its Ogham letter is Saille. </source>
        <translation>Die Weide ist ein Baum des Wassers und des Mondlichts, der Erinnerung und einer Weisheit, die aus dem Gefühl schöpft. An Bächen und Teichen ist sie zu Hause; im Sturm biegt sie sich, ohne zu brechen, und ein einziger abgeknickter Zweig, in feuchten Boden gesteckt, kann zu einem ganzen neuen Baum heranwachsen. Die bittere Weidenrinde linderte jahrhundertelang Schmerzen und Fieber, und aus den biegsamen Ruten entstanden Körbe, Zäune und Bootsgerippe. Dichter schätzten den Baum, Harfner bauten ihre Instrumente aus seinem Holz, und sein Buchstabe im Ogham ist Saille. </translation>
    </message>
    <message>
        <source>Moods pass through you like weather over a lake, and you sense other people&apos;s feelings almost as keenly as your own. Your memory is long and your inner life rich; music, poetry and the past all call to you, and an old song can take you back twenty years in a moment. Yet the past never holds you. Like the hare of your tree, you change course the moment the ground shifts, and you settle into a new place or plan sooner than anyone expects. Life may bend you, but it rarely breaks you. The cost of such sensitivity is that hurts go deep, and you can turn melancholy or possessive. At work your gift is perception: you notice what others miss in a face or a voice, and people find it easy to confide in you. Some money is always put by against a rainy day. What you long for most is a calm home and a partner who answers your romance with tenderness and loyalty.</source>
        <translation>Stimmungen ziehen durch Sie hindurch wie wechselndes Wetter über einen See, und die Gefühle anderer spüren Sie fast so deutlich wie Ihre eigenen. Ihr Gedächtnis reicht weit zurück, Ihr Innenleben ist reich; Musik, Dichtung und Vergangenes rufen nach Ihnen, und ein altes Lied kann Sie im Nu zwanzig Jahre zurückversetzen. Und doch hält die Vergangenheit Sie nie fest. Wie der Hase, das Tier Ihres Baumes, schlagen Sie einen Haken, sobald sich der Boden unter Ihnen verschiebt, und an einem neuen Ort oder in einem neuen Vorhaben fassen Sie schneller Fuß, als irgendjemand erwartet. Das Leben mag Sie beugen, brechen kann es Sie nur selten. Der Preis dieser Feinfühligkeit: Kränkungen gehen tief, und Sie können schwermütig oder besitzergreifend werden. Im Beruf liegt Ihre Gabe in der Wahrnehmung: Sie bemerken in einem Gesicht oder einer Stimme, was anderen entgeht, und den Menschen fällt es leicht, sich Ihnen anzuvertrauen. Einen Notgroschen für schlechte Zeiten haben Sie immer beiseitegelegt. Am meisten sehnen Sie sich nach einem ruhigen Zuhause und nach einem Menschen an Ihrer Seite, der Ihre Romantik mit Zärtlichkeit und Treue erwidert.</translation>
    </message>
    <message>
        <source>The hawthorn&apos;s blossom, called may, foams in hedges as summer arrives; the tree, Uath in the Ogham, stands for thresholds. In Irish lore a lone hawthorn belonged to the fairies, and farmers ploughed round one rather than cut it down. Its thorns guard hedgerows; its flowers tell of love and fertility. </source>
        <translation>Wenn der Sommer kommt, schäumt die Blüte des Weißdorns, im Englischen schlicht „may“ genannt, in den Hecken auf; der Baum, im Ogham Uath, ist ein Baum der Schwellen. Nach irischer Überlieferung gehörte ein einzeln stehender Weißdorn den Feen, und die Bauern pflügten lieber um ihn herum, als ihn zu fällen. Seine Dornen bewachen die Feldhecken, seine Blüten künden von Liebe und Fruchtbarkeit. </translation>
    </message>
    <message>
        <source>Patience is your great gift. Watchful as an owl, you take in everything long before you act: while others rush to speak, you weigh what you hear and wait for the right moment, so when you voice an opinion, it tends to settle the matter. People bring you their tangles because you see the whole knot before you start to pull. Wisdom, for you, is knowing when to wait and when to move. You also keep a store of bright ideas, which ripen slowly and then flower all at once, like the hedge in May. The thorns are real enough, though. Pressed too hard, or when someone in your care is threatened, you turn sharp, and you can hold back so long that good chances pass you by. Work that rewards judgement built up over years brings out your best, and others come to rely on your quiet authority. Your money gets the same calm, careful foresight. A partner who takes time to know you finds a steady, deep affection and a fire that does not die down.</source>
        <translation>Geduld ist Ihre große Gabe. Wachsam wie eine Eule nehmen Sie alles in sich auf, lange bevor Sie handeln: Während andere vorschnell das Wort ergreifen, wägen Sie ab, was Sie hören, und warten den richtigen Augenblick ab; wenn Sie dann Ihre Meinung äußern, ist die Sache meist entschieden. Die Menschen tragen ihre Verwicklungen zu Ihnen, weil Sie den ganzen Knoten überblicken, ehe Sie an einem Faden ziehen. Weisheit heißt für Sie, zu wissen, wann es zu warten und wann es zu handeln gilt. Zudem hüten Sie einen Vorrat an glänzenden Einfällen, die langsam reifen und dann auf einmal erblühen, wie die Hecke im Mai. Doch auch die Dornen fehlen nicht. Bedrängt man Sie zu sehr oder gerät jemand in Gefahr, der Ihrer Obhut anvertraut ist, werden Sie scharf, und mitunter halten Sie sich so lange zurück, dass gute Gelegenheiten ungenutzt verstreichen. Eine Arbeit, die über Jahre gewachsenes Urteilsvermögen belohnt, bringt Ihr Bestes zum Vorschein, und andere verlassen sich bald auf Ihre stille Autorität. Mit derselben ruhigen, sorgfältigen Voraussicht verwalten Sie Ihr Geld. Wer sich die Zeit nimmt, Sie kennenzulernen, findet bei Ihnen eine beständige, tiefe Zuneigung und ein Feuer, das nicht verglimmt.</translation>
    </message>
    <message>
        <source>Long honoured as king of the forest, the oak stands for strength and endurance. Its Ogham letter is Duir, akin to the Irish word for oak; many also hear door in it, a doorway to lasting power. An oak lives for centuries, is said to draw lightning and shelters countless creatures. </source>
        <translation>Seit alters als König des Waldes verehrt, steht die Eiche für Stärke und Beständigkeit. Im Ogham trägt sie den Buchstaben Duir, der mit dem irischen Wort für Eiche verwandt ist; viele hören darin auch das englische „door“, die Tür, und verstehen den Buchstaben als Pforte zu dauerhafter Kraft. Eine Eiche lebt Jahrhunderte, soll Blitze anziehen und bietet unzähligen Geschöpfen Schutz. </translation>
    </message>
    <message>
        <source>When a crisis breaks, people look around for you. Brave, resolute and dependable, you have a settled strength that calms a room without any need to raise your voice. Injustice rouses you, and you will stand up for anyone weaker who is being pushed around, even at a cost to yourself. Tradition, family and honour anchor your life, and you prefer to build things that will outlast you. Your tastes are simple, your wit is quick and sly, and with those you love you are patient, generous with your time and ready to help. Pride can trip you up, and so can a stubborn refusal to change course once you have set it. Admitting a mistake comes hard, and you may shoulder far more than any one person should carry. Responsibility suits you, and those under your authority find you fair. Your finances grow the way oaks do, slowly and on solid ground. A partner can count on your faithfulness and on a home that feels safe.</source>
        <translation>Bricht eine Krise herein, halten alle nach Ihnen Ausschau. Sie sind mutig, entschlossen und verlässlich und besitzen eine in sich ruhende Stärke, die einen ganzen Raum beruhigt, ohne dass Sie dafür die Stimme heben müssten. Ungerechtigkeit bringt Sie auf, und Sie treten für jeden Schwächeren ein, der herumgestoßen wird, selbst wenn es Sie etwas kostet. Tradition, Familie und Ehre geben Ihrem Leben Halt, und Sie schaffen lieber etwas, das Sie überdauert. Ihr Geschmack ist schlicht, Ihr Witz schnell und verschmitzt, und Ihren Liebsten gegenüber sind Sie geduldig, großzügig mit Ihrer Zeit und gern bereit zu helfen. Stolz kann Ihnen zum Stolperstein werden, ebenso die sture Weigerung, einen einmal eingeschlagenen Kurs zu ändern. Einen Fehler einzugestehen fällt Ihnen schwer, und womöglich schultern Sie weit mehr, als ein einzelner Mensch tragen sollte. Verantwortung steht Ihnen gut, und wer Ihnen unterstellt ist, erlebt Sie als gerecht. Ihr Vermögen wächst, wie Eichen wachsen: langsam und auf festem Grund. Wer das Leben mit Ihnen teilt, kann auf Ihre Treue zählen und auf ein Zuhause, in dem man sich geborgen fühlt.</translation>
    </message>
    <message>
        <source>There is something regal in the way you carry yourself. Able and confident, you tend to end up in charge without ever asking for the post, and whatever you start, you intend to see through. A challenge wakes you up. To the people you trust you are generous and kind-hearted, and anyone who threatens them will find you a fierce defender. Pride and a competitive streak come with the package. You like to be right, and when others fall short of your standards you can grow impatient, even a bit high-handed. Leadership fits you, and few are better at marshalling people and resources towards a goal. Your business instincts are sharp, and success tends to follow, though so does a taste for the finer things. Once you commit to a partner, the bond holds in every season of life, the dark and cold ones included.</source>
        <translation>Ihre Haltung hat etwas Königliches. Fähig und selbstsicher landen Sie meist an der Spitze, ohne je um den Posten gebeten zu haben, und was Sie beginnen, wollen Sie auch zu Ende führen. Eine Herausforderung weckt erst richtig Ihre Lebensgeister. Menschen, denen Sie vertrauen, begegnen Sie großzügig und warmherzig, und wer sie bedroht, bekommt zu spüren, wie leidenschaftlich Sie die Ihren verteidigen. Stolz und ein Hang zum Kräftemessen gehören nun einmal dazu. Sie behalten gern recht, und wenn andere Ihren Ansprüchen nicht genügen, können Sie ungeduldig werden, ja sogar ein wenig herrisch. Führung liegt Ihnen, und nur wenige verstehen es so gut, Menschen und Mittel auf ein Ziel hin auszurichten. Ihr Geschäftssinn ist scharf, und der Erfolg stellt sich meist ein, allerdings auch eine Vorliebe für die schönen Dinge des Lebens. Haben Sie sich einmal für einen Menschen entschieden, hält die Bindung in jeder Jahreszeit des Lebens, auch in den dunklen und kalten.</translation>
    </message>
    <message>
        <source>In an old Irish tale nine hazels grew around a holy well at the source of a great river, dropping nuts into the water, where a salmon swallowed them and gained all the knowledge of the world. Whoever ate the fish would share its insight, and a young hero who burnt his thumb while cooking it and sucked the burn came away able to see the truth of things. So the hazel came to mean wisdom. Forked hazel rods were used to find hidden water, and Coll, the tree&apos;s Ogham letter, was linked with poets, seers and the art of fine speech. </source>
        <translation>Einer alten irischen Sage nach wuchsen neun Haseln rund um eine heilige Quelle am Ursprung eines großen Flusses und ließen ihre Nüsse ins Wasser fallen; dort verschluckte sie ein Lachs und erlangte so alles Wissen der Welt. Wer den Fisch verzehrte, sollte an seiner Einsicht teilhaben, und ein junger Held, der sich beim Garen den Daumen verbrannte und an der Brandstelle saugte, vermochte fortan das wahre Wesen der Dinge zu erkennen. So wurde die Hasel zum Sinnbild der Weisheit. Mit gegabelten Haselruten suchte man nach verborgenem Wasser, und Coll, der Ogham-Buchstabe des Baumes, wurde mit Dichtern, Sehern und der Kunst der schönen Rede in Verbindung gebracht. </translation>
    </message>
    <message>
        <source>Harvest and balance meet in the vine. It climbs to the sun on curled tendrils, and its grapes are picked and pressed in the golden days of early autumn, when light and dark stand level. The medieval lists give Muin to the vine; modern tellings often hand it to the bramble, a climber with sweet fruit and thorns. The vine tells of joy, celebration and the rewards of patience, and also of truth, because wine was always said to loosen the tongue. </source>
        <translation>In der Weinrebe begegnen sich Ernte und Gleichgewicht. An gekräuselten Ranken klettert sie der Sonne entgegen, und ihre Trauben werden in den goldenen Tagen des Frühherbstes gelesen und gekeltert, wenn Licht und Dunkel sich die Waage halten. Die mittelalterlichen Listen ordnen Muin der Rebe zu; moderne Deutungen geben den Buchstaben oft dem Brombeerstrauch, einem Kletterer mit süßen Früchten und Dornen. Die Rebe erzählt von Freude, von Festen und vom Lohn der Geduld, aber auch von Wahrheit, denn vom Wein hieß es schon immer, er löse die Zunge. </translation>
    </message>
    <message>
        <source>Few people have taste as sure as yours. Beauty, comfort and the ordinary pleasures of living matter to you, and you can pick out quality in a fabric, a wine or a turn of phrase at a glance. Good company brings out your charm. Decisions, by contrast, can take you an age, because you see every side of a question and want to be fair to all of them. Harmony around you is not a luxury but a need; in a discordant room you wilt. Hesitation and the odd bout of self-indulgence are the faults friends tease you for. You generally do well in any work where a sure eye and a tactful tongue earn their keep. Fine things tempt your purse, yet you seldom pay more than they are worth. Romantic and sensual, you flourish beside someone who relishes life as you do.</source>
        <translation>Kaum jemand hat einen so sicheren Geschmack wie Sie. Schönheit, Behaglichkeit und die alltäglichen Freuden des Lebens bedeuten Ihnen viel, und Qualität erkennen Sie auf einen Blick, ob bei einem Stoff, einem Wein oder einer Formulierung. In guter Gesellschaft entfaltet sich Ihr Charme. Entscheidungen dagegen können bei Ihnen eine Ewigkeit dauern, weil Sie jede Seite einer Frage sehen und allen gerecht werden wollen. Harmonie um Sie herum ist für Sie kein Luxus, sondern ein Bedürfnis; in einem Raum voller Missklänge welken Sie dahin. Zaudern und gelegentliche Anwandlungen, sich allzu sehr zu verwöhnen, sind die Schwächen, mit denen Freunde Sie aufziehen. In jedem Beruf, in dem sich ein sicheres Auge und ein taktvolles Wort bezahlt machen, kommen Sie in der Regel gut voran. Für schöne Dinge sitzt Ihr Geld locker, doch selten zahlen Sie mehr, als sie wert sind. Romantisch und sinnlich veranlagt, blühen Sie an der Seite eines Menschen auf, der das Leben ebenso genießt wie Sie.</translation>
    </message>
    <message>
        <source>Ivy holds fast. It lies flat against walls and trunks as it climbs, gripping with short rootlets along its stems, and stays green in winter. Its flowers open late in the year, when little else blooms, and its berries ripen in the cold months to feed hungry birds. Named Gort in the Ogham, it is read today as a sign of loyalty and of the ties between friends, bonds that, once made, hold through every season. </source>
        <translation>Der Efeu hält, was er fasst. Beim Klettern schmiegt er sich flach an Mauern und Stämme, greift mit kurzen Haftwurzeln entlang seiner Triebe zu und bleibt auch im Winter grün. Seine Blüten öffnen sich spät im Jahr, wenn kaum noch etwas blüht, und seine Beeren reifen in den kalten Monaten und sättigen hungrige Vögel. Im Ogham heißt er Gort, und heute deutet man ihn als Zeichen der Treue und der Bande zwischen Freunden: Bindungen, die, einmal geknüpft, jede Jahreszeit überdauern. </translation>
    </message>
    <message>
        <source>Gentle and charming in company, you also have a grip on life that few hardships can loosen: after a setback you simply take hold again and keep on climbing. Kindness comes easily to you, and so does loyalty; you will help a friend without being asked and without keeping count. People come for your warmth and your colourful stories, and stay for your quick mind. When it matters, you can be as tough as an old ivy stem on a garden wall. Your difficulty is letting go. You may cling to people or places after they have stopped being good for you, and you hide your needs so well that others forget you have any. Work that calls for steady effort, tact and care rewards you in the end, later than you hoped but more lastingly. Your love is tender and given for keeps, and faithfulness is all you ask in turn.</source>
        <translation>Im Umgang sind Sie sanft und charmant, zugleich aber halten Sie das Leben mit einem Griff gepackt, den kaum eine Widrigkeit lösen kann: Nach einem Rückschlag fassen Sie einfach wieder Halt und klettern weiter. Freundlichkeit fällt Ihnen leicht, Treue ebenso; Freunden helfen Sie, ohne gefragt zu werden und ohne aufzurechnen. Die Leute kommen wegen Ihrer Wärme und Ihrer farbigen Geschichten und bleiben wegen Ihres wachen Verstandes. Wenn es darauf ankommt, können Sie so zäh sein wie ein alter Efeustamm an einer Gartenmauer. Schwer fällt Ihnen das Loslassen. Womöglich klammern Sie sich an Menschen oder Orte, wenn diese Ihnen längst nicht mehr guttun, und Ihre eigenen Bedürfnisse verbergen Sie so gut, dass andere vergessen, dass Sie überhaupt welche haben. Eine Arbeit, die stetigen Einsatz, Takt und Sorgfalt verlangt, zahlt sich für Sie am Ende aus, später als erhofft, dafür aber dauerhafter. Sie lieben zärtlich und für immer, und im Gegenzug erbitten Sie nichts als Treue.</translation>
    </message>
    <message>
        <source>A reed bed looks still from the bank, yet it hums with a hidden life. Hollow but strong, the reed grows in marshes and along quiet waters, and it has given people arrows, pens, thatch and flutes. As Ngetal it is often linked today with all that lies beneath the surface. In you, too, far more goes on below than ever shows. Intense and perceptive, you want to know what hides behind a smile, a rumour or a balance sheet, and you seldom rest until you know. You read people with an uncanny accuracy. Those you love have a fierce protector in you, and a secret trusted to you stays kept. Jealousy is your besetting fault, along with a taste for intrigue and a long memory for slights. Your probing mind thrives on puzzles others have given up on. You handle money shrewdly and discreetly. Your passion runs deep, and only a partner with depth of their own can meet it.</source>
        <translation>Vom Ufer aus wirkt ein Schilfgürtel still, und doch summt er vor verborgenem Leben. Hohl, aber kräftig wächst das Schilfrohr in Sümpfen und an ruhigen Gewässern, und es hat den Menschen Pfeile, Schreibrohre, Reet und Flöten geschenkt. Als Ngetal wird es heute oft mit allem in Verbindung gebracht, was unter der Oberfläche liegt. Auch in Ihnen geht weit mehr vor, als je nach außen dringt. Mit Ihrer Intensität und Ihrem scharfen Gespür wollen Sie wissen, was sich hinter einem Lächeln, einem Gerücht oder einer Bilanz verbirgt, und Sie geben selten Ruhe, bevor Sie es herausgefunden haben. Sie durchschauen Menschen mit unheimlicher Treffsicherheit. Wen Sie lieben, den beschützen Sie mit Zähnen und Klauen, und ein Geheimnis, das man Ihnen anvertraut, ist bei Ihnen sicher verwahrt. Eifersucht ist Ihre ärgste Schwäche, dazu ein Hang zur Intrige und ein langes Gedächtnis für Kränkungen. Ihr forschender Geist blüht bei Rätseln auf, die andere längst aufgegeben haben. Mit Geld gehen Sie klug und verschwiegen um. Ihre Leidenschaft reicht tief, und nur ein Gegenüber mit eigener Tiefe kann ihr gerecht werden.</translation>
    </message>
    <message>
        <source>Restless feet and an open heart carry you far. New places, new ideas and the thrill of the unknown draw you on, and you bring such energy to a gathering that the room brightens when you arrive. Honesty matters to you, even when it comes out more bluntly than you mean. You are a thinker as well, drawn to larger questions about how to live. Routine chafes, and you rush small tasks, yet for the aims that truly matter you can wait as long as it takes. Work with room to roam and something worth passing on lets you outshine anyone nailed to a desk. Money has a habit of slipping through your fingers. Your love, sincere and affectionate, needs an open door and a partner who enjoys freedom and adventure too.</source>
        <translation>Rastlose Füße und ein offenes Herz tragen Sie weit. Neue Orte, neue Ideen und der Reiz des Unbekannten ziehen Sie an, und Sie bringen so viel Schwung in eine Runde, dass der Raum aufleuchtet, sobald Sie ihn betreten. Ehrlichkeit ist Ihnen wichtig, auch wenn sie unverblümter herauskommt, als Sie es beabsichtigen. Zugleich sind Sie ein nachdenklicher Mensch, den die größeren Fragen der Lebensführung beschäftigen. Routine engt Sie ein, und kleine Aufgaben erledigen Sie im Eiltempo, doch auf Ziele, die wirklich zählen, können Sie so lange warten wie nötig. Bei einer Arbeit, die Ihnen Bewegungsfreiheit lässt und etwas bietet, das sich weiterzugeben lohnt, stellen Sie jeden in den Schatten, der an einen Schreibtisch gefesselt ist. Geld rinnt Ihnen gern durch die Finger. Ihre Liebe, aufrichtig und herzlich, braucht eine offene Tür und einen Menschen, der Freiheit und Abenteuer ebenfalls liebt.</translation>
    </message>
    <message>
        <source>Where others wait for a road to be built, you set about making one. Ambition runs deep in you, though you rarely speak of it, and it comes with a calm, composed manner, a little reserved at times, and a will of iron that does not bend. Duty matters to you, perhaps more than you admit. You hold yourself to high standards and quietly expect the same of everyone around you, and a plan, once made, is one you mean to finish. The same firmness has its own costs. You can dig in your heels, you find it hard to forgive any let-down, and rest is the task you most often put off. In charge of a long project, with the authority to run it, you prove a patient, disciplined leader whose rise is slow, steady and hard to reverse. Savings build under your care in the same way, by sound choices rather than gambles, and they tend to last. </source>
        <translation>Wo andere darauf warten, dass jemand eine Straße baut, legen Sie selbst Hand an. Der Ehrgeiz sitzt tief in Ihnen, auch wenn Sie selten davon sprechen, und er verbindet sich mit einer ruhigen, gefassten Art, die bisweilen etwas zurückhaltend wirkt, und mit einem eisernen Willen, der sich nicht beugen lässt. Pflichterfüllung bedeutet Ihnen viel, vielleicht mehr, als Sie zugeben. An sich selbst legen Sie strenge Maßstäbe an, und stillschweigend erwarten Sie dasselbe von allen um Sie herum; einen einmal gefassten Plan wollen Sie auch zu Ende bringen. Diese Festigkeit hat freilich ihren Preis. Sie können sich stur querstellen, Enttäuschungen verzeihen Sie nur schwer, und ausgerechnet die Erholung ist die Aufgabe, die Sie am häufigsten aufschieben. Überträgt man Ihnen ein langfristiges Vorhaben samt der Befugnis, es zu leiten, erweisen Sie sich als geduldige, disziplinierte Führungskraft, deren Aufstieg langsam und stetig verläuft und sich kaum wieder umkehren lässt. Auf dieselbe Weise wachsen unter Ihrer Obhut die Ersparnisse, durch kluge Entscheidungen statt durch Wagnisse, und meist haben sie Bestand. </translation>
    </message>
    <message>
        <source>At the edge of unknown country, you are the one who steps across first. Confidence, charm and energy carry you through life with a clear sense of purpose, and a setback only sharpens your appetite for the next attempt. People rally behind you, because you make a shared goal feel within reach. Long debates tire you; you prefer to put an idea into practice. The faults that go with this are easy to spot: impatience, a touch of vanity, restlessness and a temper that flares when others lag behind. Leading, organising and starting new ventures come naturally, and you are happiest with something still to build. Money leaves your hands fast, often as a gift, sometimes on a whim. Whoever loves you must be ready for passion, warmth and loyalty, and must keep pace.</source>
        <translation>An der Schwelle zu unbekanntem Land tun Sie den ersten Schritt hinüber. Selbstvertrauen, Charme und Energie tragen Sie zielstrebig durchs Leben, und ein Rückschlag macht Sie nur hungriger auf den nächsten Versuch. Die Menschen stellen sich hinter Sie, weil Sie ein gemeinsames Ziel greifbar nah erscheinen lassen. Lange Debatten ermüden Sie; eine Idee setzen Sie lieber gleich in die Tat um. Die Schwächen, die damit einhergehen, sind leicht zu erkennen: Ungeduld, ein Hauch von Eitelkeit, Rastlosigkeit und ein Temperament, das aufbraust, wenn andere hinterherhinken. Führen, Organisieren und das Anstoßen neuer Unternehmungen liegen Ihnen im Blut, und am glücklichsten sind Sie, wenn es noch etwas aufzubauen gibt. Geld bleibt nicht lange in Ihren Händen: Oft verschenken Sie es, manchmal geben Sie es einer Laune folgend aus. Wer Sie liebt, muss sich auf Leidenschaft, Wärme und Treue gefasst machen und Schritt halten können.</translation>
    </message>
    <message>
        <source>When other trees stand bare, the holly keeps its glossy green leaves, and its red berries feed birds in the depths of winter, while its prickles make it an emblem of defiance and protection. It speaks of courage and of holding firm. In modern tellings a Holly King rules the waning half of the year, from midsummer to midwinter, locked in an endless contest with the Oak King. Tinn is its letter in the Ogham, and its hard white wood makes walking sticks and the pale pieces of chess sets. </source>
        <translation>Wenn andere Bäume kahl dastehen, behält die Stechpalme ihr glänzend grünes Laub, und ihre roten Beeren nähren die Vögel im tiefsten Winter, während ihre Stacheln sie zum Sinnbild für Trotz und Schutz machen. Der Baum kündet von Mut und Standhaftigkeit. In modernen Erzählungen herrscht ein Stechpalmenkönig über die abnehmende Hälfte des Jahres, von Mittsommer bis Mittwinter, gefangen in einem endlosen Wettstreit mit dem Eichenkönig. Im Ogham ist Tinn ihr Buchstabe, und aus ihrem harten weißen Holz fertigt man Spazierstöcke und die hellen Figuren von Schachspielen. </translation>
    </message>
    <message>
        <source>How does it work, and why? Those questions have driven you since childhood. Observant and efficient, you learn fast and forget little, so friends tend to bring their problems to you. You like a plan, keep things orderly and notice at once when something is amiss. Among close friends your dry wit and true warmth come out in full. Worry is your weak spot: you can overthink a decision until it sours, and you are, too often, your own harshest critic. Research, repair or any other work that needs patient digging suits a mind like yours, and you manage your own money just as carefully. You give a loyal and thoughtful love, ideally to someone who shares your interests and relishes good conversation.</source>
        <translation>Wie funktioniert das, und warum? Diese Fragen treiben Sie seit Ihrer Kindheit um. Sie beobachten genau und arbeiten effizient, lernen schnell und vergessen wenig, und so kommen Freunde mit ihren Problemen gern zu Ihnen. Sie mögen es, einen Plan zu haben, halten Ordnung und merken sofort, wenn etwas nicht stimmt. Im engen Freundeskreis kommen Ihr trockener Humor und Ihre echte Wärme voll zur Geltung. Ihre Schwachstelle ist die Neigung, sich Sorgen zu machen: Sie können eine Entscheidung so lange zerdenken, bis sie Ihnen verleidet ist, und allzu oft sind Sie Ihr eigener strengster Kritiker. Forschung, Reparaturen oder jede andere Arbeit, die geduldiges Graben verlangt, passt zu einem Geist wie dem Ihren, und ebenso sorgfältig verwalten Sie Ihr eigenes Geld. Sie schenken eine treue und nachdenkliche Liebe, am liebsten einem Menschen, der Ihre Interessen teilt und ein gutes Gespräch zu schätzen weiß.</translation>
    </message>
    <message>
        <source>Ruis closes the year in the modern tree calendar, and the elder seems almost impossible to kill: it grows fast, shrugs off nearly any damage and sprouts anew from broken branches. For generations its creamy flowers and dark berries have fed and healed people, and in folk belief an Elder Mother dwelt inside it, whose leave had to be asked before any wood was cut. Its pithy stems, bored out, made pipes. So the elder speaks of endings and of new life: every ending holds the seed of a beginning, as winter holds the spring. </source>
        <translation>Im modernen Baumkalender beschließt Ruis das Jahr, und der Holunder scheint nahezu unverwüstlich: Er wächst schnell, steckt fast jede Verletzung weg und treibt aus abgebrochenen Ästen von Neuem aus. Seit Generationen haben seine cremeweißen Blüten und dunklen Beeren die Menschen genährt und geheilt, und im Volksglauben wohnte in ihm eine Holundermutter, die man um Erlaubnis bitten musste, ehe man sein Holz schnitt. Aus seinen Zweigen stieß man das weiche Mark heraus und fertigte Pfeifen daraus. So spricht der Holunder vom Ende und vom neuen Leben: Jedes Ende trägt den Keim eines Anfangs in sich, so wie der Winter den Frühling. </translation>
    </message>
</context>
</TS>
