// The Ogham oracle inside the main window: the question window, the draw through the suite's
// random source (scripted here), the reading window's three panels, Back, Exit and the clipboard
// guard, driven through the real widgets.
#include "content/webpages.h"
#include "desktop/modDesktop.h"
#include "oracle/frmCelticOghamOracleDisplay.h"
#include "oracle/frmCelticOghamOracleMain.h"
#include "oracle/oraclecatalogue.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace {

// The random value that draws a tree index.
double valueFor(int tree)
{
    // The middle of the tree-th thirteenth of [0, 1). Tree 7 gives 6.5 / 13 = 0.5, tree 1 about
    // 0.038 and tree 13 about 0.962, each far from the borders with its neighbours.
    return (tree - 0.5) / 13;
}

// Lets the random source give these trees in turn, then the Birch for ever.
void script(const QList<int> &trees)
{
    // Held in a shared pointer because the lambda is copied into the random source, and every copy
    // must take from the same list. Each scripted tree is then drawn exactly once, and once the
    // list is empty 0.0 falls in the Birch's thirteenth.
    auto left = std::make_shared<QList<int>>(trees);
    modDesktop::setRandomSource(
            [left] { return left->isEmpty() ? 0.0 : valueFor(left->takeFirst()); });
}

QImage treePicture(int tree)
{
    // The expected picture: the stored resource named by the tree's slot, looked up 0-based.
    return testsupport::storedPicture(
            QStringLiteral(":/pictures/trees/%1.jpg")
                    .arg(oraclecatalogue::pictureSlotOrder().at(tree - 1)));
}

// What a panel of the reading shows: its ten values and its characteristics.
QStringList panelShows(const QWidget *reading, const QString &suffix)
{
    QStringList shown;
    // The ten label names follow the catalogue's order, title first. The suffix (One, Two or
    // Three) picks the panel's copy of each.
    for (const char *name : { "lblTreeName", "lblKeywords", "lblRulingPlanet", "lblRulingAnimal",
                              "lblOghamTerm", "lblLuckyColor", "lblLuckyMonth", "lblLuckyLetter",
                              "lblLuckyGemstone", "lblLuckyFlower" }) {
        shown << reading->findChild<QLabel *>(name + suffix)->text();
    }
    // Eleven entries in all, matching catalogueShows.
    shown << reading->findChild<QTextEdit *>("txtCharacteristics" + suffix)->toPlainText();
    return shown;
}

QStringList catalogueShows(int tree)
{
    // The expected side of panelShows, built the same way: title, the values, then the
    // characteristics.
    const signcard::Card card = oraclecatalogue::card(trees::treeSign(tree));
    return QStringList { card.title } << card.values << card.characteristics;
}

} // namespace

// The oracle's windows, driven inside the main window that the suite's fixture gives as m_main.
class tst_OracleWindows : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    // Runs after each test. The random source is cleared and both oracle windows must be gone, so
    // no test leaves a window or a script to the next.
    void cleanup();

    void questionWindow();
    void clickSelectsAll();
    void opensWithTheQuestionSelected();
    void limit_data();
    void limit();
    void question_data();
    void question();
    void reading_data();
    void reading();
    void rulingAnimalLink();
    void backKeepsTheQuestion();
    void clipboardGuard_data();
    void clipboardGuard();
    void whatAPersonSees_data();
    void whatAPersonSees();

private:
    // The main window's own picture, which must stay hidden while an oracle window is shown.
    QWidget *picMain() const { return m_main->findChild<QWidget *>("picMain"); }
    frmCelticOghamOracleMain *openQuestion()
    {
        // Opens the program as a user does, through the main window. The result is null if the
        // window opened is not the question window.
        return qobject_cast<frmCelticOghamOracleMain *>(
                testsupport::openProgram(m_main, testsupport::oracleProgram));
    }
    // Asks for a reading with the question box as it is.
    void clickPicture(QWidget *question)
    {
        // The question box's text is left as it is; only the picture is clicked.
        QTest::mouseClick(question->findChild<QLabel *>("picMainImage"), Qt::LeftButton);
    }
    frmCelticOghamOracleDisplay *readingFor(const QList<int> &trees)
    {
        // The question window is opened before the script is set, because opening it already draws
        // its picture. The script then serves the reading's draws.
        frmCelticOghamOracleMain *question = openQuestion();
        script(trees);
        clickPicture(question);
        // Null when the click made no reading, as with an empty question.
        return frmCelticOghamOracleDisplay::exists() ? frmCelticOghamOracleDisplay::instance()
                                                     : nullptr;
    }
};

