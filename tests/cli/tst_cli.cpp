// The command line run in-process: what it is asked, what it writes for each program and format,
// batches, and every refusal, each with its message and exit status.
#include "cli/cli.h"
#include "report/FileReplacement.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

using commandline::Request;

// Registers Request::Kind with Qt's meta-type system, so that QTest::addColumn and QFETCH can
// carry it as a data column in parse_data and parse.
Q_DECLARE_METATYPE(Request::Kind)

namespace {

// What a run wrote and returned.
struct Ran
{
    // Exit status from cli::run, or -1 when parse() refused the arguments and nothing ran.
    int status = 0;
    // Bytes written to the standard output buffer, kept raw so that PDF bytes and JSON lines can
    // be checked exactly.
    QByteArray out;
    // Standard error decoded as UTF-8. It stays empty for a refused request.
    QString err;
};

// Steps of a save that fail as a full disk does once `room` bytes are written.
class FullDisk : public FileReplacement
{
public:
    // room is the total number of bytes the whole save may write, so 0 makes the very first write
    // fail.
    explicit FullDisk(qint64 room)
        : m_room(room)
    {
    }
    // Passes each write through until room is used up, cutting the last one short. Example with
    // room 2000: writes of 1500 and 800 bytes pass 1500 and then 500 bytes, and the next write
    // finds fits of 0 and fails.
    qint64 write(const char *data, qint64 size) override
    {
        const qint64 fits = qMin(size, m_room - m_written);
        // Once nothing fits, the step records ENOSPC with the C library's text for it and returns
        // -1, which the save then reports as a full disk.
        if (fits <= 0) {
            setError(ENOSPC, QString::fromLocal8Bit(std::strerror(ENOSPC)));
            return -1;
        }
        // Counted before the base write, so m_written follows what was offered to it, not what it
        // reports back.
        m_written += fits;
        return FileReplacement::write(data, fits);
    }

private:
    qint64 m_room;
    qint64 m_written = 0;
};

// Runs the command line in-process: parses the arguments against desktopLanguage, switches
// translations to the chosen language, then hands cli::run in-memory buffers for input, output and
// errors. diskRoom of -1 keeps the normal save steps; any other value makes each save write
// through a FullDisk with that much room. terminal tells the run that its output is a terminal.
Ran runWith(const QStringList &arguments, const QByteArray &input = {}, qint64 diskRoom = -1,
            const QString &desktopLanguage = QStringLiteral("en"), bool terminal = false)
{
    const Request request = commandline::parse(arguments, desktopLanguage);
    commandline::speak(request.language);
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    cli::Io io;
    io.in = &in;
    io.out = &out;
    io.err = &err;
    // A fixed width keeps wrapped text output the same whatever console runs the tests.
    io.width = 80;
    io.outIsTerminal = terminal;
    if (diskRoom >= 0) {
        // A factory, so each save the run makes gets a fresh FullDisk whose counter starts at
        // zero.
        io.steps = [diskRoom] { return std::make_unique<FullDisk>(diskRoom); };
    }
    Ran ran;
    if (request.kind == Request::Kind::Refused) {
        // A refusal is the command line's own answer, before anything runs: the rows that expect
        // one ask parse() or the executable itself.
        QTest::qFail(qPrintable(QStringLiteral("Refused: ") + request.refusal), __FILE__, __LINE__);
        // -1 marks that cli::run was never called; qFail has already marked the test as failed.
        ran.status = -1;
    } else {
        ran.status = cli::run(request, io);
        // Standard error is read only after a real run.
        ran.err = QString::fromUtf8(err.data());
    }
    // Output is copied in both branches; after a refusal it is empty.
    ran.out = out.data();
    commandline::speak(QString());
    return ran;
}

// Reads a file of expected output from the folder named by CLI_EXPECTED_DIR. A missing file warns
// and yields an empty array, so the comparison then fails and shows the actual output.
QByteArray expected(const QString &name)
{
    QFile file(QStringLiteral(CLI_EXPECTED_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("no expected output %s", qPrintable(name));
        return {};
    }
    return file.readAll();
}

// Lists every file in folder, hidden and system ones too, so a leftover temporary file from a
// failed save is counted. "." and ".." are not listed because only files are asked for.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Each *_data slot builds the rows that QtTest runs through the slot of the same name. oracleSeed
// and pdfNotToATerminal run once, without rows.
class tst_Cli : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void output_data();
    void output();
    void html_data();
    void html();
    void pdfReadBack_data();
    void pdfReadBack();
    void oracleSeed();
    void batch_data();
    void batch();
    void badInput_data();
    void badInput();
    void pdfNotToATerminal();
    void savedSafely_data();
    void savedSafely();
};

// Each row pairs arguments and a desktop language with what parse() must decide: the kind of
// request, the language chosen and, for a refusal, its exact message.
void tst_Cli::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("desktop"); // the desktop's language
    QTest::addColumn<Request::Kind>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal"); // exact, when refused

