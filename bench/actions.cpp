// Each user action of the suite, measured alone inside one running program after start-up:
// opening each program, the sign actions, an oracle reading, composing, saving and printing a
// report, and closing every window.
#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "animal/frmCelticAnimalBirthSignSave.h"
#include "app/programs.h"
#include "desktop/modDesktop.h"
#include "drive.h"
#include "measure.h"
#include "report/reportfile.h"
#include "report/reportprint.h"
#include "shell/frmMDI.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologySave.h"
#include "tree/treecalendar.h"
#include "twins.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

using namespace drive;

// What any Qt program pays to show a new sub-window in the same area: plain widgets, no suite
// code, `lines` labels of one short line each and, given `text`, one wrapped label holding it.
// The windows are closed again unmeasured.
void showPlainWindow(int lines, const QString &text = QString())
{
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(480, 40 + 24 * lines + (text.isEmpty() ? 0 : 320));
    for (int line = 0; line < lines; ++line) {
        auto *label = new QLabel(QStringLiteral("Line %1 of the window").arg(line + 1), window);
        label->setGeometry(12, 12 + 24 * line, 456, 20);
    }
    if (!text.isEmpty()) {
        auto *label = new QLabel(text, window);
        label->setWordWrap(true);
        label->setGeometry(12, 12 + 24 * lines, 456, 300);
    }
    programArea()->addSubWindow(window)->show();
}

void closePlainWindows()
{
    for (QMdiSubWindow *frame : programArea()->subWindowList()) {
        frame->close();
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    programs::startSuite();

    if (argc > 1 && QByteArray(argv[1]) == "twin") {
        // The content twins of the tree program's two windows, shown where and when the suite
        // shows its own: the input window first after start-up, then the result window for
        // 10 June in its place. The welcome area is hidden as while a program is open.
        // Each window's menus take the menu bar, as the suite's do.
        frmMDI::instance()->findChild<QWidget *>("picMain")->hide();
        const auto show = [](QWidget *window) {
            QMdiSubWindow *frame = programArea()->addSubWindow(window);
            frame->show();
            QMenuBar *bar = frmMDI::instance()->menuBar();
            bar->clear();
            bar->addActions(window->actions());
            return frame;
        };
        QMdiSubWindow *input = nullptr;
        measure("twin: tree input window", [&] { input = show(twins::treeInput()); });
        measure("twin: tree result window", [&] {
            input->hide();
            show(twins::treeResult(*treecalendar::treeSignFor(5, 9)));
        });
        return 0;
    }

    QTemporaryDir folder;

    // The cost of showing any new window, for comparison with the suite's own: the welcome area
    // is hidden as it is while a program is open.
    QWidget *welcome = frmMDI::instance()->findChild<QWidget *>("picMain");
    welcome->hide();
    measure("reference: window, one line", [] { showPlainWindow(1); });
    closePlainWindows();
    measure("reference: window, 20 lines", [] { showPlainWindow(20); });
    closePlainWindows();
    const QString profile = QStringLiteral("Warm, steady and generous, ").repeated(40);
    measure("reference: window, 1000-char text", [&] { showPlainWindow(0, profile); });
    closePlainWindows();
    welcome->show();

    measure("open tree program", [] { openProgram(programs::tree); });
    enterBirthDetails(shownProgramWindow());
    measure("tree sign action", [] { askForSign(shownProgramWindow()); });
    QWidget *treeResult = shownProgramWindow();
    frmCelticAstrologySave *treeReport = nullptr;
    measure("compose tree report", [&] {
        treeReport = frmCelticAstrologySave::instance(
                qobject_cast<frmCelticAstrologyDisplay *>(treeResult));
    });
    const QTextDocument &report = *treeReport->findChild<QTextEdit *>("RTB")->document();
    measure("save report as RTF",
            [&] { reportfile::saveRtfFile(folder.filePath("report.rtf"), report); });
    const auto printToPdf = [&] {
        const auto printer = modDesktop::pdfPrinter(folder.filePath("report.pdf"), QString());
        if (!printer) {
            qFatal("the printing module could not be loaded");
        }
        reportprint::printReport(*printer, *treeReport->findChild<QTextEdit *>("RTB"));
    };
    measure("print report to PDF", printToPdf);
    // The printing module and Qt's print support are loaded by the first printer of a run.
    measure("print report to PDF, again", printToPdf);
    treeReport->closeWindow();

    measure("open animal program", [] { openProgram(programs::animal); });
    enterBirthDetails(shownProgramWindow());
    measure("animal sign action", [] { askForSign(shownProgramWindow()); });
    QWidget *animalResult = shownProgramWindow();
    measure("compose animal report", [&] {
        frmCelticAnimalBirthSignSave::instance(
                qobject_cast<frmCelticAnimalBirthSignDisplay *>(animalResult))
                ->closeWindow();
    });

    measure("open oracle program", [] { openProgram(programs::oracle); });
    measure("oracle reading", [] { askOracle(shownProgramWindow()); });
    measure("close every window", [] { closeEveryWindow(); });
    if (shownProgramWindow() != nullptr) {
        return 1;
    }

    // The same road once more: fonts, glyphs and styles are now loaded, as they are for every
    // use after the first.
    measure("open tree program, again", [] { openProgram(programs::tree); });
    enterBirthDetails(shownProgramWindow());
    measure("tree sign action, again", [] { askForSign(shownProgramWindow()); });
    measure("open oracle program, again", [] { openProgram(programs::oracle); });
    measure("oracle reading, again", [] { askOracle(shownProgramWindow()); });
    return 0;
}
