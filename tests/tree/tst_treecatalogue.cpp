// Every tree's profile, title, picture slot and written content.
#include "content/treetexts.h"
#include "tree/treecalendar.h"
#include "tree/treecatalogue.h"

#include <QImage>
#include <QSet>
#include <QTest>

using trees::TreeSign;

class tst_TreeCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void profiles_data();
    void profiles();
    void sharedValues();
    void famousPeopleBornUnderTheirTree();
    void pictures();
};

// Each row holds one tree's title, picture slot, first eleven card fields, the size of its
// famous-people line and the sizes of its text pieces.
void tst_TreeCatalogue::profiles_data()
{
    // Signs travel as plain ints here and are cast back to TreeSign in profiles().
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("slot");
    // These are card fields 1 to 11; the twelfth, the famous-people line, is checked only by its
    // length and name count.
    QTest::addColumn<QStringList>("values"); // fields 1 to 11
    QTest::addColumn<int>("famousNames");
    // The length is counted in QString characters of the whole famous-people line, separators
    // included.
    QTest::addColumn<int>("famousLength");
    // Lengths of the lore text pieces in order; any piece beyond this list must be empty.
    QTest::addColumn<QList<int>>("pieces");

    // The lambda keeps every row in the same column order, so one row cannot drift out of line
    // with the others.
    auto row = [](TreeSign sign, const char *tag, const char *title, int slot,
                  const QStringList &values, int names, int length, const QList<int> &pieces) {
        QTest::newRow(tag) << int(sign) << QString(title) << slot << values << names << length
                           << pieces;
    };
    row(TreeSign::Birch, "Birch", "The Birch Tree", 3,
        { "Sun", "The warrior God - Lugh", "The White Stag which symbolizes ambition and ideals",
          "Beith", "White", "November", "B", "Rock Crystal", "Common Daisy", "Peasant",
          "Feminine" },
        3, 40, { 192, 830, 105 });
    row(TreeSign::Rowan, "Rowan", "The Rown Tree", 10,
        { "Uranus", "The fertility goddess - Brigid",
          "The Dragon which symbolizes inspiration and creativity", "Luis", "Red/Grey", "December",
          "L", "Peridot", "Snowdrop", "Peasant", "Masculine" },
        3, 44, { 420, 602, 153 });
    row(TreeSign::Ash, "Ash", "The Ash Tree", 2,
        { "Neptune", "The magician and the trickster god - Gwydion",
          "The Adder which symbolizes wisdom and energy", "Nion", "Green", "March", "N", "Coral",
          "Wood Anemone / Buttercup", "Chieftian", "Feminine" },
        3, 47, { 460, 562, 159 });
    row(TreeSign::Alder, "Alder", "The Alder Tree", 1,
        { "Mars", "The god of the spiritual world - Bran, the Blessed",
          "The fox which symbolizes cunningness and skill", "Fern", "Crimson", "January", "F and V",
          "Ruby", "Broom", "Chieftian", "Masculine" },
        3, 41, { 270, 764 });
    row(TreeSign::Willow, "Willow", "The Willow Tree", 12,
        { "Moon", "The Moon goddess - Ceridwen",
          "The hare which symbolizes quick adoptions and adjustments", "Saille", "Any bright color",
          "February", "S", "Moonstone", "Primrose", "Peasant", "Feminine" },
        3, 53, { 431, 861 });
    row(TreeSign::Hawthorn, "Hawthorn", "The Howthron Tree", 4,
        { "Vulcan", "The summer flower goddess - Olwen",
          "The owl which symbolizes patience and wisdom", "Uath", "Purple", "April/ May", "H",
          "Topaz", "Wood Sorrel", "Peasant", "Masculine" },
        3, 61, { 302, 940 });
    // Oak is the only row with two famous names, 26 characters in total, against three names for
    // every other tree.
    row(TreeSign::Oak, "Oak", "The Oak Tree", 8,
        { "Jupiter", "The father of all Gods - Dagda",
          "The wren which symbolizes simplicity and wit", "Duir", "Black and dark brown", "May",
          "D", "Diamond", "Coltsfoot", "Chieftain", "Masculine" },
        2, 26, { 281, 915 });
    row(TreeSign::Holly, "Holly", "The Holly Tree", 6,
        { "Earth", "The smith god - Govannon", "The unicorn which symbolizes strength and purity",
          "Tinn", "Dark grey", "June", "T", "Red Carnelian", "Meadow - Sweet", "Peasant",
          "Feminine" },
        3, 41, { 490, 810 });
    row(TreeSign::Hazel, "Hazel", "The Hazel Tree", 5,
        { "Mercury", "The sea god and the god of disguise - Manannan Mac Lir",
          "The salmon which symbolizes inspiration", "Coll", "Brown", "July", "K and C", "Amethyst",
          "Vervain", "Chieftain", "Feminine" },
        3, 32, { 531, 701 });
    row(TreeSign::Vine, "Vine", "The Vine Tree", 11,
        { "Venus", "The god of light - Tuatha De Dannan",
          "The swan which symbolizes beauty and has a graceful nature", "Muin",
          "All multi-hued colors", "August", "M", "Emerald", "Valerian", "Chieftain",
          "Androgynous" },
        3, 37, { 447, 753 });
    row(TreeSign::Ivy, "Ivy", "The Ivy Tree", 7,
        { "Persephone", "The fairy god - Guinevere",
          "The butterfly which symbolizes colorful nature and faith", "Gort", "Sky blue",
          "September", "G", "Opal", "Woody Nightshade", "Chieftain", "Masculine" },
        3, 46, { 410, 807 });
    // Reed's text is one piece of 866 characters, so each later piece of its lore must have size
    // 0.
    row(TreeSign::Reed, "Reed", "The Reed Tree", 9,
        { "Pluto", "The underworld god - Pwyll", "The hound dog which symbolizes loyalty and honor",
          "Ngetal", "Grass green", "October", "N and G", "Jasper", "Water Mint", "Shrub",
          "Feminine" },
        3, 34, { 866 });
    row(TreeSign::Elder, "Elder", "The Elder Tree", 13,
        { "Saturn", "The crown goddess - Cailleach Beara",
          "The hound dog which symbolizes loyalty and honor", "Ruis", "Red", "The month of Samhain",
          "R", "Jet or Black Amber", "Dandelion", "Shrub", "Masculine" },
        3, 47, { 525, 708 });
}

