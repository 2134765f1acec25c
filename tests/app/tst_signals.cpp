// Ending on a signal: the suite is started as its own process, brought into a state (the main
// window alone, a program, a report, a dialog over a report, a message box), sent SIGTERM, SIGINT
// or SIGHUP, and must end as its Exit button ends it: exit status 0, every window closed in order
// (dialogs innermost first, then the main window and the programs in their order), no dialog
// opened once the end has begun, and its temporary folder gone. A folder left by a killed run is
// removed at the next start, one still in use by a running suite is not.
#include "app/programs.h"
#include "desktop/modDesktop.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr const char *runFolderPrefix = "Ardvel Celtic Astrology Suite-";

void ready()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

void click(QWidget *window, const char *button)
{
    QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
}

// The suite as its executable starts it, brought into `state` with real events; says "ready"
// once there and then runs until it ends.
int runSuiteIn(int argc, char *argv[], const QString &state)
{
    QApplication application(argc, argv);
    frmMDI *main = programs::startSuite();
    if (!QTest::qWaitForWindowExposed(main)) {
        return 2;
    }
    const int program
            = state.startsWith("oracle") ? testsupport::oracleProgram : testsupport::treeProgram;
    if (state.endsWith("_input")) {
        testsupport::openProgram(main, program);
        ready();
    } else if (state.endsWith("_result")) {
        testsupport::showResult(main, program);
        ready();
    } else if (state == "message_box") {
        QWidget *input = testsupport::openProgram(main, program);
        testsupport::whenNextModalOpens([](QWidget *) { ready(); });
        click(input, "Command1"); // no names typed
    } else if (state == "asking_while_ending") {
        QWidget *result = testsupport::showResult(main, program);
        QAction *about = main->menuBar()->actions().at(1)->menu()->findChild<QAction *>("mnuAbout");
        testsupport::whenNextModalOpens([](QWidget *) { ready(); });
        about->trigger();
        // Only the end closes the About window: the end has begun. Whatever goes on to ask the
        // user anything now, as code does after a dialog closes, opens nothing.
        click(result, "Command1"); // the report
        about->trigger();
        modDesktop::showMessage(result, "one more", modDesktop::MessageIcon::Information);
        modDesktop::chooseSavePath(result, { "Save", "Rich Text Format (*.rtf)", "rtf" });
        modDesktop::choosePrinter(result, false, "report");
    } else {
        // The report, with the save or the print dialog over it for the nested states.
        QWidget *result = testsupport::showResult(main, program);
        testsupport::whenNextModalOpens([state](QWidget *report) {
            if (state == "report") {
                ready();
                return;
            }
            testsupport::whenNextModalOpens([](QWidget *) { ready(); });
            click(report, state == "save_dialog" ? "cmdSave" : "cmdPrint");
        });
        click(result, "Command1");
    }
    return QApplication::exec();
}

// The suite's environment for a test run: temporary files in `temp` (and the desktop's runtime
// files apart, in `runtime`), and each window reported as it closes.
QProcessEnvironment suiteEnvironment(const QString &temp, const QString &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temp);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("QT_LOGGING_RULES", "ardvel.windows.debug=true");
    return environment;
}

struct Ended
{
    bool ready = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QStringList closed; // windows and dialogs in the order they were closed
    QStringList leftInTemp; // what the run left in its temporary folder
};

// Starts `program` with `arguments` in its own temporary folder, waits for `readyLine` on its
// output, sends `signal` and waits for its end.
Ended endWithSignal(const QString &program, const QStringList &arguments,
                    const QByteArray &readyLine, int signal)
{
    Ended ended;
    QTemporaryDir temp;
    QTemporaryDir runtime;
    QProcess process;
    process.setProcessEnvironment(suiteEnvironment(temp.path(), runtime.path()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        return ended;
    }
    QByteArray seen;
    while (!seen.contains(readyLine) && process.state() == QProcess::Running
           && process.waitForReadyRead(30000)) {
        seen += process.readAllStandardOutput();
    }
    ended.ready = seen.contains(readyLine);
    ::kill(pid_t(process.processId()), signal);
    process.waitForFinished(30000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return ended;
    }
    ended.status = process.exitStatus();
    ended.code = process.exitCode();
    seen += process.readAllStandardOutput();
    for (const QByteArray &line : seen.split('\n')) {
        const int at = line.indexOf("closing ");
        if (at >= 0) {
            ended.closed << QString::fromUtf8(line.mid(at + 8).trimmed());
        }
    }
    ended.leftInTemp = QDir(temp.path())
                               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                          | QDir::NoDotAndDotDot);
    return ended;
}

const QStringList treeWindows { "frmMDI", "frmCelticAstrologyMain", "frmCelticAstrologyDisplay" };

} // namespace

class tst_Signals : public QObject
{
    Q_OBJECT
private slots:
    void endsAsExitDoes_data();
    void endsAsExitDoes();
    void theExecutableEndsAsExitDoes_data();
    void theExecutableEndsAsExitDoes();
    void leftoversOfKilledRunsGo();
};

