// The tree program inside the main window: input, sign action, result, Back, Exit and the
// copy barrier, driven through the real widgets.
#include "shell/frmMDI.h"
#include "testsupport.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologyMain.h"
#include "tree/treecatalogue.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using trees::TreeSign;

class tst_TreeWindows : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    // Runs after each test function; once the fixture has cleaned up, neither tree window may
    // still exist, so a test that leaks one fails here.
    void cleanup();

    void inputWindowOpensFresh();
    void signAction_data();
    void signAction();
    void everyProfileFitsItsLabels();
    void menuEntryIsTheButton();
    void refusalOpensNothing();
    void closedUnderItsMessage();
    void backKeepsEntriesAndNextLookupReplaces();
    void copyBarrier_data();
    void copyBarrier();
    void whatAPersonSees_data();
    void whatAPersonSees();

private:
    void enter(const QString &first, const QString &last, int day, int month, int year);
    // The main window's picture is looked up by object name; the tests expect it hidden while any
    // tree window is open and shown again once none is.
    QWidget *picMain() const { return m_main->findChild<QWidget *>("picMain"); }
    // qobject_cast gives null if the opened program is not the tree input window, which the
    // callers check or dereference.
    frmCelticAstrologyMain *openInput()
    {
        return qobject_cast<frmCelticAstrologyMain *>(
                testsupport::openProgram(m_main, testsupport::treeProgram));
    }
    frmCelticAstrologyDisplay *showResult(int day, int month)
    {
        return qobject_cast<frmCelticAstrologyDisplay *>(
                testsupport::showResult(m_main, testsupport::treeProgram, day, month));
    }
};

void tst_TreeWindows::cleanup()
{
    GuiFixture::cleanup();
    QVERIFY(!frmCelticAstrologyMain::exists());
    QVERIFY(!frmCelticAstrologyDisplay::exists());
}

void tst_TreeWindows::enter(const QString &first, const QString &last, int day, int month, int year)
{
    // Fills whichever input window is current through instance(), not a pointer the test holds, so
    // it always targets the live window.
    testsupport::enterBirthDetails(frmCelticAstrologyMain::instance(), first, last, day, month,
                                   year);
}

void tst_TreeWindows::inputWindowOpensFresh()
{
    frmCelticAstrologyMain *input = openInput();
    QVERIFY(input);
    QVERIFY(input->isVisible());
    // Opening the input window hides the main picture.
    QVERIFY(!picMain()->isVisible());
    QCOMPARE(input->windowTitle(), QStringLiteral("Ardvel Celtic Astrology"));
    QCOMPARE(input->size(), QSize(414, 250));
    const QMdiSubWindow *frame = input->subWindow();
    // The frame is centred across the screen at the top edge; a 1920-wide screen and a 430-wide
    // frame would give x = 745.
    QCOMPARE(frame->pos(), QPoint((m_main->screen()->geometry().width() - frame->width()) / 2, 0));
    QCOMPARE(input->findChild<QPushButton *>("Command1")->text(),
             QStringLiteral("Get My &Celtic Astrology Sign"));
    // QTRY retries until focus reaches the first-name field, since focus may arrive only after the
    // window is shown.
    QTRY_COMPARE(input->focusWidget(), input->findChild<QWidget *>("txtFName"));

    // The window's menu bar is the frame's while the window is active.
    QStringList menuNames;
    for (QAction *action : m_main->menuBar()->actions()) {
        // A submenu is named by its menu's object name and a plain action by its own, so both
        // kinds appear in one ordered list.
        menuNames << (action->menu() ? action->menu()->objectName() : action->objectName());
    }
    QCOMPARE(menuNames, QStringList({ "mnuFile", "mnuHelp", "mnumakemoney" }));

    // Choosing the program again starts it afresh.
    enter("ANN", "LEE", 5, 6, 1970);
    frmCelticAstrologyMain *again = openInput();
    // A second open builds a new instance instead of raising the old one, with empty name fields
    // and the first month chosen.
    QVERIFY(again != input);
    QVERIFY(again->findChild<QLineEdit *>("txtFName")->text().isEmpty());
    QCOMPARE(again->findChild<QComboBox *>("cmbMonth")->currentIndex(), 0);
}

