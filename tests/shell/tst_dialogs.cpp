// The suite's dialogs, message boxes and menus as a person at the keyboard meets them: once each
// closes, the keyboard is back on a control of the window it was opened from, that window is the
// active one and Tab goes on from there; Escape closes the report window as its close box does,
// and the report window offers no minimize button. Run offscreen and under a real X server with
// a window manager (tst_dialogs_wm), where the window manager decides which window is active.
#include "shell/frmMDI.h"
#include "testsupport.h"
#include "tree/frmCelticAstrologySave.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::describe;

// Where the keyboard is, against where it should be.
QString focusAgainst(const QWidget *expected)
{
    return QStringLiteral("the focus is on %1, the active window is %2; expected %3")
            .arg(describe(QApplication::focusWidget()), describe(QApplication::activeWindow()),
                 describe(expected));
}

// The focus is on `expected`, which shows, in the active window; Tab then moves it on to another
// control of that window.
void checkFocusReturned(QWidget *expected)
{
    QVERIFY(expected);
    QTRY_VERIFY2_WITH_TIMEOUT(
            QApplication::focusWidget() == expected
                    && QApplication::activeWindow() == expected->window() && expected->isVisible()
                    && !expected->visibleRegion().isEmpty(),
            qPrintable(focusAgainst(expected)), testsupport::windowSystemPatienceMs);
    QTest::keyClick(expected, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    QVERIFY2(next && next != expected && next->window() == expected->window() && next->isVisible(),
             qPrintable("after Tab " + focusAgainst(expected)));
}

// The functions and decorations `window` asks a window manager for (the Motif hints every X11
// window manager reads), or -1 where it asks for none.
std::pair<long, long> motifHints(const QWidget *window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                { QStringLiteral("-id"), QString::number(window->winId()),
                  QStringLiteral("_MOTIF_WM_HINTS") });
    if (!xprop.waitForFinished(5000)) {
        return { -1, -1 };
    }
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, ..."
    const QStringList values = QString::fromLatin1(xprop.readAllStandardOutput())
                                       .section(QLatin1Char('='), 1)
                                       .split(QLatin1Char(','));
    if (values.size() < 3) {
        return { -1, -1 };
    }
    const auto number = [&](int i) { return values[i].trimmed().toLong(nullptr, 0); };
    return { number(0) & 1 ? number(1) : -1, number(0) & 2 ? number(2) : -1 };
}

} // namespace

class tst_Dialogs : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void focusReturns_data();
    void focusReturns();
    void focusReturnsInTheReport_data();
    void focusReturnsInTheReport();
    void modalWindowFrame_data();
    void modalWindowFrame();

private:
    QWidget *treeResult() { return open(QStringLiteral("tree_result")); }
};

void tst_Dialogs::focusReturns_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("message_box") << "message_box";
    QTest::newRow("about_window") << "about_window";
    QTest::newRow("report_close_box") << "report_close_box";
    QTest::newRow("report_escape") << "report_escape";
    QTest::newRow("menu_by_mouse") << "menu_by_mouse";
    QTest::newRow("menu_by_key") << "menu_by_key";
    QTest::newRow("name_box_menu") << "name_box_menu";
}

void tst_Dialogs::focusReturns()
{
    QFETCH(QString, dialog);
    if (dialog == "message_box") {
        // A character the names refuse: the message, then the name box again.
        QWidget *input = open(QStringLiteral("tree_input"));
        auto *name = input->findChild<QLineEdit *>("txtFName");
        QTRY_VERIFY(name->hasFocus());
        const auto seen = testsupport::expectMessageBox();
        QTest::keyClick(name, Qt::Key_1);
        QVERIFY(seen->seen);
        checkFocusReturned(name);
    } else if (dialog == "about_window") {
        // Help > About Software by the keyboard, closed with its OK.
        QWidget *result = treeResult();
        auto *back = result->findChild<QPushButton *>("cmdBack");
        back->setFocus(Qt::TabFocusReason);
        bool shown = false;
        testsupport::answerNextModal([&](QWidget *modal) {
            shown = modal->objectName() == QLatin1String("frmAbout");
            QTest::mouseClick(modal->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
        });
        QTest::keyClick(back, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        QTRY_VERIFY(shown);
        checkFocusReturned(back);
    } else if (dialog.startsWith("report_")) {
        // The report window, closed with its close box or with Escape; its close step runs
        // either way.
        QWidget *result = treeResult();
        auto *print = result->findChild<QPushButton *>("Command1");
        bool shown = false;
        testsupport::answerNextModal([&](QWidget *modal) {
            shown = qobject_cast<frmCelticAstrologySave *>(modal) != nullptr;
            if (dialog == "report_escape") {
                QTest::keyClick(modal, Qt::Key_Escape);
            } else {
                modal->close();
            }
            QVERIFY2(!frmCelticAstrologySave::exists(), "the report window is still open");
        });
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(result->isVisible());
        checkFocusReturned(print);
    } else if (dialog.startsWith("menu_")) {
        // The File menu, opened with the mouse or with its access key, closed with one Escape.
        QWidget *result = treeResult();
        auto *back = result->findChild<QPushButton *>("cmdBack");
        back->setFocus(Qt::TabFocusReason);
        QMenuBar *bar = m_main->menuBar();
        if (dialog == "menu_by_mouse") {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(bar->actions().constFirst()).center());
        } else {
            QTest::keyClick(back, Qt::Key_F, Qt::AltModifier);
        }
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        checkFocusReturned(back);
    } else if (dialog == "name_box_menu") {
        // The name box's own menu, opened with the right button, closed with Escape.
        QWidget *input = open(QStringLiteral("tree_input"));
        auto *name = input->findChild<QLineEdit *>("txtlName");
        name->setFocus(Qt::TabFocusReason);
        const QPoint inside = name->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, name->mapToGlobal(inside));
        QApplication::sendEvent(name, &rightClick);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        checkFocusReturned(name);
    }
}

