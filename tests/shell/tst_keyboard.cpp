// The suite at the keyboard alone: no two controls that one Alt+letter reaches at the same moment
// share a letter, in any language the suite speaks; F6 and Shift+F6 go between the program bar,
// the program window and the bottom strip; Ctrl+F4 and Ctrl+W close a program window and leave
// the keyboard on its program's button; Enter presses the push button it is on; Tab, Enter and
// Space reach and open the About window's links; Ctrl+S and Ctrl+P save and print a report; and
// Qt's file dialog writes its dates in the language spoken.
#include "content/languages.h"
#include "content/webpages.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

using testsupport::describe;
using testsupport::UrlCatcher;

// QTest types only keys with an ASCII letter; a Cyrillic access letter goes with its key code
// and its text, as a keyboard sends it.
void pressSequence(QWidget *widget, const QKeySequence &key)
{
    // Only the first combination of the sequence is sent; an access key made by
    // QKeySequence::mnemonic is always a single Alt+letter.
    const QKeyCombination combination = key[0];
    const Qt::Key code = combination.key();
    // Codes below 0x80 are ASCII keys, which QTest::keySequence can type; anything above goes
    // through the branch below.
    if (code < 0x80) {
        QTest::keySequence(widget, key);
        return;
    }
    // The key code, read as a character and lowered, becomes the event's text, so the event
    // carries the letter an unshifted key would type, along with the Alt modifier.
    QTest::sendKeyEvent(QTest::Click, widget, code, QString(QChar(char16_t(code))).toLower(),
                        combination.keyboardModifiers());
}

// One place an access key leads to: a control, or an entry of a menu bar or a menu.
struct KeyHolder
{
    // Empty when the text holds no ampersand-marked letter; clashes skips such holders.
    QKeySequence key;
    // The holder's name and caption as the failure message quotes it.
    QString what;
};

// Clashes among `holders`, in words: one line for each letter that leads to more than one place.
QStringList clashes(const QString &scope, const QList<KeyHolder> &holders)
{
    // One line per key, not per pair: three holders on Alt+F give a single line naming all three,
    // joined by "and".
    QStringList found;
    // Keyed by the sequence's text, so equal keys from different holders land in one list, and the
    // QMap gives the lines in key order.
    QMap<QString, QStringList> byKey;
    for (const KeyHolder &holder : holders) {
        // A holder without an access letter can never clash with another.
        if (!holder.key.isEmpty()) {
            byKey[holder.key.toString()] << holder.what;
        }
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1) {
            found << QStringLiteral("%1: %2 reaches %3")
                             .arg(scope, it.key(), it.value().join(QStringLiteral(" and ")));
        }
    }
    return found;
}

// The entries of a menu or a menu bar and the keys that reach them while it shows.
QList<KeyHolder> entriesOf(const QList<QAction *> &actions, const QString &where)
{
    // Hidden entries and separators are left out, since no letter can reach them.
    QList<KeyHolder> holders;
    for (const QAction *action : actions) {
        // A greyed entry still takes its letter: Qt moves to it and opens nothing.
        if (!action->isSeparator() && action->isVisible()) {
            holders.append({ QKeySequence::mnemonic(action->text()),
                             QStringLiteral("%1 \"%2\"").arg(where, action->text()) });
        }
    }
    return holders;
}

