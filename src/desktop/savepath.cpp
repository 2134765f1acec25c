/*
 * Turns what a user typed in the save dialog into a verdict: a leading tilde is expanded, the name
 * is resolved against the shown folder, the default suffix is added, then the folder's existence
 * and the name's length are checked.
 */
#include "desktop/savepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <climits>

namespace savepath {

Verdict judge(const QString &typed, const QDir &folder, const QString &defaultSuffix,
              const QString &home)
{
    using Step = Verdict::Step;
    QString path = typed;
    if (path.isEmpty()) {
        return {};
    }
    // Only "~" alone or followed by a slash means the home folder; "~name" stays an ordinary
    // relative name.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
        if (home.isEmpty()) {
            return { Step::Refuse,
                     {},
                     QCoreApplication::translate("messages",
                                                 "Your home folder could not be found.") };
        }
        path = home + path.mid(1);
    }
    // cleanPath folds ".." and doubled slashes, so "a/../b.txt" typed in /tmp becomes /tmp/b.txt.
    path = QDir::cleanPath(folder.absoluteFilePath(path));
    QFileInfo target(path);
    if (target.isDir()) {
        return { Step::OpenFolder, path, {} };
    }
    // A dot anywhere in the file name, even a leading one as in ".profile", keeps the suffix off.
    if (!defaultSuffix.isEmpty() && !target.fileName().contains(QLatin1Char('.'))) {
        path += QLatin1Char('.') + defaultSuffix;
        target = QFileInfo(path);
    }
    if (!target.dir().exists()) {
        return { Step::Refuse,
                 {},
                 //: %1 is a folder the user typed in the save dialog.
                 QCoreApplication::translate("messages", "The folder \"%1\" does not exist.")
                         .arg(QDir::toNativeSeparators(target.path())) };
    }
    // NAME_MAX counts bytes, so the name is measured in the local 8-bit encoding, not in
    // characters.
    if (target.fileName().toLocal8Bit().size() > NAME_MAX) {
        return { Step::Refuse,
                 {},
                 QCoreApplication::translate("messages",
                                             "The name \"%1\" is too long for a file name.")
                         .arg(target.fileName()) };
    }
    return { target.exists() ? Step::AskToReplace : Step::Take, path, {} };
}

} // namespace savepath
