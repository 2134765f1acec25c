/*
 * Runs external converters (unrtf, LibreOffice, pdftotext and pdfinfo) as child processes and
 * turns what they write into text a test can compare. HTML from either converter goes through
 * parseHtml, which splits the body into tags and text runs, keeps a list of the open tags, and
 * asks lookOf for the formatting of each visible character while collapsing whitespace. Each
 * failure is reported through a QTest macro, which returns from the helper at once, so the
 * out-parameter may then be left unset.
 */
#include "rtfreaders.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

namespace testsupport {

namespace {

// The look the open elements give, outermost first so inner ones win.
Look lookOf(const QStringList &openTags)
{
    // The lookbehind keeps "background-color" and "bgcolor" from counting as the text colour; only
    // six-digit hex colours are taken.
    static const QRegularExpression colour(QStringLiteral(R"((?<![-\w])color(?:="|:\s*)(#\w{6}))"));
    // Only the first family of a list is kept, without its leading quote.
    static const QRegularExpression face(
            QStringLiteral(R"((?:face="|font-family:\s*)['"]?([^,"';]+))"));
    static const QRegularExpression weight(QStringLiteral(R"(font-weight:\s*(\w+))"));
    static const QRegularExpression size(QStringLiteral(R"(font-size:\s*([\d.]+)pt)"));
    static const QRegularExpression sizeStep(QStringLiteral(R"re((?<![-\w])size="([1-6])")re"));
    // Index 0 is never read, since the pattern allows only 1 to 6; size="3" gives stepPoints[3],
    // 12 points.
    constexpr qreal stepPoints[] = { 0, 8, 10, 12, 14, 18, 24 }; // the points of HTML's size steps
    Look look;
    // Later, inner tags overwrite what outer ones set, so a span with font-weight normal inside
    // <b> turns bold off again.
    for (const QString &tag : openTags) {
        const QString name = tag.section(u' ', 0, 0);
        if (name == u"b" || name == u"strong") {
            look.bold = true;
        }
        if (const auto m = weight.match(tag); m.hasMatch()) {
            // Both "bold" and a number of 600 or more count as bold; any other weight, such as
            // "normal" or 400, clears it.
            look.bold = m.captured(1) == u"bold" || m.captured(1).toInt() >= 600;
        }
        if (const auto m = colour.match(tag); m.hasMatch()) {
            look.colour = m.captured(1).toLower();
        }
        if (const auto m = face.match(tag); m.hasMatch()) {
            look.family = m.captured(1).trimmed();
        }
        if (const auto m = sizeStep.match(tag); m.hasMatch()) {
            look.points = stepPoints[m.captured(1).toInt()];
        }
        // Tested after the size step, so an explicit point size in the same tag wins over
        // size="n".
        if (const auto m = size.match(tag); m.hasMatch()) {
            look.points = m.captured(1).toDouble();
        }
    }
    return look;
}

QString decodeEntities(const QString &text)
{
    // Group 1 is empty for a named entity, "#" for decimal and "#x" for hex: "&#233;" and "&#xE9;"
    // both give code 233.
    static const QRegularExpression entity(QStringLiteral("&(#x?)?(\\w+);"));
    QString out;
    qsizetype from = 0;
    for (const auto &m : entity.globalMatch(text)) {
        out += QStringView(text).sliced(from, m.capturedStart() - from);
        from = m.capturedEnd();
        if (m.captured(1).isEmpty()) {
            // A throwaway document resolves the name; nbsp is written directly as U+00A0.
            QTextDocument named; // Qt knows the HTML entity names
            named.setHtml(m.captured());
            out += m.captured(2) == u"nbsp" ? QString(QChar::Nbsp) : named.toRawText();
            continue;
        }
        const char32_t code = m.captured(2).toUInt(nullptr, m.captured(1) == u"#x" ? 16 : 10);
        // unrtf writes a surrogate pair as two references, one per UTF-16 unit.
        out += code <= 0xFFFF ? QString(QChar(char16_t(code))) : QString::fromUcs4(&code, 1);
    }
    // The text after the last entity; a text without entities comes back unchanged.
    out += QStringView(text).sliced(from);
    return out;
}

} // namespace

// unrtf spells a tab as no-break spaces up to the next eighth column and a newline; that is put
// back to a tab here so the text compares.
void readWithUnrtf(const QString &rtfPath, QString *html)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    QVERIFY2(!program.isEmpty(), "unrtf is not installed (Debian package unrtf)");
    QProcess process;
    process.start(program, { QStringLiteral("--html"), rtfPath });
    // Thirty seconds is allowed; the exit check then fails on a crash or a non-zero status,
    // showing unrtf's error output.
    QVERIFY2(process.waitForFinished(30000), "unrtf did not finish");
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());
    *html = QString::fromUtf8(process.readAllStandardOutput());
    // One to eight no-break spaces followed by a newline become a single tab, the newline
    // included.
    static const QRegularExpression tab(QStringLiteral("(?:&nbsp;){1,8}\n"));
    html->replace(tab, QStringLiteral("\t"));
}