// Every clash of access keys that `window` has now: among the controls its top-level window shows
// (a program window's with the main window's own, which share one top-level window) and the menu
// bar shown with them; and within each menu of that bar.
QStringList accessKeyClashes(QWidget *window)
{
    // The top-level window, so a program window is checked together with the main window's own
    // controls and menu bar, which take Alt+letters at the same moment.
    QWidget *top = window->window();
    QList<KeyHolder> holders;
    // The search is recursive and reaches every descendant; controls that do not show are skipped
    // just below.
    for (QWidget *control : top->findChildren<QWidget *>()) {
        if (!control->isVisible()) {
            continue; // hidden with its window, or covered for good: no key reaches it
        }
        // Only buttons, group boxes and labels with a buddy carry an access letter here; any other
        // control keeps an empty text and so holds no key.
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            text = button->text();
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            text = frame->title();
        } else if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy()) {
            text = label->text();
        }
        holders.append({ QKeySequence::mnemonic(text),
                         QStringLiteral("%1 \"%2\"").arg(control->objectName(), text) });
    }
    QList<QAction *> bar;
    // Dialogs such as the About window or a report have no menu bar, so bar stays empty and the
    // loop over menus below does nothing.
    if (auto *main = qobject_cast<QMainWindow *>(top)) {
        bar = main->menuBar()->actions();
        holders << entriesOf(bar, QStringLiteral("menu"));
    }
    // Clashes are reported under the name of the window asked about, not the top-level window's.
    QStringList found = clashes(window->objectName(), holders);
    // Each menu is checked on its own, because while a menu is open only its own entries take
    // letters.
    for (const QAction *entry : std::as_const(bar)) {
        if (entry->menu()) {
            found << clashes(QStringLiteral("menu \"%1\"").arg(entry->text()),
                             entriesOf(entry->menu()->actions(), QStringLiteral("entry")));
        }
    }
    return found;
}

void triggerAbout(frmMDI *main)
{
    // The About entry is found by object name anywhere under the main window and run as if it were
    // chosen.
    main->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
}

// The control a window's first step puts the keyboard on, or its first that Tab reaches.
QWidget *controlIn(QWidget *window)
{
    // A window's focusWidget is the control it last gave the keyboard to, even while the window is
    // not active.
    if (QWidget *focused = window->focusWidget()) {
        return focused;
    }
    // The focus chain runs through the whole top-level window and comes back to the start, so the
    // walk ends there; isAncestorOf keeps only this window's controls.
    for (QWidget *next = window->nextInFocusChain(); next != window;
         next = next->nextInFocusChain()) {
        if (window->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus)
            && next->isVisible()) {
            return next;
        }
    }
    // Null when the window has no visible control that Tab can reach.
    return nullptr;
}

// The selector button of a program window, by the window's name.
QString programButtonOf(const QString &window)
{
    // The program is picked from the window name's prefix: "oracle_result" gives oracleProgram,
    // and any name not starting with "animal" or "oracle" gives treeProgram.
    const int program = window.startsWith(QLatin1String("animal")) ? testsupport::animalProgram
            : window.startsWith(QLatin1String("oracle"))           ? testsupport::oracleProgram
                                                                   : testsupport::treeProgram;
    return QStringLiteral("cmdSelectOption_%1").arg(program);
}

void pressOnFocused(QKeySequence keys)
{
    // The keys go to whichever control has the focus at that moment, as a person's keystroke
    // would.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keySequence(focused, keys);
}

} // namespace

// Qt Test runs each private slot as one test, first calling its _data slot to build the rows;
// open, speak and m_main are inherited from the fixture base.
class tst_Keyboard : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void accessKeysDoNotClash_data();
    void accessKeysDoNotClash();
    void accessKeyFromEveryControl_data();
    void accessKeyFromEveryControl();
    void f6GoesFromPaneToPane_data();
    void f6GoesFromPaneToPane();
    void closingKeyLeavesFocusOnProgramButton_data();
    void closingKeyLeavesFocusOnProgramButton();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void aboutLinksAtTheKeyboard_data();
    void aboutLinksAtTheKeyboard();
    void reportKeys_data();
    void reportKeys();
    void fileDialogInLanguageSpoken_data();
    void fileDialogInLanguageSpoken();
};

