/*
 * Writes a document to a path as RTF through QSaveFile, so the file at the path changes only when
 * commit succeeds; any failed check or step returns false.
 */
#include "report/ReportFile.h"

#include "report/RtfWriter.h"

#include <QFileInfo>
#include <QSaveFile>

namespace report {

bool saveRtfFile(const QString &path, const QTextDocument &document)
{
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir() || (target.exists() && !target.isWritable())) {
        return false;
    }
    const QByteArray bytes = toRtf(document);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace report