void tst_OracleWindows::cleanup()
{
    modDesktop::setRandomSource({});
    GuiFixture::cleanup();
    QVERIFY(!frmCelticOghamOracleMain::exists());
    QVERIFY(!frmCelticOghamOracleDisplay::exists());
}

void tst_OracleWindows::questionWindow()
{
    // Opening draws the question window's picture, so scripting tree 7 must make it show tree 7.
    script({ 7 });
    frmCelticOghamOracleMain *question = openQuestion();
    QVERIFY(question);
    QVERIFY(question->isVisible());
    QVERIFY(!picMain()->isVisible());
    QCOMPARE(question->windowTitle(), QStringLiteral("Ardvel Celtic Ogham Oracle"));
    QCOMPARE(question->size(), QSize(496, 353));
    const QMdiSubWindow *frame = question->subWindow();
    // Centred across the screen's width, at the top. For example, a screen 1920 wide and a frame
    // 512 wide give x = (1920 - 512) / 2 = 704.
    QCOMPARE(frame->pos(), QPoint((m_main->screen()->geometry().width() - frame->width()) / 2, 0));

    auto *box = question->findChild<QPlainTextEdit *>("txtQuestion");
    // The prompt ends in a line break. This is why the selections below end in a paragraph
    // separator.
    QCOMPARE(box->toPlainText(), QStringLiteral("Enter Your Question Here\n"));
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(question->findChild<QWidget *>("fraName")->palette().color(QPalette::Window),
             QColor(128, 64, 64));
    QCOMPARE(question->findChild<QWidget *>("Frame2")->palette().color(QPalette::Window),
             QColor(192, 255, 255));
    auto *picture = question->findChild<QLabel *>("picMainImage");
    QCOMPARE(testsupport::shownPicture(question, "picMainImage"), treePicture(7));
    QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    auto *instruction = question->findChild<QLabel *>("Label4");
    QCOMPARE(instruction->text(),
             QStringLiteral("Click on the above image to get your Celtic Ogham Oracle Reading"));
    QCOMPARE(instruction->palette().color(QPalette::WindowText), QColor(128, 255, 255));
    // The instruction must fit on one line of its label in the label's own font.
    QVERIFY(instruction->fontMetrics().horizontalAdvance(instruction->text())
            <= instruction->width());
    // There is no button: the picture is the only way to a reading.
    QVERIFY(question->findChildren<QAbstractButton *>().isEmpty());
}

void tst_OracleWindows::clickSelectsAll()
{
    frmCelticOghamOracleMain *question = openQuestion();
    auto *box = question->findChild<QPlainTextEdit *>("txtQuestion");
    // A click in the text selects the whole of it, its line break too, rather than placing the
    // caret.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
    QCOMPARE(box->textCursor().selectedText(),
             QString("Enter Your Question Here") + QChar::ParagraphSeparator);
    QTest::keyClicks(box, "Will it rain?");
    // Typing over the selection replaces all of it, the break included.
    QCOMPARE(box->toPlainText(), QStringLiteral("Will it rain?"));
    // A click anywhere in a typed question selects it whole again.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    QCOMPARE(box->textCursor().selectionStart(), 0);
    QCOMPARE(box->textCursor().selectionEnd(), box->toPlainText().size());
    // One typed key leaving a single 'x' shows that the second click selected every character.
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(box->toPlainText(), QStringLiteral("x"));
}

void tst_OracleWindows::opensWithTheQuestionSelected()
{
    frmCelticOghamOracleMain *question = openQuestion();
    auto *box = question->findChild<QPlainTextEdit *>("txtQuestion");
    // A retrying compare, since focus arrives through the event loop after the window shows.
    QTRY_COMPARE(question->focusWidget(), box);
    QCOMPARE(box->textCursor().selectedText(),
             QString("Enter Your Question Here") + QChar::ParagraphSeparator);
    // Typing at once replaces the prompt.
    QTest::keyClicks(box, "Will it rain?");
    QCOMPARE(box->toPlainText(), QStringLiteral("Will it rain?"));
}