    using K = Request::Kind;
    const QString en = QStringLiteral("en");
    // Every English refusal ends with this sentence. The German and French rows carry their own
    // translation of it instead.
    const QString help = QStringLiteral(" Try \"celtic-astrology-suite --help\" for help.");
    // With no arguments the desktop starts, speaking the desktop's language.
    QTest::newRow("none") << QStringList() << en << K::Desktop << en << "";
    QTest::newRow("desktop_de") << QStringList() << "de" << K::Desktop << "de"
                                << "";
    QTest::newRow("help") << QStringList { "--help" } << en << K::Help << en << "";
    QTest::newRow("h") << QStringList { "-h" } << en << K::Help << en << "";
    // A help option wins even after a subcommand and its date.
    QTest::newRow("help_after_subcommand")
            << QStringList { "tree", "1985-05-15", "-h" } << en << K::Help << en << "";
    QTest::newRow("version") << QStringList { "--version" } << en << K::Version << en << "";
    // Each spelling of German must reduce to "de": the bare code, a country joined by underscore
    // or hyphen, an encoding suffix, and the option joined to its value by "=".
    for (const char *form : { "de", "de_DE", "de-AT", "de_DE.UTF-8", "--language=de" }) {
        QStringList arguments { "--language", form };
        // The "=" form is a single argument, so it replaces the pair instead of following
        // "--language".
        if (QByteArray(form).startsWith("--")) {
            arguments = QStringList { form };
        }
        QTest::addRow("language_%s", form) << arguments << en << K::Desktop << "de"
                                           << "";
    }
    // The country and the encoding are dropped, and the language asked for beats the desktop's
    // German.
    QTest::newRow("language_fr_CA")
            << QStringList { "--language", "fr_CA.UTF-8" } << "de" << K::Desktop << "fr"
            << "";
    // "C" picks English, not the desktop's German.
    QTest::newRow("language_C") << QStringList { "--language", "C" } << "de" << K::Desktop << en
                                << "";
    // An option that Qt takes for itself, such as -platform with its value, is let through when
    // the desktop will start.
    QTest::newRow("qt_option_for_the_desktop")
            << QStringList { "-platform", "offscreen", "--language", "fr" } << en << K::Desktop
            << "fr"
            << "";
    // Portuguese in any form speaks the Brazilian translation; a country's variant its language.
    QTest::newRow("language_pt") << QStringList { "--language", "pt" } << en << K::Desktop
                                 << "pt_BR"
                                 << "";
    QTest::newRow("language_pt_PT") << QStringList { "--language", "pt_PT.UTF-8" } << en
                                    << K::Desktop << "pt_BR"
                                    << "";
    QTest::newRow("language_es_MX") << QStringList { "--language", "es-MX" } << en << K::Desktop
                                    << "es"
                                    << "";
    // -f and -o are short forms of --format and --output; the rows below use both.
    QTest::newRow("tree") << QStringList { "tree", "1985-05-15", "-f", "json", "-o", "x.json" }
                          << en << K::Subcommand << en << "";
    // The seed may also be joined to its option with "=".
    QTest::newRow("oracle_seed") << QStringList { "oracle", "--seed=7" } << en << K::Subcommand
                                 << en << "";

