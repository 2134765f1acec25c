// The tree report's headings, spelt as the report has always printed them in English.
#pragma once

#include <QStringList>

namespace treereport {

// One heading for each of the twelve profile values, in profile order, then one for the
// characteristics text; in the reader's language.
QStringList headings();

} // namespace treereport
