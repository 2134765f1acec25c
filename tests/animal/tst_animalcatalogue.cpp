// Every animal sign's profile and characteristics, and the report's headings.
#include "animal/animalcatalogue.h"
#include "animal/animalreport.h"
#include "content/pictures.h"

#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using animalcalendar::AnimalSign;

class tst_AnimalCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void profiles_data();
    void profiles();
    void characteristicsAreTheirOwn();
    void pictures();
    void reportHeadings();
};

void tst_AnimalCatalogue::profiles_data()
{
    // The sign travels as a plain int because this file registers no meta-type for AnimalSign.
    // profiles() casts it back.
    QTest::addColumn<int>("sign");
    // sign, Gaelic name, birth stone, ruling planet, keywords, compatibility, magickal abilities
    QTest::addColumn<QStringList>("values");
    // This is the length in QChar units of the sign's characteristics text, so the whole paragraph
    // is pinned down without repeating it here.
    QTest::addColumn<int>("characteristicsLength");

    // The tag names the row in the test output. The values must follow the order of the column
    // comment above, because profiles() matches them to field keys by position.
    auto row = [](AnimalSign sign, const char *tag, const QStringList &values, int length) {
        QTest::newRow(tag) << int(sign) << values << length;
    };
    // The trailing blank in "Intuitive " is part of the data. The Stag's report is also saved in
    // tst_animalwindows, which checks that this blank survives.
    row(AnimalSign::Stag, "Stag",
        { "Stag", "Damh", "Crystal", "The Sun", "Truthfulness, Dignity, Self- Reliance",
          "You are most compatible with salmon and adder. Other signs you get along well with are "
          "seal, goose and otter.",
          "Intuitive " },
        408);
    row(AnimalSign::Crane, "Crane",
        { "Crane", "Corr", "Peridot", "Uranus", "Unconventional, Secretive, Tolerant",
          "Bee and Swan signs are most compatible with you. Other compatible signs include Cat, "
          "Owl and Beer.",
          "Ability to perform magic" },
        368);
    // The trailing blank after "Stag." is kept as data. The compared length and the report must
    // carry it unchanged.
    row(AnimalSign::Seal, "Seal",
        { "Seal", "Ron", "Cora", "Neptune", "Emotional, Psychic, Spiritual",
          "Seal is most compatible with signs like Otter and Goose. You also get along with Adder, "
          "Salmon and Stag. ",
          "Interaction with Faeries" },
        434);
    row(AnimalSign::Bear, "Bear",
        { "Bear", "Art", "Ruby", "Mars", "Original, Self-Made, Instinctive",
          "You maintain good relationship with Crane, Bee and Swan. But the most compatible signs "
          "for you are Owl and Cat.",
          "Ability to go to the other world" },
        407);
    row(AnimalSign::Adder, "Adder",
        { "Adder", "Nathair", "Moonstone", "Moon", "Healing, Change, Vigorous",
          "You relate best to Stag and Salmon. Besides these two signs, you are compatible with "
          "Seal, Goose and Otter.",
          "Healing" },
        469);
    row(AnimalSign::Bee, "Bee",
        { "Bee", "Beach", "Topaz", "Vulcan", "Psychic, Helpful, Homely",
          "You maintain harmonious relation with Crane and Swan. Signs like Bear, Cat and Owl are "
          "also compatible with you. ",
          "Ability to predict" },
        459);
    row(AnimalSign::Otter, "Otter",
        { "Otter", "Dobhran", "Diamond", "Jupiter", "Intuitive, Imaginative, Support",
          "You connect best with signs like Goose and Seal. Other compatible signs include Salmon, "
          "Stag and Adder. ",
          "Shamanic Powers" },
        415);
    row(AnimalSign::Cat, "Cat",
        { "Cat", "Kati", "Red Carnelian", "Earth", "Artistic, Elegant, Dignified",
          "Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get along "
          "well with you.",
          "Ability to interact with spirits and ghosts" },
        417);
    row(AnimalSign::Salmon, "Salmon",
        { "Salmon", "Bradan", "Amethyst", "Mercury", "Transformation, Intelligence, Motivation",
          "Otter, Seal and Goose signs are compatible with you. You are most suited for Adder and "
          "Stag. ",
          "Interaction with Faeries" },
        425);
    row(AnimalSign::Swan, "Swan",
        { "Swan", "Eala", "Emerald", "Venus", "Graceful, Loving, Beauty",
          "You are able to maintain congenial relation with Owl, Cat and Bear. However, you are "
          "most compatible with Crane and Bee.",
          "Interaction with Faeries" },
        384);
    row(AnimalSign::Goose, "Goose",
        { "Goose", "Geadh", "Opal", "Moon", "Endurance, Energy, Watchful",
          "You are most compatible with Seal and Otter. Besides, you can get along well with Stag, "
          "Salmon and Adder.",
          "Inner Guidance" },
        476);
    row(AnimalSign::Owl, "Owl",
        { "Owl", "Cailleach-oidhche", "Jasper", "Pluto", "Vision, Wisdom, Change",
          "You relate best with Cat and Bear signs. Bee, Swan and Crane are also compatible with "
          "you.",
          "Ability to hear unsaid things" },
        386);
    row(AnimalSign::Raven, "Raven",
        { "Raven", "Bran", "Lapis Lazuli", "Saturn", "Shrewd, Initiator, Intelligent",
          "You get along well with Seal and Salmon and also pretty well with Adder, Cat and "
          "Crane.",
          "Interaction with Faeries" },
        417);
    // The Wren has the shortest characteristics, 226 characters, against the Goose's 476.
    // tst_animalwindows relies on this pair.
    row(AnimalSign::Wren, "Wren",
        { "Wren", "Drui-en", "The Black Pearl", "The Universe", "Modesty, Shrewdness, Defensive",
          "Compatible with all signs", "Interaction with Faeries" },
        226);
}