    QTest::newRow("unknown_language")
            << QStringList { "--language", "xx" } << en << K::Refused << en
            << "Unknown language \"xx\"; the suite speaks de, en, es, fr, it, nl, pl, pt_BR, ru."
                       + help;
    QTest::newRow("language_without_value")
            << QStringList { "--language" } << en << K::Refused << en
            << "The option \"--language\" needs a value." + help;
    QTest::newRow("single_dash_language")
            << QStringList { "-language", "de" } << en << K::Refused << en
            << "Unknown option \"-language\"; did you mean \"--language\"?" + help;
    QTest::newRow("unknown_option") << QStringList { "--colour" } << en << K::Refused << en
                                    << "Unknown option \"--colour\"." + help;
    QTest::newRow("unknown_subcommand")
            << QStringList { "zodiac", "1985-05-15" } << en << K::Refused << en
            << "Unknown subcommand \"zodiac\"; the subcommands are tree, animal and oracle." + help;
    QTest::newRow("unknown_format")
            << QStringList { "tree", "1985-05-15", "--format", "docx" } << en << K::Refused << en
            << "Unknown format \"docx\"; the formats are text, json, rtf, html and pdf." + help;
    QTest::newRow("format_without_subcommand")
            << QStringList { "--format", "json" } << en << K::Refused << en
            << "The option \"--format\" needs a subcommand: tree, animal or oracle." + help;
    QTest::newRow("tree_without_date")
            << QStringList { "tree" } << en << K::Refused << en
            << "Give a birth date as YYYY-MM-DD, from 1900-01-01 to 2099-12-31, or --batch FILE."
                    + help;
    // A seed applies only to the oracle.
    QTest::newRow("seed_for_a_tree")
            << QStringList { "tree", "1985-05-15", "--seed", "3" } << en << K::Refused << en
            << "The option \"--seed\" does not apply to tree." + help;
    // A seed must be unsigned. "-3" is taken as the option's value rather than as an option, and
    // is refused; the stated range ends at the largest 64-bit unsigned value.
    QTest::newRow("seed_not_a_number")
            << QStringList { "oracle", "--seed", "-3" } << en << K::Refused << en
            << "\"-3\" is not a seed; give a whole number from 0 to 18446744073709551615." + help;
    QTest::newRow("date_for_the_oracle")
            << QStringList { "oracle", "1985-05-15" } << en << K::Refused << en
            << "The oracle takes no date: \"1985-05-15\"." + help;
    QTest::newRow("date_and_batch")
            << QStringList { "animal", "1985-05-15", "--batch", "a.csv" } << en << K::Refused << en
            << "Give a date or --batch FILE, not both." + help;
    QTest::newRow("batch_as_pdf")
            << QStringList { "animal", "--batch", "a.csv", "--format", "pdf" } << en << K::Refused
            << en
            << "A batch writes text or json, one record for each row; \"pdf\" holds one sign."
                    + help;
    // The same kind of Qt option that the desktop accepts is refused once a subcommand is given.
    QTest::newRow("qt_option_for_a_subcommand")
            << QStringList { "tree", "1985-05-15", "-style", "fusion" } << en << K::Refused << en
            << "Unknown option \"-style\"." + help;
    // Refusals speak the desktop's language, or the one asked for.
    QTest::newRow("unknown_option_de")
            << QStringList { "--colour" } << "de" << K::Refused << "de"
            << "Unbekannte Option \"--colour\". Hilfe gibt \"celtic-astrology-suite --help\".";
    // The French message uses non-breaking spaces inside the guillemets and before the semicolon,
    // plus a typographic apostrophe, so it is written with escapes.
    QTest::newRow("unknown_format_fr")
            << QStringList { "--language", "fr_FR", "tree", "1985-05-15", "-f", "doc" } << en
            << K::Refused << "fr"
            << "Format inconnu \u00ab\u00a0doc\u00a0\u00bb\u00a0; les formats sont text, json, "
               "rtf, "
               "html et pdf. Pour de l\u2019aide, tapez "
               "\u00ab\u00a0celtic-astrology-suite --help\u00a0\u00bb.";
}

