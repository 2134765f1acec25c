// The main window on the screens people have: small laptop screens, large ones and scale factors,
// under a real X server with a window manager (each screen is its own run of this test; see
// CMakeLists.txt). Whatever the screen, the window stays maximized, its frame lies on the screen,
// the bottom strip with Exit shows whole, program windows can be reached, the buttons of every
// result window show and answer the mouse and the keyboard, and every caption shows whole in every
// language.
#include "shell/MdiForm.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// The window manager's word on whether `window` is maximized both ways.
bool maximizedByWindowManager(QWidget *window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                { QStringLiteral("-id"), QString::number(window->winId()),
                  QStringLiteral("_NET_WM_STATE") });
    if (!xprop.waitForFinished(5000)) {
        return false;
    }
    const QString state = QString::fromLatin1(xprop.readAllStandardOutput());
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"))
            && state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The screen's available area; at a scale factor, a frame measured in device pixels may round
// to one logical pixel more.
QRect availableArea(const QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    return window->devicePixelRatio() > 1 ? available.adjusted(-1, -1, 1, 1) : available;
}

} // namespace

class tst_Screens : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fitsTheScreen();
    void restoredAndNarrower();
    void resultButtonsInReach_data();
    void resultButtonsInReach();
    void focusKeptInViewOnResize_data();
    void focusKeptInViewOnResize();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
    void everyProgramUnderWayland();

private:
    // The checks that hold whenever the window is maximized; `when` names the moment.
    void checkMaximized(const char *when);
    // The shown program window's frame inside the client area: wholly where it fits, its title
    // bar at least where it does not.
    void checkProgramWindowReachable(const char *when);
    // Why `control` of the shown program window cannot be seen whole or clicked where it shows,
    // or an empty text when it can.
    QString outOfReach(QWidget *control) const;
    void screenshot(const QString &name);
    QMdiArea *mdiArea() const { return m_main->findChild<QMdiArea *>("mdiArea"); }
    static bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
    QString m_screenName;
};

void tst_Screens::initTestCase()
{
    GuiFixture::initTestCase();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QSKIP("needs a real display server: an X server with a window manager, or Wayland");
    }
    if (onX11()) {
        QVERIFY2(testsupport::windowManagerRunning(), testsupport::noWindowManager);
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_screenName = QStringLiteral("%1x%2-scale%3")
                           .arg(qRound(screen->geometry().width() * screen->devicePixelRatio()))
                           .arg(qRound(screen->geometry().height() * screen->devicePixelRatio()))
                           .arg(screen->devicePixelRatio());
}

void tst_Screens::screenshot(const QString &name)
{
    QTest::qWait(200); // the window manager paints its frame
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(folder);
    m_main->screen()->grabWindow(0).save(folder + "/screen-" + m_screenName + "-" + name + ".png");
}

void tst_Screens::checkMaximized(const char *when)
{
    const QRect available = availableArea(m_main);
    QTRY_VERIFY2_WITH_TIMEOUT(m_main->isMaximized() && maximizedByWindowManager(m_main), when,
                              testsupport::windowSystemPatienceMs);
    // No minimum size asks for more than the screen has.
    QVERIFY2(m_main->minimumSizeHint().height() <= available.height()
                     && m_main->minimumSizeHint().width() <= available.width(),
             qPrintable(QStringLiteral("%1: minimum %2x%3 on %4")
                                .arg(when)
                                .arg(m_main->minimumSizeHint().width())
                                .arg(m_main->minimumSizeHint().height())
                                .arg(describe(available))));
    QTRY_VERIFY2_WITH_TIMEOUT(
            available.contains(m_main->frameGeometry()),
            qPrintable(QStringLiteral("%1: frame %2 on %3")
                               .arg(when, describe(m_main->frameGeometry()), describe(available))),
            testsupport::windowSystemPatienceMs);
    // The strips of the main window, and the bottom strip's link and Exit (program windows have
    // controls of the same names).
    const QWidget *client = m_main->centralWidget();
    const QWidget *bottomStrip = client->findChild<QWidget *>("PicCoBrand");
    QVERIFY(bottomStrip);
    QList<const QWidget *> parts { bottomStrip, bottomStrip->findChild<QWidget *>("cmdMdiExit"),
                                   bottomStrip->findChild<QWidget *>("Label7"),
                                   client->findChild<QWidget *>("Picture6"),
                                   client->findChild<QWidget *>("Picture1") };
    for (const QWidget *widget : parts) {
        QVERIFY(widget);
        // The window manager may size the frame again a moment after it reports the state.
        QTRY_VERIFY2_WITH_TIMEOUT(
                widget->isVisible() && available.contains(globalRect(widget)),
                qPrintable(QStringLiteral("%1: %2 at %3 on %4")
                                   .arg(when, widget->objectName(), describe(globalRect(widget)),
                                        describe(available))),
                testsupport::windowSystemPatienceMs);
    }
}

