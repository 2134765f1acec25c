// The animal program inside the main window: its input window on the shared birth-details entry,
// the sign action, the result window with Back and Exit, and its report, driven through the real
// widgets. What the animal windows share with the tree windows (the entry's filter and
// validation, saving and printing a report) is tested once, with the tree program.
#include "animal/animalcatalogue.h"
#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "animal/frmCelticAnimalBirthSignMain.h"
#include "animal/frmCelticAnimalBirthSignSave.h"
#include "content/webpages.h"
#include "rtfreaders.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using animalcalendar::AnimalSign;

// This is the same registration as in the calendar test, for the sign column of signAction_data().
Q_DECLARE_METATYPE(AnimalSign)

namespace {

// A text run of the report: its text, bold or not, and its colour (empty: the box's default).
using ReportRun = std::tuple<QString, bool, QString>;

// Walks the fragments of one text block. Each fragment is a maximal run of text sharing a
// character format. A blank paragraph has no fragments and so yields an empty list, which is how
// the empty rows of the expected report are written.
QList<ReportRun> runsOf(const QTextBlock &block)
{
    QList<ReportRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        // Bold is tested by exact weight. Colour is recorded only when the format sets a
        // foreground brush, as a "#rrggbb" name, so that runs that merely inherit the box's colour
        // compare as an empty string.
        runs.append({ it.fragment().text(), format.fontWeight() == QFont::Bold,
                      format.hasProperty(QTextFormat::ForegroundBrush)
                              ? format.foreground().color().name()
                              : QString() });
    }
    return runs;
}

} // namespace

// GuiFixture supplies m_main, the main window that each test drives.
class tst_AnimalWindows : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void cleanup();

    void inputWindow();
    void usesTheSharedEntry();
    void signAction_data();
    void signAction();
    void everyProfileFits();
    void menuEntryIsTheButton();
    void backKeepsEntriesAndNextSignReplaces();
    void copyBarrier();
    void report();
    void reportKeepsTrailingBlankWhenSaved();
    void whatAPersonSees_data();
    void whatAPersonSees();

private:
    // This is the main window's own picture, which must stay hidden while any animal window is on
    // show.
    QWidget *picMain() const { return m_main->findChild<QWidget *>("picMain"); }
    // The qobject_cast gives null if the program opened something other than the animal input
    // window, and the first QVERIFY in inputWindow() catches that.
    frmCelticAnimalBirthSignMain *openInput()
    {
        return qobject_cast<frmCelticAnimalBirthSignMain *>(
                testsupport::openProgram(m_main, testsupport::animalProgram));
    }
    // The year defaults to 2000, a leap year, so any day and month pair, including 29 February, is
    // a valid date.
    frmCelticAnimalBirthSignDisplay *showResult(int day, int month, int year = 2000)
    {
        return qobject_cast<frmCelticAnimalBirthSignDisplay *>(
                testsupport::showResult(m_main, testsupport::animalProgram, day, month, year));
    }
    // Reads a label of the current result window by its object name. A result window must already
    // exist when this is called.
    QString value(const char *name) const
    {
        return frmCelticAnimalBirthSignDisplay::instance()->findChild<QLabel *>(name)->text();
    }
};

// After the base cleanup, none of the three animal windows may remain, so a test that leaves one
// open fails here, not in a later test.
void tst_AnimalWindows::cleanup()
{
    GuiFixture::cleanup();
    QVERIFY(!frmCelticAnimalBirthSignMain::exists());
    QVERIFY(!frmCelticAnimalBirthSignDisplay::exists());
    QVERIFY(!frmCelticAnimalBirthSignSave::exists());
}

