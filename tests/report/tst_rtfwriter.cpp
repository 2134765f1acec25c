// The RTF writer checked two ways: the escapes it writes, byte for byte, and what two independent
// readers (unrtf and LibreOffice, both as HTML) make of whole documents: text line for line, and
// the weight, colour, font and size of every run.
#include "report/rtfwriter.h"
#include "rtfreaders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

using testsupport::describe;
using testsupport::Look;
using testsupport::parseHtml;
using testsupport::readWithLibreOffice;
using testsupport::readWithUnrtf;
using testsupport::Shown;

namespace {

constexpr QRgb darkRed = qRgb(128, 0, 0);

// A run the readers must give back, as the document has it.
struct Expected
{
    QString text;
    bool bold = false;
    QString colour; // "#rrggbb", or empty for the automatic colour
    QString family;
    qreal points = 0;
};

struct Fixture
{
    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    QTextCursor cursor { document.get() };
    QList<Expected> runs;

    Fixture() { document->setDefaultFont(QFont(QStringLiteral("Verdana"), 10)); }

    // Inserts a run; an invalid colour, empty family or zero size keeps the document's default.
    void add(const QString &text, bool bold = false, const QColor &colour = {},
             const QString &family = {}, qreal points = 0)
    {
        QTextCharFormat format;
        if (bold) {
            format.setFontWeight(QFont::Bold);
        }
        if (colour.isValid()) {
            format.setForeground(colour);
        }
        if (!family.isEmpty()) {
            format.setFontFamilies({ family });
        }
        if (points > 0) {
            format.setFontPointSize(points);
        }
        cursor.insertText(text, format);
        runs.append({ text, bold, colour.isValid() ? colour.name() : QString(),
                      family.isEmpty() ? QStringLiteral("Verdana") : family,
                      points > 0 ? points : 10 });
    }
};

// Runs in several weights, colours, fonts and sizes; explicit black differs from automatic.
Fixture styledFixture()
{
    Fixture f;
    f.add(QStringLiteral("Oak Heading"), true, darkRed, {}, 14);
    f.cursor.insertBlock();
    f.add(QStringLiteral("Automatic colour"));
    f.add(QStringLiteral(" then black body text"), false, Qt::black);
    f.add(QStringLiteral(" bold in black"), true, Qt::black);
    f.cursor.insertBlock();
    f.add(QStringLiteral("Serif words"), false, {}, QStringLiteral("DejaVu Serif"), 12);
    f.add(QChar(QChar::LineSeparator) + QStringLiteral("after a soft break"));
    f.cursor.insertBlock();
    f.add(QStringLiteral("Closing red words"), true, darkRed);
    f.add(QStringLiteral(" then automatic"));
    return f;
}

// Code page 1252 letters and punctuation, then scripts it lacks, one paragraph each.
Fixture charactersFixture()
{
    Fixture f;
    const QStringList lines = {
        QString::fromUtf16(u"Caf\u00e9 \u20ac12 \u201cquoted\u201d \u2018single\u2019 \u2013 "
                           u"\u2026 \u00df\u00ff\u0152\u0178\u017d"),
        QString::fromUtf16(u"Greek \u03b1\u03b2\u03b3\u03a9"),
        QString::fromUtf16(u"Cyrillic \u0416\u0438\u0437\u043d\u044c"),
        QString::fromUtf16(u"CJK \u6728\u661f"),
        QString::fromUtf16(u"Hebrew \u05e9\u05dc\u05d5\u05dd"),
        QString::fromUtf16(u"Emoji \U0001F333 tree"),
    };
    for (const QString &line : lines) {
        if (!f.runs.isEmpty()) {
            f.cursor.insertBlock();
        }
        f.add(line, line.startsWith(u"Greek"));
    }
    return f;
}

// Text that looks like RTF, a tab, and empty paragraphs first, in the middle and last.
Fixture edgesFixture()
{
    Fixture f;
    f.cursor.insertBlock();
    f.add(QStringLiteral("After an empty first line"));
    f.cursor.insertBlock();
    f.cursor.insertBlock();
    f.add(QStringLiteral("Braces {\\b not bold} and \\par stay text"));
    f.cursor.insertBlock();
    f.add(QStringLiteral("Tab\tthen back\\slash"), true, darkRed);
    f.cursor.insertBlock();
    return f;
}

Fixture fixture(const QString &name)
{
    if (name == u"styled") {
        return styledFixture();
    }
    if (name == u"characters") {
        return charactersFixture();
    }
    return edgesFixture();
}

// Paragraphs joined by newlines, soft line breaks kept as U+2028.
QString paragraphs(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        blocks.append(block.text());
    }
    return blocks.join(u'\n');
}

} // namespace

class tst_RtfWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void escapes_data();
    void escapes();
    void tables();
    void readBack_data();
    void readBack();

private:
    QTemporaryDir m_dir;
};

