#include "desktop/RunFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *lockName = ".lock";

QString folderPrefix()
{
    return QCoreApplication::applicationName() + QLatin1Char('-');
}

// Whether `name` is a run folder's name: the prefix and the six characters mkdtemp chooses.
bool isRunFolderName(const QString &name)
{
    const QString prefix = folderPrefix();
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 6) {
        return false;
    }
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
    return suffix.match(QStringView(name).mid(prefix.size())).hasMatch();
}

} // namespace

RunFolder::RunFolder()
{
    removeLeftovers();
    const QString temp = QDir::tempPath() + QLatin1Char('/');
    // Made under a name no later start looks at, locked, and only then given its run folder name:
    // a run folder without its lock never exists.
    for (int attempt = 0; attempt < 10 && m_path.isEmpty(); ++attempt) {
        QByteArray draft = QFile::encodeName(temp + QLatin1Char('.') + folderPrefix()) + "XXXXXX";
        if (!::mkdtemp(draft.data())) {
            return;
        }
        const QString made = QFile::decodeName(draft);
        const QByteArray lock = draft + '/' + lockName;
        m_lock = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
            QDir(made).removeRecursively();
            return;
        }
        const QString final = temp + folderPrefix() + made.right(6);
        if (::renameat2(AT_FDCWD, draft.constData(), AT_FDCWD, QFile::encodeName(final).constData(),
                        RENAME_NOREPLACE)
            == 0) {
            m_path = final;
        } else {
            ::close(m_lock);
            m_lock = -1;
            QDir(made).removeRecursively();
        }
    }
}

RunFolder::~RunFolder()
{
    if (isValid()) {
        QDir(m_path).removeRecursively();
    }
    if (m_lock >= 0) {
        ::close(m_lock);
    }
}

void RunFolder::removeLeftovers()
{
    const QString temp = QDir::tempPath();
    const QStringList names
            = QDir(temp).entryList({ folderPrefix() + QLatin1Char('*') },
                                   QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!isRunFolderName(name)) {
            continue;
        }
        const QString folder = temp + QLatin1Char('/') + name;
        const QByteArray encoded = QFile::encodeName(folder);
        struct stat info = {};
        if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != ::geteuid()) {
            continue; // a link, or another user's
        }
        const int lock
                = ::open((encoded + '/' + lockName).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0) {
            if (errno == ENOENT) {
                ::rmdir(encoded.constData()); // fails, as it should, unless it is empty
            }
            continue;
        }
        // A live run holds its lock: only the folder of a run that is gone can be locked here.
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            QDir(folder).removeRecursively();
        }
        ::close(lock);
    }
}
