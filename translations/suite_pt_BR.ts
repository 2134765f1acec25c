<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>animalcatalogue</name>
    <message>
        <source>Stag</source>
        <translation>Cervo</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>O Sol</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Veracidade, dignidade, autoconfiança</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Sua maior afinidade é com o salmão e a víbora. Você também se dá bem com a foca, o ganso e a lontra.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Intuição</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grou</translation>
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
        <translation>Inconformismo, discrição, tolerância</translation>
    </message>
    <message>
        <source>Bee and Swan signs are most compatible with you. Other compatible signs include Cat, Owl and Beer.</source>
        <translation>A abelha e o cisne são os signos que mais combinam com você. Também são compatíveis o gato, a coruja e o urso.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Dom da magia</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Cora</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Netuno</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Emoção, mediunidade, espiritualidade</translation>
    </message>
    <message>
        <source>Seal is most compatible with signs like Otter and Goose. You also get along with Adder, Salmon and Stag. </source>
        <translation>A foca combina melhor com signos como a lontra e o ganso. Você também se dá bem com a víbora, o salmão e o cervo.</translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Convívio com as fadas</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Urso</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation>Originalidade, independência, instinto</translation>
    </message>
    <message>
        <source>You maintain good relationship with Crane, Bee and Swan. But the most compatible signs for you are Owl and Cat.</source>
        <translation>Você mantém boas relações com o grou, a abelha e o cisne, mas os signos que mais combinam com você são a coruja e o gato.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Dom de ir ao Outro Mundo</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Víbora</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pedra-da-lua</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Cura, mudança, vigor</translation>
    </message>
    <message>
        <source>You relate best to Stag and Salmon. Besides these two signs, you are compatible with Seal, Goose and Otter.</source>
        <translation>Você se entende melhor com o cervo e o salmão. Além desses dois signos, combina com a foca, o ganso e a lontra.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Cura</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abelha</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topázio</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Mediunidade, solicitude, vida doméstica</translation>
    </message>
    <message>
        <source>You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are also compatible with you. </source>
        <translation>Você vive em harmonia com o grou e o cisne. Signos como o urso, o gato e a coruja também combinam com você.</translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Dom da profecia</translation>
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
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation>Intuição, imaginação, apoio</translation>
    </message>
    <message>
        <source>You connect best with signs like Goose and Seal. Other compatible signs include Salmon, Stag and Adder. </source>
        <translation>Sua ligação é mais forte com signos como o ganso e a foca. Também são compatíveis o salmão, o cervo e a víbora.</translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Poderes xamânicos</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornalina vermelha</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Arte, elegância, dignidade</translation>
    </message>
    <message>
        <source>Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along well with you.</source>
        <translation>Embora sua maior afinidade seja com a coruja e o urso, o grou, o cisne e a abelha também se dão bem com você.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Contato com espíritos e fantasmas</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmão</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Transformação, inteligência, motivação</translation>
    </message>
    <message>
        <source>Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and Stag. </source>
        <translation>A lontra, a foca e o ganso são compatíveis com você. Os signos que mais combinam com você são a víbora e o cervo.</translation>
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
        <translation>Vênus</translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation>Graça, amor, beleza</translation>
    </message>
    <message>
        <source>You are able to maintain congenial relation with Owl, Cat and Bear. However, you are most compatible with Crane and Bee.</source>
        <translation>Você consegue manter boas relações com a coruja, o gato e o urso. Sua maior afinidade, porém, é com o grou e a abelha.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opala</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Resistência, energia, vigilância</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Besides, you can get along well with Stag, Salmon and Adder.</source>
        <translation>Sua maior afinidade é com a foca e a lontra. Além disso, você se dá bem com o cervo, o salmão e a víbora.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Orientação interior</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Coruja</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutão</translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation>Visão, sabedoria, mudança</translation>
    </message>
    <message>
        <source>You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with you.</source>
        <translation>Você se entende melhor com os signos do gato e do urso. A abelha, o cisne e o grou também são compatíveis com você.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Dom de ouvir o não dito</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Corvo</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Lápis-lazúli</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Astúcia, iniciativa, inteligência</translation>
    </message>
    <message>
        <source>You get along well with Seal and Salmon and also pretty well with Adder, Cat and Crane.</source>
        <translation>Você se dá bem com a foca e o salmão, e também muito bem com a víbora, o gato e o grou.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Carriça</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>A Pérola Negra</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>O Universo</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Modéstia, astúcia, defesa</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Compatível com todos os signos</translation>
    </message>
</context>
<context>
    <name>animals</name>
    <message>
        <source>Dignity comes to you as naturally as antlers to the stag that stands for your sign. The Sun rules you, and people notice your presence the moment you walk into a room. Truth is close to sacred in your eyes: you mean what you say, keep every promise and expect others to do the same. Self-reliant to the core, you climb towards your highest goals at your own steady pace, trusting in no strength but your own.</source>
        <translation>A dignidade vem a você tão naturalmente quanto a galhada ao cervo que representa o seu signo. Sob a regência do Sol, você chama a atenção assim que entra em uma sala. A verdade é quase sagrada aos seus olhos: você fala o que pensa, cumpre todas as promessas e espera o mesmo dos outros. Autossuficiente até o fundo da alma, você sobe rumo às suas metas mais altas no seu ritmo firme, sem confiar em nenhuma força além da sua.</translation>
    </message>
    <message>
        <source>Like a crane stepping warily through the reed beds, you give little away. Uranus, your ruling planet, fills your head with original notions and a restless urge to question every rule. Secrets are safe with you, your own above all. Yet for all your reserve you are wonderfully tolerant, taking people just as they come, which is why friends confide in you without fear.</source>
        <translation>Como o grou que avança cauteloso pelos juncais, você revela pouco de si. Urano, o seu planeta regente, enche a sua cabeça de ideias originais e de uma vontade inquieta de questionar todas as regras. Segredos ficam bem guardados com você, sobretudo os seus. Ainda assim, apesar de toda a reserva, você é maravilhosamente tolerante e aceita as pessoas como elas são, e é por isso que os amigos se abrem com você sem medo.</translation>
    </message>
    <message>
        <source>Feelings run through you as strong and restless as the sea that is home to the seal, your sign&apos;s animal. Neptune, your ruler, grants you a psychic sensitivity, and you often sense a mood or an intention before anyone has said a word. Dreams, music and the mysteries beyond ordinary sight all feed a rich spiritual life. Crowds drain you, so you need quiet spells alone, but you always come back to those you love with deep tenderness.</source>
        <translation>Os sentimentos correm em você tão fortes e inquietos quanto o mar que é a casa da foca, o animal do seu signo. Netuno, o seu regente, lhe dá uma sensibilidade psíquica, e muitas vezes você percebe um clima ou uma intenção antes que alguém diga uma palavra. Sonhos, música e os mistérios além da visão comum alimentam uma vida espiritual rica. As multidões esgotam você, por isso precisa de momentos de silêncio a sós, mas sempre volta para quem ama com uma ternura profunda.</translation>
    </message>
    <message>
        <source>Strength and independence mark anyone born under the bear. Mars, the planet of action, drives you to build your life from the ground up, and most of what you own you earned with your own two hands. When a choice must be made, instinct guides you better than books or advisers, and it seldom leads you astray. A gruff manner hides a loyal heart that will defend family and friends without a moment&apos;s thought.</source>
        <translation>Força e independência marcam quem nasce sob o signo do urso. Marte, o planeta da ação, leva você a construir a vida a partir do zero, e quase tudo o que você tem foi conquistado com as próprias mãos. Quando é preciso escolher, o instinto guia você melhor do que livros ou conselheiros, e raramente se engana. Um jeito ríspido esconde um coração leal, que defende a família e os amigos sem pensar duas vezes.</translation>
    </message>
    <message>
        <source>The adder sheds its old skin and slides away renewed, and renewal is at the heart of your sign. Under the Moon your moods ebb and flow like the tides, but the same rhythm lets you welcome change where others resist it. Energy seems to pour off you, and every task you take up gains fresh vigour. Setbacks that would floor most people barely slow you down. There is healing in your presence, too, and anyone who is hurting or unwell tends to find their way to your door.</source>
        <translation>A víbora troca a pele velha e segue renovada, e a renovação está no coração do seu signo. Sob a Lua, o seu humor sobe e desce como as marés, mas esse mesmo ritmo permite que você acolha a mudança onde outros resistem a ela. Você parece transbordar energia, e toda tarefa que assume ganha novo vigor. Reveses que derrubariam a maioria das pessoas mal fazem você diminuir o passo. Há também algo de curativo na sua presença, e quem está sofrendo ou doente costuma acabar batendo à sua porta.</translation>
    </message>
    <message>
        <source>Home is where you shine, and like the bee that labours for its hive, you work tirelessly for the good of those around you. From Vulcan, the fabled planet of the forge, comes a quiet inner fire along with a talent for making useful articles by hand. A keen psychic sense often tells you what someone needs before they think to ask. Family and neighbours mean everything to you, and you will put in long hours to keep your household safe, warm, fed and content.</source>
        <translation>É no lar que você brilha e, como a abelha que trabalha pela colmeia, você se empenha sem descanso pelo bem de quem está à sua volta. De Vulcano, o lendário planeta da forja, vêm um fogo interior discreto e o talento para fazer objetos úteis com as mãos. Um aguçado senso psíquico muitas vezes lhe diz do que alguém precisa antes mesmo que a pessoa pense em pedir. Família e vizinhos significam tudo para você, e você não mede horas de trabalho para manter a casa segura, aquecida, farta e feliz.</translation>
    </message>
    <message>
        <source>Playful and intuitive, the otter is as happy in the river as on the bank, and you also move easily between two worlds. Jupiter, the generous giant among the planets, broadens your imagination until ideas arrive as vivid pictures, faster than you can use them. When people are in a fix, you are the friend who turns up with practical help and a cheery word. Optimism goes with you, and it lifts every room you enter.</source>
        <translation>Brincalhona e intuitiva, a lontra é tão feliz no rio quanto na margem, e você também transita com facilidade entre dois mundos. Júpiter, o gigante generoso entre os planetas, amplia a sua imaginação até que as ideias cheguem como imagens vivas, mais depressa do que você consegue aproveitá-las. Quando alguém está em apuros, você é o amigo que aparece com ajuda prática e uma palavra animada. O otimismo vai aonde você vai e alegra todos os ambientes em que você entra.</translation>
    </message>
    <message>
        <source>Elegance comes naturally to you, and you move through life with the poise of the cat that is your emblem. Earth itself is your ruling planet, keeping you grounded and sensual, alive to texture, colour and form. Beauty is something you see everywhere and express freely, whether through art, design or the way you arrange your home. Your dignity is quiet, and you rarely lose composure, even when everyone else panics.</source>
        <translation>A elegância lhe vem naturalmente, e você atravessa a vida com a compostura do gato que é o seu emblema. A própria Terra é o seu planeta regente: ela mantém você com os pés no chão e aguça os seus sentidos, atentos a texturas, cores e formas. Você enxerga a beleza em toda parte e a expressa livremente, seja na arte, no design ou no modo como arruma a sua casa. A sua dignidade é serena, e você raramente perde a calma, mesmo quando todos os outros entram em pânico.</translation>
    </message>
    <message>
        <source>With Mercury, the swift messenger, as your guide, your mind stays sharp and your tongue quick. Your emblem is the salmon, which battles its way upstream against the current, and the same drive carries you towards your own goals. Old lore named the salmon the keeper of all knowledge, and your thirst for learning is just as great. Change holds no terrors for you; when a better path opens, you turn towards it without regret.</source>
        <translation>Com Mercúrio, o ágil mensageiro, como guia, a sua mente se mantém afiada e a sua língua, rápida. O seu emblema é o salmão, que abre caminho rio acima contra a correnteza, e o mesmo ímpeto leva você rumo às próprias metas. A tradição antiga chamava o salmão de guardião de todo o conhecimento, e a sua sede de aprender é igualmente grande. A mudança não assusta você: quando se abre um caminho melhor, você o segue sem arrependimento.</translation>
    </message>
    <message>
        <source>Grace and warmth are your hallmarks, and the swan gliding over still water reflects your calm, gentle presence. Venus, planet of love and beauty, stirs in you a longing for harmony in everything. Lovely objects and kind people fill your life, and you have a gift for making others feel cherished. When you choose a partner, you usually stay true for life, as a swan keeps to its mate.</source>
        <translation>Graça e afeto são as suas marcas, e o cisne deslizando sobre a água parada reflete a sua presença calma e gentil. Vênus, planeta do amor e da beleza, desperta em você o anseio por harmonia em tudo. Objetos bonitos e pessoas bondosas enchem a sua vida, e você tem o dom de fazer os outros se sentirem queridos. Quando escolhe um parceiro, em geral permanece fiel por toda a vida, como o cisne ao seu par.</translation>
    </message>
    <message>
        <source>The goose flies vast distances on its long migrations, and your sign shares that staying power: when others tire, your energy settles into a slow and steady beat. Your ruler is the Moon, and by its pale glow you stay alert while others sleep, a natural guardian of the household. You notice the smallest change around you and sense trouble long before it comes, ready to raise the alarm as the sacred geese of Rome reputedly did. On a long road you keep going, mile upon mile.</source>
        <translation>O ganso percorre distâncias enormes em suas longas migrações, e o seu signo compartilha essa resistência: quando os outros se cansam, a sua energia assume um ritmo lento e constante. A Lua é a sua regente e, à luz pálida dela, você se mantém alerta enquanto os outros dormem, um guardião nato da casa. Você nota a menor mudança ao seu redor e pressente o perigo muito antes que ele chegue, pronto para dar o alarme, como dizem que fizeram os gansos sagrados de Roma. Numa longa estrada, você segue em frente, quilômetro após quilômetro.</translation>
    </message>
    <message>
        <source>Wisdom beyond your years sets you apart, and the owl, which finds prey at night by ear and keen eye, is the natural symbol of your inner vision. Pluto, the distant planet of depth and rebirth, governs your sign, so you face endings and new starts without fear. People seek your counsel because you sense the motive behind a word or a look, and you treat each change as a chance to grow.</source>
        <translation>Uma sabedoria além da sua idade distingue você, e a coruja, que encontra a presa à noite pelo ouvido e pela visão aguçada, é o símbolo natural da sua visão interior. Plutão, o planeta distante da profundidade e do renascimento, rege o seu signo, por isso você encara finais e recomeços sem medo. As pessoas buscam os seus conselhos porque você percebe o motivo por trás de uma palavra ou de um olhar, e você trata cada mudança como uma chance de crescer.</translation>
    </message>
    <message>
        <source>Shrewd and quick-witted, you share the cunning for which legends made the raven famous. Saturn lends you patience, discipline and a healthy respect for long-term plans. Projects, movements and friendships often begin with you, and others follow later, sometimes years later. Very little escapes your notice, and you solve problems by clever, often surprising methods that leave your rivals both puzzled and impressed.</source>
        <translation>Astuto e perspicaz, você compartilha a esperteza que as lendas tornaram famosa no corvo. Saturno lhe empresta paciência, disciplina e um saudável respeito pelos planos de longo prazo. Projetos, movimentos e amizades muitas vezes começam com você, e os outros só vêm depois, às vezes anos depois. Muito pouco escapa à sua atenção, e você resolve problemas com métodos engenhosos, muitas vezes surpreendentes, que deixam os seus rivais ao mesmo tempo intrigados e impressionados.</translation>
    </message>
    <message>
        <source>In the old fable the little wren became king of the birds by riding on the eagle&apos;s back, and you too are far shrewder than you look. No single planet rules you, only the Universe. Small as your corner is, you guard it bravely.</source>
        <translation>Na velha fábula, a pequena carriça se tornou rainha das aves viajando nas costas da águia, e você também é muito mais astuto do que aparenta. Nenhum planeta isolado rege você, apenas o Universo. Por menor que seja o seu canto, você o defende com coragem.</translation>
    </message>
