// The suite's translation files (translations/suite_<code>.ts) as a test reads them: every
// message with its context, source text, translation and state.
#pragma once

#include <QList>
#include <QString>

namespace testsupport {

struct TsMessage
{
    QString context;
    QString source;
    QString comment; // the translators' comment
    QString translation;
    // "" for a finished translation, else the file's type: "unfinished", "obsolete",
    // "vanished".
    QString type;
};

// The folder of the translation files in the source tree.
QString translationsFolder();

// The messages of `file`, in the order it lists them; empty (and a failed test) when the file
// cannot be read or parsed.
QList<TsMessage> readTsFile(const QString &file);

// The file of a language, e.g. "de": translationsFolder()/suite_de.ts.
QString tsFileOf(const QString &language);

} // namespace testsupport