void tst_OracleWindows::limit_data()
{
    QTest::addColumn<QString>("route"); // input_method or key_event (one event), paste, or typing
    QTest::addColumn<int>("before"); // characters of 'a' in the box, the caret at the end; -1: the
                                     // prompt, selected whole as the window opens
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("replaced"); // characters before the caret that go (replaced, deleted)
    QTest::addColumn<QString>("after"); // the box's text afterwards, past the kept 'a's

    // The box's limit. Offering a megabyte makes sure that a cut at the limit comes from the box,
    // not from the offer.
    const int limit = 32767;
    const QString megabyte(1 << 20, QLatin1Char('Q'));
    // Each of these cases runs twice, once as an input-method commit and once as a single key
    // press carrying all the text.
    for (const char *route : { "input_method", "key_event" }) {
        const QByteArray r(route);
        // Over the selected prompt (before = -1) the prompt goes whole, so only the first 32767
        // characters of the offer remain.
        QTest::newRow(r + "_megabyte") << route << -1 << megabyte << 0 << megabyte.left(limit);
        QTest::newRow(r + "_at_the_limit")
                << route << -1 << megabyte.left(limit) << 0 << megabyte.left(limit);
        QTest::newRow(r + "_one_past_the_limit")
                << route << -1 << megabyte.left(limit + 1) << 0 << megabyte.left(limit);
        QTest::newRow(r + "_into_a_full_box") << route << limit << "abcde" << 0 << "";
        // With 32764 'a's there is room for three, so abc is kept out of abcde.
        QTest::newRow(r + "_filling_the_last_places")
                << route << limit - 3 << "abcde" << 0 << "abc";
        // A character outside the basic plane is two UTF-16 units: never cut in half.
        QTest::newRow(r + "_no_half_character")
                << route << limit - 1 << QString::fromUtf8("\xf0\x9f\x8c\xb3") << 0 << "";
    }
    // A paste keeps exactly what the box has room for: over the whole prompt, and at the end.
    QTest::newRow("paste_one_short_of_the_room")
            << "paste" << -1 << megabyte.left(limit - 1) << 0 << megabyte.left(limit - 1);
    QTest::newRow("paste_the_room")
            << "paste" << -1 << megabyte.left(limit) << 0 << megabyte.left(limit);
    QTest::newRow("paste_one_past_the_room")
            << "paste" << -1 << megabyte.left(limit + 1) << 0 << megabyte.left(limit);
    QTest::newRow("paste_one_short_of_the_last_places")
            << "paste" << limit - 3 << "ab" << 0 << "ab";
    QTest::newRow("paste_filling_the_last_places") << "paste" << limit - 3 << "abc" << 0 << "abc";
    QTest::newRow("paste_one_past_the_last_places") << "paste" << limit - 3 << "abcd" << 0 << "abc";
    QTest::newRow("input_method_replacing_in_a_full_box")
            << "input_method" << limit << "12345678" << 5 << "12345";
    QTest::newRow("typing_into_a_full_box") << "typing" << limit << "abcde" << 0 << "";
    // A Return would add a line break, one more character, so a full box refuses it as well.
    QTest::newRow("return_into_a_full_box") << "typing" << limit << "\r" << 0 << "";
    // Keys that edit still work in a full box.
    QTest::newRow("backspace_in_a_full_box") << "typing" << limit << "\b" << 1 << "";
}