</context>
<context>
    <name>birth</name>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <extracomment>The frame around the name boxes and the date lists; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</extracomment>
        <translation>Seu nome e data de nascimento</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Nome do meio:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Sobrenome:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <extracomment>Stands before the day, month and year lists, which begin close after it.</extracomment>
        <translation>Nascimento:</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Dia do nascimento</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Mês do nascimento</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <extracomment>What a screen reader calls the list.</extracomment>
        <translation>Ano do nascimento</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Preencha os dados abaixo:</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>Ardvel Celtic Astrology Suite</source>
        <translation>Suíte de Astrologia Celta Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology</source>
        <translation>Astrologia Celta Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign</source>
        <translation>Signo Animal Celta Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Ogham Oracle</source>
        <translation>Oráculo Ogham Celta Ardvel</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>O fórum místico mais popular da internet. A melhor fonte para tudo o que é místico. Visite %1 agora</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit %1 Now</source>
        <extracomment>%1 is the forum site&apos;s address.</extracomment>
        <translation>O fórum de discussão místico mais popular da internet. A melhor fonte para tudo o que é místico. Visite %1 agora</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link in the About window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Clique aqui para visitar %1</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>A link at the top of a report window; %1 is the forum site&apos;s address.</extracomment>
        <translation>Clique aqui e visite %1 agora</translation>
    </message>
    <message>
        <source>Discover the tree that watched over the day you were born and the animal that walks beside you. Enter your date of birth to learn your Celtic tree sign and Celtic animal sign, then go on and ask the Celtic Ogham Oracle.</source>
        <translation>Descubra a árvore que velou pelo dia em que você nasceu e o animal que caminha ao seu lado. Informe sua data de nascimento para conhecer seu signo celta das árvores e seu signo animal celta e, depois, consulte o Oráculo Ogham Celta.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clique aqui para saber mais.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Get this suite fully branded with your own name and website, and earn good money from each copy you sell. </source>
        <translation>Oportunidade de negócio em casa: tenha esta suíte inteiramente personalizada com o seu nome e o seu site e ganhe um bom dinheiro com cada cópia vendida. </translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds your Celtic zodiac sign from your date of birth and gives you a detailed list of the characteristics of that sign. Your Celtic tree sign and your Celtic animal sign each stand for character traits, behaviour and nature that modern calendars read in the Celtic year. When a problem troubles you, the Celtic Ogham Oracle helps you see it in a new way.</source>
        <translation>A Suíte de Astrologia Celta Ardvel descobre o seu signo do zodíaco celta a partir da sua data de nascimento e descreve em detalhes as características desse signo. O seu signo das árvores e o seu signo animal representam traços de caráter, comportamento e natureza que os calendários modernos leem no ano celta. Quando um problema o preocupar, o Oráculo Ogham Celta ajuda a vê-lo com outros olhos.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this astrology program and share it with your visitors. Click Here for more info on co-branding.</source>
        <translation>Use sua marca neste software: coloque o nome do seu site e um link para ele neste programa de astrologia e compartilhe-o com seus visitantes. Clique aqui para saber mais sobre o co-branding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your web site&apos;s name and a link to it into this animal sign program and give it away to your visitors. Click Here for more info on co-branding.</source>
        <translation>Use sua marca neste software: coloque o nome do seu site e um link para ele neste programa de signos animais e ofereça-o de presente aos seus visitantes. Clique aqui para saber mais sobre o co-branding.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>&quot;%1&quot; is not a date; give one as YYYY-MM-DD from %2 to %3.</source>
        <extracomment>%1 is what was typed; %2 and %3 the first and last date the suite knows.</extracomment>
        <translation>"%1" não é uma data; digite-a como AAAA-MM-DD entre %2 e %3.</translation>
    </message>
    <message>
        <source>%1 lies outside the years the suite knows; give a date from %2 to %3.</source>
        <translation>%1 está fora dos anos que a suíte conhece; informe uma data entre %2 e %3.</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar; give a date as YYYY-MM-DD from %2 to %3.</source>
        <translation>%1 não existe no calendário; informe uma data como AAAA-MM-DD entre %2 e %3.</translation>
    </message>
    <message>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar a saída: %1.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>The batch file &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%1 is the batch file, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível ler o arquivo de lote "%1": %2.</translation>
    </message>
    <message>
        <source>The first line of %1 must name a &quot;date&quot; column.</source>
        <extracomment>&quot;date&quot; is the column&apos;s name and stays as it is.</extracomment>
        <translation>A primeira linha de %1 deve indicar uma coluna "date".</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1 is the batch file, %2 the line, %3 the problem.</extracomment>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>A PDF is not for a terminal; give --output FILE or send the output to a file or a program.</source>
        <translation>Um PDF não vai para um terminal; informe --output FILE ou envie a saída para um arquivo ou um programa.</translation>
    </message>
    <message>
        <source>Try &quot;%1&quot; for help.</source>
        <extracomment>Follows every refusal of the command line; %1 is the command to type.</extracomment>
        <translation>Use "%1" para ver a ajuda.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The head of the help; the command lines that follow stay as they are.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite finds the Celtic tree sign and the Celtic animal sign of a birth date and reads the Celtic Ogham Oracle. Without a subcommand it starts the desktop suite.</source>
        <translation>Ardvel Celtic Astrology Suite encontra o signo celta das árvores e o signo animal celta de uma data de nascimento e consulta o oráculo ogham celta. Sem subcomando, abre a suíte na área de trabalho.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Subcomandos:</translation>
    </message>
    <message>
        <source>the Celtic tree sign of a birth date, given as YYYY-MM-DD from %1 to %2</source>
        <extracomment>%1 and %2 are the first and the last date the suite knows.</extracomment>
        <translation>o signo celta das árvores de uma data de nascimento, no formato AAAA-MM-DD entre %1 e %2</translation>
    </message>
    <message>
        <source>the Celtic animal sign of a birth date</source>
        <translation>o signo animal celta de uma data de nascimento</translation>
    </message>
    <message>
        <source>an Ogham reading: three different trees for the past, the present and the future</source>
        <translation>uma leitura ogham: três árvores diferentes para o passado, o presente e o futuro</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>text (the default), json, rtf (the report as the report window saves it), html or pdf (the report as printed)</source>
        <extracomment>The format names stay as they are.</extracomment>
        <translation>text (o padrão), json, rtf (o relatório como a janela do relatório o salva), html ou pdf (o relatório como é impresso)</translation>
    </message>
    <message>
        <source>write to FILE, which is replaced only once the new one is complete; without it, standard output</source>
        <translation>grava em FILE, que só é substituído quando o novo estiver completo; sem esta opção, na saída padrão</translation>
    </message>
    <message>
        <source>one record for each row of a CSV file whose first line names a &quot;date&quot; column (and may name a &quot;name&quot; column); &quot;-&quot; reads standard input</source>
        <extracomment>&quot;date&quot; and &quot;name&quot; are column names and stay as they are.</extracomment>
        <translation>um registro para cada linha de um arquivo CSV cuja primeira linha indica uma coluna "date" (e pode indicar uma coluna "name"); "-" lê a entrada padrão</translation>
    </message>
    <message>
        <source>the oracle draws the same trees for the same N, for tests and examples that must repeat</source>
        <translation>o oráculo tira as mesmas árvores para o mesmo N, para testes e exemplos que precisam se repetir</translation>
    </message>
    <message>
        <source>the language to speak: %1 (or a form such as de_DE or fr_CA.UTF-8); without it, the desktop&apos;s</source>
        <extracomment>%1 is the list of language codes.</extracomment>
        <translation>o idioma: %1 (ou uma forma como de_DE ou fr_CA.UTF-8); sem esta opção, o do sistema</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra a versão</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was done; 1 when anything was refused or failed (an option, a date, a row of a batch, the output).</source>
        <translation>Status de saída: 0 quando tudo foi feito; 1 quando algo foi recusado ou falhou (uma opção, uma data, uma linha de um lote, a saída).</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a value.</source>
        <translation>A opção "%1" precisa de um valor.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the suite speaks %2.</source>
        <extracomment>%1 is the language asked for, %2 the list of language codes.</extracomment>
        <translation>Idioma desconhecido "%1"; a suíte fala %2.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <extracomment>%1 is the option as typed, %2 the option meant.</extracomment>
        <translation>Opção desconhecida "%1"; você quis dizer "%2"?</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Opção desconhecida "%1".</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; needs a subcommand: tree, animal or oracle.</source>
        <extracomment>%1 is an option such as --format.</extracomment>
        <translation>A opção "%1" precisa de um subcomando: tree, animal ou oracle.</translation>
    </message>
    <message>
        <source>Unknown subcommand &quot;%1&quot;; the subcommands are tree, animal and oracle.</source>
        <translation>Subcomando desconhecido "%1"; os subcomandos são tree, animal e oracle.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;; the formats are text, json, rtf, html and pdf.</source>
        <translation>Formato desconhecido "%1"; os formatos são text, json, rtf, html e pdf.</translation>
    </message>
    <message>
        <source>The oracle takes no date: &quot;%1&quot;.</source>
        <translation>O oráculo não usa data: "%1".</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; does not apply to %2.</source>
        <extracomment>%1 is an option, %2 a subcommand.</extracomment>
        <translation>A opção "%1" não se aplica a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed; give a whole number from 0 to %2.</source>
        <translation>"%1" não é uma semente; informe um número inteiro de 0 a %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argumento inesperado "%1".</translation>
    </message>
    <message>
        <source>Give a date or --batch FILE, not both.</source>
        <translation>Informe uma data ou --batch FILE, não os dois.</translation>
    </message>
    <message>
        <source>Give a birth date as YYYY-MM-DD, from %1 to %2, or --batch FILE.</source>
        <extracomment>%1 is the first and %2 the last day the suite knows.</extracomment>
        <translation>Informe uma data de nascimento como AAAA-MM-DD, entre %1 e %2, ou --batch FILE.</translation>
    </message>
    <message>
        <source>A batch writes text or json, one record for each row; &quot;%1&quot; holds one sign.</source>
        <translation>Um lote grava text ou json, um registro por linha; "%1" comporta um só signo.</translation>
    </message>
    <message>
        <source>the row is too long to be a birth date.</source>
        <translation>a linha é longa demais para ser uma data de nascimento.</translation>
    </message>
    <message>
        <source>the row is not UTF-8 text.</source>
        <translation>a linha não é texto UTF-8.</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end.</source>
        <translation>um campo entre aspas não é fechado antes do fim.</translation>
    </message>