// speak(desktop) runs first so that a refusal is worded in the desktop's language.
// speak(QString()) then restores the default before the comparisons.
void tst_Cli::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, desktop);
    QFETCH(Request::Kind, kind);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    commandline::speak(desktop);
    const Request request = commandline::parse(arguments, desktop);
    commandline::speak(QString());
    // The refusal is compared first, so a row whose message differs shows both texts.
    QCOMPARE(request.refusal, refusal);
    QCOMPARE(request.kind, kind);
    QCOMPARE(request.language, language);
}

// Each row names a file holding the exact expected standard output.
void tst_Cli::output_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file"); // the expected output, literally

    // The first and the last day of a sign, 29 February, and other languages.
    QTest::newRow("tree_first_day_text") << QStringList { "tree", "1985-05-13" } << "hawthorn.txt";
    QTest::newRow("tree_last_day_text") << QStringList { "tree", "1985-06-09" } << "hawthorn.txt";
    QTest::newRow("tree_feb29_json")
            << QStringList { "tree", "2000-02-29", "--format", "json" } << "ash-2000-02-29.json";
    QTest::newRow("tree_de_text") << QStringList { "--language", "de", "tree", "1985-12-24" }
                                  << "birch-de.txt";
    QTest::newRow("animal_first_day_json")
            << QStringList { "animal", "1999-12-23", "-f", "json" } << "wren-1999-12-23.json";
    // 2096 is a leap year inside the supported range.
    QTest::newRow("animal_feb29_text") << QStringList { "animal", "2096-02-29" } << "seal.txt";
    QTest::newRow("animal_fr_json")
            << QStringList { "animal", "1985-07-07", "-f", "json", "--language", "fr" }
            << "otter-fr.json";
    // The seed fixes the oracle's reading, which makes its output comparable to a file.
    QTest::newRow("oracle_text") << QStringList { "oracle", "--seed", "1985" } << "oracle-1985.txt";
    QTest::newRow("oracle_json_de")
            << QStringList { "oracle", "--seed", "7", "--format", "json", "--language", "de" }
            << "oracle-7-de.json";
}

// Each run must succeed silently: nothing on standard error, status 0, and output equal to the
// file. Comparing as text gives a readable diff on failure.
void tst_Cli::output()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    const Ran ran = runWith(arguments);
    QCOMPARE(ran.err, QString());
    QCOMPARE(ran.status, 0);
    QCOMPARE(QString::fromUtf8(ran.out), QString::fromUtf8(expected(file)));
}

// Rows list texts the HTML page must show, in order, together with the lang attribute expected on
// its html element.
void tst_Cli::html_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown"); // texts the page shows, in order

    QTest::newRow("tree") << QStringList { "tree", "1985-05-15", "-f", "html" } << "en"
                          << QStringList { "The Ruling Planet", "Vulcan", "The Howthron Tree",
                                           "Lucky Letter",      "H",      "Characteristics :-" };
    // On the German page, the order check also covers labels with umlauts, which toHtmlEscaped
    // leaves as they are.
    QTest::newRow("animal_de") << QStringList { "animal", "1985-05-15", "-f",
                                                "html",   "--language", "de" }
                               << "de" << QStringList { "G\u00e4lischer Name", "Beach", "Biene" };
    QTest::newRow("oracle") << QStringList { "oracle", "--seed", "1985", "-f", "html" } << "en"
                            << QStringList { "The Past", "The Present", "The Future" };
}

