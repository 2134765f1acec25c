// The tree report's sections: each heading with the value the result window shows for it.
#pragma once

#include "report/ReportComposition.h"

#include <QStringList>

namespace tree {

// `values` are the twelve profile values in profile order, then the characteristics text.
QList<report::Section> treeReportSections(const QStringList &values);

} // namespace tree