</context>
<context>
    <name>editmenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Signo animal celta</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <extracomment>The sign&apos;s name in Scottish Gaelic.</extracomment>
        <translation>Nome gaélico</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Pedra natal</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Traços</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <extracomment>Which other signs suit this one.</extracomment>
        <translation>Afinidades</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Poderes mágicos</translation>
    </message>
    <message>
        <source>Ardvel Celtic Animal Birth Sign Result</source>
        <translation>Resultado – Signo Animal Celta Ardvel</translation>
    </message>
    <message>
        <source>Picture of the animal</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Imagem do animal</translation>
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
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>frmCelticAnimalBirthSignMain</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Descobrir meu signo ani&amp;mal celta</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic Animal Birth Sign gives you the result based on your date if birth. Get started now!</source>
        <translation>Conheça agora a personalidade do seu signo animal celta. O Signo Animal Celta Ardvel encontra o resultado a partir da sua data de nascimento. Comece já!</translation>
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
        <translation>Divindade regente</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Animal regente</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Nome ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Cor da sorte</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Mês da sorte</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Letra da sorte</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Pedra da sorte</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Flor da sorte</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Polarity</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polaridade</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Famosos nascidos sob este signo</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Imagem da árvore</translation>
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
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>frmCelticAstrologyMain</name>
    <message>
        <source>Get My &amp;Celtic Astrology Sign</source>
        <translation>Descobrir meu signo &amp;celta</translation>
    </message>
</context>
<context>
    <name>frmCelticOghamOracleDisplay</name>
    <message>
        <source>The Past</source>
        <translation>O passado</translation>
    </message>
    <message>
        <source>The Present</source>
        <translation>O presente</translation>
    </message>
    <message>
        <source>The Future</source>
        <translation>O futuro</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Traços</translation>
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
        <translation>Nome ogham</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Cor da sorte</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Mês da sorte</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Letra da sorte</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Pedra da sorte</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Flor da sorte</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <extracomment>What a screen reader calls the picture.</extracomment>
        <translation>Imagem da árvore</translation>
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
        <translation>Digite sua pergunta aqui
</translation>
    </message>
    <message>
        <source>Your question</source>
        <extracomment>What a screen reader calls the question box.</extracomment>
        <translation>Sua pergunta</translation>
    </message>
    <message>
        <source>Ask the oracle</source>
        <extracomment>What a screen reader calls the picture that asks for a reading when clicked.</extracomment>
        <translation>Consultar o oráculo</translation>
    </message>
    <message>
        <source>Click on the above image to get your Celtic Ogham Oracle Reading</source>
        <translation>Clique na imagem acima para receber sua leitura do Oráculo Ogham Celta</translation>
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
        <translation>Astrologia celta</translation>
    </message>
    <message>
        <source>Celtic Ogham Oracle</source>
        <translation>Oráculo ogham celta</translation>
    </message>
    <message>
        <source>Welcome to Ardvel Celtic Astrology Suite</source>
        <translation>Boas-vindas à Suíte de Astrologia Celta Ardvel</translation>
    </message>
    <message>
        <source>Ardvel Celtic Astrology Suite includes the following  programs</source>
        <extracomment>A heading above the names of the three programs.</extracomment>
        <translation>A Suíte de Astrologia Celta Ardvel inclui os seguintes programas</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Descobrir meu signo ani&amp;mal celta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar atualizações</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;on-line</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Opens the maker&apos;s home page.</extracomment>
        <translation>Visitar nosso si&amp;te</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>Sobre o &amp;programa</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu bar entry that is never available.</extracomment>
        <translation>Ganhar dinheiro o&amp;n-line</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Buscar atualizações</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Opens the report of the sign.</extracomment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Back to the window the names and the date were entered in; no access key.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Get My Celtic Astrology &amp;Sign</source>
        <translation>Descobrir meu si&amp;gno celta</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <extracomment>A name box takes letters and blanks only.</extracomment>
        <translation>Digite apenas letras</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Digite seu nome!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Digite seu sobrenome!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>The day chosen does not exist in February of the year chosen.</extracomment>
        <translation>Escolha um dia ou mês válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>The 31st was chosen in a month of 30 days.</extracomment>
        <translation>Escolha um dia ou mês válido!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Não foi possível abrir a página %1: nenhum navegador pôde ser iniciado.</translation>
    </message>
    <message>
        <source>Your home folder could not be found.</source>
        <translation>Sua pasta pessoal não foi encontrada.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is a folder the user typed in the save dialog.</extracomment>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long for a file name.</source>
        <translation>O nome “%1” é longo demais para um nome de arquivo.</translation>
    </message>
    <message>
        <source>Plese Enter Your Question</source>
        <extracomment>Shown when the question box is empty.</extracomment>
        <translation>Digite sua pergunta</translation>
    </message>
    <message>
        <source>You may not write to that folder.</source>
        <translation>Você não tem permissão para gravar nessa pasta.</translation>
    </message>
    <message>
        <source>Files may only be added to in that folder, never replaced.</source>
        <translation>Nessa pasta só é possível acrescentar conteúdo aos arquivos, nunca substituí-los.</translation>
    </message>
    <message>
        <source>The file is locked against changes.</source>
        <translation>O arquivo está bloqueado contra alterações.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>O arquivo pertence a outro usuário.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The file would be larger than this system allows.</source>
        <translation>O arquivo ficaria maior do que este sistema permite.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>O disco é somente leitura.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nenhum nome de arquivo foi informado.</translation>
    </message>
    <message>
        <source>There is a folder of that name.</source>
        <translation>Já existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>O arquivo é somente leitura.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>A impressora informou um erro.</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Não foi possível salvar o relatório como “%1”.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Não foi possível imprimir o relatório.</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.</source>
        <translation>Não foi possível imprimir o relatório em “%1”.</translation>
    </message>
    <message>
        <source>Printing is not available: the suite&apos;s printing module %1 is missing or damaged. Installing the suite again puts it right.</source>
        <extracomment>%1 is the path of the missing or damaged file.</extracomment>
        <translation>Não é possível imprimir: o módulo de impressão da suíte, %1, está faltando ou danificado. Instale a suíte novamente para resolver.</translation>
    </message>
</context>
<context>
    <name>months</name>
    <message>
        <source>January</source>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