// Checks that the page opens with the doctype and the language, and embeds its pictures as base64
// data. It must fetch nothing over http and must link the site in an anchor whose text is the
// address itself. Then each shown text is searched for from where the previous one was found.
void tst_Cli::html()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    const Ran ran = runWith(arguments);
    QCOMPARE(ran.status, 0);
    const QString page = QString::fromUtf8(ran.out);
    QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"" + language + "\">"));
    // Standalone: the pictures are in the page, nothing is fetched.
    QVERIFY(page.contains("src=\"data:image/jpeg;base64,/9j/"));
    QVERIFY(!page.contains("src=\"http"));
    QVERIFY(page.contains(
            "<a href=\"https://www.tolvenmoot.com/\">https://www.tolvenmoot.com/</a>"));
    qsizetype at = 0;
    for (const QString &text : shown) {
        // Texts are escaped the way the page escapes them. The search starts at the previous hit,
        // not after it, so a text listed twice in shown may match the same place.
        const qsizetype found = page.indexOf(text.toHtmlEscaped(), at);
        QVERIFY2(found >= 0, qPrintable(text));
        at = found;
    }
}

// Rows give the lines the report's PDF must read back as, in order, once whitespace is collapsed.
void tst_Cli::pdfReadBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines"); // lines pdftotext reads, in order

    QTest::newRow("tree") << QStringList { "tree", "1985-05-15" }
                          << QStringList { "Report Generated By https://www.tolvenmoot.com/",
                                           "The Rulling Planet:Vulcan", "Lucky Letter :H",
                                           "Polarity :Masculine" };
    QTest::newRow("animal_fr") << QStringList { "animal", "2000-02-29", "--language", "fr" }
                               << QStringList { "Nom ga\u00e9lique : Ron" };
}

// Writes the PDF into a temporary folder and converts it with pdftotext in layout mode to standard
// output. It then looks for each expected line at or after the previous match. If the reader
// cannot start or runs past 30 seconds, waitForFinished returns false and the row fails.
void tst_Cli::pdfReadBack()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    const Ran ran = runWith(arguments + QStringList { "--format", "pdf", "--output", pdf });
    QCOMPARE(ran.err, QString());
    QCOMPARE(ran.status, 0);
    QProcess reader;
    reader.start("pdftotext", { "-layout", pdf, "-" });
    QVERIFY(reader.waitForFinished(30000));
    const QStringList read = QString::fromUtf8(reader.readAllStandardOutput()).split('\n');
    qsizetype at = 0;
    for (const QString &line : lines) {
        qsizetype found = -1;
        for (qsizetype i = at; i < read.size() && found < 0; ++i) {
            // simplified() trims each read line and collapses the runs of spaces that layout mode
            // uses to place text, so only single spaces remain to compare.
            if (read.at(i).simplified() == line) {
                found = i;
            }
        }
        // On failure, the message shows everything that was read, to see where the layout split or
        // joined lines.
        QVERIFY2(found >= 0, qPrintable(line + "\n--- read:\n" + read.join('\n')));
        at = found;
    }
}

void tst_Cli::oracleSeed()
{
    // A seed repeats its reading; the places come in the order past, present, future, each a
    // different tree.
    const Ran first = runWith({ "oracle", "--seed", "42", "-f", "json" });
    // Each object in the JSON "reading" array carries a "place" and a "tree".
    QCOMPARE(first.status, 0);
    QCOMPARE(runWith({ "oracle", "--seed", "42", "-f", "json" }).out, first.out);
    // A neighbouring seed must give different bytes, which shows that the seed reaches the draw.
    QVERIFY(runWith({ "oracle", "--seed", "43", "-f", "json" }).out != first.out);
    const QJsonArray reading = QJsonDocument::fromJson(first.out).object()["reading"].toArray();
    QCOMPARE(reading.size(), 3);
    QStringList places;
    QSet<QString> trees;
    for (const QJsonValue &place : reading) {
        places << place["place"].toString();
        trees << place["tree"].toString();
    }
    QCOMPARE(places, QStringList({ "past", "present", "future" }));
    // The set drops duplicates, so a size of 3 proves that the three trees differ.
    QCOMPARE(trees.size(), 3);
}

