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
        <translation>Aufrichtigkeit, Würde, Selbstvertrauen</translation>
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
        <translation>Die Robbe passt am besten zu Zeichen wie Otter und Gans. Sie verstehen sich auch mit Kreuzotter, Lachs und Hirsch.</translation>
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
        <translation>Ausdauer, Tatkraft, wachsam</translation>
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
        <translation>Scharfsinnig, Initiator, intelligent</translation>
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
        <translation>Bescheidenheit, Scharfsinn, wehrhaft</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Passt zu allen Zeichen</translation>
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
        <translation>Geburtstag</translation>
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
        <translation>Hier klicken und gleich %1 besuchen</translation>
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
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that the Celts saw in the seasons of the year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>Die Ardvel Keltische Astrologie-Suite ermittelt aus Ihrem Geburtsdatum Ihr keltisches Tierkreiszeichen und beschreibt ausführlich, was dieses Zeichen ausmacht. Baumzeichen und Tierzeichen stehen jeweils für Charakterzüge, Verhalten und Wesen, die die Kelten in den Jahreszeiten sahen. Bedrückt Sie ein Problem, zeigt Ihnen das keltische Ogham-Orakel es in neuem Licht.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Website: Setzen Sie den Namen Ihrer Website und einen Link darauf in dieses Astrologieprogramm und teilen Sie es mit Ihren Besuchern. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Website: Setzen Sie den Namen Ihrer Website und einen Link darauf in dieses Tierzeichen-Programm und schenken Sie es Ihren Besuchern. Hier klicken für mehr zum Co-Branding.</translation>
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
        <translation>Verträglichkeit</translation>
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
        <translation>&amp;Drucken</translation>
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
        <translation>&amp;Drucken</translation>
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
        <translation>Mein keltisches &amp;Baumzeichen ermitteln</translation>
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
        <translation>Planet</translation>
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
        <translation>&amp;Nach Software-Updates suchen</translation>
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
        <translation>Bitte nur Buchstaben eingeben</translation>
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
        <translation>Buschwindröschen, Hahnenfuß</translation>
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
        <translation>Anpassung, Wandlungsfähigkeit</translation>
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
        <translation>Der Weinstock</translation>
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
        <translation>Der Monat von Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Gagat oder schwarzer Bernstein</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Löwenzahn</translation>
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
        <translation>Verträglichkeit: </translation>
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
        <translation>Der Gott der Geisterwelt – Bran der Gesegnete</translation>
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
        <translation>Der Meeresgott und Gott der Verwandlung – Manannan Mac Lir</translation>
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
        <translation>Der Weinstock</translation>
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
        <translation>Die Kronengöttin – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Der Monat von Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Gagat oder schwarzer Bernstein</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Löwenzahn</translation>
    </message>
</context>
</TS>
