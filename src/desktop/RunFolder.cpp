#include "desktop/RunFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

#include <dirent.h>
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

// Whether `name` is a run folder's name: the prefix and the six letters or digits mkdtemp
// chooses.
bool isRunFolderName(const QByteArray &name, const QByteArray &prefix)
{
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 6) {
        return false;
    }
    const QByteArrayView suffix = QByteArrayView(name).sliced(prefix.size());
    return std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Linux only (renameat2, glibc 2.28 and later): gives the folder `from` the name `to` unless
// something of that name exists already, in one step no other process can come between.
bool renameUnlessTaken(const QByteArray &from, const QByteArray &to)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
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
        if (renameUnlessTaken(draft, QFile::encodeName(final))) {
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
    // Read with the system's own calls: this runs at every start, and the temp folder may hold
    // many entries, of which only a few are ours.
    const QByteArray temp = QFile::encodeName(QDir::tempPath());
    const QByteArray prefix = QFile::encodeName(folderPrefix());
    QList<QByteArray> names;
    if (DIR *listing = ::opendir(temp.constData())) {
        while (const dirent *entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (isRunFolderName(name, prefix)) {
                names << name;
            }
        }
        ::closedir(listing);
    }
    for (const QByteArray &name : std::as_const(names)) {
        const QByteArray encoded = temp + '/' + name;
        const QString folder = QFile::decodeName(encoded);
        struct stat info = {};
        if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != ::geteuid()) {
            continue; // a link, or another user's
        }
        const int lock
                = ::open((encoded + '/' + lockName).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0) {
            // No lock, no run of ours: the folder may be another program's or a test's temporary
            // folder under the same name pattern (QTemporaryDir's default), even while empty.
            continue;
        }
        // A live run holds its lock: only the folder of a run that is gone can be locked here.
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            QDir(folder).removeRecursively();
        }
        ::close(lock);
    }
}