void tst_AnimalCatalogue::profiles()
{
    QFETCH(int, sign);
    QFETCH(QStringList, values);
    QFETCH(int, characteristicsLength);

    // Signs are numbered from 1, as in the loop of characteristicsAreTheirOwn, so the int from the
    // data column maps straight back to the enum.
    const signcard::Card card = animalcatalogue::card(AnimalSign(sign));
    QCOMPARE(card.title, values[0]);
    // The picture slot equals the sign's number. For example, the Stag (1) shows slot 1, which is
    // the first name in pictureSlotOrder().
    QCOMPARE(card.pictureSlot, sign);
    QCOMPARE(card.characteristics.size(), characteristicsLength);
    // Every output reads the same values by the field's name.
    const char *keys[] = { "sign",     "gaelicName",    "birthStone",       "rulingPlanet",
                           "keywords", "compatibility", "magickalAbilities" };
    QHash<QString, QString> byKey;
    for (const reportcomposition::Field &field : animalreport::fields(AnimalSign(sign))) {
        byKey.insert(field.key, field.section.value);
    }
    // Seven keyed fields plus characteristics gives 8. If two fields shared a key, the hash would
    // fold them together and this count would drop.
    QCOMPARE(byKey.size(), qsizetype(std::size(keys)) + 1);
    // keys and values line up by index. This is the data's order, not the report's, which puts the
    // magickal abilities before the keywords.
    for (qsizetype i = 0; i < values.size(); ++i) {
        QCOMPARE(byKey.value(keys[i]), values[i]);
    }
    // The characteristics reach the report under their own key, with the card's text unchanged.
    QCOMPARE(byKey.value("characteristics"), card.characteristics);
}

void tst_AnimalCatalogue::characteristicsAreTheirOwn()
{
    // One paragraph of plain prose per sign, spoken to the reader, sharing no sentence.
    QSet<QString> sentences;
    // Sentences are gathered across all signs, so the same sentence in two profiles fails, just as
    // one repeated within a single profile does.
    for (int sign = 1; sign <= animalcalendar::animalSignCount; ++sign) {
        const signcard::Card card = animalcatalogue::card(AnimalSign(sign));
        const QString &text = card.characteristics;
        const QString &name = card.title;
        // This forbids line breaks, double spaces and leading or trailing whitespace anywhere in a
        // profile's paragraph.
        QVERIFY2(!text.contains('\n') && !text.contains("  ") && text == text.trimmed(),
                 qPrintable(name));
        // The word boundaries ensure a standalone "you" or "You", so a word like "young" alone
        // would not pass.
        QVERIFY2(text.contains(QRegularExpression("\\b[Yy]ou\\b")), qPrintable(name));
        // The split is made at a space that follows a sentence end, using a lookbehind, so the
        // punctuation stays on its sentence. For example, "You lead. You follow!" gives "You
        // lead." and "You follow!".
        for (const QString &sentence : text.split(QRegularExpression("(?<=[.!?]) "))) {
            QVERIFY2(!sentences.contains(sentence), qPrintable(name + ": " + sentence));
            sentences.insert(sentence);
        }
    }
}

void tst_AnimalCatalogue::pictures()
{
    // Slot n of the picture list is sign n; each animal has its picture of 124 x 127 pixels.
    const QStringList order = animalcatalogue::pictureSlotOrder();
    QCOMPARE(order,
             QStringList({ "Stag", "Crane", "Seal", "Bear", "Adder", "Bee", "Otter", "Cat",
                           "Salmon", "Swan", "Goose", "Owl", "Raven", "Wren" }));
    QSet<QByteArray> seen;
    for (const QString &name : order) {
        // animalPicture takes a std::string, hence the conversion. The path it returns must follow
        // the resource naming scheme checked on the next line.
        const QString path = pictures::animalPicture(name.toStdString());
        QCOMPARE(path, QStringLiteral(":/pictures/animals/%1.jpg").arg(name));
        const QImage picture(path);
        // A null image means the resource is missing or cannot be decoded.
        QVERIFY2(!picture.isNull(), qPrintable(path));
        QCOMPARE(picture.size(), QSize(124, 127));
        // The raw pixel bytes (constBits over sizeInBytes) are collected, so two names that point
        // to identical pictures fail the uniqueness check.
        const QByteArray bytes(reinterpret_cast<const char *>(picture.constBits()),
                               picture.sizeInBytes());
        QVERIFY(!seen.contains(bytes));
        seen.insert(bytes);
    }
}

void tst_AnimalCatalogue::reportHeadings()
{
    QStringList headings;
    for (const reportcomposition::Field &field : animalreport::fields(AnimalSign::Stag)) {
        headings << field.section.heading;
    }
    // The headings are compared exactly as the report prints them, including spacing and spelling.
    // The order is report order, with the magickal abilities before the keywords and the
    // characteristics last.
    QCOMPARE(headings,
             QStringList({ "Celtic Birth Animal Sign:", "Gaelic Name:", "Birthstone: ",
                           "The Ruling Planet:", "Magickal Abilties :", "Keywords :",
                           "Compatibility :", "Characteristics :-" }));
}

// No QApplication is created, because this file needs no widgets; it only loads and compares
// images.
QTEST_APPLESS_MAIN(tst_AnimalCatalogue)
#include "tst_animalcatalogue.moc"