</context>
<context>
    <name>oracle</name>
    <message>
        <source>Your head stays clear and your hand steady even on the stormiest of days. Order suits you better than muddle, and you like to know where things stand; a long task with the time to do it properly is all you ask. Your humour is dry and often unexpected, and among old friends you laugh more than most. You promise little, and you keep your word. Self-criticism comes too easily, and caution can make you hold back affection until you are quite sure of someone. Whatever your trade, you work thoroughly and to a high standard, and as a friend or a partner you are remarkably constant: once someone has earned your trust, you stay beside them through lean years and bright ones alike.</source>
        <translation>Sua cabeça continua clara e sua mão firme mesmo nos dias mais tempestuosos. A ordem combina mais com você do que a bagunça, e você gosta de saber em que pé estão as coisas; uma tarefa longa, com tempo para fazê-la direito, é tudo o que pede. Seu humor é seco e muitas vezes inesperado, e entre velhos amigos você ri mais do que a maioria. Você promete pouco e cumpre a palavra. A autocrítica vem fácil demais, e a cautela pode fazer você conter o afeto até ter plena certeza de alguém. Seja qual for o seu ofício, você trabalha com esmero e capricho e, como amigo ou parceiro, é de uma constância notável: quando alguém conquista a sua confiança, você fica ao lado dessa pessoa nos anos de escassez e nos de fartura.</translation>
    </message>
    <message>
        <source>Old word lists gloss Ngetal, the reed, as the physician&apos;s strength; now it means direct, cleansing action. Its season opens at Samhain, often called the Celtic new year, when the veil to the Otherworld was thought to grow thin. Reed beds cleanse the water flowing through them and shelter birds in winter, and their rhizomes creep under the mud, joining stems out of view. Much of your own strength, too, works where no one sees it. Focused and intense, you are not turned aside once your mind is set. You do not flinch from hard truths, and you can sit quietly with grief or trouble when others look away. You crave control, and you may test people before trusting them. At work you are tireless and resourceful. Your love is loyal and deep, and you ask only that your partner keep faith with you as firmly as you do.</source>
        <translation>Antigas listas de palavras explicam Ngetal, o caniço, como a força do médico; hoje ele significa ação direta e purificadora. Sua estação começa em Samhain, muitas vezes chamado de ano-novo celta, quando se acreditava que o véu para o Outro Mundo ficava mais fino. Os caniçais purificam a água que passa por eles e abrigam aves no inverno, e seus rizomas se espalham sob a lama, unindo as hastes longe dos olhos. Boa parte da sua própria força também age onde ninguém vê. Concentrado e intenso, você não se desvia quando toma uma decisão. Não foge de verdades duras e consegue permanecer em silêncio diante do luto ou da aflição quando os outros desviam o olhar. Você anseia por controle e pode pôr as pessoas à prova antes de confiar nelas. No trabalho, é incansável e cheio de recursos. Seu amor é leal e profundo, e você só pede que o parceiro seja tão fiel a você quanto você é a ele.</translation>
    </message>
    <message>
        <source>The first letter of the Ogham is Beith, the birch, and the old tracts tell how the very first message ever written in that script was cut on a birch wand as a warning. Modern calendars set it at the turning of midwinter, when the days at last begin to lengthen again. Its twigs made the besoms said to sweep away the old year, its silver bark was peeled to make boxes and writing sheets, and its sap was drawn in early spring as a sweet, cleansing drink. </source>
        <translation>A primeira letra do Ogham é Beith, a bétula, e os antigos tratados contam que a primeiríssima mensagem registrada nesse alfabeto foi entalhada numa vara de bétula, como aviso. Os calendários modernos a situam na virada do solstício de inverno, quando os dias enfim começam a crescer de novo. Com seus galhos se faziam as vassouras que, dizia-se, varriam o ano velho; sua casca prateada era retirada para fazer caixas e folhas de escrever, e sua seiva era colhida no início da primavera como uma bebida doce e depurativa. </translation>
    </message>
    <message>
        <source>Second in the Ogham comes Luis, the rowan, a name often linked with flame, for the tree seems to catch fire when its berries ripen in autumn. Late winter is its season, around the feast of Brigid, when the first stirrings of spring are felt under the frost. Spindles, churn staffs and divining rods were cut from its wood, and a cross of rowan twigs bound with red thread was thought the surest charm a household could keep. Readers today see true vision and insight in it, and the inner light that no darkness can put out. </source>
        <translation>Em segundo lugar no Ogham vem Luis, a sorveira, nome muitas vezes associado à chama, pois a árvore parece pegar fogo quando suas bagas amadurecem no outono. O fim do inverno é a sua estação, por volta da festa de Brigid, quando os primeiros sinais da primavera se fazem sentir sob a geada. De sua madeira se cortavam fusos, batedores de manteiga e varinhas de rabdomancia, e uma cruz de galhos de sorveira amarrada com linha vermelha era tida como o amuleto mais seguro que uma casa podia ter. Os leitores de hoje veem nela a visão verdadeira, a intuição e a luz interior que nenhuma escuridão consegue apagar. </translation>
    </message>
    <message>
        <source>Your mind never sleeps. Ideas reach you in flashes, often at the oddest times, and each gets a fair hearing. You care about people and about causes larger than yourself; you will speak up for anyone without a voice. Friends prize your honesty, even when it stings, and your company is never dull. Yet you will argue the other side just to test an idea, and you may keep people at arm&apos;s length once they draw too near. Work holds you only while it has variety and a cause to serve; routine without a purpose soon loses you. Friendship is where your love affairs begin, and they last when a partner lets you stay a little unpredictable.</source>
        <translation>Sua mente nunca dorme. As ideias chegam em lampejos, muitas vezes nas horas mais estranhas, e cada uma recebe a devida atenção. Você se importa com as pessoas e com causas maiores do que você; levanta a voz por qualquer um que não tenha voz. Os amigos valorizam a sua franqueza, mesmo quando ela arde, e a sua companhia nunca é monótona. Mesmo assim, você é capaz de defender o lado oposto só para testar uma ideia, e pode manter as pessoas à distância quando elas chegam perto demais. Um trabalho só o prende enquanto tiver variedade e uma causa a servir; rotina sem propósito logo faz você perder o interesse. Seus amores começam pela amizade e duram quando o parceiro deixa você continuar um pouco imprevisível.</translation>
    </message>
    <message>
        <source>Nion, the ash, grows fast, straight and true, and its tough wood springs back after any blow. Three of old Ireland&apos;s five great sacred trees were ashes, and ash still makes the hurley. Its season is the tail of winter, and its sooty black buds are among the last to open. </source>
        <translation>Nion, o freixo, cresce depressa, reto e firme, e sua madeira resistente volta à forma depois de qualquer golpe. Três das cinco grandes árvores sagradas da antiga Irlanda eram freixos, e o freixo ainda hoje dá o taco do hurling. Sua estação é o fim do inverno, e seus botões pretos como fuligem estão entre os últimos a se abrir. </translation>
    </message>
    <message>
        <source>You live most happily between worlds, and no single place or creed can hold you for long. The atmosphere of a place reaches you the moment you walk in, and you often understand people better than they understand themselves. Music, science and faith all feed a mind that ranges widely without tiring. New groups and even new countries open to you easily, and within a season you are at home there. Kind and generous, you are quick to forgive and slow to condemn. On the other hand you tend to spread yourself too thinly, and when the world grows harsh you are tempted to drift into daydreams rather than face it. Linking people and ideas is your calling, and you are never more alive than when you carry something from one world into another. Tenderness is what you give in love, and what you need is a partner who is gentle with your feelings and steady enough to keep your feet on the ground.</source>
        <translation>Você vive mais feliz entre mundos, e nenhum lugar ou credo consegue prendê-lo por muito tempo. O clima de um lugar o alcança no instante em que você entra, e muitas vezes você entende as pessoas melhor do que elas mesmas. Música, ciência e fé alimentam uma mente que vai longe sem se cansar. Novos grupos e até novos países se abrem facilmente para você, e em uma estação você já se sente em casa. Bondoso e generoso, você perdoa depressa e demora a condenar. Por outro lado, tende a se dividir demais e, quando o mundo fica duro, sente a tentação de se perder em devaneios em vez de enfrentá-lo. Unir pessoas e ideias é a sua vocação, e você nunca está tão vivo quanto ao levar algo de um mundo para outro. No amor, você dá ternura, e precisa de um parceiro delicado com os seus sentimentos e firme o bastante para manter os seus pés no chão.</translation>
    </message>
    <message>
        <source>When the spring equinox makes day and night level and the sap is rising, the alder takes its turn as Fern. It thrives with roots in damp ground and enriches the soil, so that other plants flourish after it. Red, green and brown dyes come from its bark, flowers and twigs, and its soft, even-grained wood was carved into clogs, bowls and whistles. Today it means daring, and the spark that sets things moving. </source>
        <translation>Quando o equinócio de primavera iguala o dia e a noite e a seiva está subindo, chega a vez do amieiro, que é Fern no Ogham. Ele prospera com as raízes em solo úmido e enriquece a terra, de modo que outras plantas vicejam depois dele. Tintas vermelhas, verdes e castanhas saem de sua casca, de suas flores e de seus ramos, e sua madeira macia e de fibra regular era entalhada em tamancos, tigelas e apitos. Hoje ele significa ousadia e a faísca que põe as coisas em movimento. </translation>
    </message>
    <message>
        <source>Sharp-witted and nimble, you have the fox&apos;s gift for finding a way where others see none. Problems yield to your head and your hands alike, and nothing pleases you more than a neat solution that nobody else spotted. You read a situation fast, know when to press ahead and when to slip around an obstacle, and seldom show every card at once. Haste and a short fuse are your failings, and you may start many projects while finishing few. Slow, fussy jobs frustrate you; a deadline or a crisis is when you come to life. Love begins for you with a playful chase, yet once you settle, you are warm, loyal and wholehearted.</source>
        <translation>Perspicaz e ágil, você tem o dom da raposa para encontrar uma saída onde os outros não veem nenhuma. Os problemas cedem tanto à sua cabeça quanto às suas mãos, e nada lhe agrada mais do que uma solução elegante que ninguém mais enxergou. Você lê uma situação depressa, sabe quando avançar e quando contornar um obstáculo, e raramente mostra todas as cartas de uma vez. Pressa e pavio curto são as suas falhas, e você pode começar muitos projetos e terminar poucos. Tarefas lentas e minuciosas o frustram; é diante de um prazo ou de uma crise que você ganha vida. O amor começa para você com uma perseguição brincalhona, mas, quando se acomoda, você é caloroso, leal e se entrega por inteiro.</translation>
    </message>
    <message>
        <source>Saille, the willow, drinks the spring rain and answers with growth: a rod pushed into wet ground roots within weeks. Its catkins feed the first bees, and its withies were woven into cradles and creels. Its modern sense: change, and bending without breaking. </source>
        <translation>Saille, o salgueiro, bebe a chuva da primavera e responde com crescimento: uma vara fincada em terra molhada cria raízes em poucas semanas. Seus amentilhos alimentam as primeiras abelhas, e seus vimes eram trançados em berços e cestos. Seu sentido moderno: mudança, e dobrar-se sem quebrar. </translation>
    </message>
    <message>
        <source>Like the moon that rules your tree, you are never the same two nights running. Your moods shift with the weather and the company, yet every change is a way of finding your footing, not of losing it. When plans collapse, you are the first to find another road, and like the hare you are off before others have finished complaining. Feelings run close to the surface, so you laugh and weep more readily than most people, and a friend&apos;s distress reaches you before they have found words. New faces and new places refresh you. The shadow side is restlessness: you may drop a plan too soon, say yes to everybody and then vanish into a low mood nobody understands. Work that changes from week to week brings out your quick read of people; routine only dulls you. Money comes in waves and goes the same way, so keep a little store for lean weeks. In love you are tender, playful and hard to pin down, and you need a partner who lets your moods pass like weather.</source>
        <translation>Como a lua que rege a sua árvore, você nunca é o mesmo duas noites seguidas. Seu humor muda com o tempo e com a companhia, mas cada mudança é um jeito de encontrar o equilíbrio, não de perdê-lo. Quando os planos desmoronam, você é o primeiro a achar outro caminho e, como a lebre, já partiu antes que os outros terminem de reclamar. Os sentimentos ficam à flor da pele, por isso você ri e chora com mais facilidade do que a maioria, e a aflição de um amigo o alcança antes que ele encontre as palavras. Rostos e lugares novos renovam você. O lado sombrio é a inquietação: você pode largar um plano cedo demais, dizer sim a todo mundo e depois sumir num desânimo que ninguém entende. Um trabalho que muda de semana para semana revela a sua rapidez em ler as pessoas; a rotina só o embota. O dinheiro vem em ondas e vai do mesmo jeito, então guarde uma pequena reserva para as semanas magras. No amor, você é terno, brincalhão e difícil de prender, e precisa de um parceiro que deixe os seus humores passarem como o tempo.</translation>
    </message>
    <message>
        <source>In the Ogham the hawthorn is Uath, a name echoing an old word for terror, and lore kept a wary respect for the tree. Its white blossom opens as the Celtic summer begins. Its red haws were eaten in lean years, and its wood, said to burn hotter than most, warmed many a cottage. </source>
        <translation>No Ogham, o espinheiro-branco é Uath, nome que ecoa uma palavra antiga para terror, e a tradição guardava um respeito cauteloso pela árvore. Sua flor branca se abre quando começa o verão celta. Suas bagas vermelhas eram comidas nos anos de fome, e sua madeira, que dizem queimar mais quente do que a maioria, aqueceu muitas choupanas. </translation>
    </message>
    <message>
        <source>An old word for a bar of metal may lie behind Tinn, the holly&apos;s letter, and modern tellings tie it to the smith&apos;s fire and the shaping of iron. It takes over after midsummer, as the days begin to shorten. Its white, close-grained wood was used for inlay, carving and the handles of whips. Low down on the tree, holly bears spines, but higher up, out of the reach of grazing stock, its leaves are smooth, a sign that it defends only as much as it must. In hard winters its branches were cut as fodder for the sheep and cattle. </source>
        <translation>Uma palavra antiga para uma barra de metal talvez esteja por trás de Tinn, a letra do azevinho, e as versões modernas a ligam ao fogo do ferreiro e à forja do ferro. Ele assume depois do solstício de verão, quando os dias começam a encurtar. Sua madeira branca e de grão fechado era usada em marchetaria, entalhes e cabos de chicote. Na parte baixa da árvore, o azevinho tem espinhos, mas no alto, fora do alcance do gado que pasta, suas folhas são lisas, sinal de que ele só se defende o quanto precisa. Nos invernos rigorosos, seus ramos eram cortados para alimentar ovelhas e bois. </translation>
    </message>
    <message>
        <source>Warm at the core and guarded at the edges, you hold to your ideals even when they cost you. Ceremony and occasion appeal to you, and you know just how to make others feel that they are part of something that matters. Family traditions stay alive in your keeping, and your home is where everyone gathers at the high feasts of the year. Trust comes slowly to you, but those you let in find a friend who remembers every kindness. Coming second galls you, you may bristle when overlooked, and pride can make it hard to ask anyone for help. Merit alone carries you upwards, and you thrive in any post where your duties are clearly drawn and loyalty is well repaid. A partner must admire as well as cherish you, and in return finds your passion steadfast.</source>
        <translation>Caloroso por dentro e reservado por fora, você se apega aos seus ideais mesmo quando eles custam caro. Cerimônias e ocasiões especiais o atraem, e você sabe exatamente como fazer os outros sentirem que fazem parte de algo importante. As tradições de família continuam vivas nas suas mãos, e a sua casa é onde todos se reúnem nas grandes festas do ano. A confiança vem devagar, mas quem você deixa entrar encontra um amigo que se lembra de cada gentileza. Ficar em segundo lugar o incomoda, você pode se eriçar quando é ignorado, e o orgulho pode tornar difícil pedir ajuda a alguém. Só o mérito o faz subir, e você prospera em qualquer cargo em que as funções estejam bem definidas e a lealdade seja bem recompensada. Quem estiver ao seu lado precisa admirá-lo, e não apenas amá-lo, e em troca encontra em você uma paixão constante.</translation>
    </message>
    <message>
        <source>Late summer brings Coll, the hazel, and the ripened nut, a whole store of goodness in a small, hard shell. Hazel was the great coppice tree: cut to the stump, it sends up long, straight rods for wattle walls, fences and fish weirs. Its nuts were stored for the winter and cast into the fire on Samhain eve to foretell love. </source>
        <translation>O fim do verão traz Coll, a aveleira, e a noz madura, todo um estoque de coisas boas numa casca pequena e dura. A aveleira era a grande árvore de talhadia: cortada rente ao toco, lança varas longas e retas para paredes de pau a pique, cercas e armadilhas de peixe. Suas nozes eram guardadas para o inverno e lançadas ao fogo na véspera de Samhain para prever o amor. </translation>
    </message>
    <message>
        <source>Quick, skilful and endlessly useful, you notice the small things that others overlook, and you take real pleasure in doing a job cleanly and well. Before you trust a thing, you like to understand how it is made, whether it is a clock, a contract or even a friendship. Words are chosen with care and never wasted, so when you do speak, people listen. About your own talents you are modest; being helpful matters more to you than being admired. Your home is tidy without being cold, and its shelves are full of tools, notebooks and useful things you have mended yourself. You can be fussy and slow to let others do things their own way, and a streak of self-doubt may keep you from claiming the credit you have earned. Wherever a slip could cost dearly, your steady, careful accuracy makes you the one everyone trusts. Shy at first with a new partner, you show devotion more in what you do than in what you say.</source>
        <translation>Rápido, habilidoso e útil de mil maneiras, você repara nas pequenas coisas que os outros deixam passar e tem verdadeiro prazer em fazer um trabalho limpo e bem-feito. Antes de confiar em algo, gosta de entender como é feito, seja um relógio, um contrato ou até uma amizade. Você escolhe as palavras com cuidado e nunca as desperdiça, por isso, quando fala, as pessoas escutam. Sobre os próprios talentos, você é modesto; ser útil importa mais para você do que ser admirado. Sua casa é arrumada sem ser fria, e as prateleiras estão cheias de ferramentas, cadernos e coisas úteis que você mesmo consertou. Você pode ser exigente e relutar em deixar que os outros façam as coisas do jeito deles, e uma ponta de insegurança pode impedi-lo de reivindicar o mérito que conquistou. Onde um deslize pode custar caro, a sua precisão firme e cuidadosa faz de você a pessoa em quem todos confiam. Tímido no início com um novo parceiro, você demonstra devoção mais com o que faz do que com o que diz.</translation>
    </message>
    <message>
        <source>Wild vines grew in Gaul but not in Ireland or Britain, yet old glossators made Muin the vine, perhaps because wine came north to chieftains&apos; feasts. In lands where no grapes ripen, the bramble takes its place, and old lore forbids picking blackberries after Michaelmas, when the vine&apos;s season ends. A vine fruits best when pruned hard, so today it is read as a harvest earned through loss. </source>
        <translation>Videiras silvestres cresciam na Gália, mas não na Irlanda nem na Grã-Bretanha; ainda assim, os antigos glosadores fizeram de Muin a videira, talvez porque o vinho chegava do sul às festas dos chefes. Nas terras onde a uva não amadurece, a amoreira-silvestre toma o seu lugar, e a velha tradição proíbe colher amoras depois do dia de São Miguel, quando termina a estação da videira. A videira frutifica melhor quando podada com rigor, por isso hoje é lida como uma colheita conquistada por meio da perda. </translation>
    </message>
    <message>
        <source>A born host, you make each guest feel welcome and know how to turn an ordinary evening into an occasion. Good food, music, candlelight and the company of people you love are what life is for, and you share them freely. Grace comes naturally, in how you move, how you dress and how you let a compliment land. Your ripest qualities may come late, and they are worth the wait. Like a vine cut back into the old wood, you tend to grow back fuller and sweeter after any loss, and hard seasons only teach you to savour the present, so you rarely waste a good day. Excess can tempt you: one glass too many, one gift too grand, a purse emptied for the pleasure of others. You shine wherever people gather to celebrate, rest or be looked after. As a lover you are lavish and tender, and you never forget an anniversary.</source>
        <translation>Anfitrião nato, você faz cada convidado se sentir bem-vindo e sabe transformar uma noite comum em ocasião especial. Boa comida, música, luz de velas e a companhia de quem você ama são a razão de viver, e você os compartilha de bom grado. A graça vem naturalmente, no modo como você se move, se veste e recebe um elogio. Suas melhores qualidades podem amadurecer tarde, e vale a pena esperar por elas. Como a videira podada até a madeira velha, você costuma rebrotar mais cheio e mais doce depois de qualquer perda, e as estações difíceis só lhe ensinam a saborear o presente, por isso raramente desperdiça um dia bom. O excesso pode tentá-lo: uma taça a mais, um presente grandioso demais, uma carteira esvaziada pelo prazer dos outros. Você brilha onde quer que as pessoas se reúnam para celebrar, descansar ou ser bem cuidadas. Como amante, você é pródigo e terno, e nunca esquece uma data especial.</translation>
    </message>
    <message>
        <source>A field or garden, the enclosed ground that feeds a household, was the meaning of Gort, the ivy&apos;s letter. Its time runs towards Samhain, when the herds come down and the year turns into its dark half. Ivy clings by thousands of tiny rootlets and not by force, and an ivy bush hung outside a door once told travellers that ale was sold within. </source>
        <translation>Um campo ou uma horta, o terreno cercado que alimenta uma casa, era o sentido de Gort, a letra da hera. Seu tempo corre rumo a Samhain, quando os rebanhos descem e o ano entra em sua metade escura. A hera se agarra com milhares de pequenas raízes, e não pela força, e um ramo de hera pendurado à porta avisava os viajantes de que ali se vendia cerveja. </translation>
    </message>
    <message>
        <source>You bloom late and in your own season, as ivy flowers when the rest of the year is closing down. Faith is the thread through your life: in people, in causes, in a better morning, and it holds when others let go. Colourful and many-sided, you surprise people with the range of what you love, from old hymns to loud fashion. Once you have given your trust, you hold on through every change of fortune, and your friends know you will still be there in ten years. You climb steadily rather than quickly, finding a grip on each small ledge before you reach for the next. The danger is clinging: you may stay with a person, a job or a hope long after it has stopped holding you up. At work, long service and a steady heart bring you slow but lasting success. You love with devotion and a quiet passion, and you need a partner whose faith in you matches your own and never wavers.</source>
        <translation>Você floresce tarde e no seu próprio tempo, como a hera floresce quando o resto do ano já está se recolhendo. A fé é o fio que atravessa a sua vida: nas pessoas, nas causas, numa manhã melhor, e ela se mantém firme quando os outros desistem. Colorido e multifacetado, você surpreende as pessoas com a variedade do que ama, de hinos antigos a roupas extravagantes. Depois que confia em alguém, você se mantém firme em todas as reviravoltas da sorte, e os seus amigos sabem que você ainda estará lá daqui a dez anos. Você sobe com constância, não com pressa, firmando-se em cada pequena saliência antes de buscar a próxima. O perigo é o apego: você pode ficar com uma pessoa, um emprego ou uma esperança muito depois que ela deixou de sustentá-lo. No trabalho, o longo serviço e um coração firme trazem um sucesso lento, mas duradouro. Você ama com devoção e uma paixão serena, e precisa de um parceiro cuja fé em você seja igual à sua e nunca vacile.</translation>
    </message>
    <message>
        <source>At the winter solstice, the longest night before the light returns, Ruis, the elder, closes the tree-calendar year. Its name was linked to reddening, the flush of shame or anger. Elder was planted at back doors and dairies to keep harm away, yet many would not burn its wood on the hearth. Its flowers make a fragrant cordial and its berries a dark wine and a purple dye. </source>
        <translation>No solstício de inverno, a noite mais longa antes da volta da luz, Ruis, o sabugueiro, fecha o ano do calendário das árvores. Seu nome era associado ao rubor, o rosto vermelho de vergonha ou de raiva. O sabugueiro era plantado junto às portas dos fundos e às leiterias para afastar o mal, mas muita gente se recusava a queimar sua madeira na lareira. Suas flores dão um xarope perfumado, e suas bagas, um vinho escuro e uma tinta roxa. </translation>
    </message>
    <message>
        <source>Your optimism is hard won, since you have known setbacks, and each one has left you more determined rather than less, because you see every end as a door. You have the raven&apos;s patience as well as its ambition: you aim high and take the longer view, content to wait years for the right opening. Stories pour out of you, and you love to share what you have learnt on your journeys, whether they take you across the world or through a library. You look for meaning everywhere and are always asking why. Fair-minded and open to every kind of person, you judge people by their deeds, never by their rank or background. Promising too much is one of your failings, and a frankness that can wound without meaning to is another. Work that lets you build patiently towards a distant goal will keep you happy. Jealousy has no part in your warm-hearted, playful way of loving.</source>
        <translation>Seu otimismo foi conquistado a duras penas, pois você conheceu reveses, e cada um o deixou mais determinado, e não menos, porque você vê cada fim como uma porta. Você tem a paciência do corvo e também a sua ambição: mira alto e pensa a longo prazo, disposto a esperar anos pela oportunidade certa. As histórias jorram de você, e você adora compartilhar o que aprendeu em suas jornadas, seja pelo mundo afora, seja por uma biblioteca. Você busca sentido em tudo e está sempre perguntando por quê. Justo e aberto a todo tipo de gente, você julga as pessoas pelos atos, nunca pela posição ou pela origem. Prometer demais é uma das suas falhas, e uma franqueza que pode ferir sem querer é outra. Um trabalho que lhe permita construir com paciência rumo a uma meta distante vai mantê-lo feliz. O ciúme não tem lugar no seu jeito caloroso e brincalhão de amar.</translation>
    </message>
