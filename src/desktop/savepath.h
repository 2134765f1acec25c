// The rules the save dialog applies to the name a user types, as a plain function: what the
// dialog does with the name, and where it is refused, why. The dialog only asks and acts.
#pragma once

#include <QString>

class QDir;

namespace savepath {

struct Verdict
{
    enum class Step {
        Stay, // nothing typed: the dialog stays as it is
        OpenFolder, // the name is a folder: the dialog shows it
        Refuse, // the name cannot be used: `refusal` says why
        AskToReplace, // the file exists: the user is asked before `path` is taken
        Take, // `path` is the file to save to
    };

    Step step = Step::Stay;
    QString path; // the folder to open, or the file to save to
    QString refusal;

    friend bool operator==(const Verdict &, const Verdict &) = default;
};

// Judges `typed` as a user typed it in the dialog showing `folder`. A name is used as typed
// wherever Linux allows it: quotes, stars and ".." included. A relative name lies in `folder`;
// "~" and "~/..." lie in `home` (refused when `home` is empty); a name without a dot gets
// `defaultSuffix`; the folder of the file must exist and the file's name fit the system's limit.
Verdict judge(const QString &typed, const QDir &folder, const QString &defaultSuffix,
              const QString &home);

} // namespace savepath
