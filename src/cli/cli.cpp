/*
 * Carries out what the command line asked for. handle parses argv and answers help, version and
 * refusals on its own. For a subcommand it makes an application object (a QCoreApplication, or an
 * offscreen QGuiApplication for PDF) and calls run. run renders one tree or animal sign or an
 * oracle reading in the chosen format, or hands a --batch request to runBatch, which writes one
 * record per CSV row. Every byte leaves through a Sink, which writes to standard output or saves a
 * --output file through reportfile::Save; Io lets tests swap the devices and the file steps.
 */
#include "cli/cli.h"

#include "cli/CsvReader.h"
#include "cli/birthdate.h"
#include "cli/signs.h"
#include "cli/terminal.h"
#include "content/languages.h"
#include "desktop/randomsource.h"
#include "report/FileReplacement.h"
#include "report/reportfile.h"
#include "report/reportpdf.h"
#include "report/rtfwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QGuiApplication>
#include <QTextDocument>

#include <csignal>
#include <cstdio>

namespace cli {

namespace {

using commandline::Format;
using commandline::Program;
using commandline::said;

// Messages go out as UTF-8 and always end in one line feed, whether or not the text brought its
// own.
void say(QIODevice &to, const QString &text)
{
    to.write(text.toUtf8());
    if (!text.endsWith(QLatin1Char('\n'))) {
        to.write("\n");
    }
}

// Where the output goes: standard output, or a file replaced only once complete.
class Sink
{
public:
    // An empty path means standard output and no save. Otherwise the steps come from io.steps when
    // given, else from a real FileReplacement. m_save is declared after m_steps, so it is
    // destroyed first, while the steps it was handed still exist.
    Sink(const QString &path, Io &io)
        : m_path(path)
        , m_io(io)
    {
        if (!path.isEmpty()) {
            m_steps = io.steps ? io.steps() : std::make_unique<FileReplacement>();
            m_save = std::make_unique<reportfile::Save>(path, *m_steps);
        }
    }

    bool begin() { return !m_save || check(m_save->begin()); }

    bool write(const QByteArray &bytes)
    {
        if (m_save) {
            return check(m_save->write(bytes));
        }
        // A short write counts as a failure, just as an error does.
        if (m_io.out->write(bytes) != bytes.size()) {
            return outputFailed();
        }
        return true;
    }

    bool finish()
    {
        if (m_save) {
            return check(m_save->finish());
        }
        // Only a QFile is flushed, so the buffered end of standard output is written now and a
        // failure can still be reported; other devices, such as test buffers, are left as they
        // are.
        if (auto *file = qobject_cast<QFile *>(m_io.out); file && !file->flush()) {
            return outputFailed();
        }
        return true;
    }

private:
    bool check(const reportfile::Outcome &outcome)
    {
        if (outcome.ok()) {
            return true;
        }
        QString message = reportfile::failureMessage(m_path, outcome);
        // Each paragraph break of the failure message becomes a blank, so the message stays
        // together on standard error.
        say(*m_io.err, message.replace(QLatin1String("\n\n"), QLatin1String(" ")));
        return false;
    }

    bool outputFailed()
    {
        //: %1 is the system's reason.
        say(*m_io.err,
            said(QT_TRANSLATE_NOOP("commandline", "The output could not be written: %1."))
                    .arg(m_io.out->errorString()));
        return false;
    }