void tst_TreeCatalogue::profiles()
{
    QFETCH(int, sign);
    QFETCH(QString, title);
    QFETCH(int, slot);
    QFETCH(QStringList, values);
    QFETCH(int, famousNames);
    QFETCH(int, famousLength);
    QFETCH(QList<int>, pieces);

    // The int from the data row is cast back to the enum; profiles_data writes int(sign), so the
    // cast returns the same tree.
    const TreeSign tree = TreeSign(sign);
    const signcard::Card card = treecatalogue::card(tree);
    QCOMPARE(card.title, title);
    QCOMPARE(card.pictureSlot, slot);
    // Twelve values: the eleven fields listed in the row plus the famous-people line at index 11.
    QCOMPARE(card.values.size(), 12);
    QCOMPARE(card.values.mid(0, 11), values);

    const QString famous = card.values[11];
    QCOMPARE(famous.size(), famousLength);
    // Names are counted by splitting on comma-space; for Oak the line splits into 2 parts.
    QCOMPARE(famous.split(", ").size(), famousNames);
    // The line must stop at the last name, without a closing full stop.
    QVERIFY(!famous.endsWith('.'));

    // The text is kept in pieces of their own lengths, joined with nothing between them.
    const treetexts::TreeLore &lore = treetexts::lore()[std::size_t(trees::ordinal(tree) - 1)];
    int total = 0;
    for (std::size_t i = 0; i < lore.pieces.size(); ++i) {
        // Pieces past the expected list are checked against 0, so extra non-empty pieces fail even
        // when the total would still match.
        const int expected = i < std::size_t(pieces.size()) ? pieces[qsizetype(i)] : 0;
        QCOMPARE(int(lore.pieces[i].size()), expected);
        total += expected;
    }
    const QString text = card.characteristics;
    // The shown text must be exactly the pieces joined with nothing between them; for Birch that
    // is 192 + 830 + 105 = 1127 characters.
    QCOMPARE(text.size(), total);
    // The joined text is one paragraph: no line breaks and no doubled spaces where two pieces
    // meet.
    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.contains("  "));
}

void tst_TreeCatalogue::sharedValues()
{
    // Reed and Elder share their ruling animal (value 3) and their class (value 10).
    const QStringList reed = treecatalogue::card(TreeSign::Reed).values;
    const QStringList elder = treecatalogue::card(TreeSign::Elder).values;
    // Indices 2 and 9 are fields 3 and 10, the ruling animal and the class.
    QCOMPARE(reed[2], elder[2]);
    QCOMPARE(reed[9], elder[9]);
    // The values are compared as stored strings, so this asserts only that the two texts are not
    // identical.
    QVERIFY(treecatalogue::card(TreeSign::Ash).values[9]
            != treecatalogue::card(TreeSign::Oak).values[9]);
}

void tst_TreeCatalogue::famousPeopleBornUnderTheirTree()
{
    // One set across all trees, so a name may appear only once in the whole catalogue, not just
    // once per tree.
    QSet<QString> everyone;
    for (int sign = 1; sign <= trees::treeSignCount; ++sign) {
        for (const treetexts::FamousPerson &person :
             treetexts::lore()[std::size_t(sign - 1)].famous) {
            // Empty names mark unused entries in a tree's famous list and are left out of both
            // checks.
            if (person.name.empty()) {
                continue;
            }
            // The name bytes are read as Latin-1, so each byte becomes one character.
            const QString name = QString::fromLatin1(person.name);
            // The failure message carries the repeated name, so the log shows which entry clashed.
            QVERIFY2(!everyone.contains(name), qPrintable(name));
            everyone.insert(name);
            // Each person's birth month and day, shifted to zero-based, must map back to the tree
            // that lists them.
            QCOMPARE(treecalendar::treeSignFor(person.month - 1, person.day - 1),
                     std::optional<TreeSign>(TreeSign(sign)));
        }
    }
}

void tst_TreeCatalogue::pictures()
{
    // Each tree's picture is its own: 125 x 129, stored under the tree's name.
    QSet<QByteArray> seen;
    for (int sign = 1; sign <= trees::treeSignCount; ++sign) {
        // The resource name comes from treeName(), so renaming a tree also renames the picture it
        // loads.
        const QString path = QStringLiteral(":/pictures/trees/%1.jpg")
                                     .arg(treecatalogue::treeName(TreeSign(sign)));
        const QImage picture(path);
        // A null image means the resource is missing or could not be decoded; the path goes into
        // the failure message.
        QVERIFY2(!picture.isNull(), qPrintable(path));
        QCOMPARE(picture.size(), QSize(125, 129));
        // Raw pixel bytes are compared, so two trees that share pixel-identical pictures fail even
        // under different file names.
        const QByteArray bytes(reinterpret_cast<const char *>(picture.constBits()),
                               picture.sizeInBytes());
        QVERIFY(!seen.contains(bytes));
        seen.insert(bytes);
    }
}

QTEST_APPLESS_MAIN(tst_TreeCatalogue)
#include "tst_treecatalogue.moc"