void tst_Screens::checkProgramWindowReachable(const char *when)
{
    QWidget *shown = testsupport::shownProgramWindow(m_main);
    QVERIFY2(shown, when);
    auto *frame = qobject_cast<QMdiSubWindow *>(shown->parentWidget());
    QVERIFY(frame);
    const QRect area = mdiArea()->viewport()->rect();
    const QRect placed = frame->geometry();
    const bool fits = placed.width() <= area.width() && placed.height() <= area.height();
    const QString where = QStringLiteral("%1: %2 at %3 in %4")
                                  .arg(when, shown->objectName(), describe(placed), describe(area));
    QTRY_VERIFY2(fits ? area.contains(placed) : area.contains(placed.topLeft()), qPrintable(where));
    // Where the window does not fit, the area scrolls to the rest of it.
    if (placed.height() > area.height()) {
        QTRY_VERIFY2(mdiArea()->verticalScrollBar()->isVisible(), qPrintable(where));
    }
}

void tst_Screens::fitsTheScreen()
{
    if (!onX11()) {
        QSKIP("the window manager's state is read from X11");
    }
    checkMaximized("at start");
    screenshot("start");

    // The user's road: the tree program, a sign, and Back to the names.
    QWidget *input = testsupport::openProgram(m_main, testsupport::treeProgram);
    QVERIFY(input);
    checkProgramWindowReachable("tree input");
    testsupport::enterBirthDetails(input, "ann", "lee", 10, 6, 1990);
    QWidget *result = testsupport::runSignAction(input);
    QVERIFY(result && result != input);
    checkProgramWindowReachable("tree result");
    checkMaximized("with a sign shown");
    QTest::mouseClick(result->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
    QTRY_COMPARE(testsupport::shownProgramWindow(m_main), input);
    checkMaximized("after Back");
    checkProgramWindowReachable("after Back");
    screenshot("back");

    // A minimized program window shows whole at the bottom of the client area.
    auto *frame = qobject_cast<QMdiSubWindow *>(input->parentWidget());
    frame->showMinimized();
    QTRY_VERIFY(frame->isMinimized());
    QTRY_VERIFY2(mdiArea()->viewport()->rect().contains(frame->geometry()),
                 qPrintable(describe(frame->geometry())));
    frame->showNormal();

    // The other programs, each started afresh.
    for (int program : { testsupport::animalProgram, testsupport::oracleProgram }) {
        QVERIFY(testsupport::openProgram(m_main, program));
        checkProgramWindowReachable("another program");
        checkMaximized("another program");
    }
}

void tst_Screens::restoredAndNarrower()
{
    if (!onX11()) {
        QSKIP("Wayland leaves the place of a restored window to the compositor");
    }
    checkMaximized("at start");
    auto *result = qobject_cast<MdiForm *>(
            testsupport::showResult(m_main, testsupport::treeProgram, 10, 6, 1990));
    QVERIFY(result);
    const bool fitsMaximized = result->size() == result->designedSize();
    QVERIFY2(testsupport::restoreWindow(m_main), "the window manager did not restore the window");
    const QRect available = availableArea(m_main);
    // Restored, the whole frame with its title bar lies on the screen.
    QVERIFY2(available.contains(m_main->frameGeometry()),
             qPrintable(describe(m_main->frameGeometry()) + " on " + describe(available)));
    checkProgramWindowReachable("restored");
    screenshot("restored");

    // Made narrower than the program window's designed place, the window is placed again.
    m_main->resize(m_main->width() * 2 / 3, m_main->height());
    QTRY_VERIFY(m_main->width() < available.width() * 3 / 4);
    checkProgramWindowReachable("narrower");

    // Maximized again straight after a resize, openbox at times keeps the frame a few pixels
    // taller than the screen at fractional scale factors; the program window is what must be
    // in reach.
    m_main->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(maximizedByWindowManager(m_main), testsupport::windowSystemPatienceMs);
    checkProgramWindowReachable("maximized again");
    // A window shortened meanwhile is as designed again wherever it was before.
    if (fitsMaximized) {
        QTRY_COMPARE(result->size(), result->designedSize());
    }
}

QString tst_Screens::outOfReach(QWidget *control) const
{
    const QString name = control->objectName();
    if (!control->isVisible()) {
        return name + " is hidden";
    }
    const QRect placed = globalRect(control);
    const QRect available = availableArea(m_main);
    const QWidget *strip = m_main->findChild<QWidget *>("PicCoBrand");
    const QWidget *area = mdiArea()->viewport();
    if (!available.contains(placed) || placed.bottom() >= globalRect(strip).top()
        || !globalRect(area).contains(placed)) {
        return QStringLiteral("%1 at %2, the free area at %3, the screen's at %4")
                .arg(name, describe(placed), describe(globalRect(area)), describe(available));
    }
    // Nothing covers or cuts it: its window, the scrolling part of its window, nor a sibling.
    // (Each widget's visible region leaves out its own children.)
    QRegion seen = control->visibleRegion();
    for (const QWidget *part : control->findChildren<QWidget *>()) {
        if (part->isVisible() && !part->isWindow()) {
            seen += part->visibleRegion().translated(part->mapTo(control, QPoint(0, 0)));
        }
    }
    if (seen != QRegion(control->rect())) {
        return QStringLiteral("%1 shows only %2 of itself")
                .arg(name, describe(seen.boundingRect()));
    }
    const QWidget *hit = QApplication::widgetAt(placed.center());
    if (hit != control && !control->isAncestorOf(hit)) {
        return name + " does not take a click at its centre";
    }
    return QString();
}

void tst_Screens::resultButtonsInReach_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("print"); // empty where the window has no Print
    QTest::addColumn<QString>("title"); // what shows at the window's top
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("tabOrder"); // from the characteristics, as designed
    QTest::newRow("tree") << int(testsupport::treeProgram) << "Command1"
                          << "lblName"
                          << "tree-result"
                          << QStringList { "txtCharacterstic", "Command1", "cmdBack" };
    QTest::newRow("animal") << int(testsupport::animalProgram) << "cmdPrint"
                            << "lblName"
                            << "animal-result"
                            << QStringList { "txtCharacterstic", "cmdBack", "cmdPrint" };
    QTest::newRow("oracle") << int(testsupport::oracleProgram) << QString() << "lblTreeNameTwo"
                            << "reading"
                            << QStringList { "txtCharacteristicsOne", "txtCharacteristicsTwo",
                                             "txtCharacteristicsThree", "cmdBack" };
}