namespace {

// LibreOffice's conversion of an RTF file with the given filter, read back from "lo" beside it.
void convertWithLibreOffice(const QString &rtfPath, const QString &profileDir,
                            const QString &filter, const QString &extension, QByteArray *bytes)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!program.isEmpty(),
             "soffice is not installed (Debian package libreoffice-writer-nogui)");
    // Output goes to a "lo" folder beside the RTF file, read back below.
    const QString outDir = QFileInfo(rtfPath).absolutePath() + QStringLiteral("/lo");
    QProcess process;
    // The profile directory is passed as a file URL, so LibreOffice uses that profile instead of
    // the user's default one.
    process.start(program,
                  { QStringLiteral("-env:UserInstallation=")
                            + QUrl::fromLocalFile(profileDir).toString(QUrl::FullyEncoded),
                    QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                    QStringLiteral("--outdir"), outDir, rtfPath });
    // On timeout the process is killed and waited for before the test fails, so no converter is
    // left running.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        QFAIL("LibreOffice did not convert within 60 s");
    }
    // LibreOffice names its output after the complete base name: "a.b.rtf" becomes "lo/a.b.html".
    QFile file(outDir + u'/' + QFileInfo(rtfPath).completeBaseName() + u'.' + extension);
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(QStringLiteral("LibreOffice wrote no ") + extension + QStringLiteral(": ")
                        + QString::fromLocal8Bit(process.readAllStandardError())));
    *bytes = file.readAll();
}

} // namespace

void readWithLibreOffice(const QString &rtfPath, const QString &profileDir, QString *html)
{
    QByteArray bytes;
    convertWithLibreOffice(rtfPath, profileDir, QStringLiteral("html"), QStringLiteral("html"),
                           &bytes);
    *html = QString::fromUtf8(bytes);
}

void readTextWithLibreOffice(const QString &rtfPath, const QString &profileDir, QString *text)
{
    QByteArray bytes;
    convertWithLibreOffice(rtfPath, profileDir, QStringLiteral("txt:Text (encoded):UTF8"),
                           QStringLiteral("txt"), &bytes);
    *text = QString::fromUtf8(bytes);
    // The UTF-8 text export may begin with a byte order mark, which is dropped so the text
    // compares.
    if (text->startsWith(QChar(0xFEFF))) {
        text->remove(0, 1);
    }
}

