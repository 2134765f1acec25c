// Saves a report as RTF. Qt writes no RTF of its own, so this small writer walks the document and
// keeps what a report carries: the text, and the font, size, weight and colour of every run.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace rtfwriter {

// The whole document as a standard RTF 1 file: fonts, sizes, bold and colours of every run.
// A word processor reading it back shows the document's plain text line for line.
QByteArray toRtf(const QTextDocument &document);

} // namespace rtfwriter