void tst_Screens::resultButtonsInReach()
{
    if (!onX11()) {
        QSKIP("where windows lie on the screen is read from X11");
    }
    QFETCH(int, program);
    QFETCH(QString, print);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    QFETCH(QStringList, tabOrder);
    checkMaximized("at start");
    QWidget *result = testsupport::showResult(m_main, program, 10, 6, 1990);
    QVERIFY(result && result->objectName().endsWith("Display"));
    checkMaximized("with a result shown");

    // Wherever the free area holds the window as designed, it keeps its designed size; where it
    // does not, the window is fitted into the area, not cut off by it.
    auto *form = qobject_cast<MdiForm *>(result);
    QMdiSubWindow *frame = form->subWindow();
    const QSize frameEdges = frame->size() - form->size();
    const QRect area = mdiArea()->viewport()->rect();
    if (form->designedSize().height() + frameEdges.height() <= area.height()) {
        QTRY_COMPARE(form->size(), form->designedSize());
    } else {
        QTRY_VERIFY2(area.contains(frame->geometry()),
                     qPrintable(describe(frame->geometry()) + " in " + describe(area)));
    }

    QStringList buttons { "cmdBack" };
    if (!print.isEmpty()) {
        buttons.prepend(print);
    }
    // It opens at its top, where the title shows.
    auto *shownTitle = result->findChild<QWidget *>(title);
    QVERIFY(shownTitle);
    QTRY_VERIFY2(outOfReach(shownTitle).isEmpty(), qPrintable(outOfReach(shownTitle)));
    for (const QString &name : std::as_const(buttons)) {
        auto *button = result->findChild<QPushButton *>(name);
        QVERIFY(button);
        QTRY_VERIFY2(outOfReach(button).isEmpty(), qPrintable(outOfReach(button)));
    }
    screenshot(picture);

    // The keyboard alone: the control that has the focus shows whole, Tab goes round the
    // window, each control it reaches shows whole, and the buttons are among them.
    QTRY_VERIFY2(outOfReach(QApplication::focusWidget()).isEmpty(),
                 qPrintable(outOfReach(QApplication::focusWidget())));
    QWidget *start = QApplication::focusWidget();
    QStringList round; // the controls Tab goes round, from the one after `start` back to it
    for (int step = 0; step < 20 && (round.isEmpty() || QApplication::focusWidget() != start);
         ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && result->isAncestorOf(focused));
        QTRY_VERIFY2(outOfReach(focused).isEmpty(), qPrintable(outOfReach(focused)));
        round << focused->objectName();
    }
    QCOMPARE(QApplication::focusWidget(), start);
    // In the designed order, whether or not the window was shortened.
    const qsizetype first = round.indexOf(tabOrder.constFirst());
    QVERIFY(first >= 0);
    QCOMPARE(round.mid(first) + round.first(first), tabOrder);
    // Their access keys work where they show: Print opens the report, Back the first window.
    if (!print.isEmpty()) {
        bool reportOpened = false;
        testsupport::answerNextModal([&](QWidget *modal) { reportOpened = modal->isVisible(); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(reportOpened);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The keyboard is back in the result window once the report has closed.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget()
                                         && result->isAncestorOf(QApplication::focusWidget()),
                                 testsupport::windowSystemPatienceMs);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(testsupport::shownProgramWindow(m_main)
                && testsupport::shownProgramWindow(m_main)->objectName().endsWith("Main"));
}

void tst_Screens::focusKeptInViewOnResize_data()
{
    QTest::addColumn<int>("program");
    QTest::newRow("tree") << int(testsupport::treeProgram);
    QTest::newRow("animal") << int(testsupport::animalProgram);
    QTest::newRow("oracle") << int(testsupport::oracleProgram);
}

void tst_Screens::focusKeptInViewOnResize()
{
    // The keyboard is on a control low in the scrolling part of a shortened result window when
    // the main window grows shorter: the control still shows whole, where the person typing
    // can see it.
    if (!onX11()) {
        QSKIP("Wayland leaves the size of a restored window to the compositor");
    }
    QFETCH(int, program);
    checkMaximized("at start");
    QWidget *result = testsupport::showResult(m_main, program, 10, 6, 1990);
    QVERIFY(result);
    QVERIFY2(testsupport::restoreWindow(m_main), "the window manager did not restore the window");
    QWidget *frame = result->parentWidget();
    const QWidget *area = mdiArea()->viewport();
    // Makes the main window `shorter` pixels shorter and waits for the window manager to do it.
    const auto shortenBy = [this, area](int shorter) {
        const int before = area->height();
        m_main->resize(m_main->width(), m_main->height() - shorter);
        return QTest::qWaitFor([&] { return area->height() <= before - shorter; },
                               testsupport::windowSystemPatienceMs);
    };
    // Shortened, wherever the restored window still held it whole.
    const int room = area->height() - (frame->height() - result->height());
    const int designed = qobject_cast<MdiForm *>(result)->designedSize().height();
    if (room >= designed) {
        QVERIFY(shortenBy(room - designed + 1));
    }
    QTRY_VERIFY(result->findChild<QScrollArea *>());
    auto *scroller = result->findChild<QScrollArea *>();
    QTRY_VERIFY(scroller->viewport()->height() < scroller->widget()->height());

    // The lowest control in the scrolling part that Tab reaches, reached with Tab.
    QWidget *low = nullptr;
    for (QWidget *control : scroller->widget()->findChildren<QWidget *>()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible()
            && (!low
                || control->mapTo(scroller->widget(), QPoint(0, control->height())).y()
                        > low->mapTo(scroller->widget(), QPoint(0, low->height())).y())) {
            low = control;
        }
    }
    QVERIFY(low);
    for (int step = 0; step < 20 && QApplication::focusWidget() != low; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), low);
    QTRY_VERIFY2(outOfReach(low).isEmpty(), qPrintable(outOfReach(low)));

    // Halfway down to the control's own height, which the scrolling part still holds.
    const int viewHeight = scroller->viewport()->height();
    QVERIFY2(viewHeight - low->height() >= 8,
             qPrintable(QStringLiteral("%1 is %2 high in a view of %3")
                                .arg(low->objectName())
                                .arg(low->height())
                                .arg(viewHeight)));
    QVERIFY(shortenBy((viewHeight - low->height()) / 2));
    QTRY_VERIFY(scroller->viewport()->height() < viewHeight);
    QVERIFY(low->hasFocus());
    QTRY_VERIFY2(outOfReach(low).isEmpty(), qPrintable(outOfReach(low)));
    screenshot(QStringLiteral("focus-kept-") + QTest::currentDataTag());
}

