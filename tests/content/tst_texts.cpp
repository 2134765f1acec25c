// The written texts of all three programs read as texts of their own: no two open alike, and no
// way of starting a sentence is leaned on throughout one program.
#include "animal/animalcatalogue.h"
#include "oracle/oraclecatalogue.h"
#include "tree/treecatalogue.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// A text's words in lower case, punctuation dropped, so "Harvest," and "harvest" are one word.
QStringList words(const QString &text)
{
    QStringList found;
    // Letters, digits, underscores, apostrophes and hyphens make a word. So "rowan's" stays one
    // word, while commas and full stops split words or fall away.
    static const QRegularExpression word(QStringLiteral("[\\w'-]+"));
    for (auto match = word.globalMatch(text.toLower()); match.hasNext();) {
        found << match.next().captured();
    }
    return found;
}

QStringList sentences(const QString &text)
{
    // The text is split on whitespace that follows ., ! or ?. The lookbehind keeps the mark with
    // its sentence, and a text with no such mark stays one sentence.
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    return text.split(end, Qt::SkipEmptyParts);
}

QString opening(const QString &text, int count)
{
    const QStringList all = words(text);
    // A text shorter than count words has no opening and yields an empty string.
    return all.size() < count ? QString() : all.first(count).join(' ');
}

// Openings of the first five words that more than one of the texts starts with. A text that
// appears in two programs (the oracle shows the tree program's Oak) counts once.
QStringList sharedOpenings(const QStringList &texts)
{
    QMap<QString, QSet<QString>> textsByOpening;
    for (const QString &text : texts) {
        // Texts are collected in a set per opening, so an identical text given twice counts once:
        // in the one_text_in_two_programs row it is one member, and there is no shared opening.
        textsByOpening[opening(text, 5)].insert(text);
    }
    QStringList shared;
    // QMap walks its keys in sorted order, so the result comes out sorted, and the expected lists
    // in the data are written sorted.
    for (auto it = textsByOpening.cbegin(); it != textsByOpening.cend(); ++it) {
        if (it.value().size() > 1) {
            shared << it.key();
        }
    }
    return shared;
}

// Sentence openings (a sentence's first three words) found in more than three of the texts.
QStringList crowdedSentenceOpenings(const QStringList &texts)
{
    QMap<QString, int> textCount;
    for (const QString &text : texts) {
        // Each text's openings go into a set first, so an opening repeated within one text adds
        // only one to its count. In the twice_in_one_text row, the four "you are kind" openings
        // count 1.
        QSet<QString> own;
        for (const QString &sentence : sentences(text)) {
            const QString start = opening(sentence, 3);
            if (!start.isEmpty()) {
                own.insert(start);
            }
        }
        for (const QString &start : own) {
            ++textCount[start];
        }
    }
    QStringList crowded;
    for (auto it = textCount.cbegin(); it != textCount.cend(); ++it) {
        // "More than three" means four or more texts. In four_texts, "Bold and bright." gives
        // "bold and bright" and "Teaching, science and law suit you." gives "teaching science
        // and", each counted 4. With three copies each count is 3, and nothing is crowded.
        if (it.value() > 3) {
            crowded << it.key();
        }
    }
    return crowded;
}

QStringList treeTexts()
{
    QStringList texts;
    // Signs are numbered from 1 up to and including the count.
    for (int sign = 1; sign <= trees::treeSignCount; ++sign) {
        texts << treecatalogue::card(trees::treeSign(sign)).characteristics;
    }
    return texts;
}

QStringList animalTexts()
{
    QStringList texts;
    for (int sign = 1; sign <= animalcalendar::animalSignCount; ++sign) {
        texts << animalcatalogue::card(animalcalendar::AnimalSign(sign)).characteristics;
    }
    return texts;
}

QStringList oracleTexts()
{
    QStringList texts;
    for (int tree = 1; tree <= trees::treeSignCount; ++tree) {
        // The oracle's texts are keyed by the tree signs too.
        texts << oraclecatalogue::card(trees::treeSign(tree)).characteristics;
    }
    return texts;
}

} // namespace

class tst_Texts : public QObject
{
    Q_OBJECT
private slots:
    void openings_data();
    void openings();
    void sentenceOpenings_data();
    void sentenceOpenings();
};

void tst_Texts::openings_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shared");

    QTest::newRow("same_five_words")
            << QStringList { "Protection is the rowan's gift. Its berries are red.",
                             "Protection is the rowan's gift, and more.",
                             "Reach is the ash's nature." }
            << QStringList { "protection is the rowan's gift" };
    QTest::newRow("case_and_commas_ignored")
            << QStringList { "Harvest, and balance meet here today.",
                             "harvest and Balance meet here again." }
            << QStringList { "harvest and balance meet here" };
    // The first four words agree and the fifth differs ("the" against "what"), so the openings are
    // distinct.
    QTest::newRow("differ_at_fifth_word")
            << QStringList { "Strength and endurance are the oak's.",
                             "Strength and endurance are what the holly stands for." }
            << QStringList {};
    QTest::newRow("one_text_in_two_programs")
            << QStringList { "The oak lives long and well.", "The oak lives long and well." }
            << QStringList {};
    // All three programs' texts together must have no shared five-word opening.
    QTest::newRow("suite") << treeTexts() + animalTexts() + oracleTexts() << QStringList {};
}

void tst_Texts::openings()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shared);
    QCOMPARE(sharedOpenings(texts), shared);
}

void tst_Texts::sentenceOpenings_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("crowded");

    const QString careers = QStringLiteral("Bold and bright. Teaching, science and law suit you.");
    QTest::newRow("four_texts") << QStringList(4, careers)
                                << QStringList { "bold and bright", "teaching science and" };
    QTest::newRow("three_texts_at_most") << QStringList(3, careers) << QStringList {};
    QTest::newRow("twice_in_one_text")
            << QStringList { "You are kind. You are kind. You are kind. You are kind." }
            << QStringList {};
    QTest::newRow("tree") << treeTexts() << QStringList {};
    QTest::newRow("animal") << animalTexts() << QStringList {};
    QTest::newRow("oracle") << oracleTexts() << QStringList {};
}

void tst_Texts::sentenceOpenings()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, crowded);
    QCOMPARE(crowdedSentenceOpenings(texts), crowded);
}

QTEST_APPLESS_MAIN(tst_Texts)
#include "tst_texts.moc"