Shown parseHtml(const QString &html)
{
    // Group 1 is the closing slash, 2 the tag name, 3 the attributes and 4 a run of text between
    // tags.
    static const QRegularExpression token(
            QStringLiteral(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*)([^>]*)>|([^<]+))"));
    const qsizetype start = html.indexOf(u'>', html.indexOf(QStringLiteral("<body"))) + 1;
    const qsizetype end = html.indexOf(QStringLiteral("</body>"));
    Shown shown;
    QStringList open;
    // Whitespace at a line start is dropped; a run of spaces and newlines elsewhere becomes one
    // space, written only when a visible character follows and in the look it had where the run
    // began, so "a  \n b" reads "a b".
    bool lineStart = true;
    bool pendingSpace = false;
    Look spaceLook;
    for (const auto &m : token.globalMatch(html.mid(start, end - start))) {
        if (m.hasCaptured(4)) {
            for (const QChar ch : decodeEntities(m.captured(4))) {
                if (ch == u' ' || ch == u'\n' || ch == u'\r') {
                    if (!lineStart && !pendingSpace) {
                        pendingSpace = true;
                        spaceLook = lookOf(open);
                    }
                    continue;
                }
                if (pendingSpace) {
                    shown.append(u' ', spaceLook);
                }
                shown.append(ch, lookOf(open));
                lineStart = false;
                pendingSpace = false;
            }
            continue;
        }
        const QString name = m.captured(2).toLower();
        const bool closing = !m.captured(1).isEmpty();
        if (name == u"br") {
            shown.append(QChar::LineSeparator, lookOf(open));
        } else if (closing) {
            // The innermost open tag of that name is closed; a closing tag matching none is
            // ignored.
            for (qsizetype at = open.size() - 1; at >= 0; --at) {
                if (open.at(at).section(u' ', 0, 0) == name) {
                    open.remove(at);
                    break;
                }
            }
            if (name == u"p") {
                shown.dropClosingBreak();
                shown.append(u'\n', {});
            }
        } else if (!m.captured(3).endsWith(u'/')) {
            open.append(name + u' ' + m.captured(3));
        }
        // Both opening and closing br and p start a new line.
        if (name == u"br" || name == u"p") {
            lineStart = true;
            pendingSpace = false;
        }
    }
    shown.dropClosingBreak();
    // The newline of the last paragraph goes, with its entry in looks, keeping the two in step.
    if (shown.text.endsWith(u'\n')) {
        shown.text.chop(1);
        shown.looks.removeLast();
    }
    return shown;
}

QString describe(const Look &look)
{
    // A bold look coloured "#ff0000" in Arial at 12 points reads "bold #ff0000 Arial 12pt"; an
    // empty colour reads "auto", and zero points are left out.
    QString d = (look.bold ? QStringLiteral("bold ") : QStringLiteral("regular "))
            + (look.colour.isEmpty() ? QStringLiteral("auto") : look.colour) + u' ' + look.family;
    if (look.points > 0) {
        d += u' ' + QString::number(look.points) + QStringLiteral("pt");
    }
    return d;
}

QString normalised(const QString &text)
{
    // NFKC folds compatibility forms such as ligatures and no-break spaces, and simplified then
    // trims and collapses whitespace.
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

void readPdf(const QString &path, QString *text, int *pages)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    QVERIFY2(!pdftotext.isEmpty() && !pdfinfo.isEmpty(),
             "pdftotext is not installed (Debian package poppler-utils)");
    QProcess process;
    // "-" sends the text to standard output.
    process.start(pdftotext, { "-enc", "UTF-8", path, "-" });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // Each page carries its number at the foot; the rest is the report.
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    static const QRegularExpression pageNumber("^\\s*\\d+\\s*$");
    // Lines holding only a number are taken for page numbers and removed, including any such line
    // in the report itself.
    lines.removeIf([](const QString &line) { return pageNumber.match(line).hasMatch(); });
    *text = lines.join('\n');
    // The finished QProcess is started again for pdfinfo.
    process.start(pdfinfo, { path });
    QVERIFY(process.waitForFinished(30000));
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    // pdfinfo reports the page count on a "Pages:" line.
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    QVERIFY(match.hasMatch());
    *pages = match.captured(1).toInt();
}

} // namespace testsupport
