// Writing a report to disk: all or nothing.
#pragma once

#include <QString>

class QTextDocument;

namespace reportfile {

// Writes the document as RTF to `path` through a temporary file that replaces the target only
// once it is complete. A read-only existing file is left alone. Returns whether it was written.
bool saveRtfFile(const QString &path, const QTextDocument &document);

} // namespace reportfile