void tst_AnimalWindows::inputWindow()
{
    frmCelticAnimalBirthSignMain *input = openInput();
    QVERIFY(input);
    QVERIFY(input->isVisible());
    QVERIFY(!picMain()->isVisible());
    QCOMPARE(input->windowTitle(), QStringLiteral("Ardvel Celtic Animal Birth Sign"));
    QCOMPARE(input->size(), QSize(414, 289));
    QCOMPARE(input->palette().color(QPalette::Window), QColor(83, 55, 104));
    const QMdiSubWindow *frame = input->subWindow();
    // The frame is centred across the screen's width and placed at the top. For example, a
    // 1920-pixel screen and a 420-pixel frame give x = (1920 − 420) / 2 = 750.
    QCOMPARE(frame->pos(), QPoint((m_main->screen()->geometry().width() - frame->width()) / 2, 0));

    auto *introduction = input->findChild<QLabel *>("Label5");
    QCOMPARE(introduction->text(),
             QStringLiteral("Know your Celtic Animal Birth Sign Personality now.  Ardvel Celtic "
                            "Animal Birth Sign gives you the result based on your date if "
                            "birth. Get started now!"));
    QCOMPARE(introduction->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QVERIFY(introduction->font().bold());
    QCOMPARE(introduction->geometry(), QRect(8, 48, 401, 41));
    // The text fits its box.
    QVERIFY(introduction->heightForWidth(introduction->width()) <= introduction->height());

    auto *details = input->findChild<QGroupBox *>("Frame1");
    QCOMPARE(details->title(), QStringLiteral("Please Fill In The Below Details:"));
    QCOMPARE(details->geometry(), QRect(1, 96, 412, 137));
    QCOMPARE(input->findChild<QGroupBox *>("Frame4")->geometry(), QRect(8, 16, 393, 93));
    auto *button = input->findChild<QPushButton *>("Command1");
    QCOMPARE(button->text(), QStringLiteral("Get My Celtic &Animal Birth Sign"));
    QCOMPARE(button->geometry(), QRect(79, 104, 257, 25));
    QCOMPARE(button->palette().color(QPalette::Button), QColor(192, 192, 255));
    auto *promotion = input->findChild<QWidget *>("Frame5");
    QCOMPARE(promotion->geometry(), QRect(1, 232, 412, 57));
    QCOMPARE(promotion->palette().color(QPalette::Window), QColor(192, 255, 255));
    QCOMPARE(input->findChild<QLabel *>("lblCobrand")->text().size(), 185);

    // Fresh lists and the focus in the first name.
    QCOMPARE(input->findChild<QComboBox *>("cmbDate")->currentText(), QStringLiteral("1"));
    QCOMPARE(input->findChild<QComboBox *>("cmbMonth")->currentText(), QStringLiteral("January"));
    QCOMPARE(input->findChild<QComboBox *>("cmbYear")->currentText(), QStringLiteral("1900"));
    // There are 200 entries starting at 1900, so the last is 2099, the year used in the dec24_stag
    // row of signAction_data().
    QCOMPARE(input->findChild<QComboBox *>("cmbYear")->count(), 200);
    QTRY_COMPARE(input->focusWidget(), input->findChild<QWidget *>("txtFName"));
    QStringList order;
    QWidget *next = input->findChild<QWidget *>("txtFName");
    // Seven focusable widgets are collected in tab order, starting from the first name. Widgets
    // with NoFocus, such as labels and frames, are stepped over so that only the ones a Tab key
    // lands on are counted.
    for (int i = 0; i < 7; ++i, next = next->nextInFocusChain()) {
        while (next->focusPolicy() == Qt::NoFocus) {
            next = next->nextInFocusChain();
        }
        order << next->objectName();
    }
    QCOMPARE(order,
             QStringList({ "txtFName", "txtMName", "txtlName", "Command1", "cmbDate", "cmbMonth",
                           "cmbYear" }));

    // Choosing the program again starts it afresh.
    testsupport::enterBirthDetails(input, "ann", "lee", 5, 6, 1970);
    frmCelticAnimalBirthSignMain *again = openInput();
    QVERIFY(again != input);
    QVERIFY(again->findChild<QLineEdit *>("txtFName")->text().isEmpty());
    QCOMPARE(again->findChild<QComboBox *>("cmbDate")->currentIndex(), 0);
}

void tst_AnimalWindows::usesTheSharedEntry()
{
    // The filter and the validation are the tree window's, tested there; here only that the
    // animal window runs them.
    frmCelticAnimalBirthSignMain *input = openInput();
    auto *first = input->findChild<QLineEdit *>("txtFName");
    // Letters are upper-cased as they are typed, so "ann" shows as "ANN". The digit is refused and
    // not inserted.
    QTest::keyClicks(first, "ann");
    // The box is modal, so the handler must be armed before the key that raises it; otherwise the
    // test would block.
    auto typed = testsupport::expectMessageBox();
    QTest::keyClick(first, Qt::Key_7, Qt::NoModifier);
    QCOMPARE(typed->text, QStringLiteral("Please Enter Only Alphabet"));
    QCOMPARE(first->text(), QStringLiteral("ANN"));

    // 29 February 1900 was no date.
    testsupport::enterBirthDetails(input, "", "lee", 29, 2, 1900);
    auto refused = testsupport::expectMessageBox();
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCOMPARE(refused->text, QStringLiteral("Please Enter Correct Date Or Month!"));
    QCOMPARE(refused->icon, QMessageBox::Information);
    QVERIFY(!frmCelticAnimalBirthSignDisplay::exists());
    QVERIFY(input->isVisible());
}

void tst_AnimalWindows::signAction_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<AnimalSign>("sign");
    QTest::newRow("jun10_otter") << 10 << 6 << 1990 << AnimalSign::Otter;
    // 2000 is divisible by 400 and so was a leap year, which makes this date valid; it falls in
    // the Seal's range.
    QTest::newRow("feb29_2000_seal") << 29 << 2 << 2000 << AnimalSign::Seal;
    QTest::newRow("dec23_wren") << 23 << 12 << 1950 << AnimalSign::Wren;
    // 2099 is the last year in the year list.
    QTest::newRow("dec24_stag") << 24 << 12 << 2099 << AnimalSign::Stag;
}