void tst_TreeWindows::signAction_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<TreeSign>("sign");
    QTest::newRow("jan20_birch") << 20 << 1 << 1900 << TreeSign::Birch;
    QTest::newRow("jan21_rowan") << 21 << 1 << 1985 << TreeSign::Rowan;
    // Feb 29 needs a leap year to be accepted; the other rows spread the years from 1900 to 2099.
    QTest::newRow("feb29_2000_ash") << 29 << 2 << 2000 << TreeSign::Ash;
    QTest::newRow("sep30_ivy") << 30 << 9 << 2099 << TreeSign::Ivy;
    QTest::newRow("dec23_elder") << 23 << 12 << 1950 << TreeSign::Elder;
    QTest::newRow("dec24_birch") << 24 << 12 << 1950 << TreeSign::Birch;
}

void tst_TreeWindows::signAction()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(TreeSign, sign);

    frmCelticAstrologyMain *input = openInput();
    enter("mary", "o", day, month, year);
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);

    QVERIFY(frmCelticAstrologyDisplay::exists());
    frmCelticAstrologyDisplay *result = frmCelticAstrologyDisplay::instance();
    QVERIFY(result->isVisible());
    // The input window is hidden but still exists, so Back can show it again with its entries.
    QVERIFY(!input->isVisible());
    QVERIFY(frmCelticAstrologyMain::exists());
    QVERIFY(!picMain()->isVisible());

    const signcard::Card card = treecatalogue::card(sign);
    QCOMPARE(result->findChild<QLabel *>("lblName")->text(), card.title);
    QCOMPARE(testsupport::shownPicture(result, "picCeltic"),
             testsupport::storedPicture(
                     QStringLiteral(":/pictures/trees/%1.jpg").arg(treecatalogue::treeName(sign))));

    // Label names in the same order as card.values, so label i must show value i.
    const char *const values[]
            = { "lblRullingPlanet", "lblRullingDeity", "lblRullingAnimal", "lblOghamTerm",
                "lblLuckyColor",    "lblLuckyMonth",   "lblLuckyLetter",   "lblLuckyGemStone",
                "lblLuckyFlower",   "lblClass",        "lblPolarity",      "lblFamousPersonBorn" };
    // The count check keeps the loop from reading past the end of the label array.
    QCOMPARE(card.values.size(), qsizetype(std::size(values)));
    for (qsizetype i = 0; i < card.values.size(); ++i) {
        QCOMPARE(result->findChild<QLabel *>(values[i])->text(), card.values[i]);
    }
    auto *text = result->findChild<QTextEdit *>("txtCharacterstic");
    QCOMPARE(text->toPlainText(), card.characteristics);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(result->subWindow()->pos(),
             QPoint((m_main->screen()->geometry().width() - result->subWindow()->width()) / 2, 0));
}

void tst_TreeWindows::everyProfileFitsItsLabels()
{
    // 1 January only serves to open a result window; showSign then reuses that one window for
    // every sign.
    frmCelticAstrologyDisplay *result = showResult(1, 1);
    QVERIFY(result);
    for (int sign = 1; sign <= trees::treeSignCount; ++sign) {
        result->showSign(TreeSign(sign));
        // For each sign in turn, the helper must report no caption at all that fails to fit.
        QCOMPARE(testsupport::captionsThatDoNotFit(result), QStringList());
    }
}

void tst_TreeWindows::menuEntryIsTheButton()
{
    frmCelticAstrologyMain *input = openInput();
    auto *entry = input->findChild<QAction *>("mnuAstro");
    QCOMPARE(entry->text(), QStringLiteral("Get My Celtic Astrology &Sign"));

    // The watcher is set up before the action, because the message box appears during trigger().
    auto seen = testsupport::expectMessageBox();
    // No name has been entered yet, so the menu entry gives the first-name refusal, just as the
    // button would.
    entry->trigger();
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QStringLiteral("Please Enter First Name !"));

    // 10 June is Oak's first day, which is why the result title is The Oak Tree.
    enter("ANN", "LEE", 10, 6, 1990);
    entry->trigger();
    QVERIFY(frmCelticAstrologyDisplay::exists());
    QCOMPARE(frmCelticAstrologyDisplay::instance()->findChild<QLabel *>("lblName")->text(),
             QStringLiteral("The Oak Tree"));
}

void tst_TreeWindows::refusalOpensNothing()
{
    frmCelticAstrologyMain *input = openInput();
    // 31 April does not exist, so the lookup is refused with the entries left as typed.
    enter("ANN", "LEE", 31, 4, 1990);
    auto seen = testsupport::expectMessageBox();
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QStringLiteral("Please Enter Correct Date Or Month !"));
    QVERIFY(!frmCelticAstrologyDisplay::exists());
    QVERIFY(input->isVisible());
    QCOMPARE(input->findChild<QLineEdit *>("txtFName")->text(), QStringLiteral("ANN"));
}

