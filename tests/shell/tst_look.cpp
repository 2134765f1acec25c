// How the windows look where a user would notice: every caption inside its box, wrapped links in
// even lines, message boxes wide enough for their title, lists and buttons in their windows'
// colours, program icons on the sub-windows, and a restored main window whose frame fits the
// screen. Screenshots of every window are written for a person to look at.
#include "content/pictures.h"
#include "desktop/look.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

namespace {

QString withoutAccessKey(const QString &caption)
{
    return QString(caption).remove(QLatin1Char('&'));
}

// Where a caption does not fit its box, in words; empty when everything fits.
QStringList captionsThatDoNotFit(QWidget *window)
{
    QStringList faults;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const int needed = button->fontMetrics().horizontalAdvance(withoutAccessKey(button->text()))
                + 2 * look::captionRoom;
        if (button->isVisibleTo(window) && needed > button->width()) {
            faults << button->objectName() + ": " + button->text();
        }
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->width() == 0) {
            continue;
        }
        const bool fits = label->wordWrap()
                ? label->heightForWidth(label->width()) <= label->height()
                : label->fontMetrics().horizontalAdvance(label->text())
                        <= label->contentsRect().width();
        if (!fits) {
            faults << label->objectName() + ": " + label->text();
        }
    }
    return faults;
}

// Wrapped link labels whose last line holds a single word below a longer line.
QStringList lonelyLastWords(QWidget *window)
{
    QStringList faults;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->wordWrap() || !label->inherits("ClickLabel") || !label->isVisibleTo(window)) {
            continue;
        }
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QString> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (lines.size() > 1 && !lines.constLast().contains(QLatin1Char(' '))) {
            faults << label->objectName() + ": \"" + lines.constLast() + "\"";
        }
    }
    return faults;
}

} // namespace

class tst_Look : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
    void messageBoxShowsItsTitle();
    void listsLikeNameBoxes();
    void flatButtonFaces();
    void programIcons_data();
    void programIcons();
    void restoredWindowFitsTheScreen();

private:
    // Runs `check` on every window of a program, its report included.
    QWidget *open(const QString &window);
};

QWidget *tst_Look::open(const QString &window)
{
    if (window == "main") {
        return m_main;
    }
    const int program = window.startsWith("animal") ? testsupport::animalProgram
            : window.startsWith("oracle")           ? testsupport::oracleProgram
                                                    : testsupport::treeProgram;
    if (window.endsWith("_input")) {
        return testsupport::openProgram(m_main, program);
    }
    return testsupport::showResult(m_main, program, 10, 6);
}

void tst_Look::captionsFit_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : { "main", "tree_input", "tree_result", "animal_input",
                                "animal_result", "oracle_input", "oracle_result" }) {
        QTest::newRow(window) << window;
    }
}

void tst_Look::captionsFit()
{
    QFETCH(QString, window);
    QWidget *shown = open(window);
    QVERIFY(shown);
    QCOMPARE(captionsThatDoNotFit(shown), QStringList());
    QCOMPARE(lonelyLastWords(shown), QStringList());
    // The reports of the sign programs.
    if (window.endsWith("_result") && !window.startsWith("oracle")) {
        const char *print = window.startsWith("tree") ? "Command1" : "cmdPrint";
        testsupport::withReport(shown, print, [](QDialog *report) {
            QCOMPARE(captionsThatDoNotFit(report), QStringList());
            QCOMPARE(lonelyLastWords(report), QStringList());
        });
    }
}

void tst_Look::messageBoxShowsItsTitle()
{
    QWidget *input = testsupport::openProgram(m_main, testsupport::treeProgram);
    int width = 0;
    int titleWidth = 0;
    testsupport::answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
    });
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    // Room for the title and a window frame's buttons beside it.
    QVERIFY2(width >= titleWidth + 100,
             qPrintable(QStringLiteral("%1 for a title of %2").arg(width).arg(titleWidth)));
}

