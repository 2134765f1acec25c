// The oracle's catalogue: every value as the oracle shows it, the texts' pieces, and the texts it
// shares with the tree program.
#include "content/oracletexts.h"
#include "content/treetexts.h"
#include "oracle/oraclecatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Data-driven checks of the oracle's catalogue. The table's totals and the piece lengths tell how
// much of each tree's text is the oracle's own.
class tst_OracleCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void sharedTexts();
    void ownTextsAreNew();
};

void tst_OracleCatalogue::entries_data()
{
    // index is 1-based, as trees::treeSign takes it. values holds the card's title followed by its
    // values, and they are compared exactly, trailing blanks included.
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("pieces"); // lengths of the oracle's own pieces
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("picture");

    // The row tag is also the expected picture slot name, so each tree's name must sit at place
    // index - 1 of pictureSlotOrder.
    auto row = [](int index, const char *tag, const QStringList &values, const QList<int> &pieces,
                  int total) {
        QTest::newRow(tag) << index << values << pieces << total << QString(tag);
    };
    // Birch's own pieces add up to its total (455 + 567 + 113 = 1135), so its whole text is the
    // oracle's own. Most rows add up the same way.
    row(1, "Birch",
        { "The Birch Tree", "Ambition, Ideals", "Sun", "The White Stag", "Beith", "White",
          "November", "'B'", "Rock Crystal", "Common Daisy" },
        { 455, 567, 113 }, 1135);
    row(2, "Rowan",
        { "The Rowan Tree", "Inspiration, Creativity", "Uranus", "The Dragon ", "Luis", "Red/Grey",
          "December", "'L'", "Peridot", "Snowdrop" },
        { 524, 634 }, 1158);
    row(3, "Ash",
        { "The Ash Tree ", "Wisdom, Energy", "Neptune", "The Adder", "Nion", "Green", "March", "'N",
          "Coral", "Wood Anemone,Buttercup" },
        { 272, 893 }, 1165);
    row(4, "Alder",
        { "The Alder Tree ", "Cunningness, Skill", "Mars", "The Fox", "Fern", "Crimson", "January",
          "'F,V'", "Ruby", "Broom" },
        { 409, 617 }, 1026);
    row(5, "Willow",
        { "The Willow Tree ", "Adapt, Adjustments", "Moon", "The Hare", "Saille",
          "Any bright color", "February", "'S'", "Moonstone", "Primrose" },
        { 258, 955 }, 1213);
    // Hawthorn's one own piece is 277 of 1217 characters. The other 940 are the tree program's
    // portrait, checked in sharedTexts.
    row(6, "Hawthorn",
        { "The Hawthorn Tree ", "Patience, Wisdom", "Vulcan", "The Owl", "Uath", "Purple",
          "April/ May", "'H'", "Topaz", "Wood Sorrel" },
        { 277 }, 1217);
    // An empty list of pieces: all 1196 characters of Oak come from the tree program.
    row(7, "Oak",
        { "The Oak Tree", "Simplicity, Wit", "Jupiter", "The Wren", "Duir", "Black and dark brown",
          "May", "'D'", "Diamond", "Coltsfoot" },
        {}, 1196);
    row(8, "Holly",
        { "The Holly Tree", "Strength, Purity", "Earth", "The Unicorn", "Tinn", "Dark grey", "June",
          "'T'", "Red Carnelian", "Vervain" },
        { 526, 749 }, 1275);
    row(9, "Hazel",
        { "The Hazel Tree", "Inspiration", "Mercury", "The Salmon", "Coll", "Brown", "July",
          "'K,C'", "Amethyst", "Valerian" },
        { 324, 909 }, 1233);
    row(10, "Vine",
        { "The Vine", "Beauty, Grace", "Venus", "The Swan", "Muin", "All multi-hued colors",
          "August", "'M'", "Emerald", "Valerian" },
        { 390, 810 }, 1200);
    row(11, "Ivy",
        { "The Ivy", "Colorful Nature, Faith", "Persephone", "The Butterfly  ", "Gort", "Sky blue",
          "September", "'G'", "Opal", "Woody Nightshade" },
        { 343, 873 }, 1216);
    // The Reed's pieces, 759 + 59, make 818, the shortest total in the table.
    row(12, "Reed",
        { "The Reed", "Loyalty, Honor", "Pluto", "The Hound Dog ", "Ngetal", "Grass green",
          "October", "'N,G", "Jasper", "Water Mint" },
        { 759, 59 }, 818);
    row(13, "Elder",
        { "The Elder Tree", "Ambition, Patience", "Saturn", "The Raven ", "Ruis", "Red",
          "The month of Samhain", "'R'", "Jet or Black Amber", "Dandelion" },
        { 372, 864 }, 1236);
}