void tst_TreeWindows::closedUnderItsMessage()
{
    // The window goes while its refusal shows (closed by the program itself, as when the suite
    // is asked to end): nothing of it is touched afterwards.
    frmCelticAstrologyMain *input = openInput();
    // The callback runs while the refusal box is up; flushing DeferredDelete destroys the window
    // there and then, so the click handler resumes after the box with its window already gone.
    testsupport::answerNextModal([](QWidget *box) {
        QVERIFY(qobject_cast<QMessageBox *>(box));
        frmCelticAstrologyMain::closeIfExists();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    // QTRY gives the closing time to finish after the modal box returns.
    QTRY_VERIFY(!frmCelticAstrologyMain::exists());
    QVERIFY(!frmCelticAstrologyDisplay::exists());
    // With no tree window left, the main picture is visible again.
    QVERIFY(picMain()->isVisible());
}

void tst_TreeWindows::backKeepsEntriesAndNextLookupReplaces()
{
    frmCelticAstrologyMain *input = openInput();
    // 1 November falls in Reed's range, Oct 28 to Nov 24.
    enter("reed", "lee", 1, 11, 1977);
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    frmCelticAstrologyDisplay *first = frmCelticAstrologyDisplay::instance();
    QCOMPARE(first->findChild<QLabel *>("lblName")->text(), QStringLiteral("The Reed Tree"));
    const QString reedAnimal = first->findChild<QLabel *>("lblRullingAnimal")->text();

    QTest::mouseClick(first->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
    QVERIFY(!frmCelticAstrologyDisplay::exists());
    QVERIFY(input->isVisible());
    QVERIFY(!picMain()->isVisible());
    // The names were typed in lower case and come back in upper case, so the input window changes
    // their case.
    QCOMPARE(input->findChild<QLineEdit *>("txtFName")->text(), QStringLiteral("REED"));
    QCOMPARE(input->findChild<QLineEdit *>("txtlName")->text(), QStringLiteral("LEE"));
    QCOMPARE(input->findChild<QComboBox *>("cmbMonth")->currentText(), QStringLiteral("November"));
    QCOMPARE(input->findChild<QComboBox *>("cmbYear")->currentText(), QStringLiteral("1977"));

    // Elder after Reed: the same ruling animal and class, every other field new.
    input->findChild<QComboBox *>("cmbDate")->setCurrentIndex(25 - 1);
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    frmCelticAstrologyDisplay *second = frmCelticAstrologyDisplay::instance();
    QCOMPARE(second->findChild<QLabel *>("lblName")->text(), QStringLiteral("The Elder Tree"));
    QCOMPARE(second->findChild<QLabel *>("lblRullingAnimal")->text(), reedAnimal);
    // Elder's polarity is Masculine where Reed's is Feminine, so this shows that the second lookup
    // replaced the fields.
    QCOMPARE(second->findChild<QLabel *>("lblPolarity")->text(), QStringLiteral("Masculine"));

    // The menu's Back does the same as the button.
    second->findChild<QAction *>("mnuBack")->trigger();
    QVERIFY(!frmCelticAstrologyDisplay::exists());
    QVERIFY(input->isVisible());
}

void tst_TreeWindows::copyBarrier_data()
{
    // Each row names one event for the helper to apply to the read-only text field.
    QTest::addColumn<QString>("event");
    QTest::newRow("move") << "move";
    QTest::newRow("press") << "press";
    QTest::newRow("release") << "release";
    QTest::newRow("click") << "click";
    QTest::newRow("double_click") << "dblclick";
    QTest::newRow("text_change") << "change";
}

void tst_TreeWindows::copyBarrier()
{
    QFETCH(QString, event);
    // 1 August falls in Holly's range; any result window with text would serve.
    QWidget *result = showResult(1, 8);
    QVERIFY(testsupport::copyBarrierEmptiesClipboard(
            result->findChild<QTextEdit *>("txtCharacterstic"), event));
}

void tst_TreeWindows::whatAPersonSees_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("tree");
    // 14 April is Alder's last day; 14 September falls inside Vine's range.
    QTest::newRow("alder") << 14 << 4 << "Alder";
    QTest::newRow("vine") << 14 << 9 << "Vine";
}

void tst_TreeWindows::whatAPersonSees()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, tree);
    // The picture label must show the tree's stored file, and the check is filed under a name
    // built from the tree, such as tree-result-alder.
    testsupport::checkResultAsSeen(showResult(day, month),
                                   { { "picCeltic", ":/pictures/trees/" + tree + ".jpg" } },
                                   "tree-result-" + tree.toLower());
}

QTEST_MAIN(tst_TreeWindows)
#include "tst_treewindows.moc"