// Rows feed CSV through standard input ("-" as the batch file). They give the expected status, the
// records read back from JSON as "line:sign:name", and the exact standard error.
void tst_Cli::batch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("signs"); // "line:sign" of each record, in order
    QTest::addColumn<QString>("err");

    // Bytes placed before the header of one row, which the header check must get past.
    const QByteArray bom = "\xEF\xBB\xBF";
    QTest::newRow("plain") << QStringList { "tree", "--batch", "-", "-f", "json" }
                           << QByteArray("name,date\nAnna,1985-05-15\nBen,2000-02-29\n") << 0
                           << QStringList { "2:Hawthorn:Anna", "3:Ash:Ben" } << "";
    // The quoted, capitalised header names are still found. Doubled quotes inside a quoted field
    // become one quote. A CRLF inside quotes comes back as "\n" in the name, while elsewhere CRLF
    // ends a record.
    QTest::newRow("bom_crlf_quoted")
            << QStringList { "animal", "--batch", "-", "-f", "json" }
            << bom
                    + "\"Date\",\"Name\"\r\n\"1999-12-23\",\"Smith, \"\"Jo\"\"\"\r\n"
                      "2000-01-01,\"two\r\nlines\"\r\n"
            << 0 << QStringList { "2:Wren:Smith, \"Jo\"", "3:Stag:two\nlines" } << "";
    // With no name column the name is empty and the id column is ignored. A last row with no line
    // end is still read.
    QTest::newRow("date_only_no_final_line_end")
            << QStringList { "animal", "--batch", "-", "-f", "json" }
            << QByteArray("id,date\n7,1985-07-08") << 0 << QStringList { "2:Cat:" } << "";
    QTest::newRow("bad_rows_go_on")
            << QStringList { "tree", "--batch", "-", "-f", "json" }
            << QByteArray("date\n1985-02-30\n1985-05-15\n\n1899-12-31\nyesterday\n"
                          "\xff\xfe\n2099-12-31\n\"1985-01-01\n")
            << 1 << QStringList { "3:Hawthorn:", "8:Birch:" }
            << "standard input, line 2: 1985-02-30 is not a day of the calendar; give a date as "
               "YYYY-MM-DD from 1900-01-01 to 2099-12-31.\n"
               "standard input, line 5: 1899-12-31 lies outside the years the suite knows; give "
               "a date from 1900-01-01 to 2099-12-31.\n"
               "standard input, line 6: \"yesterday\" is not a date; give one as YYYY-MM-DD from "
               "1900-01-01 to 2099-12-31.\n"
               "standard input, line 7: the row is not UTF-8 text.\n"
               "standard input, line 9: a quoted field is not closed before the end.\n";
    // Empty input, a header without a date column and a header that is not UTF-8 all give this
    // same message and no records.
    QTest::newRow("empty") << QStringList { "tree", "--batch", "-" } << QByteArray() << 1
                           << QStringList()
                           << "The first line of standard input must name a \"date\" column.\n";
    QTest::newRow("no_date_column")
            << QStringList { "tree", "--batch", "-" } << QByteArray("name,born\nAnna,1985-05-15\n")
            << 1 << QStringList()
            << "The first line of standard input must name a \"date\" column.\n";
    QTest::newRow("header_not_utf8")
            << QStringList { "tree", "--batch", "-" } << QByteArray("d\xe4te\n1985-05-15\n") << 1
            << QStringList() << "The first line of standard input must name a \"date\" column.\n";
    // The reason given is the system's text for the failed open.
    QTest::newRow("missing_file")
            << QStringList { "tree", "--batch", "/nonexistent/people.csv" } << QByteArray() << 1
            << QStringList()
            << "The batch file \"/nonexistent/people.csv\" cannot be read: No such file or "
               "directory.\n";
    // Per-row messages follow --language, down to the name used for standard input.
    QTest::newRow("de_messages")
            << QStringList { "tree", "--batch", "-", "--language", "de" }
            << QByteArray("date\n1985-02-30\n") << 1 << QStringList()
            << "Standardeingabe, Zeile 2: Den 1985-02-30 gibt es im Kalender nicht; geben Sie "
               "ein Datum als JJJJ-MM-TT zwischen 1900-01-01 und 2099-12-31 an.\n";
}