// Builds one row for each pair of an offered language and one of the ten windows, named like
// "<language>_main".
void tst_Keyboard::accessKeysDoNotClash_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // Every language built in, so a language added later is checked as soon as it is offered.
    for (const QString &language : languages::offered()) {
        for (const char *window :
             { "main", "tree_input", "tree_result", "tree_report", "animal_input", "animal_result",
               "animal_report", "oracle_input", "oracle_result", "about" }) {
            QTest::addRow("%s_%s", qPrintable(language), window) << language << window;
        }
    }
}

// The language is switched before any window opens, so captions and access letters are those of
// that language.
void tst_Keyboard::accessKeysDoNotClash()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    speak(language);
    QStringList found;
    bool looked = false;
    // Shared by all three ways of opening a window; looked records that it ran.
    const auto look = [&](QWidget *shown) {
        QVERIFY2(shown, qPrintable(window + " did not open"));
        found = accessKeyClashes(shown);
        looked = true;
    };
    if (window == QLatin1String("about")) {
        // The watcher is armed before the About entry runs, so it is already waiting when the
        // modal window shows.
        testsupport::answerNextModal(look);
        triggerAbout(m_main);
    } else if (window.endsWith(QLatin1String("_report"))) {
        // A report opens from its result window: "animal_report" opens "animal_result" and then
        // presses cmdPrint, while a tree report uses Command1.
        QWidget *result = open(window.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_result"));
        testsupport::withReport(
                result, window.startsWith(QLatin1String("tree")) ? "Command1" : "cmdPrint", look);
    } else {
        look(open(window));
    }
    // Without this check, a window that never opened would leave found empty and the test would
    // pass.
    QVERIFY(looked);
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("in %1 (%2):\n").arg(window, language)
                        + found.join(QLatin1Char('\n'))));
}

void tst_Keyboard::accessKeyFromEveryControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start"); // the control the keyboard is on
    // A push button by name, or "menu": the first entry of the menu bar.
    QTest::addColumn<QString>("target");
    // "window:<name>": the program window shown afterwards; "modal:<class>": a dialog that opens;
    // "menu": a menu opens, and Escape brings the keyboard back to the start.
    QTest::addColumn<QString>("effect");
    // One case that is repeated for every offered language.
    struct Row
    {
        const char *window;
        const char *start;
        const char *target;
        const char *effect;
    };
    // Sixteen cases; report windows are reached through withReport below rather than through open.
    const Row rows[] = {
        { "tree_input", "txtFName", "Command1", "window:frmCelticAstrologyDisplay" },
        { "tree_input", "txtMName", "Command1", "window:frmCelticAstrologyDisplay" },
        { "tree_input", "txtlName", "Command1", "window:frmCelticAstrologyDisplay" },
        { "tree_input", "cmbDate", "Command1", "window:frmCelticAstrologyDisplay" },
        { "tree_input", "cmbMonth", "Command1", "window:frmCelticAstrologyDisplay" },
        { "tree_input", "cmbYear", "Command1", "window:frmCelticAstrologyDisplay" },
        { "tree_input", "txtFName", "menu", "menu" },
        { "tree_input", "cmbYear", "menu", "menu" },
        { "animal_input", "txtlName", "Command1", "window:frmCelticAnimalBirthSignDisplay" },
        { "animal_input", "cmbYear", "Command1", "window:frmCelticAnimalBirthSignDisplay" },
        { "animal_input", "txtMName", "menu", "menu" },
        { "tree_result", "txtCharacterstic", "cmdBack", "window:frmCelticAstrologyMain" },
        { "animal_result", "txtCharacterstic", "cmdBack", "window:frmCelticAnimalBirthSignMain" },
        { "oracle_input", "txtQuestion", "menu", "menu" },
        { "tree_report", "RTB", "cmdSave", "modal:QFileDialog" },
        { "animal_report", "RTB", "cmdPrint", "modal:QPrintDialog" },
    };
    for (const QString &language : languages::offered()) {
        for (const Row &row : rows) {
            QTest::addRow("%s_%s_%s_from_%s", qPrintable(language), row.window, row.target,
                          row.start)
                    << language << row.window << row.start << row.target << row.effect;
        }
    }
}