    QString m_path;
    Io &m_io;
    std::unique_ptr<FileReplacement> m_steps;
    std::unique_ptr<reportfile::Save> m_save;
};

QByteArray pdfOf(const QList<reportcomposition::Run> &runs, const QString &title)
{
    const std::unique_ptr<QTextDocument> document = reportcomposition::document(runs);
    return reportpdf::pdfOf(*document, reportpdf::defaultPageLayout(), reportpdf::resolution,
                            title);
}

QByteArray rtfOf(const QList<reportcomposition::Run> &runs)
{
    return rtfwriter::toRtf(*reportcomposition::document(runs));
}

QByteArray signBytes(const signs::Sign &sign, const commandline::Request &request, const Io &io,
                     const QString &date)
{
    // Text fits io.width, JSON heads the sheet with the date, and RTF and PDF render the report
    // runs, with the PDF titled by the document name.
    switch (request.format) {
    case Format::Text:
        return sheets::text(sign.sheet, io.width).toUtf8();
    case Format::Json:
        return sheets::json({ { QStringLiteral("date"), date } }, sign.sheet, false);
    case Format::Rtf:
        return rtfOf(sign.report);
    case Format::Html:
        return sheets::html(sign.sheet, sign.look);
    case Format::Pdf:
        return pdfOf(sign.report, sign.documentName);
    }
    // Reached only with a value outside the enum; nothing is written then.
    return {};
}

QByteArray readingBytes(const signs::Reading &reading, const commandline::Request &request,
                        const Io &io)
{
    switch (request.format) {
    case Format::Text:
        return sheets::text(reading.places, io.width).toUtf8();
    case Format::Json:
        return sheets::json(reading.places, false);
    case Format::Rtf:
        return rtfOf(reading.report);
    case Format::Html:
        return sheets::html(reading.places, reading.look);
    case Format::Pdf:
        return pdfOf(reading.report, reading.documentName);
    }
    return {};
}

signs::Sign signOf(Program program, QDate date, const QString &language)
{
    return program == Program::Animal ? signs::animal(date, language) : signs::tree(date, language);
}

// One record for each row of the batch; a bad row is told on standard error and passed over.
int runBatch(const commandline::Request &request, Io &io)
{
    // "-" reads standard input and is named that way in messages; any other value is a file path.
    const QString shownName = request.batch == QLatin1String("-")
            ? said(QT_TRANSLATE_NOOP("commandline", "standard input"))
            : request.batch;
    QFile file;
    QIODevice *input = io.in;
    if (request.batch != QLatin1String("-")) {
        file.setFileName(request.batch);
        if (!file.open(QIODevice::ReadOnly)) {
            //: %1 is the batch file, %2 the system's reason.
            say(*io.err,
                said(QT_TRANSLATE_NOOP("commandline", "The batch file \"%1\" cannot be read: %2."))
                        .arg(request.batch, file.errorString()));
            return 1;
        }
        input = &file;
    }
    CsvReader reader(*input);
    CsvReader::Record header;
    const auto noDateColumn = [&] {
        //: "date" is the column's name and stays as it is.
        say(*io.err,
            said(QT_TRANSLATE_NOOP("commandline",
                                   "The first line of %1 must name a \"date\" column."))
                    .arg(shownName));
        return 1;
    };
    // A missing header, or one that could not be read, gets the same refusal as a header without a
    // date column.
    if (!reader.next(header) || !header.fault.isEmpty()) {
        return noDateColumn();
    }
    qsizetype dateColumn = -1;
    qsizetype nameColumn = -1;
    // Header names are compared trimmed and in lower case, so " Date " counts. The first of two
    // date or name columns wins, and other columns are ignored.
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        const QString column = header.fields.at(i).trimmed().toLower();
        if (column == QLatin1String("date") && dateColumn < 0) {
            dateColumn = i;
        } else if (column == QLatin1String("name") && nameColumn < 0) {
            nameColumn = i;
        }
    }
    if (dateColumn < 0) {
        return noDateColumn();
    }

    Sink sink(request.output, io);
    if (!sink.begin()) {
        return 1;
    }
    bool anyFailed = false;
    bool first = true;
    QHash<int, QByteArray> written;
    CsvReader::Record row;
    while (reader.next(row)) {
        QString fault = row.fault;
        birthdate::Reading reading;
        if (fault.isEmpty()) {
            // A row shorter than the date column yields an empty string, which read refuses as not
            // a date.
            reading = birthdate::read(row.fields.value(dateColumn).trimmed());
            fault = reading.refusal;
        }
        if (!fault.isEmpty()) {
            //: %1 is the batch file, %2 the line, %3 the problem.
            say(*io.err,
                said(QT_TRANSLATE_NOOP("commandline", "%1, line %2: %3"))
                        .arg(shownName, QString::number(row.line), fault));
            // A bad row is reported with its line and skipped. The other rows are still written,
            // but the exit status becomes 1.
            anyFailed = true;
            continue;
        }
        // A sign's record is written once and kept: a batch of any length holds at most one a
        // sign.
        const int key = signs::key(request.program == Program::Animal, reading.date);
        auto known = written.find(key);
        if (known == written.end()) {
            const signs::Sign sign = signOf(request.program, reading.date, request.language);
            // Only text and JSON are cached, because parse refuses a batch in any other format.
            known = written.insert(key,
                                   request.format == Format::Json
                                           ? sheets::json({}, sign.sheet, true)
                                           : sheets::text(sign.sheet, io.width).toUtf8());
        }
        const QString date = reading.date.toString(Qt::ISODate);
        // Without a name column, value(-1) gives an empty string and the record shows the date
        // alone.
        const QString name = row.fields.value(nameColumn);
        QByteArray record;
        if (request.format == Format::Json) {
            // A JSON record holds the line, then the name (whenever a name column exists, even if
            // the value is empty), then the date, then the cached sheet.
            sheets::Pairs head { { QStringLiteral("line"), row.line } };
            if (nameColumn >= 0) {
                head.append({ QStringLiteral("name"), name });
            }
            head.append({ QStringLiteral("date"), date });
            record = sheets::jsonWithHead(head, *known);
        } else {
            // Each text record after the first starts with a line feed. The heading is the
            // simplified name plus the date, so "a  b" on 1990-05-01 gives "a b, 1990-05-01"; a
            // blank name gives the date alone.
            record = first ? QByteArray() : QByteArray("\n");
            const QString who = name.trimmed().isEmpty()
                    ? date
                    : name.simplified() + QLatin1String(", ") + date;
            record += terminal::wrapped(who, io.width).toUtf8();
            record += *known;
        }
        first = false;
        // A failed write ends the batch at once with status 1, and finish is never called.
        if (!sink.write(record)) {
            return 1;
        }
    }
    if (!sink.finish()) {
        return 1;
    }
    // Status 1 if any row was refused, even though every other row was written.
    return anyFailed ? 1 : 0;
}

// Standard input, output and error as devices.
struct StandardIo
{
    QFile in;
    QFile out;
    QFile err;