void tst_AnimalWindows::signAction()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(AnimalSign, sign);

    frmCelticAnimalBirthSignMain *input = openInput();
    testsupport::enterBirthDetails(input, "mary", "o", day, month, year);
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);

    QVERIFY(frmCelticAnimalBirthSignDisplay::exists());
    frmCelticAnimalBirthSignDisplay *result = frmCelticAnimalBirthSignDisplay::instance();
    QVERIFY(result->isVisible());
    // The result replaces the input window as the program window that the main window shows; the
    // input window is hidden, not closed.
    QCOMPARE(testsupport::shownProgramWindow(m_main), result);
    QVERIFY(!input->isVisible());
    QVERIFY(!picMain()->isVisible());
    QCOMPARE(result->windowTitle(), QStringLiteral("Ardvel Celtic Animal Birth Sign"));
    QCOMPARE(result->size(), QSize(557, 466));
    QCOMPARE(result->subWindow()->pos(),
             QPoint((m_main->screen()->geometry().width() - result->subWindow()->width()) / 2, 0));

    const signcard::Card card = animalcatalogue::card(sign);
    const QStringList &values = card.values;
    QCOMPARE(value("lblName"), card.title);
    // The picture is looked up under the card's title, so the shown image must match, pixel for
    // pixel, the stored picture of the same name.
    const QImage expected = testsupport::storedPicture(
            QStringLiteral(":/pictures/animals/%1.jpg").arg(card.title));
    QVERIFY(!expected.isNull());
    QCOMPARE(testsupport::shownPicture(result, "picCelticAnimal"), expected);
    // These labels are listed in the card's field order, the same order as the report headings.
    // That way values[i] belongs to label i, with the magickal abilities before the keywords.
    const char *fields[]
            = { "lblCelticBirthAnimalSign", "lblGaelicName", "lblBirthstone",   "lblRulingPlanet",
                "lblMagickalAbilties",      "lblKeywords",   "lblCompatibility" };
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(value(fields[i]), values[i]);
    }
    auto *text = result->findChild<QTextEdit *>("txtCharacterstic");
    QCOMPARE(text->toPlainText(), card.characteristics);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->palette().color(QPalette::Base), QColor(192, 255, 255));
    // Right after the result is shown the clipboard holds nothing of it.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

void tst_AnimalWindows::everyProfileFits()
{
    // Every sign's values stay inside their frames and show whole.
    frmCelticAnimalBirthSignDisplay *result = showResult(1, 1);
    QVERIFY(result);
    for (int sign = 1; sign <= animalcalendar::animalSignCount; ++sign) {
        result->showSign(AnimalSign(sign));
        auto *name = result->findChild<QLabel *>("lblName");
        QVERIFY2(name->fontMetrics().horizontalAdvance(name->text()) <= name->width(),
                 qPrintable(name->text()));
        for (const char *field :
             { "lblCelticBirthAnimalSign", "lblGaelicName", "lblBirthstone", "lblRulingPlanet",
               "lblKeywords", "lblCompatibility", "lblMagickalAbilties" }) {
            auto *label = result->findChild<QLabel *>(field);
            const QString what = QString(field) + ": " + label->text();
            // The label's geometry is in its parent's coordinates, so it must lie wholly inside
            // the parent's rectangle.
            QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(what));
            // Wrapping labels are checked by the height their text needs, and single-line labels
            // by the width of the text.
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(what));
            } else {
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(what));
            }
        }
    }
}

void tst_AnimalWindows::menuEntryIsTheButton()
{
    frmCelticAnimalBirthSignMain *input = openInput();
    auto *entry = input->findChild<QAction *>("mnuAstro");
    // With no first name entered, the menu entry refuses exactly as the button does, naming the
    // first missing field.
    auto seen = testsupport::expectMessageBox();
    entry->trigger();
    QCOMPARE(seen->text, QStringLiteral("Please Enter First Name !"));
    QVERIFY(!frmCelticAnimalBirthSignDisplay::exists());

    // 8 July is the Cat's first day (8 July to 4 August).
    testsupport::enterBirthDetails(input, "ann", "lee", 8, 7, 1990);
    entry->trigger();
    QVERIFY(frmCelticAnimalBirthSignDisplay::exists());
    QCOMPARE(value("lblName"), QStringLiteral("Cat"));
}