// Each row puts the keyboard on start, presses the Alt+letter of target, and checks the effect
// without letting the key type into start.
void tst_Keyboard::accessKeyFromEveryControl()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, start);
    QFETCH(QString, target);
    QFETCH(QString, effect);
    speak(language);
    // The part after the colon: "window:frmCelticAstrologyDisplay" gives
    // "frmCelticAstrologyDisplay". The effect "menu" has no colon, and its branch does not use
    // expected.
    const QString expected = effect.section(QLatin1Char(':'), 1);

    const auto press = [&](QWidget *in) {
        auto *control = in->findChild<QWidget *>(start);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        // The focus is waited for because it only arrives once the window is active.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const auto *box = qobject_cast<QLineEdit *>(control);
        // Recorded so the check at the end can show that the access key typed nothing into a name
        // box.
        const QString textBefore = box ? box->text() : QString();
        QString caption;
        if (target == QLatin1String("menu")) {
            caption = m_main->menuBar()->actions().value(0)->text();
        } else {
            auto *button = in->findChild<QPushButton *>(target);
            QVERIFY(button);
            caption = button->text();
        }
        // The letter is read from the caption in the current language, so a translated caption is
        // tested with its own letter.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        QVERIFY2(!key.isEmpty(), qPrintable(caption + " has no access key"));
        const QString what = QStringLiteral("%1 (\"%2\") from %3")
                                     .arg(key.toString(), caption, describe(control));
        QString opened;
        if (effect.startsWith(QLatin1String("modal:"))) {
            // Armed before the press so it is waiting when the dialog shows; if the dialog is some
            // other class, its object name is kept instead so the failure message names what did
            // open.
            testsupport::answerNextModal([&](QWidget *modal) {
                opened = modal->inherits(qPrintable(expected)) ? expected : modal->objectName();
            });
        }
        // Goes through pressSequence so that non-ASCII access letters arrive with their text.
        pressSequence(control, key);
        if (effect == QLatin1String("menu")) {
            QTRY_VERIFY2(qobject_cast<QMenu *>(QApplication::activePopupWidget()),
                         qPrintable(what + " opened no menu"));
            // A single Escape closes the menu, and the focus must be back on the control the key
            // was pressed from.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY2(QApplication::focusWidget() == control,
                         qPrintable(what + ": after Escape the focus is on "
                                    + describe(QApplication::focusWidget())));
        } else if (effect.startsWith(QLatin1String("window:"))) {
            // The button shows itself pressed a moment before it acts.
            QTRY_VERIFY2(testsupport::shownProgramWindow(m_main)
                                 && testsupport::shownProgramWindow(m_main)->objectName()
                                         == expected,
                         qPrintable(what + " did not open " + expected));
        } else {
            // The modal branch: opened was filled in by the watcher above.
            QTRY_VERIFY2(opened == expected, qPrintable(what + " opened no " + expected));
        }
        // An access key types nothing into a name box.
        if (box) {
            QCOMPARE(box->text(), textBefore);
        }
    };

    // For report rows, press runs inside the open report, and the code for ordinary windows below
    // is skipped.
    if (window.endsWith(QLatin1String("_report"))) {
        QWidget *result = open(window.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_result"));
        testsupport::withReport(
                result, window.startsWith(QLatin1String("tree")) ? "Command1" : "cmdPrint", press);
        return;
    }
    QWidget *in = open(window);
    QVERIFY(in);
    // Both input windows get a name and a birth date before the press, since the effect expected
    // of Command1 there is the display window.
    if (window == QLatin1String("tree_input") || window == QLatin1String("animal_input")) {
        testsupport::enterBirthDetails(in, QStringLiteral("ANNA"), QStringLiteral("BRENNAN"), 10, 6,
                                       1985);
    }
    press(in);
}

