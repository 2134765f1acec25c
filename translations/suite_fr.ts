<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that the Celts saw in the seasons of the year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignDisplay</name>
    <message>
        <source>Celtic Birth Animal Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyDisplay</name>
    <message>
        <source>The Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruling Animal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleMain</name>
    <message>
        <source>Enter Your Question Here
</source>
        <extracomment>Stands in the question box until the user types; selected whole, so typing replaces it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Celtic Animal Birth Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celtic Astrology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ivy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F and V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K and C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N and G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
