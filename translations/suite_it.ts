<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation>Cervo</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristallo</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Il Sole</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Sincerità, dignità, autonomia</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Sei in perfetta sintonia con il salmone e la vipera. Vai d’accordo anche con la foca, l’oca e la lontra.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Intuizione</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Gru</translation>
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
        <translation>Anticonformismo, riservatezza, tolleranza</translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation>L’ape e il cigno sono i segni più affini a te. Sono compatibili con te anche il gatto, il gufo e l’orso.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Dono della magia</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Nettuno</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Emotività, sensitività, spiritualità</translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation>La foca si intende soprattutto con segni come la lontra e l’oca. Vai d’accordo anche con la vipera, il salmone e il cervo.</translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Contatto con le fate</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Orso</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubino</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation>Originalità, intraprendenza, istinto</translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation>Hai un buon rapporto con la gru, l’ape e il cigno, ma i segni più affini a te sono il gufo e il gatto.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Viaggio nell’Altro Mondo</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Vipera</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pietra di luna</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Guarigione, cambiamento, vigore</translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation>Ti intendi meglio con il cervo e il salmone. Oltre a questi due segni, sei compatibile con la foca, l’oca e la lontra.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Guarigione</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Ape</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topazio</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Sensitività, disponibilità, amore per la casa</translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation>Vivi in armonia con la gru e il cigno. Anche segni come l’orso, il gatto e il gufo sono compatibili con te.</translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Dono della previsione</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Lontra</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation>Intuizione, immaginazione, sostegno</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>Il legame migliore lo trovi con segni come l’oca e la foca. Sono compatibili con te anche il salmone, il cervo e la vipera.</translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Poteri sciamanici</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Corniola rossa</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Arte, eleganza, dignità</translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation>Il gufo e l’orso sono i segni più affini a te, ma anche con la gru, il cigno e l’ape vai molto d’accordo.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Contatto con spiriti e fantasmi</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmone</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Trasformazione, intelligenza, motivazione</translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation>La lontra, la foca e l’oca sono compatibili con te. I segni più adatti a te sono la vipera e il cervo.</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cigno</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smeraldo</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation>Grazia, amore, bellezza</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>Sai mantenere un rapporto cordiale con il gufo, il gatto e l’orso. Tuttavia, i segni più affini a te sono la gru e l’ape.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oca</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Resistenza, energia, vigilanza</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation>I segni più affini a te sono la foca e la lontra. Inoltre puoi andare d’accordo con il cervo, il salmone e la vipera.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Guida interiore</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Gufo</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Diaspro</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutone</translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation>Visione, saggezza, cambiamento</translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation>Ti intendi meglio con i segni del gatto e dell’orso. Anche l’ape, il cigno e la gru sono compatibili con te.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Udire il non detto</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Corvo</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Lapislazzuli</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Scaltrezza, iniziativa, intelligenza</translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation>Vai d’accordo con la foca e il salmone, e piuttosto bene anche con la vipera, il gatto e la gru.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Scricciolo</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>La perla nera</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>L’universo</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Modestia, scaltrezza, spirito difensivo</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Compatibile con tutti i segni</translation>
    </message>
