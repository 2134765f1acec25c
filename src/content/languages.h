// The languages the suite speaks and the choice of one for a run. English is the source text of
// every message; every other language is a translation built into the program.
#pragma once

#include <QString>
#include <QStringList>

namespace languages {

// The code of the language the texts are written in; it needs no translation.
inline constexpr const char *english = "en";

// Resource path of the compiled translation of the suite's texts into `code`.
QString translationPath(const QString &code);

// "en" and every language whose translation is built in, in alphabetical order.
QStringList offered();

// The offered language a locale name stands for: the one of its language ("de" for "de-AT" or
// "de_CH.UTF-8"), which for Portuguese is the Brazilian translation ("pt_BR" for "pt", "pt-BR" or
// "pt_PT"); empty when the suite does not speak its language.
QString matching(const QString &name, const QStringList &offered);

// The language a run speaks: `requested` (from the command line) when it is given; otherwise the
// first of `desktop` (the desktop's languages, most wanted first, such as "de-AT" or "fr") whose
// language is offered (see matching()); otherwise English. A desktop whose messages locale
// (`messagesLocale`, as LC_ALL, LC_MESSAGES or LANG name it) is C or POSIX, or unset, speaks
// English whatever its list of languages says, as gettext has it. `requested` must be one of
// `offered` or empty.
QString choose(const QString &requested, const QString &messagesLocale, const QStringList &desktop,
               const QStringList &offered);

// The offered language that `name` asks for, in any form the desktop's variables take ("de",
// "de_DE", "de-AT", "fr_CA.UTF-8", "pt" for "pt_BR" as matching() has it; "C" and "POSIX" ask
// for English); empty when the suite does not speak it.
QString named(const QString &name, const QStringList &offered);

// The language the desktop asks for: its messages locale and its list of languages
// (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES and LANG) put to choose().
QString fromDesktop();

} // namespace languages