void tst_OracleWindows::limit()
{
    QFETCH(QString, route);
    QFETCH(int, before);
    QFETCH(QString, offered);
    QFETCH(int, replaced);
    QFETCH(QString, after);

    frmCelticOghamOracleMain *question = openQuestion();
    auto *box = question->findChild<QPlainTextEdit *>("txtQuestion");
    QString kept;
    // before = -1 keeps the prompt as the window opened it, selected whole, and leaves kept empty.
    // The expected text is then after alone.
    if (before >= 0) {
        kept = QString(before, QLatin1Char('a'));
        box->setPlainText(kept);
        box->moveCursor(QTextCursor::End);
    }
    // The characters that the route replaces come off the expected part first.
    kept.chop(replaced);
    if (route == "input_method") {
        QInputMethodEvent commit;
        // A negative start of -replaced makes the commit replace that many characters just before
        // the caret.
        commit.setCommitString(offered, -replaced, replaced);
        QApplication::sendEvent(box, &commit);
    } else if (route == "key_event") {
        // Key_unknown carrying text lets the box receive any length of text as one key event.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, offered);
        QApplication::sendEvent(box, &press);
    } else if (route == "paste") {
        QGuiApplication::clipboard()->setText(offered);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (offered == "\r") {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (offered == "\b") {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, offered);
    }
    // The sizes are compared first, so a failure prints two numbers rather than two strings a
    // megabyte long.
    QCOMPARE(box->toPlainText().size(), kept.size() + after.size());
    QVERIFY(box->toPlainText() == kept + after);
}

void tst_OracleWindows::question_data()
{
    QTest::addColumn<QString>("text"); // null: the prompt as the window shows it
    QTest::addColumn<bool>("pasted"); // pasted over the whole box rather than set
    QTest::addColumn<int>("length"); // of the question the box then holds
    QTest::addColumn<bool>("reads");
    // The untouched prompt counts as a question: 24 letters and spaces plus its line break make
    // 25.
    QTest::newRow("prompt_untouched") << QString() << false << 25 << true;
    // Only an empty box is refused. Blanks or a lone line break still give a reading.
    QTest::newRow("empty") << "" << false << 0 << false;
    QTest::newRow("blanks") << "   " << false << 3 << true;
    QTest::newRow("line_break") << "\n" << false << 1 << true;
    const QString rightToLeft
            = QString::fromUtf8("\xd7\xa9\xd7\x90\xd7\x9c\xd7\x94 \xe2\x80\x8f \xf0\x9f\x8c\xb3");
    QTest::newRow("right_to_left_and_emoji") << rightToLeft << true << 9 << true;
    QTest::newRow("control_characters")
            << QString::fromLatin1("\x01\x1b\x7f a\tb", 7) << true << 7 << true;
    // One unbroken megabyte: the box keeps what it can lay out at once.
    QTest::newRow("a_megabyte_pasted")
            << QString(1 << 20, QLatin1Char('Q')) << true << 32767 << true;
}

void tst_OracleWindows::question()
{
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(int, length);
    QFETCH(bool, reads);

    frmCelticOghamOracleMain *question = openQuestion();
    auto *box = question->findChild<QPlainTextEdit *>("txtQuestion");
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        // This click selects the whole box, so the paste replaces the prompt rather than adding to
        // it.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (!text.isNull()) {
        box->setPlainText(text);
    }
    QCOMPARE(box->toPlainText().size(), length);
    std::shared_ptr<testsupport::SeenMessage> seen;
    if (!reads) {
        // The expectation is set up before the click that raises the message.
        seen = testsupport::expectMessageBox();
    }
    // The same draw for every row, so panel One must show tree 2 whatever the question says.
    script({ 2, 4, 6 });
    clickPicture(question);
    QCOMPARE(frmCelticOghamOracleDisplay::exists(), reads);
    if (reads) {
        QVERIFY(frmCelticOghamOracleDisplay::instance()->isVisible());
        QVERIFY(!question->isVisible());
        QVERIFY(!picMain()->isVisible());
        // The wording plays no part: the same draw gives the same reading.
        QCOMPARE(panelShows(frmCelticOghamOracleDisplay::instance(), "One"), catalogueShows(2));
        return;
    }
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QStringLiteral("Plese Enter Your Question"));
    QCOMPARE(seen->title, QStringLiteral("Ardvel Celtic Astrology Suite"));
    QCOMPARE(seen->icon, QMessageBox::Information);
    QVERIFY(seen->okOnly);
    // After the refusal the question window stays up and the box gets the focus back.
    QVERIFY(question->isVisible());
    QTRY_COMPARE(question->focusWidget(), box);
}