</context>
<context>
    <name>animals</name>
    <message>
        <source>Dignity comes to you as naturally as antlers to the stag that stands for your sign. The Sun rules you, and people notice your presence the moment you walk into a room. Truth is close to sacred in your eyes: you mean what you say, keep every promise and expect others to do the same. Self-reliant to the core, you climb towards your highest goals at your own steady pace, trusting in no strength but your own.</source>
        <translation>La dignità ti viene naturale come le corna al cervo che rappresenta il tuo segno. Ti governa il Sole, e la gente nota la tua presenza appena entri in una stanza. La verità per te è quasi sacra: dici ciò che pensi, mantieni ogni promessa e ti aspetti lo stesso dagli altri. Con un’autonomia a tutta prova, sali verso le tue mete più alte con il tuo passo costante, senza fidarti di altra forza che la tua.</translation>
    </message>
    <message>
        <source>Like a crane stepping warily through the reed beds, you give little away. Uranus, your ruling planet, fills your head with original notions and a restless urge to question every rule. Secrets are safe with you, your own above all. Yet for all your reserve you are wonderfully tolerant, taking people just as they come, which is why friends confide in you without fear.</source>
        <translation>Come la gru che avanza guardinga tra i canneti, lasci trapelare poco di te. Urano, il tuo pianeta dominante, ti riempie la testa di idee originali e di un bisogno inquieto di mettere in discussione ogni regola. I segreti con te sono al sicuro, i tuoi più di tutti. Eppure, malgrado il tuo riserbo, hai una tolleranza straordinaria e accetti le persone così come sono: per questo gli amici si confidano con te senza timore.</translation>
    </message>
    <message>
        <source>Feelings run through you as strong and restless as the sea that is home to the seal, your sign&apos;s animal. Neptune, your ruler, grants you a psychic sensitivity, and you often sense a mood or an intention before anyone has said a word. Dreams, music and the mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, so you need quiet spells alone, but you always come back to those you love with deep tenderness.</source>
        <translation>I sentimenti ti attraversano forti e inquieti come il mare, casa della foca, l’animale del tuo segno. Nettuno, il tuo pianeta, ti dona una sensibilità medianica, e spesso percepisci uno stato d’animo o un’intenzione prima che qualcuno abbia detto una parola. I sogni, la musica e i misteri che sfuggono allo sguardo comune nutrono una ricca vita spirituale. La folla ti sfinisce, perciò hai bisogno di momenti di solitudine, ma torni sempre con profonda tenerezza da chi ami.</translation>
    </message>
    <message>
        <source>Strength and independence mark anyone born under the bear. Mars, the planet of action, drives you to build your life from the ground up, and most of what you own you earned with your own two hands. When a choice must be made, instinct guides you better than books or advisers, and it seldom leads you astray. A gruff manner hides a loyal heart that will defend family and friends without a moment&apos;s thought.</source>
        <translation>Forza e indipendenza segnano chiunque nasca sotto l’orso. Marte, il pianeta dell’azione, ti spinge a costruire la tua vita dalle fondamenta, e quasi tutto ciò che possiedi te lo sei guadagnato con le tue mani. Quando c’è da scegliere, l’istinto ti guida meglio dei libri o dei consiglieri, e di rado ti porta fuori strada. Dietro modi bruschi batte un cuore leale, pronto a difendere famiglia e amici senza pensarci un attimo.</translation>
    </message>
    <message>
        <source>The adder sheds its old skin and slides away renewed, and renewal is at the heart of your sign. Under the Moon your moods ebb and flow like the tides, but the same rhythm lets you welcome change where others resist it. Energy seems to pour off you, and every task you take up gains fresh vigour. Setbacks that would floor most people barely slow you down. There is healing in your presence, too, and anyone who is hurting or unwell tends to find their way to your door.</source>
        <translation>La vipera cambia la vecchia pelle e scivola via rinnovata, e il rinnovamento è il cuore del tuo segno. Sotto la Luna i tuoi stati d’animo crescono e calano come le maree, ma lo stesso ritmo ti permette di accogliere il cambiamento là dove altri resistono. Sembri sprigionare energia, e ogni compito che intraprendi acquista nuovo vigore. Le battute d’arresto che metterebbero al tappeto quasi tutti ti rallentano appena. La tua presenza ha anche qualcosa di guaritore, e chi soffre o sta male finisce spesso per bussare alla tua porta.</translation>
    </message>
    <message>
        <source>Home is where you shine, and like the bee that labours for its hive, you work tirelessly for the good of those around you. From Vulcan, the fabled planet of the forge, comes a quiet inner fire along with a talent for making useful articles by hand. A keen psychic sense often tells you what someone needs before they think to ask. Family and neighbours mean everything to you, and you will put in long hours to keep your household safe, warm, fed and content.</source>
        <translation>È in casa che dai il meglio di te, e come l’ape che lavora per il suo alveare, ti impegni senza sosta per il bene di chi ti sta intorno. Da Vulcano, il leggendario pianeta della fucina, ti viene un quieto fuoco interiore insieme al talento per creare con le tue mani oggetti utili. Un acuto senso medianico ti dice spesso di che cosa qualcuno ha bisogno prima ancora che pensi di chiederlo. Famiglia e vicini sono tutto per te, e non risparmi le ore perché la tua casa sia sicura, calda, ben fornita e serena.</translation>
    </message>
    <message>
        <source>Playful and intuitive, the otter is as happy in the river as on the bank, and you also move easily between two worlds. Jupiter, the generous giant among the planets, broadens your imagination until ideas arrive as vivid pictures, faster than you can use them. When people are in a fix, you are the friend who turns up with practical help and a cheery word. Optimism goes with you, and it lifts every room you enter.</source>
        <translation>Giocosa e intuitiva, la lontra sta bene nel fiume come sulla riva, e anche tu ti muovi con disinvoltura tra due mondi. Giove, il gigante generoso tra i pianeti, allarga la tua immaginazione finché le idee ti arrivano come immagini vivide, più in fretta di quanto tu riesca a sfruttarle. Quando qualcuno è nei guai, sei tu ad arrivare con un aiuto concreto e una parola allegra. L’ottimismo ti accompagna e rallegra ogni ambiente in cui entri.</translation>
    </message>
    <message>
        <source>Elegance comes naturally to you, and you move through life with the poise of the cat that is your emblem. Earth itself is your ruling planet, keeping you grounded and sensual, alive to texture, colour and form. Beauty is something you see everywhere and express freely, whether through art, design or the way you arrange your home. Your dignity is quiet, and you rarely lose composure, even when everyone else panics.</source>
        <translation>L’eleganza ti viene spontanea, e attraversi la vita con la compostezza del gatto che è il tuo emblema. Il tuo pianeta dominante è la Terra stessa, che ti tiene con i piedi per terra e risveglia i tuoi sensi alla consistenza, al colore e alla forma. Vedi la bellezza ovunque e la esprimi liberamente, nell’arte, nel design o nel modo in cui arredi la casa. La tua dignità è discreta, e di rado perdi la calma, anche quando intorno a te tutti si fanno prendere dal panico.</translation>
    </message>
    <message>
        <source>With Mercury, the swift messenger, as your guide, your mind stays sharp and your tongue quick. Your emblem is the salmon, which battles its way upstream against the current, and the same drive carries you towards your own goals. Old lore named the salmon the keeper of all knowledge, and your thirst for learning is just as great. Change holds no terrors for you; when a better path opens, you turn towards it without regret.</source>
        <translation>Con Mercurio, il rapido messaggero, come guida, la tua mente resta acuta e la tua lingua pronta. Il tuo emblema è il salmone, che risale il fiume lottando controcorrente, e la stessa spinta porta te verso i tuoi obiettivi. L’antica tradizione chiamava il salmone custode di ogni sapere, e la tua sete di conoscenza è altrettanto grande. Il cambiamento non ti spaventa: quando si apre una strada migliore, la imbocchi senza rimpianti.</translation>
    </message>
    <message>
        <source>Grace and warmth are your hallmarks, and the swan gliding over still water reflects your calm, gentle presence. Venus, planet of love and beauty, stirs in you a longing for harmony in everything. Lovely objects and kind people fill your life, and you have a gift for making others feel cherished. When you choose a partner, you usually stay true for life, as a swan keeps to its mate.</source>
        <translation>Grazia e calore sono i tuoi tratti distintivi, e il cigno che scivola sull’acqua calma rispecchia la tua presenza serena e gentile. Venere, pianeta dell’amore e della bellezza, risveglia in te un desiderio di armonia in ogni cosa. Oggetti belli e persone gentili riempiono la tua vita, e hai il dono di far sentire gli altri amati. Quando scegli chi avere accanto, di solito la tua fedeltà dura tutta la vita, come quella del cigno per la sua compagna.</translation>
    </message>
    <message>
        <source>The goose flies vast distances on its long migrations, and your sign shares that staying power: when others tire, your energy settles into a slow and steady beat. Your ruler is the Moon, and by its pale glow you stay alert while others sleep, a natural guardian of the household. You notice the smallest change around you and sense trouble long before it comes, ready to raise the alarm as the sacred geese of Rome reputedly did. On a long road you keep going, mile upon mile.</source>
        <translation>L’oca percorre distanze immense nelle sue lunghe migrazioni, e il tuo segno ne condivide la resistenza: quando gli altri si stancano, la tua energia si assesta su un ritmo lento e costante. Ti governa la Luna, e al suo pallido chiarore resti all’erta mentre gli altri dormono, a vegliare sulla casa come nessun altro. Noti il minimo cambiamento intorno a te e avverti i guai molto prima che arrivino, e sai dare l’allarme per tempo, come si racconta che fecero le oche sacre di Roma. Su una strada lunga vai avanti, chilometro dopo chilometro.</translation>
    </message>
    <message>
        <source>Wisdom beyond your years sets you apart, and the owl, which finds prey at night by ear and keen eye, is the natural symbol of your inner vision. Pluto, the distant planet of depth and rebirth, governs your sign, so you face endings and new starts without fear. People seek your counsel because you sense the motive behind a word or a look, and you treat each change as a chance to grow.</source>
        <translation>Una saggezza superiore ai tuoi anni ti distingue, e il gufo, che di notte trova la preda con l’udito e la vista acuta, è il simbolo naturale della tua visione interiore. Plutone, il lontano pianeta della profondità e della rinascita, governa il tuo segno, così affronti le fini e i nuovi inizi senza paura. La gente cerca il tuo consiglio perché cogli il motivo nascosto dietro una parola o uno sguardo, e vivi ogni cambiamento come un’occasione per crescere.</translation>
    </message>
    <message>
        <source>Shrewd and quick-witted, you share the cunning for which legends made the raven famous. Saturn lends you patience, discipline and a healthy respect for long-term plans. Projects, movements and friendships often begin with you, and others follow later, sometimes years later. Very little escapes your notice, and you solve problems by clever, often surprising methods that leave your rivals both puzzled and impressed.</source>
        <translation>Con la tua scaltrezza e la tua prontezza di spirito, condividi l’astuzia che le leggende hanno reso famosa nel corvo. Saturno ti presta pazienza, disciplina e un sano rispetto per i progetti a lungo termine. Progetti, movimenti e amicizie spesso cominciano da te, e gli altri seguono più tardi, a volte anni dopo. Ben poco sfugge alla tua attenzione, e risolvi i problemi con metodi ingegnosi e spesso sorprendenti che lasciano i tuoi rivali perplessi e ammirati insieme.</translation>
    </message>
    <message>
        <source>In the old fable the little wren became king of the birds by riding on the eagle&apos;s back, and you too are far shrewder than you look. No single planet rules you, only the Universe. Small as your corner is, you guard it bravely.</source>
        <translation>Nell’antica favola il piccolo scricciolo diventò re degli uccelli volando sul dorso dell’aquila, e anche tu hai molta più astuzia di quanto sembri. Nessun pianeta in particolare ti governa, solo l’Universo. Per quanto piccolo sia il tuo angolo, lo difendi con coraggio.</translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Il tuo nome e la tua data di nascita</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Secondo nome:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation>Nascita:</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Giorno di nascita</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Mese di nascita</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Compila i campi qui sotto:</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation>Suite di astrologia celtica Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation>Astrologia celtica Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation>Segno animale celtico Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation>Oracolo ogham celtico Ardvel</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Il forum mistico più popolare del web. La risorsa migliore per tutto ciò che è mistico. Visita subito %1</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>Il forum di discussione mistico più popolare del web. La risorsa migliore per tutto ciò che è mistico. Visita subito %1</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Fai clic qui per visitare %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Fai clic qui e visita subito %1</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Scopri l’albero che vegliava sul giorno della tua nascita e l’animale che cammina al tuo fianco. Inserisci la tua data di nascita per conoscere il tuo segno arboreo celtico e il tuo segno animale celtico, poi prosegui e consulta l’oracolo ogham celtico.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Fai clic qui per saperne di più.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Opportunità di lavoro da casa. Personalizza completamente questa suite con il tuo nome e il tuo sito web, e guadagna bene con ogni copia che vendi. </translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>La Suite di astrologia celtica Ardvel trova il tuo segno zodiacale celtico in base alla data di nascita e ti offre un elenco dettagliato delle caratteristiche di quel segno. Il tuo segno arboreo celtico e il tuo segno animale celtico rappresentano tratti del carattere, comportamenti e una natura che i calendari moderni leggono nell’anno celtico. Quando un problema ti turba, l’oracolo ogham celtico ti aiuta a vederlo in una luce nuova.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Porta il tuo marchio su questo programma di astrologia: inserisci il nome e il link del tuo sito e condividilo con i tuoi visitatori. Fai clic qui per saperne di più sul co-branding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Porta il tuo marchio su questo programma dei segni animali: inserisci il nome e il link del tuo sito e regalalo ai tuoi visitatori. Fai clic qui per saperne di più sul co-branding.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>&quot;%1&quot; is not a date; give one as YYYY-MM-DD from %2 to %3.</source>
        <extracomment>%1 is what was typed; %2 and %3 the first and last date the suite knows.</extracomment>
        <translation>"%1" non è una data; scrivila come AAAA-MM-GG tra %2 e %3.</translation>
    </message>
    <message>
        <source>%1 lies outside the years the suite knows; give a date from %2 to %3.</source>
        <translation>%1 è fuori dagli anni che la suite conosce; indica una data tra %2 e %3.</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar; give a date as YYYY-MM-DD from %2 to %3.</source>
        <translation>%1 non esiste nel calendario; indica una data come AAAA-MM-GG tra %2 e %3.</translation>
    </message>
    <message>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Impossibile scrivere l’output: %1.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>The batch file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the batch file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile leggere il file batch "%1": %2.</translation>
    </message>
    <message>
        <source>The first line of %1 must name a &quot;date&quot; column.</source>
        <extracomment>&quot;date&quot; is the column&apos;s name and stays as it is.</extracomment>
        <translation>La prima riga di %1 deve indicare una colonna "date".</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the batch file, %2 the line, %3 the problem.</extracomment>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>A PDF is not for a terminal; give --output FILE or send the output to a file or a program.</source>
        <translation>Un PDF non va su un terminale; indica --output FILE oppure invia l’output a un file o a un programma.</translation>
    </message>
    <message>
        <source>Try &quot;%1&quot; for help.</source>
        <extracomment>Follows every refusal of the command line; %1 is the command to type.</extracomment>
        <translation>Prova "%1" per l’aiuto.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The head of the help; the command lines that follow stay as they are.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds the Celtic tree sign and the Celtic animal sign of a birth date and reads the Celtic Ogham Oracle. Without a subcommand it starts the desktop suite.</source>
        <translation>Ardvel Celtic Astrology Suite trova l’albero celtico e il segno animale celtico di una data di nascita e consulta l’oracolo ogham celtico. Senza sottocomando avvia la suite sul desktop.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Sottocomandi:</translation>
    </message>
    <message>
        <source>the Celtic tree sign of a birth date, given as YYYY-MM-DD from %1 to %2</source>
        <extracomment>%1 and %2 are the first and the last date the suite knows.</extracomment>
        <translation>l’albero celtico di una data di nascita, nella forma AAAA-MM-GG tra %1 e %2</translation>
    </message>
    <message>
        <source>the Celtic animal sign of a birth date</source>
        <translation>il segno animale celtico di una data di nascita</translation>
    </message>
    <message>
        <source>an Ogham reading: three different trees for the past, the present and the future</source>
        <translation>un responso ogham: tre alberi diversi per il passato, il presente e il futuro</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>text (the default), json, rtf (the report as the report window saves it), html or pdf (the report as printed)</source>
        <extracomment>The format names stay as they are.</extracomment>
        <translation>text (predefinito), json, rtf (la scheda come la salva la sua finestra), html o pdf (la scheda come viene stampata)</translation>
    </message>
    <message>
        <source>write to FILE, which is replaced only once the new one is complete; without it, standard output</source>
        <translation>scrive in FILE, che viene sostituito solo quando il nuovo è completo; senza questa opzione, sullo standard output</translation>
    </message>
    <message>
        <source>one record for each row of a CSV file whose first line names a &quot;date&quot; column (and may name a &quot;name&quot; column); &quot;-&quot; reads standard input</source>
        <extracomment>&quot;date&quot; and &quot;name&quot; are column names and stay as they are.</extracomment>
        <translation>un record per ogni riga di un file CSV la cui prima riga indica una colonna "date" (e può indicare una colonna "name"); "-" legge lo standard input</translation>
    </message>
    <message>
        <source>the oracle draws the same trees for the same N, for tests and examples that must repeat</source>
        <translation>l’oracolo estrae gli stessi alberi con lo stesso N, per test ed esempi che devono ripetersi</translation>
    </message>
    <message>
        <source>the language to speak: %1 (or a form such as de_DE or fr_CA.UTF-8); without it, the desktop&apos;s</source>
        <extracomment>%1 is the list of language codes.</extracomment>
        <translation>la lingua: %1 (o una forma come de_DE o fr_CA.UTF-8); senza questa opzione, quella del desktop</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra la versione</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was done; 1 when anything was refused or failed (an option, a date, a row of a batch, the output).</source>
        <translation>Stato di uscita: 0 se tutto è andato a buon fine; 1 se qualcosa è stato rifiutato o non è riuscito (un’opzione, una data, una riga di un batch, l’output).</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a value.</source>
        <translation>L’opzione "%1" richiede un valore.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the suite speaks %2.</source>
        <extracomment>%1 is the language asked for, %2 the list of language codes.</extracomment>
        <translation>Lingua sconosciuta "%1"; la suite parla %2.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <extracomment>%1 is the option as typed, %2 the option meant.</extracomment>
        <translation>Opzione sconosciuta "%1"; forse intendevi "%2"?</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Opzione sconosciuta "%1".</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a subcommand: tree, animal or oracle.</source>
        <extracomment>%1 is an option such as --format.</extracomment>
        <translation>L’opzione "%1" richiede un sottocomando: tree, animal o oracle.</translation>
    </message>
    <message>
        <source>Unknown subcommand &quot;%1&quot;; the subcommands are tree, animal and oracle.</source>
        <translation>Sottocomando sconosciuto "%1"; i sottocomandi sono tree, animal e oracle.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;; the formats are text, json, rtf, html and pdf.</source>
        <translation>Formato sconosciuto "%1"; i formati sono text, json, rtf, html e pdf.</translation>
    </message>
    <message>
        <source>The oracle takes no date: &quot;%1&quot;.</source>
        <translation>L’oracolo non prende date: "%1".</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; does not apply to %2.</source>
        <extracomment>%1 is an option, %2 a subcommand.</extracomment>
        <translation>L’opzione "%1" non vale per %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed; give a whole number from 0 to %2.</source>
        <translation>"%1" non è un seme valido; indica un numero intero da 0 a %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argomento inatteso "%1".</translation>
    </message>
    <message>
        <source>Give a date or --batch FILE, not both.</source>
        <translation>Indica una data o --batch FILE, non entrambi.</translation>
    </message>
    <message>
        <source>Give a birth date as YYYY-MM-DD, from %1 to %2, or --batch FILE.</source>
        <extracomment>%1 is the first and %2 the last day the suite knows.</extracomment>
        <translation>Indica una data di nascita come AAAA-MM-GG, tra %1 e %2, oppure --batch FILE.</translation>
    </message>
    <message>
        <source>A batch writes text or json, one record for each row; &quot;%1&quot; holds one sign.</source>
        <translation>Un batch scrive text o json, un record per riga; "%1" contiene un solo segno.</translation>
    </message>
    <message>
        <source>the row is too long to be a birth date.</source>
        <translation>la riga è troppo lunga per essere una data di nascita.</translation>
    </message>
    <message>
        <source>the row is not UTF-8 text.</source>
        <translation>la riga non è testo UTF-8.</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end.</source>
        <translation>un campo tra virgolette non viene chiuso prima della fine.</translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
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
        <translation>Segno animale celtico</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nome gaelico</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Pietra natale</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Pianeta dominante</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Temi chiave</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation>Affinità</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Poteri magici</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation>Risultato – Segno animale celtico Ardvel</translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Immagine dell’animale</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Caratteristiche:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Trova il mio segno a&amp;nimale celtico</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Scopri subito la personalità del tuo segno animale celtico. Segno animale celtico Ardvel ti dà il risultato in base alla tua data di nascita. Inizia ora!</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyDisplay</name>
    <message>
        <source>The Ruling Planet</source>
        <translation>Pianeta dominante</translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation>Divinità tutelare</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Animale totem</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Nome ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Colore fortunato</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Mese fortunato</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Lettera fortunata</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Gemma fortunata</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Fiore fortunato</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polarità</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Personaggi famosi di questo segno</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Immagine dell’albero</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Caratteristiche:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation>Trova il mio albero &amp;celtico</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation>Il passato</translation>
    </message>
    <message>
        <source>The Present</source>
        <translation>Il presente</translation>
    </message>
    <message>
        <source>The Future</source>
        <translation>Il futuro</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Temi chiave</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Pianeta</translation>
    </message>
    <message>
        <source>Ruling Animal</source>
        <translation>Animale totem</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Nome ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Colore fortunato</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Mese fortunato</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Lettera fortunata</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Gemma fortunata</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Fiore fortunato</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Immagine dell’albero</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caratteristiche</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleMain</name>
    <message>
        <source>Enter Your Question Here
