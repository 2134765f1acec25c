// Printing a report box: the selection when there is one, otherwise everything, with its
// formatting, laid out on the printer's pages with margins and page breaks.
#pragma once

class QPrinter;
class QTextEdit;

namespace reportprint {

void printReport(QPrinter &printer, const QTextEdit &box);

} // namespace reportprint