void tst_Signals::endsAsExitDoes_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QStringList>("closed");

    const QStringList report = QStringList { "frmCelticAstrologySave" } + treeWindows;
    const struct
    {
        const char *state;
        QStringList closed;
    } states[] = {
        { "tree_input", { "frmMDI", "frmCelticAstrologyMain" } },
        { "tree_result", treeWindows },
        { "oracle_result",
          { "frmMDI", "frmCelticOghamOracleMain", "frmCelticOghamOracleDisplay" } },
        { "message_box", { "QMessageBox", "frmMDI", "frmCelticAstrologyMain" } },
        // No dialog opens once the end has begun: the only one closed is the one open before.
        { "asking_while_ending", QStringList { "frmAbout" } + treeWindows },
        { "report", report },
        { "save_dialog", QStringList { "QFileDialog" } + report },
        { "print_dialog", QStringList { "QPrintDialog" } + report },
    };
    for (const auto &state : states) {
        for (const auto &[signal, name] :
             { std::pair { SIGTERM, "sigterm" }, std::pair { SIGINT, "sigint" },
               std::pair { SIGHUP, "sighup" } }) {
            QTest::addRow("%s_%s", state.state, name) << state.state << signal << state.closed;
        }
    }
}

void tst_Signals::endsAsExitDoes()
{
    QFETCH(QString, state);
    QFETCH(int, signal);
    QFETCH(QStringList, closed);

    const Ended ended = endWithSignal(QCoreApplication::applicationFilePath(), { "run", state },
                                      "ready", signal);
    QVERIFY(ended.ready);
    QCOMPARE(ended.status, QProcess::NormalExit);
    QCOMPARE(ended.code, 0);
    QCOMPARE(ended.closed, closed);
    QCOMPARE(ended.leftInTemp, QStringList());
}

void tst_Signals::theExecutableEndsAsExitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("sigterm") << SIGTERM;
    QTest::newRow("sigint") << SIGINT;
    QTest::newRow("sighup") << SIGHUP;
}

void tst_Signals::theExecutableEndsAsExitDoes()
{
    QFETCH(int, signal);
    const Ended ended = endWithSignal(SUITE_EXECUTABLE, {}, "ending on signals", signal);
    QVERIFY(ended.ready);
    QCOMPARE(ended.status, QProcess::NormalExit);
    QCOMPARE(ended.code, 0);
    QCOMPARE(ended.closed, QStringList { "frmMDI" });
    QCOMPARE(ended.leftInTemp, QStringList());
}

void tst_Signals::leftoversOfKilledRunsGo()
{
    QTemporaryDir temp;
    QTemporaryDir runtime;
    auto start = [&](QProcess &process) {
        process.setProcessEnvironment(suiteEnvironment(temp.path(), runtime.path()));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(SUITE_EXECUTABLE, {});
        QByteArray seen;
        while (!seen.contains("ending on signals") && process.waitForReadyRead(30000)) {
            seen += process.readAllStandardOutput();
        }
        return seen.contains("ending on signals");
    };
    const auto runFolders = [&] {
        QStringList names = QDir(temp.path())
                                    .entryList({ QString(runFolderPrefix) + '*' },
                                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    };

    // A killed run cannot clean up after itself.
    QProcess killed;
    QVERIFY(start(killed));
    killed.kill();
    QVERIFY(killed.waitForFinished());
    const QStringList leftByKilled = runFolders();
    QCOMPARE(leftByKilled.size(), 1);
    // Look-alikes that are not run folders: an empty folder without a lock (such as another
    // program's temporary folder under the same name pattern), a longer name, a link.
    QVERIFY(QDir(temp.path()).mkdir(QString(runFolderPrefix) + "Ab12Cd"));
    QVERIFY(QDir(temp.path()).mkdir(QString(runFolderPrefix) + "notours1"));
    QVERIFY(QFile::link(temp.path(), temp.filePath(QString(runFolderPrefix) + "Link00")));

    QProcess running;
    QVERIFY(start(running));
    QStringList expected { QString(runFolderPrefix) + "Ab12Cd", QString(runFolderPrefix) + "Link00",
                           QString(runFolderPrefix) + "notours1" };
    QStringList now = runFolders();
    for (const QString &name : leftByKilled + expected) {
        now.removeOne(name);
    }
    QCOMPARE(now.size(), 1); // the running suite's own
    const QString runningFolder = now.first();
    expected << runningFolder;
    expected.sort();
    QCOMPARE(runFolders(), expected);

    // A second start leaves the first one's folder alone, and both end cleanly.
    QProcess second;
    QVERIFY(start(second));
    QVERIFY(runFolders().contains(runningFolder));
    QCOMPARE(runFolders().size(), expected.size() + 1);
    for (QProcess *process : { &second, &running }) {
        ::kill(pid_t(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(30000));
        QCOMPARE(process->exitCode(), 0);
    }
    expected.removeOne(runningFolder);
    QCOMPARE(runFolders(), expected);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "run") {
        return runSuiteIn(argc, argv, QString::fromLatin1(argv[2]));
    }
    QCoreApplication application(argc, argv);
    tst_Signals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signals.moc"