void tst_OracleWindows::reading_data()
{
    QTest::addColumn<QList<int>>("draws"); // the indices the random source gives, in turn
    QTest::addColumn<QList<int>>("trees"); // the trees shown in panels One, Two and Three
    QTest::newRow("hazel_vine_birch") << QList<int> { 9, 10, 1 } << QList<int> { 9, 10, 1 };
    QTest::newRow("ivy_last") << QList<int> { 3, 13, 11 } << QList<int> { 3, 13, 11 };
    // Repeats are skipped: the draws 11, 11, 11, 5, 11, 5, 5, 11, 7 give the first three different
    // trees, 11, 5 and 7.
    QTest::newRow("repeats_skipped")
            << QList<int> { 11, 11, 11, 5, 11, 5, 5, 11, 7 } << QList<int> { 11, 5, 7 };
    QTest::newRow("ivy_first") << QList<int> { 11, 6, 12 } << QList<int> { 11, 6, 12 };
}

void tst_OracleWindows::reading()
{
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, trees);

    // Text is put on the clipboard first, so the check that it is empty shows the opened reading
    // cleared it.
    QGuiApplication::clipboard()->setText("copied before the reading");
    frmCelticOghamOracleDisplay *reading = readingFor(draws);
    QVERIFY(reading);
    QCOMPARE(reading->windowTitle(), QStringLiteral("Ardvel Celtic Ogham Oracle"));
    QCOMPARE(reading->size(), QSize(890, 546));
    QCOMPARE(reading->palette().color(QPalette::Window), QColor(192, 255, 255));
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());

    // Left to right: the past, the future, the present.
    const struct
    {
        const char *frame;
        const char *caption;
        int left;
        const char *suffix;
        int tree;
    } panels[] = { { "Frame1", "The Past", 0, "One", trees[0] },
                   { "Frame4", "The Future", 296, "Three", trees[2] },
                   { "Frame3", "The Present", 592, "Two", trees[1] } };
    // Panel One holds the first tree, panel Three the third and panel Two the second.
    for (const auto &panel : panels) {
        auto *frame = reading->findChild<QGroupBox *>(panel.frame);
        QCOMPARE(frame->title(), QString(panel.caption));
        // Each panel is 297 wide and placed 296 pixels after the last, so neighbours share one
        // pixel column (0..296, 296..592).
        QCOMPARE(frame->geometry(), QRect(panel.left, 32, 297, 473));
        QCOMPARE(panelShows(frame, panel.suffix), catalogueShows(panel.tree));
        QCOMPARE(testsupport::shownPicture(frame,
                                           (QByteArray("picImage") + panel.suffix).constData()),
                 treePicture(panel.tree));
        // Every value and name shows whole, blanks and all.
        for (QLabel *label : frame->findChildren<QLabel *>()) {
            // Pictures and labels that wrap are left out. Every other label's text, blanks
            // included, must fit its width.
            if (label->pixmap().isNull() && !label->wordWrap()) {
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName() + ": " + label->text()));
            }
        }
    }
}

void tst_OracleWindows::rulingAnimalLink()
{
    // Any reading will do, and this one comes from the trees 1, 2 and 3.
    frmCelticOghamOracleDisplay *reading = readingFor({ 1, 2, 3 });
    testsupport::UrlCatcher catcher;
    auto *link = reading->findChild<QLabel *>("Label19");
    QCOMPARE(link->text(), QStringLiteral("Ruling Animal"));
    // Only the Ruling Animal caption in Frame3, the present, is a link.
    QCOMPARE(link->parentWidget()->objectName(), QStringLiteral("Frame3"));
    // No hand cursor, no underline and the same font and colour as the caption in panel One: the
    // link looks like any caption.
    QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
    // It looks like the captions beside it.
    const QLabel *other = reading->findChild<QLabel *>("CaptionOne2"); // "Ruling Animal" too
    QCOMPARE(other->text(), link->text());
    QVERIFY(!link->font().underline());
    QCOMPARE(link->font(), other->font());
    QCOMPARE(link->palette().color(QPalette::WindowText),
             other->palette().color(QPalette::WindowText));

    // A click on the caption opens the co-branding page, and only that page.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(catcher.opened, QList<QUrl>({ QUrl(webpages::coBrandInfo) }));
    // Every other caption, value and picture of the panels opens nothing.
    catcher.opened.clear();
    for (QLabel *label : reading->findChildren<QLabel *>()) {
        // Only labels placed directly in a panel are clicked.
        if (label != link && label->parentWidget()->inherits("OghamPanel")) {
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        }
    }
    QVERIFY(catcher.opened.isEmpty());
}