</context>
<context>
    <name>oraclecatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>A bétula</translation>
    </message>
    <message>
        <source>Ambition, Ideals</source>
        <translation>Ambição, ideais</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>The White Stag</source>
        <translation>O Cervo Branco</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Cristal de rocha</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Margarida</translation>
    </message>
    <message>
        <source>The Rowan Tree</source>
        <translation>A sorveira</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiração, criatividade</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>The Dragon </source>
        <translation>O dragão</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Vermelho/cinza</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridoto</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Galanto</translation>
    </message>
    <message>
        <source>The Ash Tree </source>
        <translation>O freixo</translation>
    </message>
    <message>
        <source>Wisdom, Energy</source>
        <translation>Sabedoria, energia</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Netuno</translation>
    </message>
    <message>
        <source>The Adder</source>
        <translation>A víbora</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Wood Anemone,Buttercup</source>
        <translation>Anêmona, botão-de-ouro</translation>
    </message>
    <message>
        <source>The Alder Tree </source>
        <translation>O amieiro</translation>
    </message>
    <message>
        <source>Cunningness, Skill</source>
        <translation>Astúcia, habilidade</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>The Fox</source>
        <translation>A raposa</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmim</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Giesta</translation>
    </message>
    <message>
        <source>The Willow Tree </source>
        <translation>O salgueiro</translation>
    </message>
    <message>
        <source>Adapt, Adjustments</source>
        <translation>Adaptação, ajustes</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>The Hare</source>
        <translation>A lebre</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Qualquer cor viva</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pedra-da-lua</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Prímula</translation>
    </message>
    <message>
        <source>The Hawthorn Tree </source>
        <translation>O espinheiro-branco</translation>
    </message>
    <message>
        <source>Patience, Wisdom</source>
        <translation>Paciência, sabedoria</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>The Owl</source>
        <translation>A coruja</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Abril/maio</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topázio</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Azedinha</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>O carvalho</translation>
    </message>
    <message>
        <source>Simplicity, Wit</source>
        <translation>Simplicidade, humor</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>The Wren</source>
        <translation>A carriça</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Preto e marrom-escuro</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Unha-de-cavalo</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>O azevinho</translation>
    </message>
    <message>
        <source>Strength, Purity</source>
        <translation>Força, pureza</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>The Unicorn</source>
        <translation>O unicórnio</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornalina vermelha</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Verbena</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>A aveleira</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>Inspiração</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>The Salmon</source>
        <translation>O salmão</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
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
        <translation>A videira</translation>
    </message>
    <message>
        <source>Beauty, Grace</source>
        <translation>Beleza, graça</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
    </message>
    <message>
        <source>The Swan</source>
        <translation>O cisne</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Cores matizadas</translation>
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
        <translation>A hera</translation>
    </message>
    <message>
        <source>Colorful Nature, Faith</source>
        <translation>Natureza colorida, fé</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Perséfone</translation>
    </message>
    <message>
        <source>The Butterfly  </source>
        <translation>A borboleta</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opala</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Doce-amarga</translation>
    </message>
    <message>
        <source>The Reed</source>
        <translation>O caniço</translation>
    </message>
    <message>
        <source>Loyalty, Honor</source>
        <translation>Lealdade, honra</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutão</translation>
    </message>
    <message>
        <source>The Hound Dog </source>
        <translation>O cão de caça</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Verde-grama</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Hortelã-d’água</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>O sabugueiro</translation>
    </message>
    <message>
        <source>Ambition, Patience</source>
        <translation>Ambição, paciência</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The Raven </source>
        <translation>O corvo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>O mês de Samhain</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Azeviche ou âmbar negro</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Dente-de-leão</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>Alder</source>
        <translation>Amieiro</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Freixo</translation>
    </message>
    <message>
        <source>Birch</source>
        <translation>Bétula</translation>
    </message>
    <message>
        <source>Elder</source>
        <translation>Sabugueiro</translation>
    </message>
    <message>
        <source>Hawthorn</source>
        <translation>Espinheiro-branco</translation>
    </message>
    <message>
        <source>Hazel</source>
        <translation>Aveleira</translation>
    </message>
    <message>
        <source>Holly</source>
        <translation>Azevinho</translation>
    </message>
    <message>
        <source>Ivy</source>
        <translation>Hera</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Carvalho</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Caniço</translation>
    </message>
    <message>
        <source>Rowan</source>
        <translation>Sorveira</translation>
    </message>
    <message>
        <source>Vine</source>
        <translation>Videira</translation>
    </message>
    <message>
        <source>Willow</source>
        <translation>Salgueiro</translation>
    </message>
    <message>
        <source>Stag</source>
        <translation>Cervo</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grou</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Urso</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Víbora</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Abelha</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Lontra</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmão</translation>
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
        <translation>Coruja</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Corvo</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Carriça</translation>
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
        <translation>Nome gaélico: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Pedra natal: </translation>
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
        <translation>Traços: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Afinidades: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Características: </translation>
    </message>
    <message>
        <source>Celtic animal sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Relatório do signo animal celta</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <extracomment>The credit line at the top and the end of a report; the forum&apos;s address follows.</extracomment>
        <translation>Relatório gerado por </translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum</source>
        <translation>O fórum de discussão místico mais popular da internet</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>What a screen reader calls the box that holds the report.</extracomment>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <extracomment>The save dialog&apos;s file type; &quot;(*.rtf)&quot; stays as it is.</extracomment>
        <translation>Formato Rich Text (*.rtf)</translation>
    </message>
    <message>
        <source>Celtic tree sign report</source>
        <extracomment>The name of the print job, and of the PDF file printing to a file suggests.</extracomment>
        <translation>Relatório do signo celta das árvores</translation>
    </message>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Planeta regente: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Divindade regente: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Animal regente: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Nome ogham: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Cor da sorte: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Mês da sorte: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Letra da sorte: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Pedra da sorte: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Flor da sorte: </translation>
    </message>
    <message>
        <source>Class :</source>
        <extracomment>The tree&apos;s rank in the Ogham: chieftain tree, peasant tree or shrub.</extracomment>
        <translation>Categoria: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <extracomment>Whether the sign is masculine, feminine or both.</extracomment>
        <translation>Polaridade: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Famosos nascidos sob este signo: </translation>
    </message>