    // Standard error is unbuffered so each message appears at once; standard output is buffered
    // and flushed by Sink::finish.
    StandardIo()
    {
        in.open(stdin, QIODevice::ReadOnly);
        out.open(stdout, QIODevice::WriteOnly);
        err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
};

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        // Arguments are decoded with the local 8-bit encoding, as main receives them, and argv[0]
        // is left out.
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

int run(const commandline::Request &request, Io &io)
{
    // PDF output to a terminal is refused before anything is computed; with --output or a
    // redirection it passes.
    if (request.format == Format::Pdf && request.output.isEmpty() && io.outIsTerminal) {
        say(*io.err,
            said(QT_TRANSLATE_NOOP("commandline",
                                   "A PDF is not for a terminal; give --output FILE or send the "
                                   "output to a file or a program.")));
        return 1;
    }
    if (request.format == Format::Pdf && !qobject_cast<QGuiApplication *>(qApp)) {
        return 1; // handle() always makes one for PDF
    }
    if (!request.batch.isEmpty()) {
        return runBatch(request, io);
    }

    QByteArray bytes;
    if (request.program == Program::Oracle) {
        // Without --seed the oracle draws from randomsource's state as it stands; with a seed, the
        // same number gives the same draws.
        if (request.seed) {
            randomsource::seed(*request.seed);
        }
        bytes = readingBytes(signs::oracle(randomsource::next, request.language), request, io);
    } else {
        const birthdate::Reading reading = birthdate::read(request.date);
        if (!reading.refusal.isEmpty()) {
            say(*io.err, reading.refusal);
            return 1;
        }
        bytes = signBytes(signOf(request.program, reading.date, request.language), request, io,
                          reading.date.toString(Qt::ISODate));
    }
    Sink sink(request.output, io);
    // Short-circuit order: a failed begin skips the write, and a failed write skips finish.
    return sink.begin() && sink.write(bytes) && sink.finish() ? 0 : 1;
}

Start handle(int argc, char *argv[])
{
    const commandline::Request request
            = commandline::parse(argumentsOf(argc, argv), languages::fromDesktop());
    if (request.kind == commandline::Request::Kind::Desktop) {
        // Any translations that parse set up are dropped, and the desktop is told which language
        // to speak instead.
        commandline::speak(QString());
        return { true, request.language, 0 };
    }
    StandardIo standard;
    switch (request.kind) {
    // Desktop already returned above; it is listed so the switch names every kind.
    case commandline::Request::Kind::Desktop:
    case commandline::Request::Kind::Subcommand:
        break;
    case commandline::Request::Kind::Help:
        say(standard.out, commandline::usage());
        return { false, {}, 0 };
    case commandline::Request::Kind::Version:
        say(standard.out, commandline::version());
        return { false, {}, 0 };
    case commandline::Request::Kind::Refused:
        say(standard.err, request.refusal);
        return { false, {}, 1 };
    }

#ifdef SIGXFSZ
    // Past a file-size limit a write fails (and the save says so) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    Io io;
    io.in = &standard.in;
    io.out = &standard.out;
    io.err = &standard.err;
    io.outIsTerminal = terminal::isTerminal();
    io.width = terminal::width();
    int status = 0;
    if (request.format == Format::Pdf) {
        // Laying out a PDF needs fonts, which need a GUI application; no display is needed.
        int guiArgc = 3;
        // The extra arguments select Qt's offscreen platform plugin. The argc and argv handed to
        // the application must outlive it, so they live in this scope with it.
        char platform[] = "-platform";
        char offscreen[] = "offscreen";
        char *guiArgv[] = { argv[0], platform, offscreen, nullptr };
        QGuiApplication application(guiArgc, guiArgv);
        // speak is called again now that an application exists: parse ran without one, so the
        // language was only remembered, and now its translators are loaded and installed into this
        // application.
        commandline::speak(request.language);
        status = run(request, io);
    } else {
        int coreArgc = 1;
        char *coreArgv[] = { argv[0], nullptr };
        QCoreApplication application(coreArgc, coreArgv);
        commandline::speak(request.language);
        status = run(request, io);
    }
    // The application is gone by this point; this drops the translators so none outlives it.
    commandline::speak(QString());
    return { false, {}, status };
}

} // namespace cli
