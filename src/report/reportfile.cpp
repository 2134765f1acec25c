#include "report/reportfile.h"

#include "report/rtfwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace reportfile {

namespace {

constexpr QFileDevice::Permissions anyWrite
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Past a file-size limit the system would end the program with a signal; a failed write with
// EFBIG is what the save can report instead.
void failWritesPastTheSizeLimit()
{
#ifdef SIGXFSZ
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    Q_UNUSED(ignored);
#endif
}

QString reasonFor(int error, const QString &systemText)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("The disk is full.");
    case EFBIG:
        return QStringLiteral("The file would be larger than this system allows.");
    case EACCES:
    case EPERM:
        return QStringLiteral("You may not write to that folder.");
    case EROFS:
        return QStringLiteral("The disk is read-only.");
    case ENOENT:
        return QStringLiteral("The folder does not exist.");
    default:
        return systemText.isEmpty() ? QStringLiteral("The file could not be written.")
                                    : systemText + QLatin1Char('.');
    }
}

} // namespace

Outcome saveRtfFile(const QString &path, const QTextDocument &document)
{
    failWritesPastTheSizeLimit();
    if (path.isEmpty()) {
        return { QStringLiteral("No file name was given.") };
    }
    QFileInfo target(path);
    // A link is followed: the file it names is the one replaced.
    if (target.isSymLink() && target.exists()) {
        target = QFileInfo(target.canonicalFilePath());
    }
    if (target.isDir()) {
        return { QStringLiteral("There is a folder of that name.") };
    }
    if (!target.dir().exists()) {
        return { QStringLiteral("The folder does not exist.") };
    }
    const bool replacing = target.exists();
    if (replacing && !(target.permissions() & anyWrite)) {
        return { QStringLiteral("The file is read-only.") };
    }

    const QByteArray bytes = rtfwriter::toRtf(document);
    QSaveFile file(target.absoluteFilePath());
    // Unbuffered, every write reaches the system at once and its failure is seen here, before
    // anything could replace the old file.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return { reasonFor(errno, file.errorString()) };
    }
    if (replacing) {
        file.setPermissions(target.permissions());
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0) {
            const int error = errno;
            const QString text = file.errorString();
            file.cancelWriting();
            return { reasonFor(error, text) };
        }
        written += chunk;
    }
    // The data must be on the disk, not only in the system's cache, before the old file goes.
    errno = 0;
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        const int error = errno;
        file.cancelWriting();
        return { reasonFor(error, QString()) };
    }
    errno = 0;
    if (!file.commit()) {
        return { reasonFor(errno, file.errorString()) };
    }
    return {};
}

} // namespace reportfile