// Each row pairs a program window with another program's button, which Enter presses from the
// program bar at the end.
void tst_Keyboard::f6GoesFromPaneToPane_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("other"); // the program Enter opens from the program bar
    QTest::addColumn<QString>("otherWindow");
    QTest::newRow("tree_input") << "tree_input" << testsupport::animalProgram
                                << "frmCelticAnimalBirthSignMain";
    QTest::newRow("tree_result") << "tree_result" << testsupport::oracleProgram
                                 << "frmCelticOghamOracleMain";
    QTest::newRow("animal_input") << "animal_input" << testsupport::treeProgram
                                  << "frmCelticAstrologyMain";
    QTest::newRow("animal_result")
            << "animal_result" << testsupport::oracleProgram << "frmCelticOghamOracleMain";
    QTest::newRow("oracle_input") << "oracle_input" << testsupport::treeProgram
                                  << "frmCelticAstrologyMain";
    QTest::newRow("oracle_result")
            << "oracle_result" << testsupport::animalProgram << "frmCelticAnimalBirthSignMain";
}

void tst_Keyboard::f6GoesFromPaneToPane()
{
    QFETCH(QString, window);
    QFETCH(int, other);
    QFETCH(QString, otherWindow);
    QWidget *program = open(window);
    QVERIFY(program);
    // The control the window gives the keyboard to, or its first control that Tab reaches; F6 must
    // later return to this very control.
    QWidget *inWindow = controlIn(program);
    QVERIFY(inWindow);
    inWindow->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), inWindow);
    auto *exit = m_main->findChild<QPushButton *>(QStringLiteral("cmdMdiExit"));
    // F6 into the program bar lands on the running program's own button, not on the bar's first
    // button.
    auto *ownButton = m_main->findChild<QPushButton *>(programButtonOf(window));

    // Forward: the bottom strip, the program bar, and back to the same control of the window.
    const QList<std::pair<QKeySequence, QWidget *>> steps {
        { QKeySequence(Qt::Key_F6), exit },
        { QKeySequence(Qt::Key_F6), ownButton },
        { QKeySequence(Qt::Key_F6), inWindow },
        { QKeySequence(Qt::SHIFT | Qt::Key_F6), ownButton },
        { QKeySequence(Qt::SHIFT | Qt::Key_F6), exit },
        { QKeySequence(Qt::SHIFT | Qt::Key_F6), inWindow },
        { QKeySequence(Qt::SHIFT | Qt::Key_F6), ownButton },
    };
    for (const auto &[keys, expected] : steps) {
        // Each key goes to whatever holds the focus after the previous step, and the focus is then
        // awaited.
        pressOnFocused(keys);
        QTRY_VERIFY2(QApplication::focusWidget() == expected,
                     qPrintable(QStringLiteral("after %1 the focus is on %2, expected %3")
                                        .arg(keys.toString(), describe(QApplication::focusWidget()),
                                             describe(expected))));
    }
    // From the program bar, Enter on another program's button opens that program.
    auto *otherButton
            = m_main->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(other));
    otherButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(otherButton, Qt::Key_Return);
    // The other program's window is read straight after the key, with no wait.
    QWidget *opened = testsupport::shownProgramWindow(m_main);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), otherWindow);
}

