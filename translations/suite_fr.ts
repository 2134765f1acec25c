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
        <translation>Vous vous accordez le mieux avec le saumon et la vipère. Vous vous entendez bien aussi avec le phoque, l&apos;oie et la loutre.</translation>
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
        <translation>L&apos;abeille et le cygne sont les signes qui vous conviennent le mieux. Le chat, la chouette et l&apos;ours vous conviennent aussi.</translation>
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
        <translation>Le phoque s&apos;accorde le mieux avec des signes comme la loutre et l&apos;oie. Vous vous entendez aussi avec la vipère, le saumon et le cerf.</translation>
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
        <translation>Vous entretenez de bonnes relations avec la grue, l&apos;abeille et le cygne. Mais les signes qui vous conviennent le mieux sont la chouette et le chat.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Voyager dans l&apos;Autre Monde</translation>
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
        <translation>Vous vous entendez le mieux avec le cerf et le saumon. En dehors de ces deux signes, le phoque, l&apos;oie et la loutre vous conviennent aussi.</translation>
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
        <translation>Vous vivez en harmonie avec la grue et le cygne. Des signes comme l&apos;ours, le chat et la chouette vous conviennent aussi.</translation>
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
        <translation>Intuitif, imaginatif, d&apos;un grand soutien</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>Vous vous liez le mieux avec des signes comme l&apos;oie et le phoque. Le saumon, le cerf et la vipère vous conviennent aussi.</translation>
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
        <translation>Si la chouette et l&apos;ours vous conviennent le mieux, la grue, le cygne et l&apos;abeille s&apos;entendent bien avec vous aussi.</translation>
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
        <translation>La loutre, le phoque et l&apos;oie vous conviennent. Vous êtes surtout fait pour la vipère et le cerf.</translation>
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
        <translation>Gracieux, aimant, beau</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>Vous entretenez des relations chaleureuses avec la chouette, le chat et l&apos;ours. Mais ce sont la grue et l&apos;abeille qui vous conviennent le mieux.</translation>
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
        <translation>Vous vous entendez le mieux avec les signes du chat et de l&apos;ours. L&apos;abeille, le cygne et la grue vous conviennent aussi.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Entendre ce qui n&apos;est pas dit</translation>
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
        <translation>L&apos;Univers</translation>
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
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Votre nom &amp;&amp; date de naissance</translation>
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
        <translation>Suite d&apos;astrologie celtique Ardvel</translation>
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
        <translation>Cliquez ici pour visiter %1 dès maintenant</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Découvrez l&apos;arbre qui veillait sur le jour de votre naissance et l&apos;animal qui marche à vos côtés. Entrez votre date de naissance pour connaître votre arbre celtique et votre signe animal celtique, puis consultez l&apos;oracle ogham celtique.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Activité à domicile&#xa0;: faites personnaliser cette suite à votre nom et avec votre site Web, et gagnez bien votre vie avec chaque exemplaire vendu. </translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that the Celts saw in the seasons of the year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>La suite d&apos;astrologie celtique Ardvel trouve votre signe du zodiaque celtique d&apos;après votre date de naissance et décrit en détail les traits de ce signe. Votre arbre et votre animal celtiques incarnent chacun des traits de caractère, une conduite et une nature que les Celtes voyaient dans les saisons. Quand un problème vous tracasse, l&apos;oracle ogham celtique vous aide à le voir autrement.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Cobrandez ce logiciel pour votre site&#xa0;: ajoutez le nom de votre site Web et un lien vers lui dans ce programme d&apos;astrologie, et partagez-le avec vos visiteurs. Cliquez ici pour en savoir plus sur le cobranding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Cobrandez ce logiciel pour votre site&#xa0;: ajoutez le nom de votre site Web et un lien vers lui dans ce programme du signe animal, et offrez-le à vos visiteurs. Cliquez ici pour en savoir plus sur le cobranding.</translation>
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
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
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
        <translation>Image de l&apos;animal</translation>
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
        <translation>Découvrir mon signe &amp;animal celtique</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Découvrez dès maintenant la personnalité de votre signe animal celtique. Le Signe animal celtique Ardvel le trouve d&apos;après votre date de naissance. Lancez-vous&#xa0;!</translation>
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
        <translation>Image de l&apos;arbre</translation>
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
        <translation>Découvrir mon &amp;arbre celtique</translation>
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
        <translation>L&apos;avenir</translation>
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
        <translation>Image de l&apos;arbre</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caractère</translation>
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
        <translation>Consulter l&apos;oracle</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Cliquez sur l&apos;image ci-dessus pour votre tirage ogham</translation>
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
        <translation>Bienvenue dans la suite d&apos;astrologie celtique Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>La suite d&apos;astrologie celtique Ardvel comprend ces programmes</translation>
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
        <translation>&amp;Rechercher une mise à jour</translation>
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
        <translation>Gagner de l&apos;argent en &amp;ligne</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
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
        <translation>Veuillez n&apos;entrer que des lettres</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Veuillez entrer votre prénom&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Veuillez entrer votre nom de famille&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>Veuillez entrer un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>Veuillez entrer un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>Votre dossier personnel est introuvable.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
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
        <translation>La page %1 n&apos;a pas pu être ouverte&#xa0;: aucun navigateur Web n&apos;a pu être lancé.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Veuillez poser votre question</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>Dans ce dossier, les fichiers peuvent seulement être complétés, jamais remplacés.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>Le fichier est verrouillé contre toute modification.</translation>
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
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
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
        <translation>L&apos;imprimante a signalé une erreur.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Le rapport n&apos;a pas pu être enregistré sous «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé dans «&#xa0;%1&#xa0;».</translation>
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
        <translation>Anémone des bois, bouton-d&apos;or</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>L&apos;aulne</translation>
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
        <translation>L&apos;aubépine</translation>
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
        <translation>Toutes les couleurs chatoyantes</translation>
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
        <translation>Le forum de discussion mystique le plus fréquenté du Web</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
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
        <translation>Rapport de l&apos;arbre celtique</translation>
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
        <translation>Le chien de chasse, symbole de loyauté et d&apos;honneur</translation>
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
        <translation>Le cerf blanc, symbole d&apos;ambition et d&apos;idéal</translation>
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
        <translation>Le dragon, symbole d&apos;inspiration et de créativité</translation>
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
        <translation>La vipère, symbole de sagesse et d&apos;énergie</translation>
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
        <translation>Anémone des bois / Bouton-d&apos;or</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Arbre noble</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>L&apos;aulne</translation>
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
        <translation>Le renard, symbole de ruse et d&apos;habileté</translation>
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
        <translation>Le lièvre, symbole d&apos;adaptation rapide et de souplesse</translation>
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
        <translation>L&apos;aubépine</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcain</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>La déesse des fleurs d&apos;été – Olwen</translation>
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
        <translation>Le roitelet, symbole de simplicité et d&apos;esprit</translation>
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
        <translation>Le saumon, symbole d&apos;inspiration</translation>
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
        <translation>Toutes les couleurs chatoyantes</translation>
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
        <translation>Le papillon, symbole d&apos;une nature haute en couleur et de foi</translation>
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
</context>
</TS>
