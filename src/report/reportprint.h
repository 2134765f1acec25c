// Printing a report box: the selection when there is one, otherwise everything, with its
// formatting, laid out on the printer's pages with margins and page breaks. Printing to a PDF
// file is as safe as saving: the file is written beside its target and replaces it only when the
// whole document is written and on the disk.
#pragma once

#include "desktop/printroad.h"
#include "report/reportfile.h"

class QTextEdit;

namespace reportprint {

// Prints to the printer the print dialog set up, or to its PDF file. Says why it failed; the
// outcome is empty when the report was printed.
reportfile::Outcome printReport(printroad::ChosenPrinter &printer, const QTextEdit &box);

} // namespace reportprint