void tst_OracleCatalogue::entries()
{
    QFETCH(int, index);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, pieces);
    QFETCH(int, total);
    QFETCH(QString, picture);

    // The card's title comes first and its values after, so the list lines up with the ten
    // expected strings.
    const signcard::Card card = oraclecatalogue::card(trees::treeSign(index));
    QCOMPARE(QStringList { card.title } << card.values, values);
    QCOMPARE(card.pictureSlot, index);
    QList<int> own;
    // pieces() is 0-based, hence index - 1. Empty pieces are skipped, so a slot filled by the tree
    // program adds no length here.
    for (std::string_view piece : oracletexts::pieces()[std::size_t(index - 1)]) {
        if (!piece.empty()) {
            own << int(piece.size());
        }
    }
    QCOMPARE(own, pieces);
    const QString &text = card.characteristics;
    // total counts the assembled characteristics, shared parts included. This is why Hawthorn's
    // total is far above its own 277.
    QCOMPARE(text.size(), total);
    QVERIFY(!text.contains('\n') && !text.contains('\r'));
    // pictureSlotOrder is 0-based too.
    QCOMPARE(oraclecatalogue::pictureSlotOrder().at(index - 1), picture);
}

void tst_OracleCatalogue::sharedTexts()
{
    // The whole Oak text and the Hawthorn's portrait are the tree program's, not copies of it.
    const auto &tree = treetexts::lore();
    QString oak;
    // tree[6] is Oak, the 0-based place of index 7. Its pieces are joined as Latin-1, the same
    // conversion used for the oracle's texts below.
    for (std::string_view piece : tree[6].pieces) {
        oak += QString::fromLatin1(piece.data(), qsizetype(piece.size()));
    }
    QCOMPARE(oraclecatalogue::card(trees::TreeSign::Oak).characteristics, oak);
    // Hawthorn's portrait is its second lore piece (tree[5], index 6). The card must end with it,
    // after the oracle's own 277 characters.
    const std::string_view portrait = tree[5].pieces[1];
    QVERIFY(oraclecatalogue::card(trees::TreeSign::Hawthorn)
                    .characteristics.endsWith(
                            QString::fromLatin1(portrait.data(), qsizetype(portrait.size()))));
    // The empty slots mark where the shared text goes: Oak's first piece and Hawthorn's second.
    QVERIFY(oracletexts::pieces()[6][0].empty());
    QVERIFY(oracletexts::pieces()[5][1].empty());
    // The Birch's second piece stops inside a word, the Reed's second piece ends a sentence.
    QVERIFY(oracletexts::pieces()[0][1].back() != ' ');
    QVERIFY(oracletexts::pieces()[0][2].front() != ' ');
    // The blank between the Reed's pieces belongs to the second piece, not to the joining.
    QVERIFY(oracletexts::pieces()[11][1].front() == ' ');
}

void tst_OracleCatalogue::ownTextsAreNew()
{
    // No sentence of the oracle's own texts appears twice, nor in the tree program's texts.
    const auto sentences = [](const QString &text) {
        // The lookbehind keeps each '.', '!' or '?' with its sentence and takes one blank after
        // it: "Go. Stay!" splits into "Go." and "Stay!". SkipEmptyParts drops the empty part after
        // a final mark.
        return text.split(QRegularExpression("(?<=[.!?]) ?"), Qt::SkipEmptyParts);
    };
    QSet<QString> tree;
    for (const treetexts::TreeLore &lore : treetexts::lore()) {
        QString text;
        for (std::string_view piece : lore.pieces) {
            text += QString::fromLatin1(piece.data(), qsizetype(piece.size()));
        }
        for (const QString &sentence : sentences(text)) {
            tree.insert(sentence.trimmed());
        }
    }
    QSet<QString> seen;
    // Only the oracle's own pieces are joined here. So the shared Oak and Hawthorn text never
    // meets itself in the tree set.
    for (const auto &pieces : oracletexts::pieces()) {
        QString own;
        for (std::string_view piece : pieces) {
            own += QString::fromLatin1(piece.data(), qsizetype(piece.size()));
        }
        for (const QString &sentence : sentences(own)) {
            const QString s = sentence.trimmed();
            // seen catches a sentence repeated within one tree's text as well as across trees. The
            // failing sentence is printed.
            QVERIFY2(!tree.contains(s) && !seen.contains(s), qPrintable(s));
            seen.insert(s);
        }
    }
}

// No application object is made, since these checks touch no widgets.
QTEST_APPLESS_MAIN(tst_OracleCatalogue)
#include "tst_oraclecatalogue.moc"
