// All the executable and its printing module know of each other. Qt's print support is a large
// library the suite needs only once the user prints, so the print dialog and the printer it sets
// up live in a module of their own (printmodule.cpp) that modDesktop loads on the first print;
// this header names nothing of Qt's print support, so nothing else links it.
#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QDialog;
class QTextDocument;
class QWidget;

namespace printroad {

// A printer as the print dialog left it: a real printer, or a PDF file to print to.
class ChosenPrinter
{
public:
    virtual ~ChosenPrinter() = default;

    // The PDF file to print to; empty when printing goes to a printer.
    virtual QString outputFile() const = 0;
    // Whether the user asked for shades of grey instead of colours.
    virtual bool greyscale() const = 0;
    virtual QPageLayout pageLayout() const = 0;
    // Dots per inch.
    virtual int resolution() const = 0;
    // The print job's name.
    virtual QString documentName() const = 0;
    virtual QString creator() const = 0;

    // Sends `document` to the printer; false when the printer reported an error.
    virtual bool print(const QTextDocument &document) = 0;

protected:
    ChosenPrinter() = default;
    ChosenPrinter(const ChosenPrinter &) = default;
    ChosenPrinter &operator=(const ChosenPrinter &) = default;
};

// What the module uses of the executable instead of a copy of its own, so that state the
// executable keeps stays one: how a dialog is shown modally (the program's orderly end, where the
// keyboard goes back afterwards) and where the user's home folder is.
struct Borrowed
{
    bool (*runModal)(QDialog *dialog, const std::function<void()> &whileOpen);
    QString (*homeFolder)();
};

// The module's functions. Printers are made with new; the caller owns them.
struct Table
{
    // tableVersion as the module was built; any other number means a module of another build.
    int version;
    // Lets the user choose a printer (see modDesktop::choosePrinter); null when cancelled.
    ChosenPrinter *(*choosePrinter)(const Borrowed &borrowed, QWidget *parent, bool hasSelection,
                                    const QString &documentName);
    // A printer printing to the PDF file `file`, with the settings Qt's printer starts with.
    ChosenPrinter *(*pdfPrinter)(const QString &file, const QString &documentName);
};

// Raised whenever this header changes.
inline constexpr int tableVersion = 1;

// The module's one exported symbol: a function taking nothing and returning its Table.
inline constexpr char entryPoint[] = "celtic_astrology_suite_printing";
using Entry = const Table *(*)();

// The module's file name in its folder.
inline constexpr char moduleFileName[] = "printing.so";

} // namespace printroad
