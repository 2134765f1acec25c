#include "report/reportfile.h"

#include "report/rtfwriter.h"

#include <QFileInfo>
#include <QSaveFile>

namespace reportfile {

bool saveRtfFile(const QString &path, const QTextDocument &document)
{
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir() || (target.exists() && !target.isWritable())) {
        return false;
    }
    const QByteArray bytes = rtfwriter::toRtf(document);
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

} // namespace reportfile