void tst_AnimalWindows::backKeepsEntriesAndNextSignReplaces()
{
    // The Goose has the longest characteristics, the Wren the shortest.
    frmCelticAnimalBirthSignMain *input = openInput();
    // 1 October falls in the Goose's range (30 September to 27 October), so the longest text is
    // shown first and then replaced by the shortest.
    testsupport::enterBirthDetails(input, "ann", "lee", 1, 10, 1977);
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    frmCelticAnimalBirthSignDisplay *first = frmCelticAnimalBirthSignDisplay::instance();
    QCOMPARE(value("lblName"), QStringLiteral("Goose"));

    // Back closes the result window rather than hiding it, which is why exists() turns false.
    QTest::mouseClick(first->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
    QVERIFY(!frmCelticAnimalBirthSignDisplay::exists());
    QVERIFY(input->isVisible());
    QVERIFY(!picMain()->isVisible());
    QCOMPARE(input->findChild<QLineEdit *>("txtFName")->text(), QStringLiteral("ANN"));
    QCOMPARE(input->findChild<QComboBox *>("cmbMonth")->currentText(), QStringLiteral("October"));
    QCOMPARE(input->findChild<QComboBox *>("cmbYear")->currentText(), QStringLiteral("1977"));

    // The lists are zero-based: index 22 is day 23 and index 11 is December. The name and year
    // 1977 are kept from before, which gives the Wren.
    input->findChild<QComboBox *>("cmbDate")->setCurrentIndex(23 - 1);
    input->findChild<QComboBox *>("cmbMonth")->setCurrentIndex(12 - 1);
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    frmCelticAnimalBirthSignDisplay *second = frmCelticAnimalBirthSignDisplay::instance();
    QCOMPARE(value("lblName"), QStringLiteral("Wren"));
    QCOMPARE(value("lblGaelicName"), QStringLiteral("Drui-en"));
    QCOMPARE(value("lblBirthstone"), QStringLiteral("The Black Pearl"));
    QCOMPARE(value("lblRulingPlanet"), QStringLiteral("The Universe"));
    QCOMPARE(value("lblKeywords"), QStringLiteral("Modesty, Shrewdness, Defensive"));
    QCOMPARE(value("lblCompatibility"), QStringLiteral("Compatible with all signs"));
    QCOMPARE(value("lblMagickalAbilties"), QStringLiteral("Interaction with Faeries"));
    QCOMPARE(second->findChild<QTextEdit *>("txtCharacterstic")->toPlainText(),
             animalcatalogue::card(AnimalSign::Wren).characteristics);
    // 226 characters against the Goose's 476 shows that the old text was fully replaced, with no
    // leftover tail.
    QCOMPARE(second->findChild<QTextEdit *>("txtCharacterstic")->toPlainText().size(), 226);

    // The menu's Back does the same as the button.
    second->findChild<QAction *>("mnuBack")->trigger();
    QVERIFY(!frmCelticAnimalBirthSignDisplay::exists());
    QVERIFY(input->isVisible());
}

void tst_AnimalWindows::copyBarrier()
{
    // The helper gets the characteristics box of a fresh result and reports whether copying from
    // it left the clipboard empty.
    QVERIFY(testsupport::copyBarrierEmptiesClipboard(
            showResult(5, 5)->findChild<QTextEdit *>("txtCharacterstic")));
}

void tst_AnimalWindows::report()
{
    // 20 July lies in the Cat's range.
    frmCelticAnimalBirthSignDisplay *result = showResult(20, 7);
    QCOMPARE(value("lblName"), QStringLiteral("Cat"));
    // withReport opens the report through the Print button and runs the lambda while the modal
    // dialog is up. After it returns, the dialog must be gone (checked below).
    testsupport::withReport(result, "cmdPrint", [&](QDialog *report) {
        QCOMPARE(report->objectName(), QStringLiteral("frmCelticAnimalBirthSignSave"));
        QCOMPARE(report->windowTitle(), QStringLiteral("Ardvel Celtic Animal Birth Sign"));
        QCOMPARE(report->size(), QSize(515, 506));
        QVERIFY(QApplication::activeModalWidget() == report);
        testsupport::saveScreenshot(report, "animal-report-cat");

        QTextDocument *document = report->findChild<QTextEdit *>("RTB")->document();
        const QString credit = QStringLiteral("Report Generated By https://www.tolvenmoot.com/");
        const QString red = QColor(128, 0, 0).name();
        const QString black = QColor(0, 0, 0).name();
        // Each inner list is one paragraph of the report. An empty list is a blank paragraph,
        // which appears between every heading and after the closing credit. The opening credit
        // sets no colour, and the closing one sets black.
        const QList<QList<ReportRun>> expected {
            { { credit, false, "" } },
            {},
            { { "Celtic Birth Animal Sign:", true, red }, { "Cat", false, black } },
            {},
            { { "Gaelic Name:", true, red }, { "Kati", false, black } },
            {},
            { { "Birthstone: ", true, red }, { "Red Carnelian", false, black } },
            {},
            { { "The Ruling Planet:", true, red }, { "Earth", false, black } },
            {},
            { { "Magickal Abilties :", true, red },
              { "Ability to interact with spirits and ghosts", false, black } },
            {},
            { { "Keywords :", true, red }, { "Artistic, Elegant, Dignified", false, black } },
            {},
            { { "Compatibility :", true, red },
              { "Though you are most compatible with Owl and Bear, Crane, Swan and Bee also get "
                "along well with you.",
                false, black } },
            {},
            { { "Characteristics :-", true, red },
              { animalcatalogue::card(AnimalSign::Cat).characteristics, false, black } },
            {},
            { { credit, false, black } },
            {},
            {},
        };
        QList<QList<ReportRun>> shown;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            shown << runsOf(block);
        }
        QCOMPARE(shown, expected);

        // The report's own links.
        QCOMPARE(testsupport::clickLinks(report, { "Label14", "Label1", "Label2" }),
                 QList<QUrl>({ QUrl(webpages::home), QUrl(webpages::home),
                               QUrl(webpages::brandingOffer) }));
    });
    // Closing the report leaves the result window showing the same sign.
    QVERIFY(!frmCelticAnimalBirthSignSave::exists());
    QVERIFY(result->isVisible());
    QCOMPARE(value("lblName"), QStringLiteral("Cat"));
}

