/*
 * Carries one save through QSaveFile: open makes the temporary file, write and flush fill it and
 * force it to disk, and commit renames it over the target or leaves the target untouched. Each
 * failing step stores errno and Qt's message through setError. write, flush and commit use the
 * file that open made, so they follow a successful open; the destructor discards whatever is left
 * uncommitted.
 */
#include "report/FileReplacement.h"

#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

FileReplacement::FileReplacement() = default;

FileReplacement::~FileReplacement()
{
    discard();
}

bool FileReplacement::open(const QString &target)
{
    m_file = std::make_unique<QSaveFile>(target);
    // errno is cleared first so a number left by an earlier call is not reported as this step's
    // cause; the later steps do the same.
    errno = 0;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(errno, m_file->errorString());
        m_file.reset();
        return false;
    }
    return true;
}

qint64 FileReplacement::write(const char *data, qint64 size)
{
    errno = 0;
    const qint64 written = m_file->write(data, size);
    if (written <= 0) {
        setError(errno, m_file->errorString());
    }
    return written;
}

bool FileReplacement::flush()
{
    errno = 0;
    // A file system that cannot sync (EINVAL) has nothing more to write out.
    if (::fsync(m_file->handle()) != 0 && errno != EINVAL) {
        setError(errno, QString());
        return false;
    }
    return true;
}

bool FileReplacement::commit()
{
    errno = 0;
    const bool committed = m_file->commit();
    if (!committed) {
        setError(errno, m_file->errorString());
    }
    // The file is released after either outcome, so a later discard does nothing and the next save
    // starts with open.
    m_file.reset();
    return committed;
}

void FileReplacement::discard()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset(); // QSaveFile removes its temporary file when it goes uncommitted
    }
}

void FileReplacement::setPermissions(QFileDevice::Permissions permissions)
{
    if (m_file) {
        m_file->setPermissions(permissions);
    }
}

void FileReplacement::setError(int error, const QString &text)
{
    m_error = error;
    m_errorString = text;
}
