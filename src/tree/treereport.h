// The tree report's headings, spelt as the report has always printed them.
#pragma once

#include <QStringList>

namespace treereport {

// One heading for each of the twelve profile values, in profile order, then one for the
// characteristics text.
const QStringList &headings();

} // namespace treereport
