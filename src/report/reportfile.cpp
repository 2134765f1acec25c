#include "report/reportfile.h"

#include "report/FileReplacement.h"
#include "report/rtfwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <linux/fs.h> // Linux only: attributeLocksOf()
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reportfile {

namespace {

constexpr QFileDevice::Permissions anyWrite
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The locks a file or folder's attributes (chattr +i, +a) put on it.
struct AttributeLocks
{
    bool immutable = false; // nothing may change it
    bool appendOnly = false; // it may only grow
};

// Linux only (the FS_IOC_GETFLAGS request of linux/fs.h): the attribute locks of `path`, a folder
// when `folder` is set; none where they cannot be read.
AttributeLocks attributeLocksOf(const QString &path, bool folder)
{
    const int fd
            = ::open(QFile::encodeName(path).constData(),
                     (folder ? O_DIRECTORY : 0) | O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        flags = 0;
    }
    ::close(fd);
    return { (flags & FS_IMMUTABLE_FL) != 0, (flags & FS_APPEND_FL) != 0 };
}

// Why the system will not let `target` be replaced by a new file beside it, when it is not a
// question of permissions that a write would show: attributes of the folder or the file, or a
// sticky folder guarding another user's file. Empty when nothing of the kind stands in the way.
QString replacementRefusal(const QFileInfo &target)
{
    const AttributeLocks folder = attributeLocksOf(target.absolutePath(), true);
    if (folder.immutable) {
        return QCoreApplication::translate("messages", "You may not write to that folder.");
    }
    if (folder.appendOnly) {
        return QCoreApplication::translate(
                "messages", "Files may only be added to in that folder, never replaced.");
    }
    if (!target.exists()) {
        return QString();
    }
    if (const AttributeLocks file = attributeLocksOf(target.absoluteFilePath(), false);
        file.immutable || file.appendOnly) {
        return QCoreApplication::translate("messages", "The file is locked against changes.");
    }
    struct stat folderStat = {};
    struct stat fileStat = {};
    const uid_t user = ::geteuid();
    if (user != 0 && ::stat(QFile::encodeName(target.absolutePath()).constData(), &folderStat) == 0
        && (folderStat.st_mode & S_ISVTX) && folderStat.st_uid != user
        && ::lstat(QFile::encodeName(target.absoluteFilePath()).constData(), &fileStat) == 0
        && fileStat.st_uid != user) {
        return QCoreApplication::translate("messages", "The file belongs to another user.");
    }
    return QString();
}

QString reasonFor(int error, const QString &systemText, const QFileInfo &target)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QCoreApplication::translate("messages", "The disk is full.");
    case EFBIG:
        return QCoreApplication::translate("messages",
                                           "The file would be larger than this system allows.");
    case EACCES:
    case EPERM: {
        const QString refusal = replacementRefusal(target);
        return refusal.isEmpty()
                ? QCoreApplication::translate("messages", "You may not write to that folder.")
                : refusal;
    }
    case EROFS:
        return QCoreApplication::translate("messages", "The disk is read-only.");
    case ENOENT:
        return QCoreApplication::translate("messages", "The folder does not exist.");
    default:
        return systemText.isEmpty()
                ? QCoreApplication::translate("messages", "The file could not be written.")
                : systemText + QLatin1Char('.');
    }
}

} // namespace

QString failureMessage(const QString &path, const Outcome &outcome)
{
    //: %1 is the file's path, %2 why it could not be saved.
    return QCoreApplication::translate("messages", "The report could not be saved as \"%1\".\n\n%2")
            .arg(QDir::toNativeSeparators(path), outcome.failure);
}

Outcome saveFile(const QString &path, const QByteArray &bytes)
{
    FileReplacement steps;
    return saveFile(path, bytes, steps);
}

Outcome saveFile(const QString &path, const QByteArray &bytes, FileReplacement &steps)
{
    Save save(path, steps);
    if (Outcome begun = save.begin(); !begun.ok()) {
        return begun;
    }
    if (Outcome written = save.write(bytes); !written.ok()) {
        return written;
    }
    return save.finish();
}

Save::Save(const QString &path)
    : m_ownSteps(std::make_unique<FileReplacement>())
    , m_steps(*m_ownSteps)
    , m_path(path)
{
}

Save::Save(const QString &path, FileReplacement &steps)
    : m_steps(steps)
    , m_path(path)
{
}

Save::~Save()
{
    if (m_open) {
        m_steps.discard();
    }
}

Outcome Save::begin()
{
    if (m_path.isEmpty()) {
        return { QCoreApplication::translate("messages", "No file name was given.") };
    }
    QFileInfo target(m_path);
    // A link is followed: the file it names is the one replaced.
    if (target.isSymLink() && target.exists()) {
        target = QFileInfo(target.canonicalFilePath());
    }
    if (target.isDir()) {
        return { QCoreApplication::translate("messages", "There is a folder of that name.") };
    }
    if (!target.dir().exists()) {
        return { QCoreApplication::translate("messages", "The folder does not exist.") };
    }
    const bool replacing = target.exists();
    if (replacing && !(target.permissions() & anyWrite)) {
        return { QCoreApplication::translate("messages", "The file is read-only.") };
    }
    // Asked before anything is written: in a folder that only grows, not even the temporary
    // file could be taken away again.
    if (const QString refusal = replacementRefusal(target); !refusal.isEmpty()) {
        return { refusal };
    }

    m_target = target.absoluteFilePath();
    if (!m_steps.open(m_target)) {
        return failed();
    }
    m_open = true;
    if (replacing) {
        m_steps.setPermissions(target.permissions());
    }
    return {};
}

Outcome Save::write(const QByteArray &bytes)
{
    if (!m_open) {
        return { QCoreApplication::translate("messages", "The file could not be written.") };
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 chunk = m_steps.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0) {
            return failed();
        }
        written += chunk;
    }
    return {};
}

Outcome Save::finish()
{
    if (!m_open) {
        return { QCoreApplication::translate("messages", "The file could not be written.") };
    }
    // The data must be on the disk, not only in the system's cache, before the old file goes.
    if (!m_steps.flush()) {
        return failed();
    }
    m_open = false;
    if (!m_steps.commit()) {
        return { reasonFor(m_steps.error(), m_steps.errorString(), QFileInfo(m_target)) };
    }
    return {};
}

Outcome Save::failed()
{
    if (m_open) {
        m_steps.discard();
        m_open = false;
    }
    return { reasonFor(m_steps.error(), m_steps.errorString(), QFileInfo(m_target)) };
}

Outcome saveRtfFile(const QString &path, const QTextDocument &document)
{
    return saveFile(path, rtfwriter::toRtf(document));
}

} // namespace reportfile
