#include "content/languages.h"

#include <QDir>
#include <QLocale>

namespace languages {

namespace {

constexpr const char *translationFolder = ":/i18n";
constexpr const char *translationPrefix = "suite_";
constexpr const char *translationSuffix = ".qm";

// "de" of "de", "de-AT", "de_AT.UTF-8" or "de-Latn-AT".
QString languageOf(const QString &name)
{
    qsizetype end = 0;
    while (end < name.size() && name.at(end).isLetter()) {
        ++end;
    }
    return name.left(end).toLower();
}

} // namespace

QString translationPath(const QString &code)
{
    return QLatin1String(translationFolder) + QLatin1Char('/') + QLatin1String(translationPrefix)
            + code + QLatin1String(translationSuffix);
}

QStringList offered()
{
    // The translations are built in, so the list never changes while the suite runs. Their
    // names are matched by hand: a name filter would compile a pattern for it.
    static const QStringList codes = [] {
        QStringList found { QLatin1String(english) };
        const QStringList files = QDir(QLatin1String(translationFolder)).entryList(QDir::Files);
        for (const QString &file : files) {
            if (file.startsWith(QLatin1String(translationPrefix))
                && file.endsWith(QLatin1String(translationSuffix))) {
                found << file.mid(qstrlen(translationPrefix),
                                  file.size() - qstrlen(translationPrefix)
                                          - qstrlen(translationSuffix));
            }
        }
        found.sort();
        return found;
    }();
    return codes;
}

QString matching(const QString &name, const QStringList &offered)
{
    const QString language = languageOf(name);
    if (language.isEmpty()) {
        return QString();
    }
    if (offered.contains(language)) {
        return language;
    }
    // A translation made for one country ("pt_BR") serves every speaker of its language.
    for (const QString &code : offered) {
        if (languageOf(code) == language) {
            return code;
        }
    }
    return QString();
}

QString choose(const QString &requested, const QString &messagesLocale, const QStringList &desktop,
               const QStringList &offered)
{
    if (!requested.isEmpty()) {
        return requested;
    }
    // With none of the variables set, the locale is POSIX's default, C.
    const QString messages = languageOf(messagesLocale);
    if (messages.isEmpty() || messages == QLatin1String("c")
        || messages == QLatin1String("posix")) {
        return QLatin1String(english);
    }
    for (const QString &name : desktop) {
        // The desktop's own "C" in its list stands for the program's source language.
        const QString language = languageOf(name);
        if (language == QLatin1String("c") || language == QLatin1String("posix")) {
            return QLatin1String(english);
        }
        const QString spoken = matching(name, offered);
        if (!spoken.isEmpty()) {
            return spoken;
        }
    }
    return QLatin1String(english);
}

QString named(const QString &name, const QStringList &offered)
{
    const QString language = languageOf(name);
    if (language == QLatin1String("c") || language == QLatin1String("posix")) {
        return QLatin1String(english);
    }
    // Nothing may follow the language but a territory, script, encoding or modifier.
    const qsizetype end = language.size();
    if (end < name.size() && !QStringLiteral("_-.@").contains(name.at(end))) {
        return QString();
    }
    return matching(name, offered);
}

QString fromDesktop()
{
    QString messagesLocale;
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        messagesLocale = qEnvironmentVariable(variable);
        if (!messagesLocale.isEmpty()) {
            break;
        }
    }
    return choose(QString(), messagesLocale, QLocale::system().uiLanguages(), offered());
}

} // namespace languages