void tst_Keyboard::closingKeyLeavesFocusOnProgramButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    // Ctrl+F4 is checked for all six program windows, and Ctrl+W for two of them: eight rows in
    // all.
    for (const char *window : { "tree_input", "tree_result", "animal_input", "animal_result",
                                "oracle_input", "oracle_result" }) {
        QTest::addRow("%s_ctrl_f4", window) << window << QKeySequence(Qt::CTRL | Qt::Key_F4);
    }
    QTest::newRow("tree_input_ctrl_w") << "tree_input" << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("oracle_result_ctrl_w") << "oracle_result" << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void tst_Keyboard::closingKeyLeavesFocusOnProgramButton()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QWidget *program = open(window);
    QVERIFY(program);
    QWidget *inWindow = controlIn(program);
    QVERIFY(inWindow);
    inWindow->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), inWindow);
    // The name is kept for the failure message, as the window is gone once the key has acted.
    const QString name = program->objectName();

    pressOnFocused(keys);
    QTRY_VERIFY2(!testsupport::shownProgramWindow(m_main),
                 qPrintable(name + " is still shown after " + keys.toString()));
    // With no program window shown, the main picture shows again.
    QTRY_VERIFY(m_main->findChild<QWidget *>(QStringLiteral("picMain"))->isVisible());
    auto *button = m_main->findChild<QPushButton *>(programButtonOf(window));
    QTRY_VERIFY2(QApplication::focusWidget() == button,
                 qPrintable("the focus is on " + describe(QApplication::focusWidget())));
    // Where a person sees it: the button draws its focus line, and Tab goes on from it.
    QVERIFY(button->isVisible());
    // Tab moving on shows that the focus is a real one, not only a focus recorded on a button out
    // of sight.
    QTest::keyClick(button, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != button);
}

void tst_Keyboard::enterPressesFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // "window:<name>": the program window shown afterwards; "modal:<class>": a dialog that opens.
    QTest::addColumn<QString>("effect");
    // Return is the main keyboard's key and Enter is the keypad's; rows use both.
    QTest::newRow("program_bar_return")
            << "main"
            << "cmdSelectOption_1" << int(Qt::Key_Return) << "window:frmCelticAstrologyMain";
    QTest::newRow("program_bar_enter")
            << "main"
            << "cmdSelectOption_2" << int(Qt::Key_Enter) << "window:frmCelticOghamOracleMain";
    QTest::newRow("tree_sign") << "tree_input"
                               << "Command1" << int(Qt::Key_Return)
                               << "window:frmCelticAstrologyDisplay";
    QTest::newRow("animal_sign") << "animal_input"
                                 << "Command1" << int(Qt::Key_Enter)
                                 << "window:frmCelticAnimalBirthSignDisplay";
    QTest::newRow("tree_back") << "tree_result"
                               << "cmdBack" << int(Qt::Key_Return)
                               << "window:frmCelticAstrologyMain";
    QTest::newRow("oracle_back") << "oracle_result"
                                 << "cmdBack" << int(Qt::Key_Return)
                                 << "window:frmCelticOghamOracleMain";
    QTest::newRow("tree_print") << "tree_result"
                                << "Command1" << int(Qt::Key_Return)
                                << "modal:frmCelticAstrologySave";
    QTest::newRow("animal_print") << "animal_result"
                                  << "cmdPrint" << int(Qt::Key_Enter)
                                  << "modal:frmCelticAnimalBirthSignSave";
    QTest::newRow("report_save") << "tree_report"
                                 << "cmdSave" << int(Qt::Key_Return) << "modal:QFileDialog";
    QTest::newRow("report_print") << "animal_report"
                                  << "cmdPrint" << int(Qt::Key_Return) << "modal:QPrintDialog";
}

// Each row focuses one push button, presses Return or Enter on it, and compares the window or
// dialog that results with the effect column.
void tst_Keyboard::enterPressesFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, effect);
    const QString expected = effect.section(QLatin1Char(':'), 1);

    const auto press = [&](QWidget *in) {
        auto *pushButton = in->findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        pushButton->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), pushButton);
        QString opened;
        if (effect.startsWith(QLatin1String("modal:"))) {
            testsupport::answerNextModal([&](QWidget *modal) {
                opened = modal->inherits(qPrintable(expected)) ? expected : modal->objectName();
            });
        }
        QTest::keyClick(pushButton, Qt::Key(key));
        // A program window is read right after the key with no wait, so the press must act at
        // once.
        if (effect.startsWith(QLatin1String("window:"))) {
            QWidget *shown = testsupport::shownProgramWindow(m_main);
            opened = shown ? shown->objectName() : QString();
        }
        QCOMPARE(opened, expected);
    };

    if (window.endsWith(QLatin1String("_report"))) {
        QWidget *result = open(window.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_result"));
        testsupport::withReport(
                result, window.startsWith(QLatin1String("tree")) ? "Command1" : "cmdPrint", press);
        return;
    }
    QWidget *in = open(window);
    QVERIFY(in);
    // Input windows get birth details first, so that their Command1 leads to the display window.
    if (window.endsWith(QLatin1String("_input"))) {
        testsupport::enterBirthDetails(in, QStringLiteral("ANNA"), QStringLiteral("BRENNAN"), 10, 6,
                                       1985);
    }
    press(in);
}