</context>
<context>
    <name>treecatalogue</name>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>O cão de caça, símbolo de lealdade e honra</translation>
    </message>
    <message>
        <source>The Birch Tree</source>
        <translation>A bétula</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>O deus guerreiro – Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>O Cervo Branco, símbolo de ambição e ideais</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Cristal de rocha</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Margarida</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Árvore camponesa</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Feminina</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>A sorveira</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>A deusa da fertilidade – Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>O dragão, símbolo de inspiração e criatividade</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Vermelho/cinza</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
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
        <translation>Galanto</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Masculina</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>O freixo</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Netuno</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>O deus mago e trapaceiro – Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>A víbora, símbolo de sabedoria e energia</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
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
        <translation>Anêmona / botão-de-ouro</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Árvore nobre</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>O amieiro</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>O deus do mundo espiritual – Bran, o Abençoado</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>A raposa, símbolo de astúcia e habilidade</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmim</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F e V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Giesta</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>O salgueiro</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>A deusa da Lua – Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>A lebre, símbolo de adaptação e de ajustes rápidos</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Qualquer cor viva</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Pedra-da-lua</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Prímula</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>O espinheiro-branco</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>A deusa das flores de verão – Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>A coruja, símbolo de paciência e sabedoria</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>Abril/maio</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topázio</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Azedinha</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>O carvalho</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>O pai de todos os deuses – Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>A carriça, símbolo de simplicidade e humor</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Preto e marrom-escuro</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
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
        <translation>Unha-de-cavalo</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Árvore nobre</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>O azevinho</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>O deus ferreiro – Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>O unicórnio, símbolo de força e pureza</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Cornalina vermelha</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Ulmária</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>A aveleira</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>O deus do mar e dos disfarces – Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>O salmão, símbolo de inspiração</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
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
        <translation>A videira</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>O deus da luz – Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>O cisne, símbolo de beleza e de natureza graciosa</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Cores matizadas</translation>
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
        <translation>Andrógina</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>A hera</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Perséfone</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>A divindade das fadas – Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>A borboleta, símbolo de natureza colorida e de fé</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opala</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Doce-amarga</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>O caniço</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutão</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>O deus do submundo – Pwyll</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Verde-grama</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N e G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspe</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Hortelã-d’água</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Arbusto</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>O sabugueiro</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>A deusa anciã – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>O mês de Samhain</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Azeviche ou âmbar negro</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Dente-de-leão</translation>
    </message>