void tst_RtfWriter::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_RtfWriter::escapes_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QByteArray>("escaped");
    QTest::newRow("backslash") << QStringLiteral("\\") << QByteArray("\\\\");
    QTest::newRow("open_brace") << QStringLiteral("{") << QByteArray("\\{");
    QTest::newRow("close_brace") << QStringLiteral("}") << QByteArray("\\}");
    QTest::newRow("tilde") << QStringLiteral("~") << QByteArray("~");
    QTest::newRow("tab") << QStringLiteral("\t") << QByteArray("\\tab ");
    QTest::newRow("soft_break") << QString(QChar::LineSeparator) << QByteArray("\\line ");
    QTest::newRow("no_break_space") << QString(QChar(0xA0)) << QByteArray("\\'a0");
    QTest::newRow("e_acute") << QString(QChar(0xE9)) << QByteArray("\\'e9");
    QTest::newRow("y_diaeresis") << QString(QChar(0xFF)) << QByteArray("\\'ff");
    QTest::newRow("euro") << QString(QChar(0x20AC)) << QByteArray("\\'80");
    QTest::newRow("low_quote") << QString(QChar(0x201A)) << QByteArray("\\'82");
    QTest::newRow("left_quote") << QString(QChar(0x201C)) << QByteArray("\\'93");
    QTest::newRow("right_quote") << QString(QChar(0x201D)) << QByteArray("\\'94");
    QTest::newRow("z_caron") << QString(QChar(0x17D)) << QByteArray("\\'8e");
    QTest::newRow("Y_diaeresis") << QString(QChar(0x178)) << QByteArray("\\'9f");
    QTest::newRow("c1_control") << QString(QChar(0x81)) << QByteArray("\\u129\\'3f");
    QTest::newRow("control") << QString(QChar(0x01)) << QByteArray("\\u1\\'3f");
    QTest::newRow("alpha") << QString(QChar(0x3B1)) << QByteArray("\\u945\\'3f");
    QTest::newRow("u7fff") << QString(QChar(0x7FFF)) << QByteArray("\\u32767\\'3f");
    QTest::newRow("u8000") << QString(QChar(0x8000)) << QByteArray("\\u-32768\\'3f");
    QTest::newRow("replacement") << QString(QChar(0xFFFD)) << QByteArray("\\u-3\\'3f");
    QTest::newRow("emoji") << QString::fromUtf16(u"\U0001F333")
                           << QByteArray("\\u-10180\\'3f\\u-8397\\'3f");
}

// Letters on both sides show that no control word runs into the text.
void tst_RtfWriter::escapes()
{
    QFETCH(QString, character);
    QFETCH(QByteArray, escaped);
    QTextDocument document;
    QTextCursor(&document).insertText(u'a' + character + u'z');
    const QByteArray rtf = rtfwriter::toRtf(document);
    QVERIFY2(rtf.contains('a' + escaped + 'z'), rtf.constData());
    for (const char byte : rtf) {
        QVERIFY(byte > 0 && byte < 0x7F); // only ASCII goes out
    }
}

// Each family and each colour once, in order of first use; the default family and the automatic
// colour come first.
void tst_RtfWriter::tables()
{
    Fixture f;
    f.add(QStringLiteral("serif"), false, Qt::black, QStringLiteral("DejaVu Serif"));
    f.add(QStringLiteral("red"), true, darkRed);
    f.add(QStringLiteral("serif again"), false, darkRed, QStringLiteral("DejaVu Serif"));
    f.add(QStringLiteral("black"), false, Qt::black);
    f.add(QStringLiteral("half"), false, {}, {}, 10.5); // readers' HTML rounds sizes to points
    const QByteArray rtf = rtfwriter::toRtf(*f.document);
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"), rtf.constData());
    QVERIFY2(rtf.contains("{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}"
                          "{\\f1\\fswiss\\fcharset0 DejaVu Serif;}}"),
             rtf.constData());
    QVERIFY2(rtf.contains("{\\colortbl ;\\red0\\green0\\blue0;\\red128\\green0\\blue0;}"),
             rtf.constData());
    QVERIFY2(rtf.contains("\\fs21\\b0\\cf0 half"), rtf.constData());
    QVERIFY(rtf.trimmed().endsWith('}'));
    QCOMPARE(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
}

void tst_RtfWriter::readBack_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("document");
    for (const char *reader : { "unrtf", "libreoffice" }) {
        for (const char *document : { "styled", "characters", "edges" }) {
            QTest::addRow("%s_%s", reader, document)
                    << QString::fromLatin1(reader) << QString::fromLatin1(document);
        }
    }
}

void tst_RtfWriter::readBack()
{
    QFETCH(QString, reader);
    QFETCH(QString, document);
    const Fixture f = fixture(document);
    const QString path = m_dir.filePath(reader + u'_' + document + QStringLiteral(".rtf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(rtfwriter::toRtf(*f.document)) > 0);
    file.close();

    QString html;
    if (reader == u"unrtf") {
        readWithUnrtf(path, &html);
    } else {
        readWithLibreOffice(path, m_dir.filePath(QStringLiteral("profile")), &html);
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    const Shown shown = parseHtml(html);

    QString expected = paragraphs(*f.document);
    QString text = shown.text;
    if (reader == u"unrtf") {
        // unrtf shows paragraphs and soft breaks alike, as line breaks.
        expected.replace(QChar::LineSeparator, u'\n');
        text.replace(QChar::LineSeparator, u'\n');
    }
    QCOMPARE(text.split(u'\n'), expected.split(u'\n'));

    qsizetype from = 0;
    for (const Expected &run : f.runs) {
        const qsizetype at = shown.text.indexOf(run.text, from);
        QVERIFY2(at >= 0, qPrintable(run.text));
        from = at + run.text.size();
        const Look want { run.bold, run.colour, run.family, run.points };
        const QString trimmed = run.text.trimmed();
        const qsizetype first = at + run.text.indexOf(trimmed);
        for (qsizetype i = first; i < first + trimmed.size(); ++i) {
            Look got = shown.looks.at(i);
            // Both readers spell the automatic colour as black once a colour was set before.
            if (want.colour.isEmpty() && got.colour == u"#000000") {
                got.colour.clear();
            }
            if (got != want) {
                const QString where = run.text.left(i - at + 1) + QStringLiteral(": ");
                QCOMPARE(where + describe(got), where + describe(want));
            }
        }
    }
}

QTEST_MAIN(tst_RtfWriter)
#include "tst_rtfwriter.moc"