</source>
        <extracomment>Stands in the question box until the user types; selected whole, so typing replaces it.</extracomment>
        <translation>Scrivi qui la tua domanda
</translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation>La tua domanda</translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation>Consulta l’oracolo</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Fai clic sull’immagine qui sopra per ricevere il responso dell’oracolo ogham</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Celtic Animal Birth Sign</source>
        <translation>Segno animale celtico</translation>
    </message>
    <message>
        <source>Celtic Astrology</source>
        <translation>Astrologia celtica</translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation>Oracolo ogham celtico</translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation>Ti diamo il benvenuto nella Suite di astrologia celtica Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>La Suite di astrologia celtica Ardvel comprende questi programmi</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Trova il mio segno a&amp;nimale celtico</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Informazioni sul programma</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation>Guadagna &amp;online</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation>Trova il mio albero &amp;celtico</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation>Inserisci solo lettere</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Inserisci il tuo nome!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Inserisci il tuo cognome!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>Scegli un giorno o un mese valido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>Scegli un giorno o un mese valido!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Impossibile aprire la pagina %1: non è stato possibile avviare nessun browser web.</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>Impossibile trovare la tua cartella personale.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation>Il nome «%1» è troppo lungo per un nome di file.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Scrivi la tua domanda</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>Non hai il permesso di scrivere in quella cartella.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>In quella cartella ai file si può solo aggiungere contenuto, mai sostituirli.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>Il file è protetto dalle modifiche.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>Il file appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation>Il file supererebbe la dimensione massima consentita da questo sistema.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation>Esiste già una cartella con questo nome.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Il file è di sola lettura.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La stampante ha segnalato un errore.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Impossibile salvare la scheda come «%1».

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Impossibile stampare la scheda.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>Impossibile stampare la scheda in «%1».</translation>
    </message>
    <message>
        <source>Printing is not available: the suite&apos;s printing module %1 is missing or damaged. Installing the suite again puts it right.</source>
        <extracomment>%1 is the path of the missing or damaged file.</extracomment>
        <translation>Impossibile stampare: il modulo di stampa della suite, %1, manca o è danneggiato. Reinstalla la suite per risolvere il problema.</translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