</context>
<context>
    <name>trees</name>
    <message>
        <source>Beith, the birch, stands at the head of the Ogham, and the tree itself is a pioneer: the first to seed itself on bare or burnt ground, its pale bark a clean white page for the new year ahead. </source>
        <translation>Beith, a bétula, está à frente do Ogham, e a própria árvore é uma pioneira: a primeira a se semear em terreno nu ou queimado, com a casca clara como uma página em branco para o ano novo que vem. </translation>
    </message>
    <message>
        <source>Where others wait for a road to be built, you set about making one. Ambition runs deep in you, though you rarely speak of it, and it comes with a calm, composed manner, a little reserved at times, and a will of iron that does not bend. Duty matters to you, perhaps more than you admit. You hold yourself to high standards and quietly expect the same of everyone around you, and a plan, once made, is one you mean to finish. The same firmness has its own costs. You can dig in your heels, you find it hard to forgive any let-down, and rest is the task you most often put off. In charge of a long project, with the authority to run it, you prove a patient, disciplined leader whose rise is slow, steady and hard to reverse. Savings build under your care in the same way, by sound choices rather than gambles, and they tend to last. </source>
        <translation>Onde os outros esperam que alguém construa a estrada, você começa a abri-la. A ambição é profunda em você, embora raramente fale dela, e vem acompanhada de um jeito calmo e sereno, às vezes um pouco reservado, e de uma vontade de ferro que não se dobra. O dever importa para você, talvez mais do que você admite. Você se impõe padrões elevados e, em silêncio, espera o mesmo de todos à sua volta, e um plano, uma vez feito, é para ser concluído. Essa mesma firmeza tem o seu preço. Você pode fincar o pé, tem dificuldade em perdoar qualquer decepção, e descansar é a tarefa que você mais adia. À frente de um projeto longo, com autoridade para conduzi-lo, você se revela um líder paciente e disciplinado, cuja ascensão é lenta, firme e difícil de reverter. As economias crescem nas suas mãos do mesmo modo, por escolhas sensatas e não por apostas, e costumam durar. </translation>
    </message>
    <message>
        <source>You do not give your heart lightly, but once you do commit, you stand guard over the bond for a lifetime.</source>
        <translation>Você não entrega o coração facilmente, mas, quando se compromete, protege o laço por toda a vida.</translation>
    </message>
    <message>
        <source>Country people have long trusted the rowan to keep harm away. Each of its scarlet berries bears a tiny, five-pointed star where the flower once grew, so sprigs were hung over doors and cradles, twigs were tied to the horns of cows, and a rowan was planted near the house. It is the Ogham&apos;s Luis, a hardy tree that thrives on thin mountain soil, climbs higher than almost any other tree and sets the autumn hills alight. </source>
        <translation>Há muito tempo o povo do campo confia na sorveira para afastar o mal. Cada uma de suas bagas escarlates traz uma minúscula estrela de cinco pontas onde antes havia a flor; por isso, raminhos eram pendurados sobre portas e berços, galhos eram amarrados aos chifres das vacas e uma sorveira era plantada perto de casa. Ela é a Luis do Ogham, uma árvore resistente que prospera em solo pobre de montanha, sobe mais alto do que quase qualquer outra árvore e incendeia as colinas no outono. </translation>
    </message>
    <message>
        <source>An inventive spirit burns in you, yet you guard your inner life as closely as the rowan guarded a threshold. Your mind runs ahead of its time, linking ideas nobody else thought to combine. Few people feel as strongly about fairness as you do, or fight as hard for it. Orders sit badly with you; you would rather fail by your own method than succeed by someone else&apos;s. Feeling misunderstood, you tend to withdraw or pass judgement too soon. Work comes alive for you when there is something to invent, reform or improve. Freedom outweighs wealth for you, though a good idea of yours can earn handsomely. </source>
        <translation>Um espírito inventivo arde em você, mas você guarda a sua vida interior com o mesmo zelo com que a sorveira guardava uma soleira. Sua mente corre à frente do seu tempo, ligando ideias que ninguém mais pensou em combinar. Poucas pessoas se importam tanto com a justiça quanto você, ou lutam tanto por ela. Ordens não lhe caem bem; você prefere fracassar pelo seu próprio método a vencer pelo método de outra pessoa. Quando se sente incompreendido, tende a se fechar ou a julgar cedo demais. O trabalho ganha vida para você quando há algo a inventar, reformar ou melhorar. A liberdade pesa mais do que a riqueza para você, embora uma boa ideia sua possa render muito bem. </translation>
    </message>
    <message>
        <source>Any partner who gives you room to breathe will find that your devotion runs deeper than your reserve suggests, and that it does not waver with the years.</source>
        <translation>O parceiro que lhe der espaço para respirar descobrirá que a sua devoção é mais profunda do que a sua reserva sugere, e que ela não vacila com os anos.</translation>
    </message>
    <message>
        <source>In Norse myth a vast ash holds the nine worlds together, its roots sunk in the depths and its crown among the stars, and a god once hung from it for nine nights to win the runes. Nion, as the Ogham names the tree, gives a pale, springy wood that bends before it breaks, good for spears, oars, hurdles and tool handles. Its leaves come late and fall early, and it grows best with its feet near water and its head in open sky, a bridge between far-apart places. </source>
        <translation>No mito nórdico, um freixo imenso mantém unidos os nove mundos, com as raízes nas profundezas e a copa entre as estrelas, e dizem que um deus ficou pendurado nele por nove noites para conquistar as runas. Nion, como o Ogham chama a árvore, dá uma madeira clara e flexível que enverga antes de quebrar, boa para lanças, remos, cercas trançadas e cabos de ferramentas. Suas folhas chegam tarde e caem cedo, e ela cresce melhor com os pés perto da água e a cabeça no céu aberto, uma ponte entre lugares distantes. </translation>
    </message>
    <message>
        <source>Your thoughts travel easily from the workshop to the world of dreams and back, and you are as likely to be mending a machine as writing a sonnet. Routine bores you. Yet when a cause or a piece of work truly moves you, your dedication surprises everyone. Your eye for a fine detail is every bit as sharp as your imagination is wide. Your moods can swing, and once the first spark of a venture fades, so may your interest. You work best where invention meets care. Money tends to follow your enthusiasms out of the door, so a habit of saving first will repay you. </source>
        <translation>Seus pensamentos viajam com facilidade da oficina ao mundo dos sonhos e voltam, e é tão provável encontrar você consertando uma máquina quanto escrevendo um soneto. A rotina o entedia. Mas, quando uma causa ou um trabalho realmente o toca, a sua dedicação surpreende a todos. Seu olho para os detalhes é tão afiado quanto a sua imaginação é vasta. Seu humor pode oscilar e, quando a primeira faísca de um empreendimento se apaga, o seu interesse também pode se apagar. Você trabalha melhor onde a invenção encontra o cuidado. O dinheiro costuma sair porta afora atrás dos seus entusiasmos, por isso o hábito de poupar primeiro vai compensar. </translation>
    </message>
    <message>
        <source>You love warmly, sensitively and romantically, and the partner who shares your dreams will also need to respect those hours you spend alone with your thoughts.</source>
        <translation>Você ama com calor, sensibilidade e romantismo, e o parceiro que compartilhar os seus sonhos também precisará respeitar as horas que você passa a sós com os seus pensamentos.</translation>
    </message>
    <message>
        <source>A tree of courage and of crossings, the alder is Fern in the Ogham. It roots along riverbanks and lake shores; its wood runs red when cut but turns stone-hard under water, and parts of Venice rest on piles of alder. Old word lists called it the shield of warrior bands. </source>
        <translation>Árvore da coragem e das travessias, o amieiro é Fern no Ogham. Ele cria raízes às margens de rios e lagos; sua madeira fica vermelha ao ser cortada, mas se torna dura como pedra debaixo d’água, e partes de Veneza repousam sobre estacas de amieiro. Antigas listas de palavras o chamavam de escudo dos bandos guerreiros. </translation>
    </message>
    <message>
        <source>At the edge of unknown country, you are the one who steps across first. Confidence, charm and energy carry you through life with a clear sense of purpose, and a setback only sharpens your appetite for the next attempt. People rally behind you, because you make a shared goal feel within reach. Long debates tire you; you prefer to put an idea into practice. The faults that go with this are easy to spot: impatience, a touch of vanity, restlessness and a temper that flares when others lag behind. Leading, organising and starting new ventures come naturally, and you are happiest with something still to build. Money leaves your hands fast, often as a gift, sometimes on a whim. Whoever loves you must be ready for passion, warmth and loyalty, and must keep pace.</source>
        <translation>Na fronteira de uma terra desconhecida, é você quem dá o primeiro passo. Confiança, charme e energia o conduzem pela vida com um claro senso de propósito, e um revés só aguça a sua vontade de tentar de novo. As pessoas se unem em torno de você, porque você faz uma meta comum parecer ao alcance da mão. Debates longos o cansam; você prefere pôr uma ideia em prática. Os defeitos que vêm junto são fáceis de ver: impaciência, uma pitada de vaidade, inquietação e um gênio que explode quando os outros ficam para trás. Liderar, organizar e lançar novos empreendimentos é natural para você, e você é mais feliz quando ainda há algo a construir. O dinheiro sai depressa das suas mãos, muitas vezes como presente, às vezes por capricho. Quem ama você precisa estar pronto para paixão, calor e lealdade, e precisa acompanhar o seu ritmo.</translation>
    </message>
    <message>
        <source>The willow is a tree of water and moonlight, of memory and the wisdom of feeling. At home by streams and pools, it bends in a gale without breaking, and a single snapped twig pushed into wet ground can grow into a whole new tree. Its bitter bark eased pain and fever for centuries, and its supple rods became baskets, fences and boat frames. Poets prized it, harpers made their instruments from it, and its Ogham letter is Saille. </source>
        <translation>O salgueiro é uma árvore da água e do luar, da memória e da sabedoria dos sentimentos. À vontade junto a riachos e lagoas, ele se curva na ventania sem quebrar, e um único galho partido, fincado em terra molhada, pode virar uma árvore inteira. Sua casca amarga aliviou a dor e a febre durante séculos, e suas varas flexíveis viraram cestos, cercas e armações de barcos. Os poetas o prezavam, os harpistas faziam dele os seus instrumentos, e sua letra no Ogham é Saille. </translation>
    </message>
    <message>
        <source>Moods pass through you like weather over a lake, and you sense other people&apos;s feelings almost as keenly as your own. Your memory is long and your inner life rich; music, poetry and the past all call to you, and an old song can take you back twenty years in a moment. Yet the past never holds you. Like the hare of your tree, you change course the moment the ground shifts, and you settle into a new place or plan sooner than anyone expects. Life may bend you, but it rarely breaks you. The cost of such sensitivity is that hurts go deep, and you can turn melancholy or possessive. At work your gift is perception: you notice what others miss in a face or a voice, and people find it easy to confide in you. Some money is always put by against a rainy day. What you long for most is a calm home and a partner who answers your romance with tenderness and loyalty.</source>
        <translation>Os humores passam por você como o tempo sobre um lago, e você percebe os sentimentos alheios quase com a mesma intensidade que os seus. Sua memória é longa e sua vida interior, rica; a música, a poesia e o passado o chamam, e uma canção antiga pode levá-lo vinte anos para trás num instante. Mas o passado nunca o prende. Como a lebre da sua árvore, você muda de rumo assim que o terreno se move e se acomoda a um novo lugar ou plano mais cedo do que todos esperam. A vida pode curvá-lo, mas raramente o quebra. O preço dessa sensibilidade é que as mágoas calam fundo, e você pode ficar melancólico ou possessivo. No trabalho, o seu dom é a percepção: você nota num rosto ou numa voz o que os outros deixam escapar, e as pessoas se abrem com você com facilidade. Sempre há algum dinheiro guardado para os dias difíceis. O que você mais deseja é um lar tranquilo e um parceiro que responda ao seu romantismo com ternura e lealdade.</translation>
    </message>
    <message>
        <source>The hawthorn&apos;s blossom, called may, foams in hedges as summer arrives; the tree, Uath in the Ogham, stands for thresholds. In Irish lore a lone hawthorn belonged to the fairies, and farmers ploughed round one rather than cut it down. Its thorns guard hedgerows; its flowers tell of love and fertility. </source>
        <translation>A flor do espinheiro-branco espuma nas sebes quando o verão chega; a árvore, Uath no Ogham, representa os limiares. Na tradição irlandesa, um espinheiro solitário pertencia às fadas, e os agricultores aravam ao redor dele em vez de derrubá-lo. Seus espinhos guardam as sebes; suas flores falam de amor e fertilidade. </translation>
    </message>
    <message>
        <source>Patience is your great gift. Watchful as an owl, you take in everything long before you act: while others rush to speak, you weigh what you hear and wait for the right moment, so when you voice an opinion, it tends to settle the matter. People bring you their tangles because you see the whole knot before you start to pull. Wisdom, for you, is knowing when to wait and when to move. You also keep a store of bright ideas, which ripen slowly and then flower all at once, like the hedge in May. The thorns are real enough, though. Pressed too hard, or when someone in your care is threatened, you turn sharp, and you can hold back so long that good chances pass you by. Work that rewards judgement built up over years brings out your best, and others come to rely on your quiet authority. Your money gets the same calm, careful foresight. A partner who takes time to know you finds a steady, deep affection and a fire that does not die down.</source>
        <translation>A paciência é o seu grande dom. Atento como uma coruja, você absorve tudo muito antes de agir: enquanto os outros se apressam a falar, você pesa o que ouve e espera o momento certo, de modo que, quando dá a sua opinião, ela costuma encerrar a questão. As pessoas lhe trazem os seus emaranhados porque você vê o nó inteiro antes de começar a puxar. Para você, sabedoria é saber quando esperar e quando agir. Você também guarda uma reserva de ideias brilhantes, que amadurecem devagar e depois florescem todas de uma vez, como a sebe em maio. Os espinhos, porém, são bem reais. Pressionado demais, ou quando alguém sob os seus cuidados é ameaçado, você se torna áspero, e pode se conter por tanto tempo que boas oportunidades passam. Um trabalho que recompensa o discernimento acumulado ao longo dos anos revela o seu melhor, e os outros passam a contar com a sua autoridade tranquila. Seu dinheiro recebe a mesma previdência calma e cuidadosa. Um parceiro que dedica tempo a conhecer você encontra um afeto firme e profundo e um fogo que não se apaga.</translation>
    </message>
    <message>
        <source>Long honoured as king of the forest, the oak stands for strength and endurance. Its Ogham letter is Duir, akin to the Irish word for oak; many also hear door in it, a doorway to lasting power. An oak lives for centuries, is said to draw lightning and shelters countless creatures. </source>
        <translation>Há muito honrado como rei da floresta, o carvalho representa a força e a resistência. Sua letra no Ogham é Duir, aparentada com a palavra irlandesa para carvalho; muitos ouvem nela também o inglês door, porta, uma passagem para o poder duradouro. Um carvalho vive séculos, dizem que atrai os raios e abriga incontáveis criaturas. </translation>
    </message>
    <message>
        <source>When a crisis breaks, people look around for you. Brave, resolute and dependable, you have a settled strength that calms a room without any need to raise your voice. Injustice rouses you, and you will stand up for anyone weaker who is being pushed around, even at a cost to yourself. Tradition, family and honour anchor your life, and you prefer to build things that will outlast you. Your tastes are simple, your wit is quick and sly, and with those you love you are patient, generous with your time and ready to help. Pride can trip you up, and so can a stubborn refusal to change course once you have set it. Admitting a mistake comes hard, and you may shoulder far more than any one person should carry. Responsibility suits you, and those under your authority find you fair. Your finances grow the way oaks do, slowly and on solid ground. A partner can count on your faithfulness and on a home that feels safe.</source>
        <translation>Quando estoura uma crise, as pessoas procuram você com os olhos. Corajoso, resoluto e confiável, você tem uma força serena que acalma um ambiente sem precisar levantar a voz. A injustiça o revolta, e você defende qualquer pessoa mais fraca que esteja sendo maltratada, mesmo que isso lhe custe caro. Tradição, família e honra ancoram a sua vida, e você prefere construir coisas que durem mais do que você. Seus gostos são simples, seu humor é rápido e malicioso, e, com quem você ama, é paciente, generoso com o seu tempo e pronto para ajudar. O orgulho pode fazê-lo tropeçar, assim como a recusa teimosa em mudar de rumo depois de traçá-lo. Admitir um erro é difícil para você, e você pode carregar muito mais do que uma só pessoa deveria. A responsabilidade lhe cai bem, e quem está sob a sua autoridade o considera justo. Suas finanças crescem como os carvalhos, devagar e em terreno firme. Um parceiro pode contar com a sua fidelidade e com um lar onde se sente seguro.</translation>
    </message>
    <message>
        <source>When other trees stand bare, the holly keeps its glossy green leaves, and its red berries feed birds in the depths of winter, while its prickles make it an emblem of defiance and protection. It speaks of courage and of holding firm. In modern tellings a Holly King rules the waning half of the year, from midsummer to midwinter, locked in an endless contest with the Oak King. Tinn is its letter in the Ogham, and its hard white wood makes walking sticks and the pale pieces of chess sets. </source>
        <translation>Quando as outras árvores estão nuas, o azevinho conserva as suas folhas verdes e lustrosas, e as suas bagas vermelhas alimentam as aves no auge do inverno, enquanto os espinhos fazem dele um emblema de desafio e proteção. Ele fala de coragem e de resistir com firmeza. Em versões modernas, um Rei Azevinho governa a metade minguante do ano, do solstício de verão ao de inverno, preso numa disputa sem fim com o Rei Carvalho. Tinn é a sua letra no Ogham, e a sua madeira branca e dura dá bengalas e as peças claras dos jogos de xadrez. </translation>
    </message>
    <message>
        <source>There is something regal in the way you carry yourself. Able and confident, you tend to end up in charge without ever asking for the post, and whatever you start, you intend to see through. A challenge wakes you up. To the people you trust you are generous and kind-hearted, and anyone who threatens them will find you a fierce defender. Pride and a competitive streak come with the package. You like to be right, and when others fall short of your standards you can grow impatient, even a bit high-handed. Leadership fits you, and few are better at marshalling people and resources towards a goal. Your business instincts are sharp, and success tends to follow, though so does a taste for the finer things. Once you commit to a partner, the bond holds in every season of life, the dark and cold ones included.</source>
        <translation>Há algo de régio na sua postura. Capaz e confiante, você costuma acabar no comando sem nunca ter pedido o cargo, e o que começa, pretende levar até o fim. Um desafio o desperta. Com as pessoas em quem confia, você é generoso e bondoso, e quem as ameaçar vai encontrar em você um defensor feroz. O orgulho e o espírito competitivo vêm no pacote. Você gosta de ter razão e, quando os outros não estão à altura dos seus padrões, pode ficar impaciente, até um pouco autoritário. A liderança lhe cai bem, e poucos sabem tão bem quanto você reunir pessoas e recursos em torno de uma meta. Seu faro para negócios é apurado, e o sucesso costuma vir, assim como o gosto pelas coisas refinadas. Quando se compromete com um parceiro, o laço resiste a todas as estações da vida, inclusive às escuras e frias.</translation>
    </message>
    <message>
        <source>In an old Irish tale nine hazels grew around a holy well at the source of a great river, dropping nuts into the water, where a salmon swallowed them and gained all the knowledge of the world. Whoever ate the fish would share its insight, and a young hero who burnt his thumb while cooking it and sucked the burn came away able to see the truth of things. So the hazel came to mean wisdom. Forked hazel rods were used to find hidden water, and Coll, the tree&apos;s Ogham letter, was linked with poets, seers and the art of fine speech. </source>
        <translation>Num antigo conto irlandês, nove aveleiras cresciam em volta de um poço sagrado na nascente de um grande rio, deixando cair as suas nozes na água, onde um salmão as engoliu e ganhou todo o conhecimento do mundo. Quem comesse o peixe compartilharia a sua sabedoria, e um jovem herói que queimou o polegar ao prepará-lo e chupou a queimadura passou a ver a verdade das coisas. Assim, a aveleira passou a significar sabedoria. Varas bifurcadas de aveleira eram usadas para encontrar água escondida, e Coll, a letra da árvore no Ogham, era associada aos poetas, aos videntes e à arte da boa palavra. </translation>
    </message>
    <message>
        <source>How does it work, and why? Those questions have driven you since childhood. Observant and efficient, you learn fast and forget little, so friends tend to bring their problems to you. You like a plan, keep things orderly and notice at once when something is amiss. Among close friends your dry wit and true warmth come out in full. Worry is your weak spot: you can overthink a decision until it sours, and you are, too often, your own harshest critic. Research, repair or any other work that needs patient digging suits a mind like yours, and you manage your own money just as carefully. You give a loyal and thoughtful love, ideally to someone who shares your interests and relishes good conversation.</source>
        <translation>Como funciona, e por quê? Essas perguntas movem você desde a infância. Observador e eficiente, você aprende depressa e esquece pouco, por isso os amigos costumam lhe trazer os seus problemas. Você gosta de um plano, mantém as coisas em ordem e percebe na hora quando algo está errado. Entre amigos próximos, o seu humor seco e o seu afeto verdadeiro aparecem por inteiro. A preocupação é o seu ponto fraco: você pode remoer uma decisão até ela azedar e, vezes demais, é o seu crítico mais severo. Pesquisa, conserto ou qualquer outro trabalho que exija escavar com paciência combinam com uma mente como a sua, e você administra o próprio dinheiro com o mesmo cuidado. Você oferece um amor leal e atencioso, de preferência a alguém que compartilhe os seus interesses e aprecie uma boa conversa.</translation>
    </message>
    <message>
        <source>Harvest and balance meet in the vine. It climbs to the sun on curled tendrils, and its grapes are picked and pressed in the golden days of early autumn, when light and dark stand level. The medieval lists give Muin to the vine; modern tellings often hand it to the bramble, a climber with sweet fruit and thorns. The vine tells of joy, celebration and the rewards of patience, and also of truth, because wine was always said to loosen the tongue. </source>
        <translation>Colheita e equilíbrio se encontram na videira. Ela sobe em direção ao sol por gavinhas enroladas, e as suas uvas são colhidas e prensadas nos dias dourados do início do outono, quando a luz e a escuridão ficam niveladas. As listas medievais atribuem Muin à videira; as versões modernas muitas vezes a entregam à amoreira-silvestre, uma trepadeira de frutos doces e espinhos. A videira fala de alegria, de celebração e das recompensas da paciência, e também da verdade, porque sempre se disse que o vinho solta a língua. </translation>
    </message>
    <message>
        <source>Few people have taste as sure as yours. Beauty, comfort and the ordinary pleasures of living matter to you, and you can pick out quality in a fabric, a wine or a turn of phrase at a glance. Good company brings out your charm. Decisions, by contrast, can take you an age, because you see every side of a question and want to be fair to all of them. Harmony around you is not a luxury but a need; in a discordant room you wilt. Hesitation and the odd bout of self-indulgence are the faults friends tease you for. You generally do well in any work where a sure eye and a tactful tongue earn their keep. Fine things tempt your purse, yet you seldom pay more than they are worth. Romantic and sensual, you flourish beside someone who relishes life as you do.</source>
        <translation>Poucas pessoas têm um gosto tão certeiro quanto o seu. Beleza, conforto e os prazeres simples da vida importam para você, e você reconhece a qualidade de um tecido, de um vinho ou de uma frase num relance. A boa companhia faz brilhar o seu charme. Já as decisões podem levar uma eternidade, porque você enxerga todos os lados de uma questão e quer ser justo com cada um deles. Harmonia ao seu redor não é luxo, mas necessidade; num ambiente em conflito, você murcha. A hesitação e um ou outro excesso de autoindulgência são os defeitos de que os amigos caçoam. Em geral, você se sai bem em qualquer trabalho em que um olho certeiro e uma língua diplomática façam diferença. Coisas finas tentam o seu bolso, mas você raramente paga mais do que valem. Romântico e sensual, você floresce ao lado de alguém que saboreia a vida como você.</translation>
    </message>
    <message>
        <source>Ivy holds fast. It lies flat against walls and trunks as it climbs, gripping with short rootlets along its stems, and stays green in winter. Its flowers open late in the year, when little else blooms, and its berries ripen in the cold months to feed hungry birds. Named Gort in the Ogham, it is read today as a sign of loyalty and of the ties between friends, bonds that, once made, hold through every season. </source>
        <translation>A hera não larga. Ela se estende rente a muros e troncos enquanto sobe, agarrando-se com pequenas raízes ao longo dos caules, e continua verde no inverno. Suas flores se abrem no fim do ano, quando quase nada mais floresce, e suas bagas amadurecem nos meses frios para alimentar as aves famintas. Chamada de Gort no Ogham, hoje é lida como sinal de lealdade e dos laços entre amigos, vínculos que, uma vez formados, resistem a todas as estações. </translation>
    </message>
    <message>
        <source>Gentle and charming in company, you also have a grip on life that few hardships can loosen: after a setback you simply take hold again and keep on climbing. Kindness comes easily to you, and so does loyalty; you will help a friend without being asked and without keeping count. People come for your warmth and your colourful stories, and stay for your quick mind. When it matters, you can be as tough as an old ivy stem on a garden wall. Your difficulty is letting go. You may cling to people or places after they have stopped being good for you, and you hide your needs so well that others forget you have any. Work that calls for steady effort, tact and care rewards you in the end, later than you hoped but more lastingly. Your love is tender and given for keeps, and faithfulness is all you ask in turn.</source>
        <translation>Gentil e encantador em companhia, você também se agarra à vida com uma firmeza que poucas adversidades conseguem afrouxar: depois de um revés, você simplesmente se segura de novo e continua subindo. A bondade lhe vem com facilidade, assim como a lealdade; você ajuda um amigo sem que ele peça e sem fazer as contas. As pessoas chegam pelo seu calor humano e pelas suas histórias coloridas e ficam pela sua mente ágil. Quando é preciso, você sabe ser tão resistente quanto um velho tronco de hera num muro de jardim. Sua dificuldade é desapegar. Você pode se agarrar a pessoas ou lugares depois que eles deixaram de lhe fazer bem, e esconde tão bem as suas necessidades que os outros se esquecem de que você as tem. Um trabalho que exige esforço constante, tato e cuidado acaba recompensando você, mais tarde do que esperava, porém de forma mais duradoura. Seu amor é terno e dado para sempre, e fidelidade é tudo o que você pede em troca.</translation>
    </message>
    <message>
        <source>A reed bed looks still from the bank, yet it hums with a hidden life. Hollow but strong, the reed grows in marshes and along quiet waters, and it has given people arrows, pens, thatch and flutes. As Ngetal it is often linked today with all that lies beneath the surface. In you, too, far more goes on below than ever shows. Intense and perceptive, you want to know what hides behind a smile, a rumour or a balance sheet, and you seldom rest until you know. You read people with an uncanny accuracy. Those you love have a fierce protector in you, and a secret trusted to you stays kept. Jealousy is your besetting fault, along with a taste for intrigue and a long memory for slights. Your probing mind thrives on puzzles others have given up on. You handle money shrewdly and discreetly. Your passion runs deep, and only a partner with depth of their own can meet it.</source>
        <translation>Vista da margem, um caniçal parece parado, mas vibra com uma vida oculta. Oco, porém forte, o caniço cresce em pântanos e ao longo de águas tranquilas, e deu às pessoas flechas, penas de escrever, palha para telhados e flautas. Como Ngetal, hoje costuma ser associado a tudo o que está sob a superfície. Também em você acontece muito mais por baixo do que jamais aparece. Intenso e perspicaz, você quer saber o que se esconde por trás de um sorriso, de um boato ou de um balanço contábil, e raramente descansa até descobrir. Você lê as pessoas com uma precisão espantosa. Quem você ama tem em você um protetor feroz, e um segredo confiado a você fica guardado. O ciúme é o seu defeito mais persistente, junto com o gosto pela intriga e uma longa memória para desfeitas. Sua mente investigadora prospera com enigmas que os outros já abandonaram. Você lida com o dinheiro com astúcia e discrição. Sua paixão é profunda, e só um parceiro com profundidade própria consegue estar à altura dela.</translation>
    </message>
    <message>
        <source>Ruis closes the year in the modern tree calendar, and the elder seems almost impossible to kill: it grows fast, shrugs off nearly any damage and sprouts anew from broken branches. For generations its creamy flowers and dark berries have fed and healed people, and in folk belief an Elder Mother dwelt inside it, whose leave had to be asked before any wood was cut. Its pithy stems, bored out, made pipes. So the elder speaks of endings and of new life: every ending holds the seed of a beginning, as winter holds the spring. </source>
        <translation>Ruis fecha o ano no calendário moderno das árvores, e o sabugueiro parece quase impossível de matar: cresce depressa, resiste a praticamente qualquer dano e rebrota de galhos quebrados. Por gerações, as suas flores cor de creme e as suas bagas escuras alimentaram e curaram as pessoas, e na crença popular uma Mãe Sabugueiro morava dentro dele, a quem era preciso pedir licença antes de cortar qualquer madeira. Seus caules cheios de medula, depois de escavados, viravam flautas. Assim, o sabugueiro fala de finais e de vida nova: todo fim guarda a semente de um começo, como o inverno guarda a primavera. </translation>
    </message>
    <message>
        <source>Restless feet and an open heart carry you far. New places, new ideas and the thrill of the unknown draw you on, and you bring such energy to a gathering that the room brightens when you arrive. Honesty matters to you, even when it comes out more bluntly than you mean. You are a thinker as well, drawn to larger questions about how to live. Routine chafes, and you rush small tasks, yet for the aims that truly matter you can wait as long as it takes. Work with room to roam and something worth passing on lets you outshine anyone nailed to a desk. Money has a habit of slipping through your fingers. Your love, sincere and affectionate, needs an open door and a partner who enjoys freedom and adventure too.</source>
        <translation>Pés inquietos e um coração aberto levam você longe. Novos lugares, novas ideias e a emoção do desconhecido o atraem, e você traz tanta energia a um encontro que o ambiente se ilumina quando você chega. A honestidade importa para você, mesmo quando ela sai mais direta do que você pretendia. Você é também um pensador, atraído pelas grandes questões sobre como viver. A rotina o incomoda, e você faz as pequenas tarefas às pressas, mas pelos objetivos que realmente importam você sabe esperar o tempo que for preciso. Um trabalho com espaço para circular e algo que valha a pena transmitir permite que você supere qualquer um preso a uma mesa. O dinheiro tem o hábito de escorrer entre os seus dedos. Seu amor, sincero e afetuoso, precisa de uma porta aberta e de um parceiro que também goste de liberdade e aventura.</translation>
    </message>
</context>
</TS>
