// What the suite is asked on its command line: the desktop suite (in a language), its help or
// version, or a subcommand with its date, format and output. Read before any window, display or
// application object exists, so the answers to --help and --version and every refusal need none.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace commandline {

enum class Program { Tree, Animal, Oracle };
enum class Format { Text, Json, Rtf, Html, Pdf };

struct Request
{
    enum class Kind {
        Desktop, // no subcommand: the desktop suite starts
        Help,
        Version,
        Subcommand,
        Refused, // `refusal` says what is wrong
    };
    Kind kind = Kind::Desktop;
    QString language; // an offered language code
    Program program = Program::Tree;
    QString date; // as typed
    Format format = Format::Text;
    QString output; // empty: standard output
    std::optional<quint64> seed;
    QString batch; // empty: no batch; "-": standard input
    QString refusal; // in `language`
};

// The executable's name, as help and messages show it.
inline constexpr const char *executable = "celtic-astrology-suite";

// Reads `arguments` (without the program's own name). `desktopLanguage` is the language the
// desktop asks for, spoken unless --language names another.
Request parse(const QStringList &arguments, const QString &desktopLanguage);

// The help text and the version line, in the language of the run.
QString usage();
QString version();

// A text of the command line (context "commandline") in the language of the run. Before an
// application object exists it is looked up in the translation speak() loaded.
QString said(const char *text);

// Speaks `language` from now on: installs the suite's translation and Qt's when an application
// object exists, and returns false, speaking English, when the suite's cannot be loaded. Before
// one exists, the suite's translation is read when said() first needs it (English where it
// cannot be read).
bool speak(const QString &language);

// The format named `name` ("json"), if any.
std::optional<Format> formatNamed(const QString &name);

} // namespace commandline