</context>
<context>
    <name>oracle</name>
    <message>
        <source>Your head stays clear and your hand steady even on the stormiest of days. Order suits you better than muddle, and you like to know where things stand; a long task with the time to do it properly is all you ask. Your humour is dry and often unexpected, and among old friends you laugh more than most. You promise little, and you keep your word. Self-criticism comes too easily, and caution can make you hold back affection until you are quite sure of someone. Whatever your trade, you work thoroughly and to a high standard, and as a friend or a partner you are remarkably constant: once someone has earned your trust, you stay beside them through lean years and bright ones alike.</source>
        <translation>Mantieni la mente lucida e la mano ferma anche nei giorni più burrascosi. L’ordine ti si addice più della confusione, e ti piace sapere come stanno le cose; chiedi soltanto un compito lungo e il tempo per farlo come si deve. Il tuo umorismo è asciutto e spesso inatteso, e tra vecchi amici ridi più di chiunque. Prometti poco e mantieni la parola. L’autocritica ti viene fin troppo facile, e la prudenza può farti trattenere l’affetto finché non hai piena fiducia in qualcuno. Qualunque sia il tuo mestiere, lavori a fondo e con standard elevati, e nell’amicizia come in coppia hai una costanza notevole: quando qualcuno si è guadagnato la tua fiducia, gli resti accanto negli anni magri come in quelli felici.</translation>
    </message>
    <message>
        <source>Old word lists gloss Ngetal, the reed, as the physician&apos;s strength; now it means direct, cleansing action. Its season opens at Samhain, often called the Celtic new year, when the veil to the Otherworld was thought to grow thin. Reed beds cleanse the water flowing through them and shelter birds in winter, and their rhizomes creep under the mud, joining stems out of view. Much of your own strength, too, works where no one sees it. Focused and intense, you are not turned aside once your mind is set. You do not flinch from hard truths, and you can sit quietly with grief or trouble when others look away. You crave control, and you may test people before trusting them. At work you are tireless and resourceful. Your love is loyal and deep, and you ask only that your partner keep faith with you as firmly as you do.</source>
        <translation>Gli antichi glossari spiegano Ngetal, la canna, come «la forza del medico»; oggi indica un’azione diretta e purificatrice. La sua stagione si apre a Samhain, spesso chiamato il capodanno celtico, quando si credeva che il velo verso l’Altro Mondo si assottigliasse. I canneti purificano l’acqua che li attraversa e d’inverno riparano gli uccelli, e i loro rizomi strisciano sotto il fango, unendo gli steli lontano dagli occhi. Anche buona parte della tua forza agisce dove nessuno la vede. Con la tua concentrazione e la tua intensità, niente ti distoglie una volta presa una decisione. Non ti sottrai alle verità dure e sai restare in silenzio accanto al dolore o ai guai quando gli altri distolgono lo sguardo. Desideri avere il controllo, e può darsi che tu metta alla prova le persone prima di fidarti. Nel lavoro sei instancabile e hai mille risorse. Il tuo amore è leale e profondo, e chiedi soltanto che il partner ti resti fedele con la stessa fermezza.</translation>
    </message>
    <message>
        <source>The first letter of the Ogham is Beith, the birch, and the old tracts tell how the very first message ever written in that script was cut on a birch wand as a warning. Modern calendars set it at the turning of midwinter, when the days at last begin to lengthen again. Its twigs made the besoms said to sweep away the old year, its silver bark was peeled to make boxes and writing sheets, and its sap was drawn in early spring as a sweet, cleansing drink. </source>
        <translation>La prima lettera dell’ogham è Beith, la betulla, e gli antichi trattati raccontano che il primissimo messaggio scritto in quell’alfabeto fu inciso come avvertimento su una verga di betulla. I calendari moderni la collocano alla svolta del cuore dell’inverno, quando finalmente le giornate tornano ad allungarsi. Con i suoi rametti si facevano le scope che, si diceva, spazzavano via l’anno vecchio; la sua corteccia argentea veniva staccata per farne scatole e fogli per scrivere, e a inizio primavera se ne raccoglieva la linfa, una bevanda dolce e depurativa. </translation>
    </message>
    <message>
        <source>Second in the Ogham comes Luis, the rowan, a name often linked with flame, for the tree seems to catch fire when its berries ripen in autumn. Late winter is its season, around the feast of Brigid, when the first stirrings of spring are felt under the frost. Spindles, churn staffs and divining rods were cut from its wood, and a cross of rowan twigs bound with red thread was thought the surest charm a household could keep. Readers today see true vision and insight in it, and the inner light that no darkness can put out. </source>
        <translation>Seconda nell’ogham viene Luis, il sorbo, un nome spesso associato alla fiamma, perché l’albero sembra prendere fuoco quando in autunno maturano le sue bacche. La sua stagione è la fine dell’inverno, attorno alla festa di Brigid, quando sotto la brina si avvertono i primi fremiti della primavera. Dal suo legno si ricavavano fusi, bastoni da zangola e bacchette da rabdomante, e una croce di rametti di sorbo legata con filo rosso era ritenuta il talismano più sicuro che una casa potesse custodire. Oggi vi si legge la vera visione, l’intuito profondo e la luce interiore che nessuna oscurità può spegnere. </translation>
    </message>
    <message>
        <source>Your mind never sleeps. Ideas reach you in flashes, often at the oddest times, and each gets a fair hearing. You care about people and about causes larger than yourself; you will speak up for anyone without a voice. Friends prize your honesty, even when it stings, and your company is never dull. Yet you will argue the other side just to test an idea, and you may keep people at arm&apos;s length once they draw too near. Work holds you only while it has variety and a cause to serve; routine without a purpose soon loses you. Friendship is where your love affairs begin, and they last when a partner lets you stay a little unpredictable.</source>
        <translation>La tua mente non dorme mai. Le idee ti arrivano a lampi, spesso nei momenti più strani, e a ciascuna dai una possibilità. Ti stanno a cuore le persone e le cause più grandi di te; alzerai la voce per chiunque non ne abbia una. Gli amici apprezzano la tua franchezza, anche quando punge, e la tua compagnia non è mai noiosa. Eppure sai sostenere la tesi opposta solo per mettere alla prova un’idea, e puoi tenere le persone a distanza quando si avvicinano troppo. Un lavoro ti trattiene solo finché offre varietà e una causa da servire; la routine senza scopo ti perde presto. I tuoi amori nascono dall’amicizia e durano quando il partner ti lascia restare un po’ imprevedibile.</translation>
    </message>
    <message>
        <source>Nion, the ash, grows fast, straight and true, and its tough wood springs back after any blow. Three of old Ireland&apos;s five great sacred trees were ashes, and ash still makes the hurley. Its season is the tail of winter, and its sooty black buds are among the last to open. </source>
        <translation>Nion, il frassino, cresce in fretta, dritto e saldo, e il suo legno tenace si raddrizza dopo ogni colpo. Tre dei cinque grandi alberi sacri dell’antica Irlanda erano frassini, e con il frassino si fa ancora oggi il bastone dell’hurling. La sua stagione è la coda dell’inverno, e le sue gemme nere come la fuliggine sono tra le ultime ad aprirsi. </translation>
    </message>
    <message>
        <source>You live most happily between worlds, and no single place or creed can hold you for long. The atmosphere of a place reaches you the moment you walk in, and you often understand people better than they understand themselves. Music, science and faith all feed a mind that ranges widely without tiring. New groups and even new countries open to you easily, and within a season you are at home there. Kind and generous, you are quick to forgive and slow to condemn. On the other hand you tend to spread yourself too thinly, and when the world grows harsh you are tempted to drift into daydreams rather than face it. Linking people and ideas is your calling, and you are never more alive than when you carry something from one world into another. Tenderness is what you give in love, and what you need is a partner who is gentle with your feelings and steady enough to keep your feet on the ground.</source>
        <translation>Vivi più felice tra un mondo e l’altro, e nessun luogo o credo riesce a trattenerti a lungo. L’atmosfera di un posto ti raggiunge appena entri, e spesso capisci le persone meglio di quanto loro capiscano sé stesse. Musica, scienza e fede nutrono una mente che spazia lontano senza stancarsi. Nuovi gruppi e perfino nuovi paesi ti si aprono con facilità, e nel giro di una stagione ti senti a casa. Con la tua bontà e la tua generosità, perdoni in fretta e condanni a fatica. D’altro canto tendi a disperderti troppo, e quando il mondo si fa duro ti viene la tentazione di rifugiarti nelle fantasticherie invece di affrontarlo. Collegare persone e idee è la tua vocazione, e la vita non ti scorre mai così intensa come quando porti qualcosa da un mondo all’altro. In amore doni tenerezza, e ciò di cui hai bisogno è un partner delicato con i tuoi sentimenti e abbastanza solido da tenerti con i piedi per terra.</translation>
    </message>
    <message>
        <source>When the spring equinox makes day and night level and the sap is rising, the alder takes its turn as Fern. It thrives with roots in damp ground and enriches the soil, so that other plants flourish after it. Red, green and brown dyes come from its bark, flowers and twigs, and its soft, even-grained wood was carved into clogs, bowls and whistles. Today it means daring, and the spark that sets things moving. </source>
        <translation>Quando l’equinozio di primavera rende pari il giorno e la notte e la linfa risale, l’ontano prende il suo turno come Fern. Prospera con le radici nel terreno umido e arricchisce il suolo, così che dopo di lui altre piante fioriscono. Dalla corteccia, dai fiori e dai rametti si ricavano tinture rosse, verdi e brune, e il suo legno tenero e dalla fibra uniforme veniva intagliato per farne zoccoli, ciotole e fischietti. Oggi significa audacia, la scintilla che mette in moto le cose. </translation>
    </message>
    <message>
        <source>Sharp-witted and nimble, you have the fox&apos;s gift for finding a way where others see none. Problems yield to your head and your hands alike, and nothing pleases you more than a neat solution that nobody else spotted. You read a situation fast, know when to press ahead and when to slip around an obstacle, and seldom show every card at once. Haste and a short fuse are your failings, and you may start many projects while finishing few. Slow, fussy jobs frustrate you; a deadline or a crisis is when you come to life. Love begins for you with a playful chase, yet once you settle, you are warm, loyal and wholehearted.</source>
        <translation>Con la tua arguzia e la tua agilità, hai il dono della volpe di trovare una via dove gli altri non ne vedono. I problemi cedono alla tua testa come alle tue mani, e niente ti dà più soddisfazione di una soluzione pulita che nessun altro aveva notato. Leggi una situazione al volo, sai quando tirare dritto e quando aggirare un ostacolo, e di rado scopri tutte le carte in una volta. La fretta e la miccia corta sono i tuoi difetti, e può capitarti di avviare molti progetti e portarne a termine pochi. I lavori lenti e pignoli ti esasperano; è davanti a una scadenza o a una crisi che prendi vita. L’amore comincia per te con un inseguimento giocoso, ma quando infine metti radici, la tua dedizione è calda, leale e senza riserve.</translation>
    </message>
    <message>
        <source>Saille, the willow, drinks the spring rain and answers with growth: a rod pushed into wet ground roots within weeks. Its catkins feed the first bees, and its withies were woven into cradles and creels. Its modern sense: change, and bending without breaking. </source>
        <translation>Saille, il salice, beve la pioggia di primavera e risponde crescendo: una verga piantata nel terreno bagnato mette radici in poche settimane. I suoi amenti nutrono le prime api, e con i suoi vimini si intrecciavano culle e gerle. Il suo senso moderno: il cambiamento, e piegarsi senza spezzarsi. </translation>
    </message>
    <message>
        <source>Like the moon that rules your tree, you are never the same two nights running. Your moods shift with the weather and the company, yet every change is a way of finding your footing, not of losing it. When plans collapse, you are the first to find another road, and like the hare you are off before others have finished complaining. Feelings run close to the surface, so you laugh and weep more readily than most people, and a friend&apos;s distress reaches you before they have found words. New faces and new places refresh you. The shadow side is restlessness: you may drop a plan too soon, say yes to everybody and then vanish into a low mood nobody understands. Work that changes from week to week brings out your quick read of people; routine only dulls you. Money comes in waves and goes the same way, so keep a little store for lean weeks. In love you are tender, playful and hard to pin down, and you need a partner who lets your moods pass like weather.</source>
        <translation>Come la luna che governa il tuo albero, non sei mai uguale per due notti di fila. I tuoi stati d’animo cambiano con il tempo e con la compagnia, ma ogni cambiamento è un modo per trovare l’equilibrio, non per perderlo. Quando i piani crollano, sei la prima persona a trovare un’altra strada e, come la lepre, scatti via prima che gli altri abbiano finito di lamentarsi. Hai i sentimenti a fior di pelle, perciò ridi e piangi più facilmente della maggior parte delle persone, e l’angoscia di chi ti è vicino ti raggiunge prima ancora che trovi le parole. Volti nuovi e luoghi nuovi ti rigenerano. Il lato d’ombra è l’irrequietezza: puoi abbandonare un piano troppo presto, dire di sì a tutti e poi sparire in un umore cupo che nessuno capisce. Un lavoro che cambia di settimana in settimana mette in luce la tua prontezza nel leggere le persone; la routine ti spegne soltanto. Il denaro arriva a ondate e se ne va allo stesso modo, perciò tieni da parte una piccola scorta per le settimane magre. In amore porti tenerezza, gioco e un pizzico di mistero, e ti serve un partner che lasci passare i tuoi umori come nuvole.</translation>
    </message>
    <message>
        <source>In the Ogham the hawthorn is Uath, a name echoing an old word for terror, and lore kept a wary respect for the tree. Its white blossom opens as the Celtic summer begins. Its red haws were eaten in lean years, and its wood, said to burn hotter than most, warmed many a cottage. </source>
        <translation>Nell’ogham il biancospino è Uath, un nome che riecheggia un’antica parola per il terrore, e la tradizione nutriva per l’albero un rispetto guardingo. I suoi fiori bianchi si aprono all’inizio dell’estate celtica. Le sue bacche rosse si mangiavano negli anni di carestia, e il suo legno, che si diceva bruciasse più caldo di quasi ogni altro, ha scaldato più di una casupola. </translation>
    </message>
    <message>
        <source>An old word for a bar of metal may lie behind Tinn, the holly&apos;s letter, and modern tellings tie it to the smith&apos;s fire and the shaping of iron. It takes over after midsummer, as the days begin to shorten. Its white, close-grained wood was used for inlay, carving and the handles of whips. Low down on the tree, holly bears spines, but higher up, out of the reach of grazing stock, its leaves are smooth, a sign that it defends only as much as it must. In hard winters its branches were cut as fodder for the sheep and cattle. </source>
        <translation>Dietro Tinn, la lettera dell’agrifoglio, potrebbe celarsi un’antica parola per una barra di metallo, e le interpretazioni moderne la legano al fuoco del fabbro e alla forgiatura del ferro. Prende il testimone dopo il solstizio d’estate, quando le giornate cominciano ad accorciarsi. Il suo legno bianco e a grana fine si usava per intarsi, intagli e manici di frusta. In basso l’agrifoglio porta spine, ma più in alto, fuori dalla portata del bestiame al pascolo, le sue foglie sono lisce: segno che si difende solo quanto basta. Negli inverni rigidi se ne tagliavano i rami come foraggio per pecore e bovini. </translation>
    </message>
    <message>
        <source>Warm at the core and guarded at the edges, you hold to your ideals even when they cost you. Ceremony and occasion appeal to you, and you know just how to make others feel that they are part of something that matters. Family traditions stay alive in your keeping, and your home is where everyone gathers at the high feasts of the year. Trust comes slowly to you, but those you let in find a friend who remembers every kindness. Coming second galls you, you may bristle when overlooked, and pride can make it hard to ask anyone for help. Merit alone carries you upwards, and you thrive in any post where your duties are clearly drawn and loyalty is well repaid. A partner must admire as well as cherish you, and in return finds your passion steadfast.</source>
        <translation>Con un cuore caldo e i confini ben sorvegliati, resti fedele ai tuoi ideali anche quando ti costano caro. Le cerimonie e le ricorrenze ti attirano, e sai esattamente come far sentire gli altri parte di qualcosa che conta. Le tradizioni di famiglia restano vive grazie a te, e la tua casa è il luogo dove tutti si riuniscono nelle grandi feste dell’anno. La fiducia per te arriva lentamente, ma chi entra nella tua cerchia trova un’amicizia che ricorda ogni gentilezza. Arrivare al secondo posto ti brucia, puoi irrigidirti quando ti trascurano, e l’orgoglio può renderti difficile chiedere aiuto a chiunque. Solo il merito ti fa salire, e prosperi in qualunque incarico dove i compiti siano ben definiti e la lealtà sia ben ripagata. Chi ti sta accanto deve ammirarti oltre che amarti, e in cambio trova in te una passione salda.</translation>
    </message>
    <message>
        <source>Late summer brings Coll, the hazel, and the ripened nut, a whole store of goodness in a small, hard shell. Hazel was the great coppice tree: cut to the stump, it sends up long, straight rods for wattle walls, fences and fish weirs. Its nuts were stored for the winter and cast into the fire on Samhain eve to foretell love. </source>
        <translation>La tarda estate porta Coll, il nocciolo, e il frutto maturo, un’intera dispensa di bontà in un guscio piccolo e duro. Il nocciolo era il grande albero da ceduo: tagliato al ceppo, rimette lunghe verghe diritte per pareti di graticcio, recinti e chiuse da pesca. Le sue nocciole si conservavano per l’inverno e la vigilia di Samhain si gettavano nel fuoco per predire l’amore. </translation>
    </message>
    <message>
        <source>Quick, skilful and endlessly useful, you notice the small things that others overlook, and you take real pleasure in doing a job cleanly and well. Before you trust a thing, you like to understand how it is made, whether it is a clock, a contract or even a friendship. Words are chosen with care and never wasted, so when you do speak, people listen. About your own talents you are modest; being helpful matters more to you than being admired. Your home is tidy without being cold, and its shelves are full of tools, notebooks and useful things you have mended yourself. You can be fussy and slow to let others do things their own way, and a streak of self-doubt may keep you from claiming the credit you have earned. Wherever a slip could cost dearly, your steady, careful accuracy makes you the one everyone trusts. Shy at first with a new partner, you show devotion more in what you do than in what you say.</source>
        <translation>Con mente e mani svelte, sempre pronte a renderti utile, noti le piccole cose che sfuggono agli altri e provi un vero piacere nel fare un lavoro pulito e ben fatto. Prima di fidarti di qualcosa, vuoi capire come è fatta, che sia un orologio, un contratto o perfino un’amicizia. Scegli le parole con cura e non le sprechi mai, così quando parli la gente ascolta. Dei tuoi talenti parli con modestia; ti importa più essere d’aiuto che ricevere ammirazione. La tua casa è ordinata senza essere fredda, e i suoi scaffali sono pieni di attrezzi, quaderni e cose utili che hai riparato con le tue mani. La tua precisione può diventare pignoleria, fatichi a lasciare che gli altri facciano a modo loro, e una vena di insicurezza può impedirti di rivendicare il merito che ti spetta. Dove un errore potrebbe costare caro, la tua accuratezza costante e scrupolosa fa di te la persona di cui tutti si fidano. Con un nuovo partner la timidezza dei primi tempi si fa sentire, e la tua devozione la dimostri più con ciò che fai che con ciò che dici.</translation>
    </message>
    <message>
        <source>Wild vines grew in Gaul but not in Ireland or Britain, yet old glossators made Muin the vine, perhaps because wine came north to chieftains&apos; feasts. In lands where no grapes ripen, the bramble takes its place, and old lore forbids picking blackberries after Michaelmas, when the vine&apos;s season ends. A vine fruits best when pruned hard, so today it is read as a harvest earned through loss. </source>
        <translation>In Gallia crescevano viti selvatiche, ma non in Irlanda né in Britannia; eppure gli antichi glossatori fecero di Muin la vite, forse perché il vino arrivava al nord per i banchetti dei capi. Nelle terre dove l’uva non matura, il suo posto lo prende il rovo, e un’antica credenza vieta di cogliere more dopo San Michele, quando finisce la stagione della vite. La vite dà più frutto quando viene potata a fondo, e per questo oggi la si legge come un raccolto guadagnato attraverso la perdita. </translation>
    </message>
    <message>
        <source>A born host, you make each guest feel welcome and know how to turn an ordinary evening into an occasion. Good food, music, candlelight and the company of people you love are what life is for, and you share them freely. Grace comes naturally, in how you move, how you dress and how you let a compliment land. Your ripest qualities may come late, and they are worth the wait. Like a vine cut back into the old wood, you tend to grow back fuller and sweeter after any loss, and hard seasons only teach you to savour the present, so you rarely waste a good day. Excess can tempt you: one glass too many, one gift too grand, a purse emptied for the pleasure of others. You shine wherever people gather to celebrate, rest or be looked after. As a lover you are lavish and tender, and you never forget an anniversary.</source>
        <translation>Ricevere è il tuo talento: fai sentire benvenuto ogni ospite e sai trasformare una serata qualunque in un’occasione speciale. Il buon cibo, la musica, la luce delle candele e la compagnia delle persone che ami sono il senso della vita, e li condividi senza riserve. La grazia ti viene naturale, nel modo in cui ti muovi, in cui ti vesti e in cui accogli un complimento. Le tue qualità migliori possono maturare tardi, e valgono l’attesa. Come una vite potata fino al legno vecchio, dopo ogni perdita tendi a ricrescere con più rigoglio e più dolcezza, e le stagioni difficili ti insegnano solo ad assaporare il presente, così di rado sprechi una bella giornata. L’eccesso può tentarti: un bicchiere di troppo, un regalo troppo sontuoso, un portafoglio svuotato per il piacere degli altri. Brilli ovunque le persone si riuniscano per festeggiare, riposare o farsi coccolare. In amore ti doni con generosità e tenerezza, e non dimentichi mai un anniversario.</translation>
    </message>
    <message>
        <source>A field or garden, the enclosed ground that feeds a household, was the meaning of Gort, the ivy&apos;s letter. Its time runs towards Samhain, when the herds come down and the year turns into its dark half. Ivy clings by thousands of tiny rootlets and not by force, and an ivy bush hung outside a door once told travellers that ale was sold within. </source>
        <translation>Un campo o un orto, la terra recintata che sfama una casa: questo era il significato di Gort, la lettera dell’edera. Il suo tempo corre verso Samhain, quando le mandrie scendono dai pascoli e l’anno entra nella sua metà oscura. L’edera si aggrappa con migliaia di minuscole radichette e non con la forza, e un tempo un cespo d’edera appeso fuori da una porta annunciava ai viandanti che dentro si vendeva birra. </translation>
    </message>
    <message>
        <source>You bloom late and in your own season, as ivy flowers when the rest of the year is closing down. Faith is the thread through your life: in people, in causes, in a better morning, and it holds when others let go. Colourful and many-sided, you surprise people with the range of what you love, from old hymns to loud fashion. Once you have given your trust, you hold on through every change of fortune, and your friends know you will still be there in ten years. You climb steadily rather than quickly, finding a grip on each small ledge before you reach for the next. The danger is clinging: you may stay with a person, a job or a hope long after it has stopped holding you up. At work, long service and a steady heart bring you slow but lasting success. You love with devotion and a quiet passion, and you need a partner whose faith in you matches your own and never wavers.</source>
        <translation>Fiorisci tardi e nella tua stagione, come l’edera fiorisce quando il resto dell’anno si sta chiudendo. La fede è il filo che attraversa la tua vita: nelle persone, nelle cause, in un domani migliore, e tiene quando gli altri mollano la presa. Con il tuo carattere variopinto e poliedrico, sorprendi la gente con la varietà di ciò che ami, dagli inni antichi alla moda più vistosa. Una volta concessa la tua fiducia, la mantieni in ogni rovescio della sorte, e i tuoi amici sanno che tra dieci anni ci sarai ancora. Sali con costanza più che con rapidità, trovando un appiglio su ogni piccola sporgenza prima di tendere la mano verso la successiva. Il pericolo è restare aggrappati: puoi non riuscire a staccarti da una persona, da un lavoro o da una speranza molto tempo dopo che ha smesso di sostenerti. Nel lavoro, gli anni di servizio e un cuore saldo ti portano un successo lento ma duraturo. Ami con devozione e una passione silenziosa, e hai bisogno di un partner la cui fede in te sia all’altezza della tua e non vacilli mai.</translation>
    </message>
    <message>
        <source>At the winter solstice, the longest night before the light returns, Ruis, the elder, closes the tree-calendar year. Its name was linked to reddening, the flush of shame or anger. Elder was planted at back doors and dairies to keep harm away, yet many would not burn its wood on the hearth. Its flowers make a fragrant cordial and its berries a dark wine and a purple dye. </source>
        <translation>Al solstizio d’inverno, la notte più lunga prima che torni la luce, Ruis, il sambuco, chiude l’anno del calendario arboreo. Il suo nome era legato all’arrossire, al rossore della vergogna o della collera. Il sambuco si piantava accanto alle porte sul retro e alle latterie per tenere lontano il male, eppure molti si rifiutavano di bruciarne il legno nel focolare. Con i suoi fiori si prepara uno sciroppo profumato, e con le bacche un vino scuro e una tintura viola. </translation>
    </message>
    <message>
        <source>Your optimism is hard won, since you have known setbacks, and each one has left you more determined rather than less, because you see every end as a door. You have the raven&apos;s patience as well as its ambition: you aim high and take the longer view, content to wait years for the right opening. Stories pour out of you, and you love to share what you have learnt on your journeys, whether they take you across the world or through a library. You look for meaning everywhere and are always asking why. Fair-minded and open to every kind of person, you judge people by their deeds, never by their rank or background. Promising too much is one of your failings, and a frankness that can wound without meaning to is another. Work that lets you build patiently towards a distant goal will keep you happy. Jealousy has no part in your warm-hearted, playful way of loving.</source>
        <translation>Il tuo ottimismo è una conquista, perché hai conosciuto battute d’arresto e ognuna ha rafforzato la tua determinazione anziché indebolirla, dato che in ogni fine vedi una porta. Hai la pazienza del corvo oltre alla sua ambizione: miri in alto e guardi lontano, e sai aspettare anni l’occasione giusta. Le storie sgorgano da te, e ami condividere ciò che hai imparato nei tuoi viaggi, che ti portino dall’altra parte del mondo o tra gli scaffali di una biblioteca. Cerchi un senso in ogni cosa e ti chiedi sempre il perché. Con il tuo senso della giustizia e la tua apertura verso ogni genere di persona, giudichi gli altri dalle azioni, mai dal rango o dalle origini. Promettere troppo è uno dei tuoi difetti, e un altro è una franchezza che può ferire senza volerlo. Un lavoro che ti permetta di costruire con pazienza verso una meta lontana ti renderà felice. La gelosia non ha posto nel tuo modo di amare, caloroso e giocoso.</translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>La betulla</translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation>Ambizione, ideali</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation>Il cervo bianco</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Cristallo di rocca</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Margherita</translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation>Il sorbo</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Ispirazione, creatività</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation>Il drago</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rosso/Grigio</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridoto</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Bucaneve</translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation>Il frassino</translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation>Saggezza, energia</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Nettuno</translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation>La vipera</translation>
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
        <translation>Corallo</translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation>Anemone, ranuncolo</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>L’ontano</translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation>Astuzia, abilità</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation>La volpe</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cremisi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubino</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Ginestra</translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation>Il salice</translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation>Adattamento, flessibilità</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation>La lepre</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Qualsiasi colore vivace</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pietra di luna</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Primula</translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation>Il biancospino</translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation>Pazienza, saggezza</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation>Il gufo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Porpora</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Aprile/Maggio</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topazio</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Acetosella</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>La quercia</translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation>Semplicità, arguzia</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation>Lo scricciolo</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Nero e marrone scuro</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Farfara</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>L’agrifoglio</translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation>Forza, purezza</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation>L’unicorno</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Grigio scuro</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Corniola rossa</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Verbena</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Il nocciolo</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>Ispirazione</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation>Il salmone</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Valeriana</translation>
    </message>
    <message>
        <source>The Vine</source>
        <translation>La vite</translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation>Bellezza, grazia</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation>Il cigno</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Tutte le tinte variopinte</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smeraldo</translation>
    </message>
    <message>
        <source>The Ivy</source>
        <translation>L’edera</translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation>Natura variopinta, fede</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persefone</translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation>La farfalla</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Dulcamara</translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation>La canna</translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation>Lealtà, onore</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutone</translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation>Il segugio</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Verde erba</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Diaspro</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Menta acquatica</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Il sambuco</translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation>Ambizione, pazienza</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation>Il corvo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Il mese di Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Giaietto o ambra nera</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Tarassaco</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>Alder</source>
        <translation>Ontano</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Frassino</translation>
    </message>
    <message>
        <source>Birch</source>
        <translation>Betulla</translation>
    </message>
    <message>
        <source>Elder</source>
        <translation>Sambuco</translation>
    </message>
    <message>
        <source>Hawthorn</source>
        <translation>Biancospino</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Nocciolo</translation>
    </message>
    <message>
        <source>Holly</source>
        <translation>Agrifoglio</translation>
    </message>
    <message>
        <source>Ivy</source>
        <translation>Edera</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Quercia</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Canna</translation>
    </message>
    <message>
        <source>Rowan</source>
        <translation>Sorbo</translation>
    </message>
    <message>
        <source>Vine</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Willow</source>
        <translation>Salice</translation>
    </message>
    <message>
        <source>Stag</source>
        <translation>Cervo</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Orso</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Vipera</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Ape</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Lontra</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmone</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cigno</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oca</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Gufo</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Corvo</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Scricciolo</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation>Segno animale celtico: </translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nome gaelico: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Pietra natale: </translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation>Pianeta dominante: </translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation>Poteri magici: </translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Temi chiave: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Affinità: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Caratteristiche: </translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Scheda del segno animale celtico</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation>Scheda generata da </translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation>Il forum di discussione mistico più popolare del web</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation>Formato RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Scheda dell’albero celtico</translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Pianeta dominante: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Divinità tutelare: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Animale totem: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Nome ogham: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Colore fortunato: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Mese fortunato: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Lettera fortunata: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Gemma fortunata: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Fiore fortunato: </translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Rango: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polarità: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Personaggi famosi di questo segno: </translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>Il segugio, simbolo di lealtà e onore</translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation>La betulla</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>Il dio guerriero – Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>Il cervo bianco, simbolo di ambizione e ideali</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Cristallo di rocca</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Margherita</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Albero contadino</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Femminile</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>Il sorbo</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>La dea della fertilità – Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>Il drago, simbolo di ispirazione e creatività</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rosso/Grigio</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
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
        <translation>Bucaneve</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Maschile</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>Il frassino</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Nettuno</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>Il mago e dio ingannatore – Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>La vipera, simbolo di saggezza ed energia</translation>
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
        <translation>Corallo</translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation>Anemone dei boschi / Ranuncolo</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Albero nobile</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>L’ontano</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>Il dio del mondo spirituale – Bran il Benedetto</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>La volpe, simbolo di astuzia e abilità</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cremisi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F e V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubino</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Ginestra</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>Il salice</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>La dea della Luna – Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>La lepre, simbolo di rapido adattamento e flessibilità</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Qualsiasi colore vivace</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pietra di luna</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Primula</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>Il biancospino</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>La dea dei fiori estivi – Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>Il gufo, simbolo di pazienza e saggezza</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Porpora</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Aprile/Maggio</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topazio</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Acetosella</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>La quercia</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>Il padre di tutti gli dèi – Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>Lo scricciolo, simbolo di semplicità e arguzia</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Nero e marrone scuro</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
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
        <translation>Farfara</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Albero nobile</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>L’agrifoglio</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>Il dio fabbro – Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>L’unicorno, simbolo di forza e purezza</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Grigio scuro</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Corniola rossa</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Olmaria</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Il nocciolo</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>Il dio del mare e dei travestimenti – Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>Il salmone, simbolo di ispirazione</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>K and C</source>
        <translation>K e C</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Verbena</translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation>La vite</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>Il dio della luce – Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>Il cigno, simbolo di bellezza e grazia</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Tutte le tinte variopinte</translation>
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
        <translation>Smeraldo</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Valeriana</translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation>Androgino</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>L’edera</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persefone</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>La divinità delle fate – Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>La farfalla, simbolo di una natura variopinta e di fede</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Dulcamara</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>La canna</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutone</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>Il dio degli inferi – Pwyll</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Verde erba</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N e G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Diaspro</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Menta acquatica</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Arbusto</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Il sambuco</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>La dea anziana – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Il mese di Samhain</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Giaietto o ambra nera</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Tarassaco</translation>
    </message>