// Feeds the CSV as standard input and compares the error text and the status. Records are checked
// only for JSON output: each non-empty line must parse as one object, and its sign is read from
// the key named by the subcommand, the first argument. Text batches yield no records, which
// matches their empty signs.
void tst_Cli::batch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, csv);
    QFETCH(int, status);
    QFETCH(QStringList, signs);
    QFETCH(QString, err);
    const Ran ran = runWith(arguments, csv);
    QCOMPARE(ran.err, err);
    QCOMPARE(ran.status, status);
    QStringList records;
    // QStringList::contains matches whole arguments, so this holds only where "json" is an
    // argument of its own.
    if (arguments.contains("json")) {
        for (const QByteArray &line : ran.out.split('\n')) {
            if (line.isEmpty()) {
                continue;
            }
            QJsonParseError error;
            const QJsonObject record = QJsonDocument::fromJson(line, &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            records << QStringLiteral("%1:%2:%3")
                               .arg(record["line"].toInteger())
                               .arg(record[arguments.first()].toString(),
                                    record["name"].toString());
        }
    }
    QCOMPARE(records, signs);
}

// Each row holds a date that parse() lets through but the run refuses, with its exact message.
// There are three kinds: a day the calendar lacks, a year outside the range, and text not shaped
// as YYYY-MM-DD.
void tst_Cli::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    const QString range = QStringLiteral("from 1900-01-01 to 2099-12-31.\n");
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    QTest::newRow("feb29_1900") << QStringList { "tree", "1900-02-29" }
                                << "1900-02-29 is not a day of the calendar; give a date as "
                                   "YYYY-MM-DD "
                    + range;
    QTest::newRow("feb30") << QStringList { "animal", "2000-02-30" }
                           << "2000-02-30 is not a day of the calendar; give a date as YYYY-MM-DD "
                    + range;
    QTest::newRow("april31") << QStringList { "tree", "2001-04-31", "-f", "json" }
                             << "2001-04-31 is not a day of the calendar; give a date as "
                                "YYYY-MM-DD "
                    + range;
    QTest::newRow("month13") << QStringList { "tree", "2001-13-01" }
                             << "2001-13-01 is not a day of the calendar; give a date as "
                                "YYYY-MM-DD "
                    + range;
    QTest::newRow("year1899") << QStringList { "tree", "1899-12-31" }
                              << "1899-12-31 lies outside the years the suite knows; give a date "
                    + range;
    QTest::newRow("year2100") << QStringList { "animal", "2100-01-01", "-f", "rtf" }
                              << "2100-01-01 lies outside the years the suite knows; give a date "
                    + range;
    QTest::newRow("not_iso") << QStringList { "tree", "15.05.1985" }
                             << "\"15.05.1985\" is not a date; give one as YYYY-MM-DD " + range;
    // A one-digit month is refused as not a date, not as a wrong day.
    QTest::newRow("short_month") << QStringList { "tree", "1985-5-15" }
                                 << "\"1985-5-15\" is not a date; give one as YYYY-MM-DD " + range;
    QTest::newRow("de") << QStringList { "--language", "de", "tree", "1985-02-30" }
                        << "Den 1985-02-30 gibt es im Kalender nicht; geben Sie ein Datum als "
                           "JJJJ-MM-TT zwischen 1900-01-01 und 2099-12-31 an.\n";
}

// Names an output file in a fresh temporary folder. This shows that a refused date writes nothing
// at all: no standard output and no file created.
void tst_Cli::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const Ran ran = runWith(arguments + QStringList { "-o", dir.filePath("out") });
    QCOMPARE(ran.err, err);
    QCOMPARE(ran.status, 1);
    QCOMPARE(ran.out, QByteArray());
    QCOMPARE(filesIn(dir.path()), QStringList());
}