void tst_Keyboard::aboutLinksAtTheKeyboard_data()
{
    // Tab moves from OK to the home page link, then to the branding link, then back to OK, so the
    // counts 1, 2 and 3 reach those controls.
    QTest::addColumn<int>("tabs"); // from OK, where the window opens
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held"); // the key held down, so it repeats
    QTest::addColumn<QString>("page");
    QTest::newRow("home_return") << 1 << "lblHomePage" << int(Qt::Key_Return) << false
                                 << QString::fromLatin1(webpages::home);
    QTest::newRow("home_held_space") << 1 << "lblHomePage" << int(Qt::Key_Space) << true
                                     << QString::fromLatin1(webpages::home);
    QTest::newRow("business_space") << 2 << "lblCoBrand" << int(Qt::Key_Space) << false
                                    << QString::fromLatin1(webpages::brandingOffer);
    QTest::newRow("business_enter") << 2 << "lblCoBrand" << int(Qt::Key_Enter) << false
                                    << QString::fromLatin1(webpages::brandingOffer);
    // No key is pressed and no page is expected; the focus starts on OK, so three Tabs bring it
    // back there.
    QTest::newRow("back_to_ok") << 3 << "cmdOK" << 0 << false << QString();
}

void tst_Keyboard::aboutLinksAtTheKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, held);
    QFETCH(QString, page);
    // Collects the addresses the window asks to open; it must exist before the About window is
    // triggered.
    UrlCatcher catcher;
    bool checked = false;
    testsupport::answerNextModal([&](QWidget *about) {
        auto *target = about->findChild<QWidget *>(control);
        QVERIFY(target);
        // The window opens with the keyboard on OK, once it is the active window.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == about);
        // For the back_to_ok row the target has the focus from the start, so its image need not
        // change.
        const bool startsFocused = QApplication::focusWidget() == target;
        // Comparing pixels before and after the Tabs shows that the control draws its focus.
        const QImage before = target->grab().toImage();
        for (int i = 0; i < tabs; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTRY_VERIFY2(QApplication::focusWidget() == target,
                     qPrintable("the focus is on " + describe(QApplication::focusWidget())));
        // The focus shows where it lands.
        QVERIFY(startsFocused || target->grab().toImage() != before);
        if (key) {
            QTest::keyPress(target, Qt::Key(key));
            // For held rows, three extra presses marked as auto-repeat follow the first press
            // before the single release, and the page must still open only once.
            for (int repeat = 0; held && repeat < 3; ++repeat) {
                QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(target, &again);
            }
            QTest::keyRelease(target, Qt::Key(key));
        }
        // The window stays open for the next link.
        QVERIFY(about->isVisible());
        checked = true;
    });
    triggerAbout(m_main);
    QVERIFY(checked);
    // An empty page means no address may be opened; otherwise exactly one, the given page.
    const QList<QUrl> expected = page.isEmpty() ? QList<QUrl>() : QList<QUrl>({ QUrl(page) });
    QCOMPARE(catcher.opened, expected);
}