void tst_AnimalWindows::reportKeepsTrailingBlankWhenSaved()
{
    // The temporary directory, and the saved file inside it, are removed when dir goes out of
    // scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    frmCelticAnimalBirthSignDisplay *result = showResult(1, 1);
    // The Stag's magickal ability ends in a blank, so this sign shows whether saving keeps a
    // trailing blank.
    QCOMPARE(value("lblMagickalAbilties"), QStringLiteral("Intuitive "));
    QString composed;
    testsupport::withReport(result, "cmdPrint", [&](QDialog *report) {
        composed = report->findChild<QTextEdit *>("RTB")->toPlainText();
        // The save dialog is modal, so its answer is armed before the click on Save that opens it.
        testsupport::answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            dialog->setDirectory(dir.path());
            // The dialog's file name field is found by its object name, and the saved file goes
            // into the temporary directory.
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText("stag.rtf");
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(report->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
    });
    // The report text is captured before saving, so the saved file can be compared with exactly
    // what was composed.
    QVERIFY(composed.contains("Magickal Abilties :Intuitive \n"));

    QString text;
    // The saved RTF is read back by LibreOffice, using a profile kept inside the temporary
    // directory.
    testsupport::readTextWithLibreOffice(dir.filePath("stag.rtf"), dir.filePath("lo-profile"),
                                         &text);
    // A failed check inside the helper does not stop this test function, so the test checks for
    // one before using text.
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(text.contains("Magickal Abilties :Intuitive \n"));
    // The comparison is trimmed, so only the body must match; blank lines at either end may differ
    // between the composed and the saved text.
    QCOMPARE(text.trimmed(), composed.trimmed());
}

void tst_AnimalWindows::whatAPersonSees_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("animal");
    // 10 June is the Otter's first day; 20 July is within the Cat's range.
    QTest::newRow("otter") << 10 << 6 << "Otter";
    QTest::newRow("cat") << 20 << 7 << "Cat";
}

void tst_AnimalWindows::whatAPersonSees()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, animal);
    // The helper receives, for each picture widget, the resource it should show, along with a
    // screenshot name built from the animal's lower-cased name.
    testsupport::checkResultAsSeen(
            showResult(day, month),
            { { "picCelticAnimal", ":/pictures/animals/" + animal + ".jpg" } },
            "animal-result-" + animal.toLower());
}

// QTEST_MAIN creates a full QApplication, which these widget tests need, unlike the image-only
// catalogue test.
QTEST_MAIN(tst_AnimalWindows)
#include "tst_animalwindows.moc"
