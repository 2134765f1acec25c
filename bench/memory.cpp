// Memory: resident size with every window of every program open once, then its growth, and the
// growth in live objects, over many rounds of open program, sign action, report, close.
#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "animal/frmCelticAnimalBirthSignMain.h"
#include "animal/frmCelticAnimalBirthSignSave.h"
#include "app/programs.h"
#include "drive.h"
#include "oracle/frmCelticOghamOracleDisplay.h"
#include "oracle/frmCelticOghamOracleMain.h"
#include "shell/frmMDI.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologyMain.h"
#include "tree/frmCelticAstrologySave.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

#include <malloc.h>

namespace {

using namespace drive;

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM").
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Bytes handed out by malloc and not yet freed, in KiB: what the program holds, without the
// free memory the allocator keeps for later.
long heapInUseKiB()
{
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

long liveObjects()
{
    long count = 1 + qApp->findChildren<QObject *>().size();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        count += 1 + top->findChildren<QObject *>().size();
    }
    return count;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// One round of a program: open it, ask for its result, compose its report, close everything.
void round(int program)
{
    openProgram(program);
    QWidget *first = shownProgramWindow();
    if (program == programs::oracle) {
        askOracle(first);
    } else {
        enterBirthDetails(first);
        askForSign(first);
        QWidget *result = shownProgramWindow();
        if (program == programs::tree) {
            frmCelticAstrologySave::instance(qobject_cast<frmCelticAstrologyDisplay *>(result))
                    ->closeWindow();
        } else {
            frmCelticAnimalBirthSignSave::instance(
                    qobject_cast<frmCelticAnimalBirthSignDisplay *>(result))
                    ->closeWindow();
        }
    }
    closeEveryWindow();
    settle();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    programs::startSuite();
    settle();
    std::printf("after start-up: resident %ld KiB\n", statusKiB("VmRSS:"));

    // Every window of every program open at once.
    frmCelticAstrologyMain::instance()->showInFrame();
    frmCelticAstrologyDisplay::instance()->showInFrame();
    frmCelticAstrologySave::instance(frmCelticAstrologyDisplay::instance())->show();
    frmCelticAnimalBirthSignMain::instance()->showInFrame();
    frmCelticAnimalBirthSignDisplay::instance()->showInFrame();
    frmCelticAnimalBirthSignSave::instance(frmCelticAnimalBirthSignDisplay::instance())->show();
    frmCelticOghamOracleMain::instance()->showInFrame();
    frmCelticOghamOracleDisplay::instance()->showInFrame();
    settle();
    std::printf("every window open: resident %ld KiB, peak %ld KiB\n", statusKiB("VmRSS:"),
                statusKiB("VmHWM:"));
    frmCelticAstrologySave::closeIfExists();
    frmCelticAnimalBirthSignSave::closeIfExists();
    closeEveryWindow();
    settle();

    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    // Each round the next program, in the order the main window offers them.
    const QList<frmMDI::Program> every = programs::all();
    const auto program = [&](int i) { return every[i % every.size()].selectorIndex; };
    // Rounds first, so what is made once and kept is not counted as growth: above all the
    // pictures of the trees the oracle draws, kept in the picture cache once shown; thirty
    // readings show all thirteen.
    for (int i = 0; i < 90; ++i) {
        round(program(i));
    }
    const long startResident = statusKiB("VmRSS:");
    const long startHeap = heapInUseKiB();
    const long startObjects = liveObjects();
    for (int i = 1; i <= rounds; ++i) {
        round(program(i));
        if (i % 250 == 0 || i == rounds) {
            std::printf("round %4d: resident %+ld KiB, heap in use %+ld KiB, live objects %+ld\n",
                        i, statusKiB("VmRSS:") - startResident, heapInUseKiB() - startHeap,
                        liveObjects() - startObjects);
        }
    }
    return 0;
}
