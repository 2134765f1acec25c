// Each user action of the suite, measured alone inside one running program after start-up:
// opening each program, the sign actions, an oracle reading, composing, saving and printing a
// report, and closing every window.
#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "animal/frmCelticAnimalBirthSignSave.h"
#include "app/programs.h"
#include "desktop/modDesktop.h"
#include "measure.h"
#include "report/reportfile.h"
#include "report/reportprint.h"
#include "shell/frmMDI.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologySave.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

frmMDI *mainWindow()
{
    return frmMDI::instance();
}

QWidget *shownProgramWindow()
{
    QMdiSubWindow *frame = mainWindow()->findChild<QMdiArea *>()->currentSubWindow();
    return frame && !frame->isHidden() ? frame->widget() : nullptr;
}

void openProgram(int index)
{
    mainWindow()
            ->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(index))
            ->click();
}

void enterBirthDetails(QWidget *input)
{
    input->findChild<QLineEdit *>("txtFName")->setText("ANN");
    input->findChild<QLineEdit *>("txtlName")->setText("LEE");
    input->findChild<QComboBox *>("cmbDate")->setCurrentIndex(9);
    input->findChild<QComboBox *>("cmbMonth")->setCurrentIndex(5);
}

void askForSign(QWidget *input)
{
    input->findChild<QPushButton *>("Command1")->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    programs::startSuite();
    QTemporaryDir folder;

    measure("open tree program", [] { openProgram(1); });
    enterBirthDetails(shownProgramWindow());
    measure("tree sign action", [] { askForSign(shownProgramWindow()); });
    QWidget *treeResult = shownProgramWindow();
    frmCelticAstrologySave *treeReport = nullptr;
    measure("compose tree report", [&] {
        treeReport = frmCelticAstrologySave::instance(qobject_cast<ResultWindow *>(treeResult));
    });
    const QTextDocument &report = *treeReport->findChild<QTextEdit *>("RTB")->document();
    measure("save report as RTF",
            [&] { reportfile::saveRtfFile(folder.filePath("report.rtf"), report); });
    measure("print report to PDF", [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("report.pdf"));
        reportprint::printReport(printer, *treeReport->findChild<QTextEdit *>("RTB"));
    });
    treeReport->closeWindow();

    measure("open animal program", [] { openProgram(0); });
    enterBirthDetails(shownProgramWindow());
    measure("animal sign action", [] { askForSign(shownProgramWindow()); });
    QWidget *animalResult = shownProgramWindow();
    measure("compose animal report", [&] {
        frmCelticAnimalBirthSignSave::instance(qobject_cast<ResultWindow *>(animalResult))
                ->closeWindow();
    });

    measure("open oracle program", [] { openProgram(2); });
    measure("oracle reading", [] {
        QMetaObject::invokeMethod(shownProgramWindow()->findChild<QObject *>("picMainImage"),
                                  "clicked");
    });
    measure("close every window", [] {
        // The first welcome text closes every program window and opens none.
        QMetaObject::invokeMethod(mainWindow()->findChild<QObject *>("lblCaption_0"), "clicked");
    });
    return shownProgramWindow() == nullptr ? 0 : 1;
}