void tst_Screens::captionsInEveryLanguage_data()
{
    testsupport::languageRows();
}

void tst_Screens::captionsInEveryLanguage()
{
    QFETCH(QString, language);
    if (!onX11()) {
        QSKIP("the window manager's state is read from X11");
    }
    speak(language);
    checkMaximized("in the language");
    const auto whole = [](QWidget *window) {
        const QStringList faults = testsupport::captionsThatDoNotFit(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    };
    whole(m_main);
    for (int program :
         { testsupport::treeProgram, testsupport::animalProgram, testsupport::oracleProgram }) {
        QWidget *input = testsupport::openProgram(m_main, program);
        QVERIFY(input);
        whole(input);
        QWidget *result = testsupport::showResult(m_main, program, 10, 6, 1990);
        QVERIFY(result && result != input);
        whole(result);
        checkProgramWindowReachable("a result in the language");
    }
    screenshot("captions-" + language);
}

void tst_Screens::everyProgramUnderWayland()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        QSKIP("the Wayland run of this test");
    }
    // A maximized surface must be exactly the size the compositor gave it: a window that asks for
    // more is a protocol error that ends the program.
    const QRect available = m_main->screen()->availableGeometry();
    QTRY_VERIFY(m_main->isMaximized());
    QVERIFY2(m_main->minimumSizeHint().height() <= available.height(),
             qPrintable(QString::number(m_main->minimumSizeHint().height())));
    const auto bottomStripShows = [this] {
        const QWidget *strip = m_main->findChild<QWidget *>("PicCoBrand");
        return strip->isVisible()
                && m_main->rect().contains(QRect(strip->mapTo(m_main, QPoint()), strip->size()));
    };
    QTRY_VERIFY(bottomStripShows());
    testsupport::saveScreenshot(m_main, "wayland-" + m_screenName + "-start");

    for (int program : { testsupport::treeProgram, testsupport::animalProgram }) {
        QWidget *result = testsupport::showResult(m_main, program, 10, 6, 1990);
        QVERIFY(result);
        checkProgramWindowReachable("sign");
        testsupport::withReport(result,
                                program == testsupport::treeProgram ? "Command1" : "cmdPrint",
                                [](QDialog *report) { QVERIFY(report->isVisible()); });
        QTest::mouseClick(result->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
        QTRY_VERIFY(testsupport::shownProgramWindow(m_main) != result);
        checkProgramWindowReachable("after Back");
    }
    QWidget *reading = testsupport::showResult(m_main, testsupport::oracleProgram);
    QVERIFY(reading);
    checkProgramWindowReachable("reading");
    testsupport::saveScreenshot(m_main, "wayland-" + m_screenName + "-reading");
    QVERIFY(m_main->isMaximized());
    QVERIFY(bottomStripShows());
    // Closing: the Exit button ends it all.
    QTest::mouseClick(m_main->findChild<QPushButton *>("cmdMdiExit"), Qt::LeftButton);
    QTRY_VERIFY(!frmMDI::exists());
}

QTEST_MAIN(tst_Screens)
#include "tst_screens.moc"