void tst_Keyboard::reportKeys_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("dialog");
    // QKeySequence::Save and Print are the platform's standard keys, which are Ctrl+S and Ctrl+P
    // on the platforms this suite runs on.
    QTest::newRow("tree_ctrl_s") << "tree_result" << QKeySequence(QKeySequence::Save)
                                 << "QFileDialog";
    QTest::newRow("tree_ctrl_p") << "tree_result" << QKeySequence(QKeySequence::Print)
                                 << "QPrintDialog";
    QTest::newRow("animal_ctrl_s")
            << "animal_result" << QKeySequence(QKeySequence::Save) << "QFileDialog";
    QTest::newRow("animal_ctrl_p")
            << "animal_result" << QKeySequence(QKeySequence::Print) << "QPrintDialog";
}

void tst_Keyboard::reportKeys()
{
    QFETCH(QString, result);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, dialog);
    QWidget *shown = open(result);
    QVERIFY(shown);
    bool opened = false;
    // The report opens from its result window with Command1 for trees and cmdPrint for animals,
    // and the keys are pressed inside it.
    testsupport::withReport(shown,
                            result.startsWith(QLatin1String("tree")) ? "Command1" : "cmdPrint",
                            [&](QDialog *report) {
                                // From the report text, where the window opens.
                                QWidget *text = report->findChild<QWidget *>(QStringLiteral("RTB"));
                                text->setFocus();
                                QTRY_COMPARE(QApplication::focusWidget(), text);
                                // Armed before the keys, so it is waiting when the save or print
                                // dialog shows.
                                testsupport::answerNextModal([&](QWidget *modal) {
                                    opened = modal->inherits(qPrintable(dialog));
                                });
                                QTest::keySequence(text, keys);
                                // After its dialog is dealt with, the report must still be
                                // showing.
                                QVERIFY(report->isVisible());
                            });
    QVERIFY2(opened, qPrintable(keys.toString() + " opened no " + dialog));
}

void tst_Keyboard::fileDialogInLanguageSpoken_data()
{
    // One row per offered language, filling the language column fetched below.
    testsupport::languageRows(languages::offered());
}

void tst_Keyboard::fileDialogInLanguageSpoken()
{
    QFETCH(QString, language);
    speak(language);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("reading.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 1536 bytes is one and a half KiB, so the size shows a fraction and the language's decimal
    // separator.
    QVERIFY(file.write(QByteArray(1536, 'x')) == 1536);
    file.close();
    // Day and month apart, so their order shows.
    const QDateTime modified(QDate(2025, 3, 2), QTime(14, 5));
    // The file is reopened for appending because setFileTime needs an open file, and opening it
    // write-only again would empty it.
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    // The language's own way; English keeps the desktop's.
    const QLocale expected
            = language == QLatin1String(languages::english) ? QLocale::system() : QLocale(language);

    QStringList shown;
    testsupport::withReport(open(QStringLiteral("tree_result")), "Command1", [&](QDialog *report) {
        testsupport::answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            // The temporary folder holds a single file, so that file is row 0 of the list.
            dialog->setDirectory(folder.path());
            auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(list);
            QModelIndex row;
            // Retried because the folder's contents load after setDirectory returns.
            QTRY_VERIFY((row = list->model()->index(0, 0, list->rootIndex())).isValid()
                        && row.data().toString() == QLatin1String("reading.rtf"));
            // In the dialog's file list, column 1 holds the size and column 3 the date modified.
            shown << row.siblingAtColumn(1).data().toString()
                  << row.siblingAtColumn(3).data().toString();
        });
        // The save button opens the file dialog, where the watcher armed above reads the row.
        QTest::mouseClick(report->findChild<QPushButton *>(QStringLiteral("cmdSave")),
                          Qt::LeftButton);
    });
    // The strings must match exactly what the expected locale formats for the same size and time.
    QCOMPARE(shown,
             QStringList({ expected.formattedDataSize(1536),
                           expected.toString(modified, QLocale::ShortFormat) }));
}

// Creates the application object and runs every test slot with its rows.
QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
