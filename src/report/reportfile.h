// Writing a report to disk: all or nothing. Either the file at the path is replaced completely
// by the new report, or it is left byte for byte as it was and nothing else is left behind.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class FileReplacement;
class QTextDocument;

namespace reportfile {

// Why a report was not saved or printed, in words a user can act on; empty when it was.
struct Outcome
{
    QString failure;

    bool ok() const { return failure.isEmpty(); }
};

// What the user is told when a report could not be saved as `path`: the path and why.
QString failureMessage(const QString &path, const Outcome &outcome);

// Writes `bytes` to `path` through a temporary file in the same folder that replaces the target
// only once every byte is on disk. A file without write permission for anyone is refused, even
// for the superuser, and so is a file or folder whose attributes forbid replacing it; a replaced
// file keeps its permissions, and a link to a file is followed so that the file it names is
// replaced. A file-size limit makes the save fail instead of ending the program.
Outcome saveFile(const QString &path, const QByteArray &bytes);

// The same, through `steps` (tests hand in steps that fail where they are told).
Outcome saveFile(const QString &path, const QByteArray &bytes, FileReplacement &steps);

// A save written piece by piece (a long batch of records) with the same promise as saveFile:
// nothing replaces the target until finish() has put every piece on the disk, and a save that
// fails or is dropped unfinished leaves the target as it was and nothing beside it.
class Save
{
public:
    explicit Save(const QString &path);
    // Through `steps` (tests hand in steps that fail where they are told).
    Save(const QString &path, FileReplacement &steps);
    ~Save();
    Save(const Save &) = delete;
    Save &operator=(const Save &) = delete;

    // Checks the target as saveFile does and opens the temporary file beside it.
    Outcome begin();
    // Appends `bytes`; after a failure the save is over.
    Outcome write(const QByteArray &bytes);
    // Puts the written file in place of the target.
    Outcome finish();

private:
    Outcome failed();

    std::unique_ptr<FileReplacement> m_ownSteps;
    FileReplacement &m_steps;
    QString m_path;
    QString m_target;
    bool m_open = false;
};

// Saves the document as RTF to `path`, as saveFile does.
Outcome saveRtfFile(const QString &path, const QTextDocument &document);

} // namespace reportfile
