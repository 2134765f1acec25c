/*
 * Turns the arguments into a Request and says the command line's texts in the chosen language.
 * parse reads the arguments in two passes. The first finds --language and calls speak, so every
 * later refusal is said in that language. The second sorts each argument into a positional, a
 * subcommand option, one of Qt's own desktop options, help or version, and then checks how they
 * combine. said translates through the application object when one exists, and otherwise through a
 * suite translation loaded only when first needed. Two static slots hold the translators (0 for
 * the suite's texts, 1 for Qt's own), and each call of speak empties both before filling them
 * again.
 */
#include "cli/commandline.h"

#include "cli/terminal.h"

#include "birth/birthdetails.h"
#include "content/appinfo.h"
#include "content/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>
#include <string_view>

namespace commandline {

namespace {

// The translations in use: the suite's texts and Qt's own.
std::unique_ptr<QTranslator> &translator(int which)
{
    // Index 0 holds the suite's translator and 1 Qt's own; both start empty and stay empty while
    // English is spoken.
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

// The language speak() was given while no application object existed, whose translation is read
// only when a text is first said in it: a run that starts the desktop says nothing here.
QString &unread()
{
    static QString language;
    return language;
}

// The suite's translation of the language spoken, read now if it was not yet.
const QTranslator *suiteTexts()
{
    // A failed load leaves slot 0 empty, and said then falls back to English. The remembered
    // language is cleared either way, so each load is tried once only.
    if (!unread().isEmpty()) {
        auto suite = std::make_unique<QTranslator>();
        if (suite->load(languages::translationPath(unread()))) {
            translator(0) = std::move(suite);
        }
        unread().clear();
    }
    return translator(0).get();
}

// Qt's own options that the desktop suite has always taken (its application object reads them);
// a subcommand takes none of them.
constexpr std::array<std::string_view, 13> qtOptionsWithValue {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "title",
};
// These flags take no value, unlike the options above, whose next argument is skipped as their
// value.
constexpr std::array<std::string_view, 5> qtFlags { "reverse", "widgetcount", "nograb", "dograb",
                                                    "sync" };

// The option's name without its dashes when `argument` is one of Qt's own; whether it takes a
// value in `takesValue`.
bool isQtOption(const QString &argument, bool &takesValue)
{
    if (!argument.startsWith(QLatin1Char('-'))) {
        return false;
    }
    // One or two dashes are accepted, so -style and --style both match; a lone "-" leaves an empty
    // name and matches nothing.
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (std::string_view option : qtOptionsWithValue) {
        if (name == QLatin1String(option.data(), qsizetype(option.size()))) {
            takesValue = true;
            return true;
        }
    }
    for (std::string_view option : qtFlags) {
        if (name == QLatin1String(option.data(), qsizetype(option.size()))) {
            takesValue = false;
            return true;
        }
    }
    return false;
}

// The hint names the executable with --help and is said in the spoken language.
QString tryHelp()
{
    //: Follows every refusal of the command line; %1 is the command to type.
    return said(QT_TRANSLATE_NOOP("commandline", "Try \"%1\" for help."))
            .arg(QLatin1String(executable) + QLatin1String(" --help"));
}

Request refused(Request request, const QString &problem)
{
    request.kind = Request::Kind::Refused;
    // Every refusal is the problem, then one blank, then the hint to ask for help.
    request.refusal = problem + QLatin1Char(' ') + tryHelp();
    return request;
}

// The value of a long option given as "--name=value", or as "--name value" (taking the next
// argument); nothing when it has none.
std::optional<QString> valueOf(const QStringList &arguments, qsizetype &i, const QString &name)
{
    const QString &argument = arguments.at(i);
    // With the name "--language", "--language=de" gives "de"; a bare "--language" goes on to the
    // next argument.
    if (argument.size() > name.size() && argument.at(name.size()) == QLatin1Char('=')) {
        return argument.mid(name.size() + 1);
    }
    if (i + 1 >= arguments.size()) {
        return std::nullopt;
    }
    // The next argument is taken whatever it is, so "--output --format" writes to a file named
    // --format. i moves past that argument so the caller does not read it again.
    return arguments.at(++i);
}

// Whether `argument` is the option `name`, alone or as "name=value".
bool isOption(const QString &argument, QLatin1String name)
{
    // The character after the name must be '=', so "--languages" is not taken for "--language".
    return argument == name
            || (argument.startsWith(name) && argument.size() > name.size()
                && argument.at(name.size()) == QLatin1Char('='));
}

std::optional<Program> programNamed(const QString &name)
{
    // Names must match exactly and in lower case, so "Tree" is an unknown subcommand.
    if (name == QLatin1String("tree")) {
        return Program::Tree;
    }
    if (name == QLatin1String("animal")) {
        return Program::Animal;
    }
    if (name == QLatin1String("oracle")) {
        return Program::Oracle;
    }
    return std::nullopt;
}

// The offered codes, separated by commas, for the help and for refusals.
QString offeredLanguages()
{
    return languages::offered().join(QLatin1String(", "));
}

} // namespace

// With an application object the installed translators answer, and QCoreApplication::translate
// gives back the source text when none has a translation. Without one only the suite translation
// is asked, and an empty translation falls back to the English text.
QString said(const char *text)
{
    if (QCoreApplication::instance()) {
        return QCoreApplication::translate("commandline", text);
    }
    if (const QTranslator *suite = suiteTexts()) {
        const QString translation = suite->translate("commandline", text);
        if (!translation.isEmpty()) {
            return translation;
        }
    }
    return QString::fromUtf8(text);
}

// Returns false only when an application exists and the suite's translation for the language
// cannot be loaded; Qt's own translation may be missing without harm.
bool speak(const QString &language)
{
    for (int which : { 0, 1 }) {
        if (translator(which) && QCoreApplication::instance()) {
            QCoreApplication::removeTranslator(translator(which).get());
        }
        translator(which).reset();
    }
    unread().clear();
    // English is the source language and needs no translator, so an empty language and English
    // both leave the slots empty.
    if (language.isEmpty() || language == QLatin1String(languages::english)) {
        return true;
    }
    // Before any application exists the language is only remembered for suiteTexts. true is
    // returned without knowing whether its file will load.
    if (!QCoreApplication::instance()) {
        unread() = language;
        return true;
    }
    auto suite = std::make_unique<QTranslator>();
    if (!suite->load(languages::translationPath(language))) {
        return false;
    }
    auto qt = std::make_unique<QTranslator>();
    // Qt's file is named qtbase_ plus the language code and is looked for in Qt's installed
    // translations folder. It fills slot 1 only when it loads, while the suite's translation,
    // already loaded, fills slot 0.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator(1) = std::move(qt);
    }
    translator(0) = std::move(suite);
    if (QCoreApplication::instance()) {
        // Qt's texts first, so the suite's own wording wins where both have one.
        for (int which : { 1, 0 }) {
            if (translator(which)) {
                QCoreApplication::installTranslator(translator(which).get());
            }
        }
    }
    return true;
}

std::optional<Format> formatNamed(const QString &name)
{
    // Format names must match exactly in lower case: "json" is taken, while "JSON" is refused by
    // parse as an unknown format.
    static constexpr std::array<std::pair<const char *, Format>, 5> formats { {
            { "text", Format::Text },
            { "json", Format::Json },
            { "rtf", Format::Rtf },
            { "html", Format::Html },
            { "pdf", Format::Pdf },
    } };
    for (const auto &[formatName, format] : formats) {
        if (name == QLatin1String(formatName)) {
            return format;
        }
    }
    return std::nullopt;
}

QString usage()
{
    // The help is wrapped to the terminal's width, read once for the whole text.
    const int helpWidth = terminal::width();
    const QString name = QLatin1String(executable);
    const QString first = QStringLiteral("%1-01-01").arg(birthdetails::firstYear);
    const QString last = QStringLiteral("%1-12-31").arg(birthdetails::lastYear);
    //: The head of the help; the command lines that follow stay as they are.
    QString text = said(QT_TRANSLATE_NOOP("commandline", "Usage:")) + QLatin1Char('\n');
    for (const char *line :
         { "  %1 [--language CODE]", "  %1 tree|animal DATE [--format FORMAT] [--output FILE]",
           "  %1 tree|animal --batch FILE [--format text|json] [--output FILE]",
           "  %1 oracle [--seed N] [--format FORMAT] [--output FILE]" }) {
        // %1 in each command line becomes the executable's name.
        text += QString::fromLatin1(line).arg(name) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n');
    text += terminal::wrapped(
                    said(QT_TRANSLATE_NOOP(
                            "commandline",
                            "Ardvel Celtic Astrology Suite finds the Celtic tree sign and "
                            "the Celtic animal sign of a birth date and reads the Celtic "
                            "Ogham Oracle. Without a subcommand it starts the desktop "
                            "suite.")),
                    helpWidth)
            + QLatin1Char('\n');

    struct Entry
    {
        QString syntax;
        QString description;
    };
    // Each table's heading is translated as it is written out. Each entry's syntax goes after two
    // blanks, padded to 21 characters, and is handed to wrapped along with its description and the
    // column 24.
    const auto table = [&text, helpWidth](const char *heading, const QList<Entry> &entries) {
        text += said(heading) + QLatin1Char('\n');
        for (const Entry &entry : entries) {
            // The descriptions wrap in a column of their own.
            text += terminal::wrapped(entry.description, helpWidth, 24,
                                      QStringLiteral("  ") + entry.syntax.leftJustified(21));
        }
        text += QLatin1Char('\n');
    };
    table(QT_TRANSLATE_NOOP("commandline", "Subcommands:"),
          {
                  { QStringLiteral("tree DATE"),
                    //: %1 and %2 are the first and the last date the suite knows.
                    said(QT_TRANSLATE_NOOP("commandline",
                                           "the Celtic tree sign of a birth date, given as "
                                           "YYYY-MM-DD from %1 to %2"))
                            .arg(first, last) },
                  { QStringLiteral("animal DATE"),
                    said(QT_TRANSLATE_NOOP("commandline",
                                           "the Celtic animal sign of a birth date")) },
                  { QStringLiteral("oracle"),
                    said(QT_TRANSLATE_NOOP("commandline",
                                           "an Ogham reading: three different trees for the "
                                           "past, the present and the future")) },
          });
    table(QT_TRANSLATE_NOOP("commandline", "Options:"),
          {
                  { QStringLiteral("-f, --format FORMAT"),
                    //: The format names stay as they are.
                    said(QT_TRANSLATE_NOOP("commandline",
                                           "text (the default), json, rtf (the report as the "
                                           "report window saves it), html or pdf (the report as "
                                           "printed)")) },
                  { QStringLiteral("-o, --output FILE"),
                    said(QT_TRANSLATE_NOOP("commandline",
                                           "write to FILE, which is replaced only once the new one "
                                           "is complete; without it, standard output")) },
                  { QStringLiteral("    --batch FILE"),
                    //: "date" and "name" are column names and stay as they are.
                    said(QT_TRANSLATE_NOOP("commandline",
                                           "one record for each row of a CSV file whose first "
                                           "line names a \"date\" column (and may name a "
                                           "\"name\" column); \"-\" reads standard input")) },
                  { QStringLiteral("    --seed N"),
                    said(QT_TRANSLATE_NOOP("commandline",
                                           "the oracle draws the same trees for the same N, for "
                                           "tests and examples that must repeat")) },
                  { QStringLiteral("    --language CODE"),
                    //: %1 is the list of language codes.
                    said(QT_TRANSLATE_NOOP("commandline",
                                           "the language to speak: %1 (or a form such as de_DE or "
                                           "fr_CA.UTF-8); without it, the desktop's"))
                            .arg(offeredLanguages()) },
                  { QStringLiteral("-h, --help"),
                    said(QT_TRANSLATE_NOOP("commandline", "show this help")) },
                  { QStringLiteral("    --version"),
                    said(QT_TRANSLATE_NOOP("commandline", "show the version")) },
          });
    text += terminal::wrapped(
            said(QT_TRANSLATE_NOOP("commandline",
                                   "Exit status: 0 when everything was done; 1 when anything "
                                   "was refused or failed (an option, a date, a row of a batch, "
                                   "the output).")),
            helpWidth);
    return text;
}

QString version()
{
    // The executable's name, then the title in parentheses, then the version, ending with a line
    // feed.
    return QStringLiteral("%1 (%2) %3\n")
            .arg(QLatin1String(executable), QLatin1String(appinfo::title),
                 QLatin1String(appinfo::version));
}

Request parse(const QStringList &arguments, const QString &desktopLanguage)
{
    Request request;
    // The desktop's language holds unless --language names another.
    request.language = desktopLanguage;

    // The language first: every refusal after it speaks it.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // "--" ends the options in this pass too, so a --language after it is left alone here and
        // counts as a positional in the second pass.
        if (arguments.at(i) == QLatin1String("--")) {
            break;
        }
        if (isOption(arguments.at(i), QLatin1String("--language"))) {
            const std::optional<QString> value
                    = valueOf(arguments, i, QStringLiteral("--language"));
            // The language known so far (the desktop's, or an earlier --language) is spoken first,
            // so a refusal of this option is said in it. When several valid --language options are
            // given, the last one wins.
            speak(request.language);
            if (!value) {
                return refused(
                        request,
                        said(QT_TRANSLATE_NOOP("commandline", "The option \"%1\" needs a value."))
                                .arg(QStringLiteral("--language")));
            }
            // named gives the offered code that the value stands for, or an empty string when it
            // stands for none.
            const QString language = languages::named(*value, languages::offered());
            if (language.isEmpty()) {
                //: %1 is the language asked for, %2 the list of language codes.
                return refused(request,
                               said(QT_TRANSLATE_NOOP("commandline",
                                                      "Unknown language \"%1\"; the suite speaks "
                                                      "%2."))
                                       .arg(*value, offeredLanguages()));
            }
            request.language = language;
        }
    }
    // The final language is spoken before the second pass, so all of that pass's refusals use it.
    speak(request.language);

    bool help = false;
    bool version = false;
    QStringList qtGiven; // Qt's own options: the desktop's alone
    QString formatName;
    QString seedText;
    QStringList given; // the subcommands' options given
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        bool takesValue = false;
        // After "--", a lone "-" and anything not starting with a dash are positionals: the
        // subcommand, then the date.
        if (optionsEnded || argument == QLatin1String("-")
            || !argument.startsWith(QLatin1Char('-'))) {
            positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        struct Valued
        {
            const char *name;
            const char *shortName;
            QString *value;
        };
        // --language has no target because the first pass handled it; here its value is only
        // stepped over, and it is not added to given.
        const Valued valued[] = {
            { "--language", nullptr, nullptr },     { "--format", "-f", &formatName },
            { "--output", "-o", &request.output },  { "--seed", nullptr, &seedText },
            { "--batch", nullptr, &request.batch },
        };
        bool known = false;
        for (const Valued &option : valued) {
            const QLatin1String name(option.name);
            // A short form is taken only on its own, as in "-f json"; "-fjson" and "-f=json" end
            // up refused as unknown options.
            const bool isShort = option.shortName && argument == QLatin1String(option.shortName);
            if (!isShort && !isOption(argument, name)) {
                continue;
            }
            known = true;
            const std::optional<QString> value
                    = valueOf(arguments, i, isShort ? QString::fromLatin1(option.shortName) : name);
            // An empty value is refused like a missing one, so "--output=" and "--output ''" both
            // fail.
            if (!value || value->isEmpty()) {
                return refused(
                        request,
                        said(QT_TRANSLATE_NOOP("commandline", "The option \"%1\" needs a value."))
                                .arg(name));
            }
            if (option.value) {
                *option.value = *value;
                // given keeps the long name even for -f or -o, for the message that asks for a
                // subcommand.
                given << name;
            }
            break;
        }
        if (known) {
            continue;
        }
        // Qt's own options are noted and any value is stepped over. They pass for the desktop and
        // are refused only once a subcommand is named.
        if (isQtOption(argument, takesValue)) {
            qtGiven << argument;
            if (takesValue) {
                ++i;
            }
            continue;
        }
        // A long option typed with one dash, such as -help or -version, gets a suggestion of the
        // two-dash form.
        if (QStringLiteral("--") + argument.mid(1) == QLatin1String("--language")
            || QStringLiteral("--") + argument.mid(1) == QLatin1String("--help")
            || QStringLiteral("--") + argument.mid(1) == QLatin1String("--version")) {
            //: %1 is the option as typed, %2 the option meant.
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline",
                                                  "Unknown option \"%1\"; did you mean \"%2\"?"))
                                   .arg(argument, QStringLiteral("-") + argument));
        }
        return refused(
                request,
                said(QT_TRANSLATE_NOOP("commandline", "Unknown option \"%1\".")).arg(argument));
    }
    // Help beats version, and both beat a missing or unknown subcommand and every later check; an
    // unknown option has already been refused in the loop.
    if (help) {
        request.kind = Request::Kind::Help;
        return request;
    }
    if (version) {
        request.kind = Request::Kind::Version;
        return request;
    }

    // Without a subcommand the desktop starts, but a subcommand's option such as --format given
    // alone is refused.
    if (positional.isEmpty()) {
        if (!given.isEmpty()) {
            //: %1 is an option such as --format.
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline",
                                                  "The option \"%1\" needs a subcommand: tree, "
                                                  "animal or oracle."))
                                   .arg(given.first()));
        }
        request.kind = Request::Kind::Desktop;
        return request;
    }

    const std::optional<Program> program = programNamed(positional.first());
    if (!program) {
        return refused(request,
                       said(QT_TRANSLATE_NOOP("commandline",
                                              "Unknown subcommand \"%1\"; the subcommands are "
                                              "tree, animal and oracle."))
                               .arg(positional.first()));
    }
    request.program = *program;
    // Qt's own options fit only the desktop; the first one given is named in the refusal.
    if (!qtGiven.isEmpty()) {
        return refused(request,
                       said(QT_TRANSLATE_NOOP("commandline", "Unknown option \"%1\"."))
                               .arg(qtGiven.first()));
    }
    // An empty formatName means no --format was given, so the request keeps its default format.
    if (!formatName.isEmpty()) {
        const std::optional<Format> format = formatNamed(formatName);
        if (!format) {
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline",
                                                  "Unknown format \"%1\"; the formats are text, "
                                                  "json, rtf, html and pdf."))
                                   .arg(formatName));
        }
        request.format = *format;
    }

    const QString name = positional.first();
    if (*program == Program::Oracle) {
        if (positional.size() > 1) {
            return refused(
                    request,
                    said(QT_TRANSLATE_NOOP("commandline", "The oracle takes no date: \"%1\"."))
                            .arg(positional.at(1)));
        }
        if (!request.batch.isEmpty()) {
            //: %1 is an option, %2 a subcommand.
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline",
                                                  "The option \"%1\" does not apply to %2."))
                                   .arg(QStringLiteral("--batch"), name));
        }
        if (!seedText.isEmpty()) {
            bool number = false;
            const quint64 seed = seedText.toULongLong(&number, 10);
            // toULongLong fails on non-digits and on values past the largest quint64. Requiring a
            // digit first also refuses a leading sign or blank. 0 is a valid seed.
            if (!number || !seedText.at(0).isDigit()) {
                return refused(request,
                               said(QT_TRANSLATE_NOOP("commandline",
                                                      "\"%1\" is not a seed; give a whole number "
                                                      "from 0 to %2."))
                                       .arg(seedText,
                                            QString::number(std::numeric_limits<quint64>::max())));
            }
            request.seed = seed;
        }
    } else {
        if (!seedText.isEmpty()) {
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline",
                                                  "The option \"%1\" does not apply to %2."))
                                   .arg(QStringLiteral("--seed"), name));
        }
        // A tree or animal command holds at most the subcommand and one date.
        if (positional.size() > 2) {
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline", "Unexpected argument \"%1\"."))
                                   .arg(positional.at(2)));
        }
        // Exactly one of a date and --batch must be given; this check and the next refuse both and
        // neither.
        if (positional.size() == 2 && !request.batch.isEmpty()) {
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline",
                                                  "Give a date or --batch FILE, not both.")));
        }
        if (positional.size() == 1 && request.batch.isEmpty()) {
            //: %1 is the first and %2 the last day the suite knows.
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline",
                                                  "Give a birth date as YYYY-MM-DD, from %1 to "
                                                  "%2, or --batch FILE."))
                                   .arg(QStringLiteral("%1-01-01").arg(birthdetails::firstYear),
                                        QStringLiteral("%1-12-31").arg(birthdetails::lastYear)));
        }
        // A batch writes one record per row, which only text and JSON can hold. formatName cannot
        // be empty here, because the default is text.
        if (!request.batch.isEmpty() && request.format != Format::Text
            && request.format != Format::Json) {
            return refused(request,
                           said(QT_TRANSLATE_NOOP("commandline",
                                                  "A batch writes text or json, one record for "
                                                  "each row; \"%1\" holds one sign."))
                                   .arg(formatName));
        }
        // value(1) gives an empty string for a batch, which has no date.
        request.date = positional.value(1);
    }
    request.kind = Request::Kind::Subcommand;
    return request;
}

} // namespace commandline