void tst_Dialogs::focusReturnsInTheReport_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button"); // the report's button that opens it
    QTest::newRow("save_cancelled") << "save_cancelled"
                                    << "cmdSave";
    QTest::newRow("save_replacing") << "save_replacing"
                                    << "cmdSave";
    QTest::newRow("print_cancelled") << "print_cancelled"
                                     << "cmdPrint";
}

void tst_Dialogs::focusReturnsInTheReport()
{
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("old.rtf"));
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    QWidget *result = treeResult();
    bool checked = false;
    testsupport::withReport(result, "Command1", [&](QDialog *report) {
        auto *opener = report->findChild<QPushButton *>(button);
        QVERIFY(opener);
        bool answered = false;
        testsupport::answerNextModal([&](QWidget *modal) {
            if (dialog != "save_replacing") {
                answered
                        = qobject_cast<QFileDialog *>(modal) || qobject_cast<QPrintDialog *>(modal);
                modal->close();
                return;
            }
            // A name that exists: the dialog asks before replacing it, and is told yes.
            auto *save = qobject_cast<QFileDialog *>(modal);
            QVERIFY(save);
            save->setDirectory(folder.path());
            auto *name = save->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(name);
            name->setText(QStringLiteral("old.rtf"));
            testsupport::answerNextModal([&](QWidget *question) {
                auto *box = qobject_cast<QMessageBox *>(question);
                QVERIFY(box);
                answered = true;
                box->button(QMessageBox::Yes)->click();
            });
            static_cast<QDialog *>(save)->accept();
        });
        QTest::mouseClick(opener, Qt::LeftButton);
        QVERIFY(answered);
        QVERIFY(QApplication::activeModalWidget() == report);
        checkFocusReturned(opener);
        checked = true;
    });
    QVERIFY(checked);
    if (dialog == "save_replacing") {
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(old.readAll().startsWith("{\\rtf1"));
    }
}

void tst_Dialogs::modalWindowFrame_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("report") << "report";
    QTest::newRow("about") << "about";
}

void tst_Dialogs::modalWindowFrame()
{
    // A dialog's frame: a close box, no minimize button. Minimized, a modal window would hide
    // and leave the suite blocked; a window manager that offers to minimize it anyway (openbox
    // does, whatever a window asks) gets it back at once.
    QFETCH(QString, window);
    bool checked = false;
    testsupport::answerNextModal([&](QWidget *modal) {
        QVERIFY(modal->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(modal->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(modal->windowFlags() & Qt::WindowMaximizeButtonHint));
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            constexpr long minimizeFunction = 1 << 3;
            constexpr long closeFunction = 1 << 5;
            constexpr long minimizeButton = 1 << 5;
            const auto [functions, decorations] = motifHints(modal);
            QVERIFY2(functions >= 0 && (functions & closeFunction)
                             && !(functions & minimizeFunction),
                     qPrintable(QString::number(functions, 16)));
            QVERIFY2(decorations >= 0 && !(decorations & minimizeButton),
                     qPrintable(QString::number(decorations, 16)));
        }
        modal->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(!modal->isMinimized() && modal->isVisible()
                                         && !m_main->isMinimized()
                                         && QApplication::activeWindow() == modal,
                                 testsupport::windowSystemPatienceMs);
        QVERIFY(QApplication::activeModalWidget() == modal);
        checked = true;
    });
    QWidget *result = treeResult();
    if (window == "report") {
        QTest::mouseClick(result->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    } else {
        m_main->menuBar()->actions().at(1)->menu()->findChild<QAction *>("mnuAbout")->trigger();
    }
    QVERIFY(checked);
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