void tst_OracleWindows::backKeepsTheQuestion()
{
    // Opening draws tree 4 for the question's picture. The reading then draws 1, 2 and 3.
    script({ 4 });
    frmCelticOghamOracleMain *question = openQuestion();
    auto *box = question->findChild<QPlainTextEdit *>("txtQuestion");
    box->setPlainText("Shall I move?");
    script({ 1, 2, 3 });
    clickPicture(question);
    frmCelticOghamOracleDisplay *reading = frmCelticOghamOracleDisplay::instance();
    QTest::mouseClick(reading->findChild<QWidget *>("cmdBack"), Qt::LeftButton);
    QVERIFY(!frmCelticOghamOracleDisplay::exists());
    QVERIFY(question->isVisible());
    QVERIFY(!picMain()->isVisible());
    QCOMPARE(box->toPlainText(), QStringLiteral("Shall I move?"));
    // Back shows the same window with the same text and picture. No new draw was made for it.
    QCOMPARE(testsupport::shownPicture(question, "picMainImage"), treePicture(4));

    // A second reading is drawn anew; the menu's Back works as the button.
    script({ 13, 12, 11 });
    clickPicture(question);
    reading = frmCelticOghamOracleDisplay::instance();
    // Panel Two holds the second draw, 12.
    QCOMPARE(panelShows(reading, "Two"), catalogueShows(12));
    reading->findChild<QAction *>("mnuBack")->trigger();
    QVERIFY(question->isVisible());

    // Opened again from the main window: the prompt and a newly drawn picture.
    script({ 9 });
    frmCelticOghamOracleMain *fresh = openQuestion();
    // A different window object, with the prompt back and a fresh draw, tree 9.
    QVERIFY(fresh != question);
    QCOMPARE(fresh->findChild<QPlainTextEdit *>("txtQuestion")->toPlainText(),
             QStringLiteral("Enter Your Question Here\n"));
    QCOMPARE(testsupport::shownPicture(fresh, "picMainImage"), treePicture(9));
}

void tst_OracleWindows::clipboardGuard_data()
{
    QTest::addColumn<QString>("box");
    // One row for each panel's characteristics box.
    QTest::newRow("past") << "txtCharacteristicsOne";
    QTest::newRow("present") << "txtCharacteristicsTwo";
    QTest::newRow("future") << "txtCharacteristicsThree";
}

void tst_OracleWindows::clipboardGuard()
{
    QFETCH(QString, box);
    auto *text = readingFor({ 5, 8, 10 })->findChild<QTextEdit *>(box);
    // Read-only with a white base, then the suite's copy check runs on the box.
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->palette().color(QPalette::Base), QColor(255, 255, 255));
    QVERIFY(testsupport::copyBarrierEmptiesClipboard(text));
}

void tst_OracleWindows::whatAPersonSees_data()
{
    QTest::addColumn<QList<int>>("trees");
    QTest::addColumn<QString>("name");
    QTest::newRow("hawthorn_ivy_ash") << QList<int> { 6, 11, 3 } << "hawthorn-ivy-ash";
    QTest::newRow("hazel_vine_elder") << QList<int> { 9, 10, 13 } << "hazel-vine-elder";
}

void tst_OracleWindows::whatAPersonSees()
{
    QFETCH(QList<int>, trees);
    QFETCH(QString, name);
    // The picture each box must show, taken from the 0-based slot order.
    QList<std::pair<const char *, QString>> pictures;
    const char *boxes[] = { "picImageOne", "picImageTwo", "picImageThree" };
    for (int panel = 0; panel < 3; ++panel) {
        pictures.append({ boxes[panel],
                          QStringLiteral(":/pictures/trees/%1.jpg")
                                  .arg(oraclecatalogue::pictureSlotOrder().at(trees[panel] - 1)) });
    }
    // The row's name, with an oracle-reading- prefix, goes to the suite's check of the reading as
    // a person sees it.
    testsupport::checkResultAsSeen(readingFor(trees), pictures, "oracle-reading-" + name);
}

// A full application, since these tests drive real widgets and the clipboard.
QTEST_MAIN(tst_OracleWindows)
#include "tst_oraclewindows.moc"