void tst_Look::listsLikeNameBoxes()
{
    QWidget *input = testsupport::openProgram(m_main, testsupport::animalProgram);
    auto *year = input->findChild<QComboBox *>("cmbYear");
    auto *name = input->findChild<QWidget *>("txtFName");
    QCOMPARE(year->palette().color(QPalette::Button), name->palette().color(QPalette::Base));
    QCOMPARE(year->palette().color(QPalette::ButtonText), name->palette().color(QPalette::Text));
    year->showPopup();
    QAbstractItemView *list = year->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->palette().color(QPalette::Base), QColor(83, 55, 104));
    QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 255, 255));
    // At most twelve rows open at once, not a screen-high column.
    const int rows = list->viewport()->height() / list->sizeHintForRow(0);
    QVERIFY2(rows <= 12, qPrintable(QString::number(rows)));
    QVERIFY(list->window()->height() < 20 * list->sizeHintForRow(0));
    testsupport::saveScreenshot(list->window(), "year-list-open");
    year->hidePopup();
}

void tst_Look::flatButtonFaces()
{
    // A face is drawn in its own colour, flat, not as a paler gradient.
    QWidget *input = testsupport::openProgram(m_main, testsupport::treeProgram);
    for (QPushButton *button : { input->findChild<QPushButton *>("Command1"),
                                 m_main->findChild<QPushButton *>("cmdMdiExit") }) {
        const QImage face = button->grab().toImage();
        const QColor expected = button->palette().color(QPalette::Button);
        for (const QPoint at : { QPoint(4, 4), QPoint(4, face.height() - 5),
                                 QPoint(face.width() - 5, face.height() / 2) }) {
            QCOMPARE(face.pixelColor(at * face.devicePixelRatio()), expected);
        }
    }
}

void tst_Look::programIcons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("icon");
    QTest::newRow("tree_input") << "tree_input" << pictures::treeIcon;
    QTest::newRow("tree_result") << "tree_result" << pictures::treeIcon;
    QTest::newRow("animal_input") << "animal_input" << pictures::animalIcon;
    QTest::newRow("animal_result") << "animal_result" << pictures::animalIcon;
    QTest::newRow("oracle_input") << "oracle_input" << pictures::oracleIcon;
    QTest::newRow("oracle_result") << "oracle_result" << pictures::oracleIcon;
}

void tst_Look::programIcons()
{
    QFETCH(QString, window);
    QFETCH(QString, icon);
    QWidget *shown = open(window);
    auto *frame = qobject_cast<QMdiSubWindow *>(shown->parentWidget());
    QVERIFY(frame);
    const QSize size(32, 32);
    QCOMPARE(frame->windowIcon().pixmap(size).toImage(), QIcon(icon).pixmap(size).toImage());
}

void tst_Look::restoredWindowFitsTheScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X server with a window manager (the _wm run of this test)");
    }
    QTRY_VERIFY(m_main->isMaximized());
    testsupport::openProgram(m_main, testsupport::treeProgram);
    QScreen *screen = m_main->screen();
    QTest::qWait(200); // the window manager paints its frame
    screen->grabWindow(0).save(QStringLiteral(SCREENSHOT_DIR "/wm-main-maximized.png"));

    m_main->showNormal();
    const QRect available = screen->availableGeometry();
    QTRY_VERIFY(!m_main->isMaximized());
    // The frame, title bar included, lies wholly on the screen, so it can be moved and
    // maximized again with the mouse.
    QTRY_VERIFY2(available.contains(m_main->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                    .arg(m_main->frameGeometry().x())
                                    .arg(m_main->frameGeometry().y())
                                    .arg(m_main->frameGeometry().width())
                                    .arg(m_main->frameGeometry().height())));
    QVERIFY(m_main->frameGeometry().top() > m_main->geometry().top() - 60);
    QVERIFY(qAbs(m_main->frameGeometry().center().x() - available.center().x()) <= 8);
    // The program bar stays centred on the narrower window.
    const QWidget *bar = m_main->findChild<QWidget *>("picButtonContainer");
    QVERIFY(qAbs(bar->geometry().center().x() - bar->parentWidget()->width() / 2) <= 1);
    QTest::qWait(200);
    screen->grabWindow(0).save(QStringLiteral(SCREENSHOT_DIR "/wm-main-restored.png"));
}

QTEST_MAIN(tst_Look)
#include "tst_look.moc"
