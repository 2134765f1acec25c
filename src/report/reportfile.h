// Writing a report to disk: all or nothing. Either the file at the path is replaced completely
// by the new report, or it is left byte for byte as it was and nothing else is left behind.
#pragma once

#include <QByteArray>
#include <QString>

class FileReplacement;
class QTextDocument;

namespace reportfile {

// Why a report was not saved or printed, in words a user can act on; empty when it was.
struct Outcome
{
    QString failure;

    bool ok() const { return failure.isEmpty(); }
};

// Writes `bytes` to `path` through a temporary file in the same folder that replaces the target
// only once every byte is on disk. A file without write permission for anyone is refused, even
// for the superuser, and so is a file or folder whose attributes forbid replacing it; a replaced
// file keeps its permissions, and a link to a file is followed so that the file it names is
// replaced. A file-size limit makes the save fail instead of ending the program.
Outcome saveFile(const QString &path, const QByteArray &bytes);

// The same, through `steps` (tests hand in steps that fail where they are told).
Outcome saveFile(const QString &path, const QByteArray &bytes, FileReplacement &steps);

// Saves the document as RTF to `path`, as saveFile does.
Outcome saveRtfFile(const QString &path, const QTextDocument &document);

} // namespace reportfile
