#include "report/reportprint.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace reportprint {

void printReport(QPrinter &printer, const QTextEdit &box)
{
    const QTextCursor selection = box.textCursor();
    if (!selection.hasSelection()) {
        box.document()->print(&printer);
        return;
    }
    QTextDocument part;
    part.setDefaultFont(box.document()->defaultFont());
    QTextCursor(&part).insertFragment(selection.selection());
    part.print(&printer);
}

} // namespace reportprint
