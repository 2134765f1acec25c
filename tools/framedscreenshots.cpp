// Renders every window of the suite as a user sees it, frame and title bar included, for a person
// to look at, in every language the suite speaks: build/screenshots/framed-*.png in English,
// framed-*-<code>.png in the others (framed-main-window-de.png, framed-tree-input-ru.png, ...),
// since long words show where a caption would give way. A tool, not a test;
// tools/screenshots.sh runs it under a real X server with a window manager. It drives the windows
// as the window tests do.
#include "content/languages.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTest>

class FramedScreenshots : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void everyWindow_data();
    void everyWindow();
};

namespace {

// A window as a user sees it, frame and title bar included, saved as framed-<name>.png.
void shoot(QWidget *window, const QString &name)
{
    QTest::qWait(300); // the window manager frames and paints it
    QWidget *top = window->window();
    const QRect frame = window->isWindow() ? top->frameGeometry()
                                           : QRect(window->mapToGlobal(QPoint()), window->size());
    top->screen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .save(QStringLiteral(SCREENSHOT_DIR "/framed-%1.png").arg(name));
}

} // namespace

void FramedScreenshots::everyWindow_data()
{
    testsupport::languageRows(languages::offered());
}

void FramedScreenshots::everyWindow()
{
    QFETCH(QString, language);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X server with a window manager (tools/screenshots.sh starts one)");
    }
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    QVERIFY2(testsupport::windowManagerRunning(), testsupport::noWindowManager);
    // English names the files plainly; every other language adds its code.
    const QString suffix
            = language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;
    speak(language);
    QTRY_COMPARE_WITH_TIMEOUT(m_main->frameGeometry(), m_main->screen()->availableGeometry(),
                              testsupport::windowSystemPatienceMs);
    shoot(m_main, "main-window" + suffix);
    testsupport::answerNextModal([&](QWidget *about) { shoot(about, "about" + suffix); });
    m_main->findChild<QAction *>("mnuAbout")->trigger();
    const std::pair<int, const char *> programs[] = { { testsupport::treeProgram, "tree" },
                                                      { testsupport::animalProgram, "animal" },
                                                      { testsupport::oracleProgram, "oracle" } };
    for (const auto &[program, name] : programs) {
        QWidget *input = testsupport::openProgram(m_main, program);
        QVERIFY(input);
        shoot(input->parentWidget(), QStringLiteral("%1-input%2").arg(name, suffix));
        QWidget *result = testsupport::showResult(m_main, program, 10, 6);
        QVERIFY(result);
        shoot(result->parentWidget(), QStringLiteral("%1-result%2").arg(name, suffix));
        if (program != testsupport::oracleProgram) {
            const char *print = program == testsupport::treeProgram ? "Command1" : "cmdPrint";
            testsupport::withReport(result, print, [&](QDialog *report) {
                shoot(report, QStringLiteral("%1-report%2").arg(name, suffix));
            });
        }
    }
    shoot(m_main, "main-window-oracle-reading" + suffix);
}

QTEST_MAIN(FramedScreenshots)
#include "framedscreenshots.moc"
