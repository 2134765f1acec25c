// The steps of a safe save, one system step each: a temporary file beside the target, written,
// flushed to the disk and then put in place of the target. Each step can fail as a disk can; tests
// derive from this class to make a chosen step fail and so walk every failure of a save.
#pragma once

#include <QFileDevice>
#include <QString>

#include <memory>

class QSaveFile;

class FileReplacement
{
public:
    FileReplacement();
    virtual ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Creates the temporary file beside `target`; it never writes to the target directly.
    virtual bool open(const QString &target);
    // Writes at the system at once (no buffer), so a failure is seen at the write that caused it.
    virtual qint64 write(const char *data, qint64 size);
    // Returns once the written data is on the disk, not only in the system's cache.
    virtual bool flush();
    // Puts the temporary file in place of the target; when that fails it removes it.
    virtual bool commit();
    // Removes the temporary file; the target stays as it was.
    virtual void discard();

    // Gives the temporary file these permissions (those of the file it replaces).
    void setPermissions(QFileDevice::Permissions permissions);

    // The system's error number of the step that failed last, and the system's words for it.
    int error() const { return m_error; }
    QString errorString() const { return m_errorString; }

protected:
    // Records why the current step failed.
    void setError(int error, const QString &text);

private:
    std::unique_ptr<QSaveFile> m_file;
    int m_error = 0;
    QString m_errorString;
};