// With the output marked as a terminal and no --output, a PDF is refused with status 1 and nothing
// is written. The same run to a non-terminal output writes bytes that begin with the PDF header.
void tst_Cli::pdfNotToATerminal()
{
    const Ran ran = runWith({ "tree", "1985-05-15", "-f", "pdf" }, {}, -1, "en", true);
    QCOMPARE(ran.err,
             QString("A PDF is not for a terminal; give --output FILE or send the output to a file "
                     "or a program.\n"));
    QCOMPARE(ran.status, 1);
    QCOMPARE(ran.out, QByteArray());
    // Into a pipe or a file it goes.
    QVERIFY(runWith({ "tree", "1985-05-15", "-f", "pdf" }).out.startsWith("%PDF-"));
}

// room reaches runWith as diskRoom. "%1" in an error stands for the output path and is filled in
// by savedSafely.
void tst_Cli::savedSafely_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<qint64>("room"); // bytes the disk takes; -1: room enough
    QTest::addColumn<QString>("err");

    const QString full = QStringLiteral(" The disk is full.\n");
    QTest::newRow("rtf_saved") << QStringList { "tree", "1985-05-15", "-f", "rtf" } << qint64(-1)
                               << "";
    // Room 0 fails the first write of the save.
    QTest::newRow("rtf_full_at_once")
            << QStringList { "tree", "1985-05-15", "-f", "rtf" } << qint64(0)
            << "The report could not be saved as \"%1\"." + full;
    // The PDF is larger than 2000 bytes, so the save fails after part of it has been written.
    QTest::newRow("pdf_full_midway")
            << QStringList { "animal", "1985-05-15", "-f", "pdf" } << qint64(2000)
            << "The report could not be saved as \"%1\"." + full;
    // Fifty batch records overflow 3000 bytes, so this save also fails partway.
    QTest::newRow("batch_full_midway")
            << QStringList { "tree", "--batch", "-", "-f", "json" } << qint64(3000)
            << "The report could not be saved as \"%1\"." + full;
    // This row names its own output in a folder that does not exist. The file in the test folder
    // is never touched and must still hold the old text.
    QTest::newRow("folder_missing")
            << QStringList { "oracle", "-f", "html", "-o", "/nonexistent/folder/x.html" }
            << qint64(-1)
            << "The report could not be saved as \"/nonexistent/folder/x.html\". The folder "
               "does not exist.\n";
}

void tst_Cli::savedSafely()
{
    // A save that fails leaves the old file byte for byte and nothing beside it.
    QFETCH(QStringList, arguments);
    QFETCH(qint64, room);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString path = dir.filePath("out");
    const QByteArray old = "the old file";
    {
        // The block closes the file before the run, so the old contents are on disk when the save
        // tries to replace them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Fifty rows of input for the batch row; the other rows ignore standard input.
    const QByteArray rows = "date\n" + QByteArray("1985-05-15\n").repeated(50);
    QStringList given = arguments;
    // Rows without their own -o save over the old file.
    if (!given.contains("-o")) {
        given << "-o" << path;
    }
    const Ran ran = runWith(given, rows, room);
    QCOMPARE(ran.err, err.contains("%1") ? err.arg(path) : err);
    // Status 0 is expected only where no error is.
    QCOMPARE(ran.status, err.isEmpty() ? 0 : 1);
    // A saved report goes to the file, never to standard output.
    QCOMPARE(ran.out, QByteArray());
    // Only "out" may be in the folder: a failed save leaves no temporary file beside it.
    QCOMPARE(filesIn(dir.path()), QStringList { "out" });
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray now = file.readAll();
    // The one succeeding row writes RTF, so the file now begins with the RTF header. Every failing
    // row must find the old bytes unchanged.
    if (err.isEmpty()) {
        QVERIFY(now.startsWith("{\\rtf1"));
    } else {
        QCOMPARE(now, old);
    }
}

// Builds main, which creates the application object and runs every slot of tst_Cli. The moc
// include supplies the meta-object that Q_OBJECT needs.
QTEST_MAIN(tst_Cli)
#include "tst_cli.moc"
