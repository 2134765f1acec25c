// The printing module: the print dialog and the printer it sets up, the only code of the suite
// that uses Qt's print support. The executable loads it the first time the user prints (see
// printroad.h); it links Qt alone and takes whatever else it needs from the executable.
#include "desktop/printroad.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>

namespace {

class SuitePrinter final : public printroad::ChosenPrinter
{
public:
    SuitePrinter()
        : m_printer(QPrinter::HighResolution)
    {
    }

    QPrinter *printer() { return &m_printer; }

    QString outputFile() const override
    {
        return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName()
                                                               : QString();
    }
    bool greyscale() const override { return m_printer.colorMode() == QPrinter::GrayScale; }
    QPageLayout pageLayout() const override { return m_printer.pageLayout(); }
    int resolution() const override { return m_printer.resolution(); }
    QString documentName() const override { return m_printer.docName(); }
    QString creator() const override { return m_printer.creator(); }

    bool print(const QTextDocument &document) override
    {
        document.print(&m_printer);
        return m_printer.printerState() != QPrinter::Error;
    }

private:
    QPrinter m_printer;
};

// The print dialog without its page choices: the suite prints the selection or the whole report,
// whatever range is picked, so offering pages would mislead. Qt's dialog enables its "Pages from"
// choice whenever it shows, whatever its options say; here it stays disabled.
class PrintDialog : public QPrintDialog
{
public:
    explicit PrintDialog(QPrinter *printer, QWidget *parent)
        : QPrintDialog(printer, parent)
    {
        setOption(QAbstractPrintDialog::PrintPageRange, false);
        // The children's names are those of Qt's own dialog (Qt 6.4, Linux).
        for (const char *name : { "printRange", "pagesRadioButton" }) {
            if (auto *choice = findChild<QAbstractButton *>(QLatin1String(name))) {
                choice->setEnabled(false);
                choice->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *choice = qobject_cast<QAbstractButton *>(watched);
        if (choice && event->type() == QEvent::EnabledChange && choice->isEnabled()) {
            choice->setEnabled(false);
        }
        return QPrintDialog::eventFilter(watched, event);
    }
};

// Qt's own name for the output file box of its print dialog on Linux and other Unix systems
// (Qt 6.4); no public accessor reaches it. Null where a Qt version or platform has none.
QLineEdit *printFileNameField(QPrintDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
}

printroad::ChosenPrinter *choosePrinter(const printroad::Borrowed &borrowed, QWidget *parent,
                                        bool hasSelection, const QString &documentName)
{
    auto *chosen = new SuitePrinter;
    chosen->printer()->setDocName(documentName);
    auto *dialog = new PrintDialog(chosen->printer(), parent);
    // Printing to a file suggests a file named after the document in the documents folder.
    if (QLineEdit *fileName = printFileNameField(dialog)) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            folder = borrowed.homeFolder();
        }
        fileName->setText(QDir(folder).filePath(documentName + QStringLiteral(".pdf")));
    }
    dialog->setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog->setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                       : QAbstractPrintDialog::AllPages);
    if (!borrowed.runModal(dialog, {})) {
        delete chosen;
        return nullptr;
    }
    return chosen;
}

printroad::ChosenPrinter *pdfPrinter(const QString &file, const QString &documentName)
{
    auto *chosen = new SuitePrinter;
    chosen->printer()->setDocName(documentName);
    chosen->printer()->setOutputFormat(QPrinter::PdfFormat);
    chosen->printer()->setOutputFileName(file);
    return chosen;
}

} // namespace

extern "C" Q_DECL_EXPORT const printroad::Table *celtic_astrology_suite_printing()
{
    static constexpr printroad::Table table { printroad::tableVersion, &choosePrinter,
                                              &pdfPrinter };
    return &table;
}