</context>
<context>
    <name>trees</name>
    <message>
        <source>Beith, the birch, stands at the head of the Ogham, and the tree itself is a pioneer: the first to seed itself on bare or burnt ground, its pale bark a clean white page for the new year ahead. </source>
        <translation>Beith, la betulla, apre l’ogham, e l’albero stesso è un pioniere: il primo a seminarsi su un terreno spoglio o bruciato, con la corteccia chiara come una pagina bianca per l’anno che comincia. </translation>
    </message>
    <message>
        <source>Where others wait for a road to be built, you set about making one. Ambition runs deep in you, though you rarely speak of it, and it comes with a calm, composed manner, a little reserved at times, and a will of iron that does not bend. Duty matters to you, perhaps more than you admit. You hold yourself to high standards and quietly expect the same of everyone around you, and a plan, once made, is one you mean to finish. The same firmness has its own costs. You can dig in your heels, you find it hard to forgive any let-down, and rest is the task you most often put off. In charge of a long project, with the authority to run it, you prove a patient, disciplined leader whose rise is slow, steady and hard to reverse. Savings build under your care in the same way, by sound choices rather than gambles, and they tend to last. </source>
        <translation>Dove gli altri aspettano che qualcuno costruisca una strada, tu ti metti a tracciarla. L’ambizione è radicata in te, anche se ne parli di rado, e si accompagna a modi calmi e composti, a volte un po’ riservati, e a una volontà di ferro che non si piega. Il dovere conta per te, forse più di quanto ammetti. Pretendi molto da te e, senza dirlo, ti aspetti lo stesso da chi ti circonda, e un piano, una volta fatto, intendi portarlo a termine. La stessa fermezza ha i suoi costi. Puoi impuntarti, fatichi a perdonare una delusione, e il riposo è il compito che rimandi più spesso. Alla guida di un progetto lungo, con l’autorità per dirigerlo, dimostri doti di comando pazienti e disciplinate, e la tua ascesa è lenta, costante e difficile da fermare. I risparmi, affidati a te, crescono allo stesso modo, con scelte assennate più che con azzardi, e tendono a durare. </translation>
    </message>
    <message>
        <source>You do not give your heart lightly, but once you do commit, you stand guard over the bond for a lifetime.</source>
        <translation>Non doni il tuo cuore alla leggera, ma quando ti impegni, vegli su quel legame per tutta la vita.</translation>
    </message>
    <message>
        <source>Country people have long trusted the rowan to keep harm away. Each of its scarlet berries bears a tiny, five-pointed star where the flower once grew, so sprigs were hung over doors and cradles, twigs were tied to the horns of cows, and a rowan was planted near the house. It is the Ogham&apos;s Luis, a hardy tree that thrives on thin mountain soil, climbs higher than almost any other tree and sets the autumn hills alight. </source>
        <translation>La gente di campagna si affida da sempre al sorbo per tenere lontano il male. Ognuna delle sue bacche scarlatte porta una minuscola stella a cinque punte là dove c’era il fiore, perciò se ne appendevano i rametti sopra porte e culle, si legavano ramoscelli alle corna delle mucche e si piantava un sorbo vicino a casa. È il Luis dell’ogham, un albero robusto che prospera sui magri suoli di montagna, sale più in alto di quasi ogni altro albero e in autunno accende le colline. </translation>
    </message>
    <message>
        <source>An inventive spirit burns in you, yet you guard your inner life as closely as the rowan guarded a threshold. Your mind runs ahead of its time, linking ideas nobody else thought to combine. Few people feel as strongly about fairness as you do, or fight as hard for it. Orders sit badly with you; you would rather fail by your own method than succeed by someone else&apos;s. Feeling misunderstood, you tend to withdraw or pass judgement too soon. Work comes alive for you when there is something to invent, reform or improve. Freedom outweighs wealth for you, though a good idea of yours can earn handsomely. </source>
        <translation>In te arde uno spirito inventivo, eppure custodisci la tua vita interiore con la stessa cura con cui il sorbo custodiva una soglia. La tua mente corre avanti rispetto al suo tempo e collega idee che a nessun altro era venuto in mente di unire. Poche persone sentono la giustizia con la tua stessa forza, o lottano altrettanto per difenderla. Gli ordini ti stanno stretti; preferisci fallire con il tuo metodo che riuscire con quello di un altro. Quando hai l’impressione che nessuno ti capisca, tendi a chiuderti in te o a giudicare troppo in fretta. Il lavoro prende vita per te quando c’è qualcosa da inventare, riformare o migliorare. La libertà per te vale più della ricchezza, anche se una tua buona idea può fruttare parecchio. </translation>
    </message>
    <message>
        <source>Any partner who gives you room to breathe will find that your devotion runs deeper than your reserve suggests, and that it does not waver with the years.</source>
        <translation>Chi ti lascia spazio per respirare scoprirà che la tua dedizione è più profonda di quanto il tuo riserbo lasci intuire, e che non vacilla con gli anni.</translation>
    </message>
    <message>
        <source>In Norse myth a vast ash holds the nine worlds together, its roots sunk in the depths and its crown among the stars, and a god once hung from it for nine nights to win the runes. Nion, as the Ogham names the tree, gives a pale, springy wood that bends before it breaks, good for spears, oars, hurdles and tool handles. Its leaves come late and fall early, and it grows best with its feet near water and its head in open sky, a bridge between far-apart places. </source>
        <translation>Nel mito norreno un immenso frassino tiene uniti i nove mondi, con le radici affondate negli abissi e la chioma tra le stelle, e un dio vi rimase appeso per nove notti per conquistare le rune. Nion, come l’ogham chiama quest’albero, dà un legno chiaro ed elastico che si piega prima di spezzarsi, adatto a lance, remi, graticci e manici di attrezzi. Le sue foglie spuntano tardi e cadono presto, e cresce meglio con i piedi vicino all’acqua e la testa nel cielo aperto: un ponte tra luoghi lontani. </translation>
    </message>
    <message>
        <source>Your thoughts travel easily from the workshop to the world of dreams and back, and you are as likely to be mending a machine as writing a sonnet. Routine bores you. Yet when a cause or a piece of work truly moves you, your dedication surprises everyone. Your eye for a fine detail is every bit as sharp as your imagination is wide. Your moods can swing, and once the first spark of a venture fades, so may your interest. You work best where invention meets care. Money tends to follow your enthusiasms out of the door, so a habit of saving first will repay you. </source>
        <translation>I tuoi pensieri viaggiano con facilità dall’officina al mondo dei sogni e ritorno, e ti si può trovare ad aggiustare una macchina come a scrivere un sonetto. La routine ti annoia. Ma quando una causa o un lavoro ti tocca davvero, la tua dedizione sorprende tutti. Il tuo occhio per il dettaglio è acuto quanto la tua immaginazione è vasta. Il tuo umore può oscillare, e quando la prima scintilla di un’impresa si spegne, può spegnersi anche il tuo interesse. Rendi al meglio dove l’inventiva incontra la cura. Il denaro tende a uscire dalla porta dietro i tuoi entusiasmi, perciò l’abitudine di mettere da parte prima di spendere ti ripagherà. </translation>
    </message>
    <message>
        <source>You love warmly, sensitively and romantically, and the partner who shares your dreams will also need to respect those hours you spend alone with your thoughts.</source>
        <translation>Ami con calore, sensibilità e romanticismo, e chi condivide i tuoi sogni dovrà anche rispettare le ore che trascorri in solitudine con i tuoi pensieri.</translation>
    </message>
    <message>
        <source>A tree of courage and of crossings, the alder is Fern in the Ogham. It roots along riverbanks and lake shores; its wood runs red when cut but turns stone-hard under water, and parts of Venice rest on piles of alder. Old word lists called it the shield of warrior bands. </source>
        <translation>Albero del coraggio e delle traversate, l’ontano è Fern nell’ogham. Mette radici lungo le rive di fiumi e laghi; il suo legno si arrossa quando viene tagliato ma sott’acqua diventa duro come la pietra, e parte di Venezia poggia su pali di ontano. Gli antichi glossari lo chiamavano lo scudo delle schiere guerriere. </translation>
    </message>
    <message>
        <source>At the edge of unknown country, you are the one who steps across first. Confidence, charm and energy carry you through life with a clear sense of purpose, and a setback only sharpens your appetite for the next attempt. People rally behind you, because you make a shared goal feel within reach. Long debates tire you; you prefer to put an idea into practice. The faults that go with this are easy to spot: impatience, a touch of vanity, restlessness and a temper that flares when others lag behind. Leading, organising and starting new ventures come naturally, and you are happiest with something still to build. Money leaves your hands fast, often as a gift, sometimes on a whim. Whoever loves you must be ready for passion, warmth and loyalty, and must keep pace.</source>
        <translation>Ai confini di una terra sconosciuta, sei tu a fare il primo passo oltre. Fiducia, fascino ed energia ti portano attraverso la vita con un chiaro senso dello scopo, e una battuta d’arresto non fa che aumentare la tua voglia di riprovare. Le persone si stringono intorno a te, perché fai sembrare a portata di mano un traguardo comune. I lunghi dibattiti ti stancano; preferisci mettere in pratica un’idea. I difetti che vanno con tutto questo sono facili da individuare: impazienza, un pizzico di vanità, irrequietezza e un caratteraccio che si infiamma quando gli altri restano indietro. Guidare, organizzare e avviare nuove imprese ti viene naturale, e sei più felice quando hai ancora qualcosa da costruire. Il denaro ti scivola via in fretta dalle mani, spesso in regali, a volte per un capriccio. Chi ti ama deve saper accogliere la tua passione, il tuo calore e la tua lealtà, e tenere il tuo passo.</translation>
    </message>
    <message>
        <source>The willow is a tree of water and moonlight, of memory and the wisdom of feeling. At home by streams and pools, it bends in a gale without breaking, and a single snapped twig pushed into wet ground can grow into a whole new tree. Its bitter bark eased pain and fever for centuries, and its supple rods became baskets, fences and boat frames. Poets prized it, harpers made their instruments from it, and its Ogham letter is Saille. </source>
        <translation>Il salice è un albero d’acqua e di luce lunare, di memoria e della saggezza del sentire. A suo agio lungo ruscelli e stagni, si piega nella burrasca senza spezzarsi, e un solo rametto spezzato, piantato nel terreno umido, può diventare un albero nuovo. Per secoli la sua corteccia amara ha lenito il dolore e la febbre, e le sue verghe flessibili sono diventate cesti, recinti e ossature di barche. I poeti lo amavano, gli arpisti ne ricavavano i loro strumenti, e la sua lettera nell’ogham è Saille. </translation>
    </message>
    <message>
        <source>Moods pass through you like weather over a lake, and you sense other people&apos;s feelings almost as keenly as your own. Your memory is long and your inner life rich; music, poetry and the past all call to you, and an old song can take you back twenty years in a moment. Yet the past never holds you. Like the hare of your tree, you change course the moment the ground shifts, and you settle into a new place or plan sooner than anyone expects. Life may bend you, but it rarely breaks you. The cost of such sensitivity is that hurts go deep, and you can turn melancholy or possessive. At work your gift is perception: you notice what others miss in a face or a voice, and people find it easy to confide in you. Some money is always put by against a rainy day. What you long for most is a calm home and a partner who answers your romance with tenderness and loyalty.</source>
        <translation>Gli stati d’animo ti attraversano come il tempo che cambia su un lago, e senti le emozioni altrui con un’intensità quasi pari a quella delle tue. Hai una memoria lunga e una vita interiore ricca; la musica, la poesia e il passato ti chiamano, e una vecchia canzone può riportarti indietro di vent’anni in un attimo. Eppure il passato non ti trattiene mai. Come la lepre del tuo albero, cambi direzione appena il terreno si muove, e ti ambienti in un luogo o in un progetto nuovo prima di quanto chiunque si aspetti. La vita può piegarti, ma di rado ti spezza. Il prezzo di tanta sensibilità è che le ferite vanno a fondo, e puoi cadere nella malinconia o nella possessività. Nel lavoro il tuo dono è la percezione: cogli in un volto o in una voce ciò che agli altri sfugge, e alla gente viene facile confidarsi con te. Metti sempre da parte qualche soldo per i tempi difficili. Ciò che desideri di più è una casa tranquilla e un partner che risponda al tuo romanticismo con tenerezza e lealtà.</translation>
    </message>
    <message>
        <source>The hawthorn&apos;s blossom, called may, foams in hedges as summer arrives; the tree, Uath in the Ogham, stands for thresholds. In Irish lore a lone hawthorn belonged to the fairies, and farmers ploughed round one rather than cut it down. Its thorns guard hedgerows; its flowers tell of love and fertility. </source>
        <translation>I fiori del biancospino spumeggiano nelle siepi all’arrivo dell’estate; l’albero, Uath nell’ogham, rappresenta le soglie. Nella tradizione irlandese un biancospino solitario apparteneva alle fate, e i contadini aravano tutt’intorno piuttosto che abbatterlo. Le sue spine proteggono le siepi; i suoi fiori parlano d’amore e di fertilità. </translation>
    </message>
    <message>
        <source>Patience is your great gift. Watchful as an owl, you take in everything long before you act: while others rush to speak, you weigh what you hear and wait for the right moment, so when you voice an opinion, it tends to settle the matter. People bring you their tangles because you see the whole knot before you start to pull. Wisdom, for you, is knowing when to wait and when to move. You also keep a store of bright ideas, which ripen slowly and then flower all at once, like the hedge in May. The thorns are real enough, though. Pressed too hard, or when someone in your care is threatened, you turn sharp, and you can hold back so long that good chances pass you by. Work that rewards judgement built up over years brings out your best, and others come to rely on your quiet authority. Your money gets the same calm, careful foresight. A partner who takes time to know you finds a steady, deep affection and a fire that does not die down.</source>
        <translation>La pazienza è il tuo grande dono. Vigile come un gufo, assorbi ogni cosa molto prima di agire: mentre gli altri si affrettano a parlare, soppesi ciò che senti e aspetti il momento giusto, così quando esprimi un’opinione, di solito chiude la questione. Le persone ti portano i loro grovigli perché vedi l’intero nodo prima di cominciare a tirare. Per te la saggezza è sapere quando aspettare e quando muoversi. Custodisci anche una riserva di idee brillanti, che maturano piano e poi fioriscono tutte insieme, come la siepe a maggio. Le spine però sono vere. Se ti si mette troppo alle strette, o se qualcuno affidato a te è minacciato, diventi pungente, e puoi trattenerti tanto a lungo da lasciarti sfuggire buone occasioni. Un lavoro che premia il giudizio maturato negli anni tira fuori il meglio di te, e gli altri finiscono per contare sulla tua autorità tranquilla. Al denaro riservi la stessa lungimiranza calma e attenta. Chi si prende il tempo di conoscerti trova un affetto saldo e profondo e un fuoco che non si spegne.</translation>
    </message>
    <message>
        <source>Long honoured as king of the forest, the oak stands for strength and endurance. Its Ogham letter is Duir, akin to the Irish word for oak; many also hear door in it, a doorway to lasting power. An oak lives for centuries, is said to draw lightning and shelters countless creatures. </source>
        <translation>Onorata da sempre come regina della foresta, la quercia rappresenta la forza e la resistenza. La sua lettera nell’ogham è Duir, affine alla parola irlandese per «quercia»; molti vi sentono anche l’inglese door, «porta», un varco verso un potere duraturo. Una quercia vive per secoli, si dice che attiri i fulmini e offre riparo a innumerevoli creature. </translation>
    </message>
    <message>
        <source>When a crisis breaks, people look around for you. Brave, resolute and dependable, you have a settled strength that calms a room without any need to raise your voice. Injustice rouses you, and you will stand up for anyone weaker who is being pushed around, even at a cost to yourself. Tradition, family and honour anchor your life, and you prefer to build things that will outlast you. Your tastes are simple, your wit is quick and sly, and with those you love you are patient, generous with your time and ready to help. Pride can trip you up, and so can a stubborn refusal to change course once you have set it. Admitting a mistake comes hard, and you may shoulder far more than any one person should carry. Responsibility suits you, and those under your authority find you fair. Your finances grow the way oaks do, slowly and on solid ground. A partner can count on your faithfulness and on a home that feels safe.</source>
        <translation>Quando scoppia una crisi, la gente si guarda intorno per cercare te. Con il tuo coraggio, la tua risolutezza e la tua affidabilità, hai una forza salda che calma una stanza senza bisogno di alzare la voce. L’ingiustizia ti indigna, e prendi le difese di chiunque sia più debole e venga maltrattato, anche a tue spese. Tradizione, famiglia e onore sono l’àncora della tua vita, e preferisci costruire cose che ti sopravvivano. I tuoi gusti sono semplici, il tuo spirito pronto e sornione, e con chi ami hai pazienza, dedichi generosamente il tuo tempo e sei sempre disponibile. L’orgoglio può farti inciampare, e così un ostinato rifiuto di cambiare rotta una volta fissata. Ammettere un errore ti costa, e puoi caricarti sulle spalle molto più di quanto una sola persona dovrebbe portare. La responsabilità ti si addice, e chi lavora sotto la tua autorità trova in te equità. Le tue finanze crescono come le querce, lentamente e su un terreno solido. Il partner può contare sulla tua fedeltà e su una casa in cui sentirsi al sicuro.</translation>
    </message>
    <message>
        <source>When other trees stand bare, the holly keeps its glossy green leaves, and its red berries feed birds in the depths of winter, while its prickles make it an emblem of defiance and protection. It speaks of courage and of holding firm. In modern tellings a Holly King rules the waning half of the year, from midsummer to midwinter, locked in an endless contest with the Oak King. Tinn is its letter in the Ogham, and its hard white wood makes walking sticks and the pale pieces of chess sets. </source>
        <translation>Quando gli altri alberi sono spogli, l’agrifoglio conserva le sue foglie verdi e lucide, e le sue bacche rosse nutrono gli uccelli nel cuore dell’inverno, mentre le sue spine ne fanno un emblema di sfida e di protezione. Parla di coraggio e di tenere duro. Nelle interpretazioni moderne un Re Agrifoglio governa la metà calante dell’anno, dal solstizio d’estate a quello d’inverno, impegnato in una sfida senza fine con il Re Quercia. Tinn è la sua lettera nell’ogham, e con il suo legno duro e bianco si fanno bastoni da passeggio e i pezzi chiari degli scacchi. </translation>
    </message>
    <message>
        <source>There is something regal in the way you carry yourself. Able and confident, you tend to end up in charge without ever asking for the post, and whatever you start, you intend to see through. A challenge wakes you up. To the people you trust you are generous and kind-hearted, and anyone who threatens them will find you a fierce defender. Pride and a competitive streak come with the package. You like to be right, and when others fall short of your standards you can grow impatient, even a bit high-handed. Leadership fits you, and few are better at marshalling people and resources towards a goal. Your business instincts are sharp, and success tends to follow, though so does a taste for the finer things. Once you commit to a partner, the bond holds in every season of life, the dark and cold ones included.</source>
        <translation>C’è qualcosa di regale nel tuo portamento. Con la tua capacità e la tua sicurezza, tendi a ritrovarti al comando senza aver mai chiesto l’incarico, e qualunque cosa inizi, intendi portarla a termine. Una sfida ti risveglia. Con le persone di cui ti fidi mostri generosità e buon cuore, e chiunque le minacci troverà in te una difesa feroce. L’orgoglio e una vena competitiva fanno parte del pacchetto. Ti piace avere ragione, e quando gli altri non sono all’altezza dei tuoi standard puoi spazientirti, persino peccare di arroganza. Il comando ti si addice, e pochi sanno meglio di te indirizzare persone e risorse verso un obiettivo. Il tuo fiuto per gli affari è acuto, e il successo tende ad arrivare, anche se con lui arriva il gusto per le cose raffinate. Una volta che ti impegni con qualcuno, il legame regge in ogni stagione della vita, comprese quelle buie e fredde.</translation>
    </message>
    <message>
        <source>In an old Irish tale nine hazels grew around a holy well at the source of a great river, dropping nuts into the water, where a salmon swallowed them and gained all the knowledge of the world. Whoever ate the fish would share its insight, and a young hero who burnt his thumb while cooking it and sucked the burn came away able to see the truth of things. So the hazel came to mean wisdom. Forked hazel rods were used to find hidden water, and Coll, the tree&apos;s Ogham letter, was linked with poets, seers and the art of fine speech. </source>
        <translation>In un antico racconto irlandese, nove noccioli crescevano attorno a un pozzo sacro alla sorgente di un grande fiume e lasciavano cadere le nocciole nell’acqua, dove un salmone le inghiottì e acquistò tutta la conoscenza del mondo. Chi avesse mangiato il pesce ne avrebbe condiviso la sapienza, e un giovane eroe che si bruciò il pollice mentre lo cucinava e si succhiò la scottatura ne uscì capace di vedere la verità delle cose. Così il nocciolo giunse a significare saggezza. Le verghe biforcute di nocciolo servivano a trovare l’acqua nascosta, e Coll, la lettera dell’albero nell’ogham, era legata ai poeti, ai veggenti e all’arte del bel parlare. </translation>
    </message>
    <message>
        <source>How does it work, and why? Those questions have driven you since childhood. Observant and efficient, you learn fast and forget little, so friends tend to bring their problems to you. You like a plan, keep things orderly and notice at once when something is amiss. Among close friends your dry wit and true warmth come out in full. Worry is your weak spot: you can overthink a decision until it sours, and you are, too often, your own harshest critic. Research, repair or any other work that needs patient digging suits a mind like yours, and you manage your own money just as carefully. You give a loyal and thoughtful love, ideally to someone who shares your interests and relishes good conversation.</source>
        <translation>Come funziona, e perché? Queste domande ti spingono fin dall’infanzia. Osservi con attenzione e agisci con efficienza, impari in fretta e dimentichi poco, perciò gli amici tendono a portarti i loro problemi. Ti piace avere un piano, tieni le cose in ordine e noti subito quando qualcosa non va. Tra gli amici più stretti emergono appieno il tuo umorismo asciutto e il tuo calore sincero. La preoccupazione è il tuo punto debole: puoi rimuginare su una decisione finché non si guasta, e troppo spesso nessuno ti giudica più duramente di te. La ricerca, le riparazioni o qualsiasi lavoro che richieda di scavare con pazienza si addicono a una mente come la tua, e gestisci il tuo denaro con la stessa cura. Doni un amore leale e premuroso, idealmente a qualcuno che condivida i tuoi interessi e ami una buona conversazione.</translation>
    </message>
    <message>
        <source>Harvest and balance meet in the vine. It climbs to the sun on curled tendrils, and its grapes are picked and pressed in the golden days of early autumn, when light and dark stand level. The medieval lists give Muin to the vine; modern tellings often hand it to the bramble, a climber with sweet fruit and thorns. The vine tells of joy, celebration and the rewards of patience, and also of truth, because wine was always said to loosen the tongue. </source>
        <translation>Nella vite si incontrano raccolto ed equilibrio. Sale verso il sole con i suoi viticci arricciati, e i suoi grappoli si colgono e si pigiano nei giorni dorati di inizio autunno, quando luce e buio si equivalgono. Gli elenchi medievali assegnano Muin alla vite; le interpretazioni moderne la attribuiscono spesso al rovo, un rampicante dal frutto dolce e dalle spine. La vite parla di gioia, di festa e delle ricompense della pazienza, e anche di verità, perché si è sempre detto che il vino scioglie la lingua. </translation>
    </message>
    <message>
        <source>Few people have taste as sure as yours. Beauty, comfort and the ordinary pleasures of living matter to you, and you can pick out quality in a fabric, a wine or a turn of phrase at a glance. Good company brings out your charm. Decisions, by contrast, can take you an age, because you see every side of a question and want to be fair to all of them. Harmony around you is not a luxury but a need; in a discordant room you wilt. Hesitation and the odd bout of self-indulgence are the faults friends tease you for. You generally do well in any work where a sure eye and a tactful tongue earn their keep. Fine things tempt your purse, yet you seldom pay more than they are worth. Romantic and sensual, you flourish beside someone who relishes life as you do.</source>
        <translation>Poche persone hanno un gusto sicuro come il tuo. La bellezza, le comodità e i piaceri semplici della vita contano per te, e sai riconoscere al primo sguardo la qualità di un tessuto, di un vino o di un giro di frase. La buona compagnia fa emergere il tuo fascino. Le decisioni, invece, possono richiederti un’eternità, perché vedi ogni lato di una questione e vuoi rendere giustizia a tutti. L’armonia intorno a te non è un lusso ma un bisogno; in un ambiente discorde appassisci. L’esitazione e qualche sfizio di troppo sono i difetti per cui gli amici ti prendono in giro. Di solito te la cavi bene in qualsiasi lavoro in cui un occhio sicuro e una parola diplomatica abbiano valore. Le cose belle tentano il tuo portafoglio, ma di rado le paghi più di quanto valgano. Con la tua natura romantica e sensuale, fiorisci accanto a qualcuno che sappia gustare la vita come te.</translation>
    </message>
    <message>
        <source>Ivy holds fast. It lies flat against walls and trunks as it climbs, gripping with short rootlets along its stems, and stays green in winter. Its flowers open late in the year, when little else blooms, and its berries ripen in the cold months to feed hungry birds. Named Gort in the Ogham, it is read today as a sign of loyalty and of the ties between friends, bonds that, once made, hold through every season. </source>
        <translation>L’edera tiene stretto. Si stende piatta contro muri e tronchi mentre sale, aggrappandosi con corte radichette lungo i fusti, e resta verde d’inverno. I suoi fiori si aprono tardi nell’anno, quando poco altro fiorisce, e le sue bacche maturano nei mesi freddi per nutrire gli uccelli affamati. Chiamata Gort nell’ogham, oggi è letta come segno di lealtà e dei legami tra amici, vincoli che, una volta stretti, reggono in ogni stagione. </translation>
    </message>
    <message>
        <source>Gentle and charming in company, you also have a grip on life that few hardships can loosen: after a setback you simply take hold again and keep on climbing. Kindness comes easily to you, and so does loyalty; you will help a friend without being asked and without keeping count. People come for your warmth and your colourful stories, and stay for your quick mind. When it matters, you can be as tough as an old ivy stem on a garden wall. Your difficulty is letting go. You may cling to people or places after they have stopped being good for you, and you hide your needs so well that others forget you have any. Work that calls for steady effort, tact and care rewards you in the end, later than you hoped but more lastingly. Your love is tender and given for keeps, and faithfulness is all you ask in turn.</source>
        <translation>In compagnia mostri dolcezza e fascino, ma hai anche una presa sulla vita che poche avversità riescono ad allentare: dopo una battuta d’arresto ti aggrappi di nuovo e continui a salire. La gentilezza ti viene facile, e così la lealtà; aiuti un amico senza che te lo chieda e senza tenere il conto. La gente arriva per il tuo calore e i tuoi racconti pieni di colore, e resta per la tua mente vivace. Quando serve, sai essere tenace come un vecchio fusto d’edera sul muro di un giardino. La tua difficoltà è lasciare andare. Puoi non riuscire a staccarti da persone o luoghi quando hanno smesso di farti bene, e nascondi così bene i tuoi bisogni che gli altri dimenticano che ne hai. Un lavoro che richiede impegno costante, tatto e cura alla fine ti ricompensa, più tardi di quanto speravi ma in modo più duraturo. Il tuo amore è tenero e per sempre, e in cambio chiedi solo fedeltà.</translation>
    </message>
    <message>
        <source>A reed bed looks still from the bank, yet it hums with a hidden life. Hollow but strong, the reed grows in marshes and along quiet waters, and it has given people arrows, pens, thatch and flutes. As Ngetal it is often linked today with all that lies beneath the surface. In you, too, far more goes on below than ever shows. Intense and perceptive, you want to know what hides behind a smile, a rumour or a balance sheet, and you seldom rest until you know. You read people with an uncanny accuracy. Those you love have a fierce protector in you, and a secret trusted to you stays kept. Jealousy is your besetting fault, along with a taste for intrigue and a long memory for slights. Your probing mind thrives on puzzles others have given up on. You handle money shrewdly and discreetly. Your passion runs deep, and only a partner with depth of their own can meet it.</source>
        <translation>Dalla riva un canneto sembra immobile, eppure brulica di una vita nascosta. Cava ma robusta, la canna cresce nelle paludi e lungo le acque tranquille, e ha dato alle persone frecce, penne, tetti di paglia e flauti. Come Ngetal oggi è spesso associata a tutto ciò che sta sotto la superficie. Anche in te, sotto, accade molto più di quanto si veda. Con la tua intensità e il tuo acume, vuoi sapere che cosa si nasconde dietro un sorriso, una voce di corridoio o un bilancio, e di rado ti dai pace finché non lo scopri. Leggi le persone con una precisione sorprendente. Chi ami trova in te una protezione feroce, e un segreto che ti viene affidato resta custodito. La gelosia è il tuo difetto principale, insieme al gusto per l’intrigo e a una lunga memoria per gli sgarbi. La tua mente indagatrice si nutre di enigmi a cui altri hanno rinunciato. Gestisci il denaro con scaltrezza e discrezione. La tua passione è profonda, e solo un partner con una profondità propria può esserne all’altezza.</translation>
    </message>
    <message>
        <source>Ruis closes the year in the modern tree calendar, and the elder seems almost impossible to kill: it grows fast, shrugs off nearly any damage and sprouts anew from broken branches. For generations its creamy flowers and dark berries have fed and healed people, and in folk belief an Elder Mother dwelt inside it, whose leave had to be asked before any wood was cut. Its pithy stems, bored out, made pipes. So the elder speaks of endings and of new life: every ending holds the seed of a beginning, as winter holds the spring. </source>
        <translation>Ruis chiude l’anno nel calendario arboreo moderno, e il sambuco sembra quasi impossibile da uccidere: cresce in fretta, sopporta quasi ogni danno e rigermoglia dai rami spezzati. Per generazioni i suoi fiori color crema e le sue bacche scure hanno nutrito e curato la gente, e secondo la credenza popolare al suo interno abitava una Madre Sambuco, a cui bisognava chiedere il permesso prima di tagliarne il legno. I suoi fusti pieni di midollo, svuotati, diventavano zufoli e cannelli. Così il sambuco parla di fini e di vita nuova: ogni fine custodisce il seme di un inizio, come l’inverno custodisce la primavera. </translation>
    </message>
    <message>
        <source>Restless feet and an open heart carry you far. New places, new ideas and the thrill of the unknown draw you on, and you bring such energy to a gathering that the room brightens when you arrive. Honesty matters to you, even when it comes out more bluntly than you mean. You are a thinker as well, drawn to larger questions about how to live. Routine chafes, and you rush small tasks, yet for the aims that truly matter you can wait as long as it takes. Work with room to roam and something worth passing on lets you outshine anyone nailed to a desk. Money has a habit of slipping through your fingers. Your love, sincere and affectionate, needs an open door and a partner who enjoys freedom and adventure too.</source>
        <translation>Piedi irrequieti e un cuore aperto ti portano lontano. Luoghi nuovi, idee nuove e il brivido dell’ignoto ti attirano, e porti tanta energia in una compagnia che l’atmosfera si illumina quando arrivi. La sincerità conta per te, anche quando esce più brusca di quanto vorresti. Hai anche una mente riflessiva, attratta dalle grandi domande su come vivere. La routine ti sta stretta e sbrighi in fretta le piccole incombenze, ma per gli obiettivi che contano davvero sai aspettare tutto il tempo necessario. Un lavoro con spazio per muoverti e qualcosa che valga la pena trasmettere ti fa brillare più di chiunque sia inchiodato a una scrivania. Il denaro ha l’abitudine di scivolarti tra le dita. Il tuo amore, sincero e affettuoso, ha bisogno di una porta aperta e di un partner che condivida la tua passione per la libertà e l’avventura.</translation>
    </message>
</context>
</TS>
