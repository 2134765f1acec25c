#include "report/reportprint.h"

#include "report/reportpdf.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>

namespace reportprint {

namespace {

// A copy of the report to print instead of the box's own document: the selection when there is
// one, and in shades of grey when the user asked for them (a printer does that itself, a PDF
// written here does not). Null when the box's document prints as it is.
std::unique_ptr<QTextDocument> printedCopy(const QTextEdit &box, bool grey)
{
    const QTextCursor selection = box.textCursor();
    if (!selection.hasSelection() && !grey) {
        return nullptr;
    }
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(box.document()->defaultFont());
    QTextCursor(copy.get())
            .insertFragment(selection.hasSelection() ? selection.selection()
                                                     : QTextDocumentFragment(box.document()));
    if (!grey) {
        return copy;
    }
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat format = it.fragment().charFormat();
            if (!format.hasProperty(QTextFormat::ForegroundBrush)) {
                continue;
            }
            const int shade = qGray(format.foreground().color().rgb());
            format.setForeground(QColor(shade, shade, shade));
            QTextCursor cursor(copy.get());
            cursor.setPosition(it.fragment().position());
            cursor.setPosition(it.fragment().position() + it.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return copy;
}

} // namespace

reportfile::Outcome printReport(printroad::ChosenPrinter &printer, const QTextEdit &box)
{
    const QString file = printer.outputFile();
    const std::unique_ptr<QTextDocument> copy
            = printedCopy(box, !file.isEmpty() && printer.greyscale());
    const QTextDocument &printed = copy ? *copy : *box.document();
    if (!file.isEmpty()) {
        return reportfile::saveFile(file,
                                    reportpdf::pdfOf(printed, printer.pageLayout(),
                                                     printer.resolution(), printer.documentName(),
                                                     printer.creator()));
    }
    if (!printer.print(printed)) {
        return { QCoreApplication::translate("messages", "The printer reported an error.") };
    }
    return {};
}

} // namespace reportprint
