// The shared birth-details entry driven through real key events and real message boxes.
#include "birth/BirthDetailsBox.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using testsupport::expectMessageBox;

// init gives every test a fresh host window holding the box and a "Get" button, and cleanup
// deletes it. Each test must have used up every answer it prepared with expectMessageBox, because
// cleanup requires cancelPendingAnswers to return 0. A message box still on screen fails the final
// check for visible top-level windows.
class tst_NameEntry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyLatin1CodeThroughTheBox();
    void otherKeys_data();
    void otherKeys();
    void paste_data();
    void paste();
    void controlCharacters_data();
    void controlCharacters();
    void fillingTheRoom_data();
    void fillingTheRoom();
    void inputMethod_data();
    void inputMethod();
    void oneKeyOneMessage_data();
    void oneKeyOneMessage();
    void startState();
    void tabOrder();
    void refusalsThroughTheBox_data();
    void refusalsThroughTheBox();

private:
    // Looked up by object name on every call. The tests dereference the result, so renaming
    // "txtFName" makes them crash rather than fail.
    QLineEdit *firstName() const { return m_box->findChild<QLineEdit *>("txtFName"); }
    // The first-name box with the focus, holding "AB" with the cursor at the end.
    QLineEdit *firstNameHoldingAB() const
    {
        // end(false) moves the cursor after "AB" without selecting anything, so offered text is
        // appended; for example, typing 'c' gives "ABC".
        QLineEdit *box = firstName();
        box->setFocus();
        box->setText("AB");
        box->end(false);
        return box;
    }

    // The box and the button are children of m_host, so deleting m_host in cleanup deletes them
    // too.
    QWidget *m_host = nullptr;
    BirthDetailsBox *m_box = nullptr;
    QPushButton *m_button = nullptr;
};

void tst_NameEntry::initTestCase()
{
    testsupport::setUpApplication();
}

void tst_NameEntry::init()
{
    m_host = new QWidget;
    m_host->setObjectName("host");
    // The button sits below the box at y 100, outside its 93-pixel height. setTabOrderAround
    // places it in the Tab chain that tabOrder walks. load() fills the lists that startState
    // checks.
    m_box = new BirthDetailsBox(m_host);
    m_box->setGeometry(0, 0, 393, 93);
    m_button = new QPushButton("Get", m_host);
    m_button->setGeometry(0, 100, 100, 25);
    m_box->setTabOrderAround(m_button);
    m_box->load();
    m_host->show();
    m_host->activateWindow(); // an X server without a window manager activates nothing itself
    // Key events and focus checks depend on the window being active. If it is not active within
    // the window-system wait, init fails and the test does not run.
    QVERIFY(QTest::qWaitForWindowActive(m_host, testsupport::windowSystemPatienceMs));
}

void tst_NameEntry::cleanup()
{
    // A leftover answer means a message box a test expected never came. It is counted before
    // anything is deleted.
    QCOMPARE(testsupport::cancelPendingAnswers(), 0);
    delete m_host;
    m_host = nullptr;
    testsupport::closeAllWindows();
    QVERIFY(testsupport::visibleTopLevels().isEmpty());
}

// Key code used to deliver a character, as a keyboard would.
static Qt::Key keyFor(char32_t code)
{
    switch (code) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    case 127:
        return Qt::Key_Delete;
    default:
        break;
    }
    // Qt's letter keys carry the capital's ASCII value, so lower-case letters are shifted; for
    // example, 'q' becomes Key_A + 16, which is Key_Q.
    if (code >= 'a' && code <= 'z') {
        return Qt::Key(Qt::Key_A + (code - 'a'));
    }
    if (code >= 0x20 && code < 0x7f) {
        return Qt::Key(code); // Qt's key codes match ASCII for printable characters
    }
    return Qt::Key_unknown;
}

static void typeCode(QWidget *target, char32_t code, Qt::KeyboardModifiers modifiers = {})
{
    // Each code tested is at most 255, so this text is always one UTF-16 unit.
    const QString text = QString::fromUcs4(&code, 1);
    QTest::sendKeyEvent(QTest::Press, target, keyFor(code), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, keyFor(code), text, modifiers);
}

namespace {

// What typing a character code does to a name box, stated for every code from 0 to 255.
enum class Typed { Refused, Kept, Capitalised, Backspace, Nothing };

// An inclusive range of codes that share one expected effect. The rows of latin1Codes run in order
// and together cover 0 to 255 with no gap or overlap.
struct CodeRange
{
    char32_t first;
    char32_t last;
    Typed typed;
};

constexpr CodeRange latin1Codes[] = {
    { 0, 7, Typed::Refused },     { 8, 8, Typed::Backspace },
    { 9, 9, Typed::Nothing }, // Tab moves the focus
    { 10, 12, Typed::Refused },   { 13, 13, Typed::Nothing }, // Return types nothing
    { 14, 31, Typed::Refused },   { 32, 32, Typed::Kept },
    { 33, 64, Typed::Refused },   { 65, 90, Typed::Kept },
    { 91, 96, Typed::Refused },   { 97, 122, Typed::Capitalised },
    { 123, 126, Typed::Refused }, { 127, 127, Typed::Nothing }, // Delete, at the end
    { 128, 255, Typed::Refused },
};

} // namespace

// Every code starts from "XY" with the cursor at the end. A refused code must bring up exactly one
// information box with the suite's title, text and only an OK button, and must leave "XY"
// unchanged. Any other code must show no modal at all.
void tst_NameEntry::everyLatin1CodeThroughTheBox()
{
    QLineEdit *box = firstName();
    for (const CodeRange &range : latin1Codes) {
        for (char32_t code = range.first; code <= range.last; ++code) {
            box->setFocus();
            box->setText("XY");
            box->end(false);
            const bool refused = range.typed == Typed::Refused;
            // The answer is prepared before the key is sent, and only for refused codes.
            auto seen = refused ? expectMessageBox() : nullptr;
            typeCode(box, code);
            const QString tag = QStringLiteral("code %1").arg(uint(code));
            if (refused) {
                // QTRY waits while processing events, so a message box that opens after the key
                // event returns is still seen.
                QTRY_VERIFY2(seen->seen, qPrintable(tag));
                QCOMPARE(seen->text, QStringLiteral("Please Enter Only Alphabet"));
                QCOMPARE(seen->icon, QMessageBox::Information);
                QCOMPARE(seen->title, QStringLiteral("Ardvel Celtic Astrology Suite"));
                QVERIFY(seen->okOnly);
            } else {
                QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(tag));
            }
            QString expected = "XY";
            switch (range.typed) {
            case Typed::Kept:
                // Kept codes are at most 90, so a single char16_t holds them.
                expected += QChar(char16_t(code));
                break;
            case Typed::Capitalised:
                // For example, 'm' (109) becomes 109 - 97 + 65 = 77, which is 'M'.
                expected += QChar(char16_t(code - 'a' + 'A'));
                break;
            case Typed::Backspace:
                // Backspace removes the character before the cursor, which here is the "Y".
                expected = "X";
                break;
            case Typed::Refused:
            case Typed::Nothing:
                break;
            }
            QVERIFY2(box->text() == expected, qPrintable(tag + " gave " + box->text()));
        }
    }
}

void tst_NameEntry::otherKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("result"); // box starts as "AB", cursor at the end

    // Modifiers are stored as int because they travel through a data column, and are cast back
    // when the key is sent.
    const int ctrl = int(Qt::ControlModifier);
    const int alt = int(Qt::AltModifier);
    QTest::newRow("cyrillic") << int(Qt::Key_unknown) << QString::fromUtf8("\xd0\xb6") << 0 << true
                              << "AB";
    QTest::newRow("greek") << int(Qt::Key_unknown) << QString::fromUtf8("\xce\xa9") << 0 << true
                           << "AB";
    QTest::newRow("cjk") << int(Qt::Key_unknown) << QString::fromUtf8("\xe4\xb8\xad") << 0 << true
                         << "AB";
    // Control shortcuts that carry text are still filtered: Ctrl+A, Ctrl+V and Ctrl+Z are refused
    // and do not edit the box.
    QTest::newRow("ctrl_a") << int(Qt::Key_A) << "a" << ctrl << true << "AB";
    QTest::newRow("ctrl_v") << int(Qt::Key_V) << "v" << ctrl << true << "AB";
    QTest::newRow("ctrl_z") << int(Qt::Key_Z) << "z" << ctrl << true << "AB";
    // Ctrl+H acts as Backspace and removes the "B". Ctrl+M acts as Return and types nothing.
    QTest::newRow("ctrl_h_is_backspace") << int(Qt::Key_H) << "h" << ctrl << false << "A";
    QTest::newRow("ctrl_m_is_return") << int(Qt::Key_M) << "m" << ctrl << false << "AB";
    QTest::newRow("alt_f_access_key") << int(Qt::Key_F) << "f" << alt << false << "AB";
    // Keys with empty text, such as arrows, Home and F1, neither insert anything nor bring up a
    // message.
    QTest::newRow("left_arrow") << int(Qt::Key_Left) << "" << 0 << false << "AB";
    QTest::newRow("home") << int(Qt::Key_Home) << "" << 0 << false << "AB";
    QTest::newRow("f1") << int(Qt::Key_F1) << "" << 0 << false << "AB";
    // The carriage return inside "a\rb" is dropped and the letters are capitalised, giving "ABAB".
    QTest::newRow("several_characters_with_return")
            << int(Qt::Key_unknown) << "a\rb" << 0 << false << "ABAB";
    // One key, one keystroke: a text it delivers at once is taken or refused whole.
    QTest::newRow("several_characters_one_refused")
            << int(Qt::Key_unknown) << "a1" << 0 << true << "AB";
}

void tst_NameEntry::otherKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, refused);
    QFETCH(QString, result);

    // The clipboard is filled first, so any paste caused by Ctrl+V would show up as extra "ZZ" in
    // the text.
    QGuiApplication::clipboard()->setText("zz");
    QLineEdit *box = firstNameHoldingAB();
    auto seen = refused ? expectMessageBox() : nullptr;
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    if (refused) {
        QTRY_VERIFY(seen->seen);
        QCOMPARE(seen->text, QStringLiteral("Please Enter Only Alphabet"));
    } else {
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
    QCOMPARE(box->text(), result);
}

// Offers `text` to a name box by one of the ways text enters it: "key" (one key that types it,
// as a keyboard layout or an on-screen keyboard may send any character), "key_text" (one key
// event that delivers the whole text), "shift_insert", "context_menu" or "middle_click" (pasted
// from the clipboard or the selection) or "input_method" (committed at once).
static void offer(QLineEdit *box, const QString &route, const QString &text)
{
    // Both key routes send Key_unknown, so the box sees only the text. The two routes differ only
    // in what the callers put in that text.
    if (route == "key" || route == "key_text") {
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, text, Qt::NoModifier);
        return;
    }
    if (route == "input_method") {
        // A commit with no preedit text places the string straight into the box.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        return;
    }
    // A middle click pastes from the selection, so only that route fills QClipboard::Selection;
    // the other paste routes use the ordinary clipboard.
    const bool selection = route == "middle_click";
    QGuiApplication::clipboard()->setText(
            text, selection ? QClipboard::Selection : QClipboard::Clipboard);
    if (route == "shift_insert") {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (selection) {
        // Behind the text, so the paste lands at its end.
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 5, 5));
    } else {
        // Sends the context-menu request directly and then looks for the QMenu that QLineEdit
        // creates as its child. The Paste entry is found by its English text "&Paste".
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &request);
        auto *menu = box->findChild<QMenu *>();
        // A failed QVERIFY here returns only from offer, so each caller checks
        // QTest::currentTestFailed afterwards.
        QVERIFY(menu);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == "&Paste") {
                paste = action;
            }
        }
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        // Triggering Paste runs the insertion while the menu is still open; the menu is closed
        // afterwards so that no popup is left on screen.
        paste->trigger();
        menu->close();
    }
}

void tst_NameEntry::paste_data()
{
    QTest::addColumn<QString>("route"); // shift_insert, context_menu or middle_click
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("result"); // the box starts as "AB", cursor at the end

    // Holds 1 << 20 = 1048576 letters and is used only in the last row.
    const QString megabyte(1 << 20, QLatin1Char('q'));
    // Each of the three paste routes runs the same rows. In every refused row "AB" must stay
    // whole, with nothing partly inserted.
    for (const char *route : { "shift_insert", "context_menu", "middle_click" }) {
        const QByteArray r(route);
        QTest::newRow(r + "_letters_capitalised") << route << "mary ann" << false << "ABMARY ANN";
        QTest::newRow(r + "_apostrophe") << route << "o'neil" << true << "AB";
        QTest::newRow(r + "_digits") << route << "agent 007" << true << "AB";
        QTest::newRow(r + "_lower_accents")
                << route << QString::fromUtf8("\xc3\xa9l\xc3\xa8ve") << true << "AB";
        QTest::newRow(r + "_right_to_left_mark")
                << route << QString::fromUtf8("ann\xe2\x80\x8f") << true << "AB";
        QTest::newRow(r + "_nul") << route << QString(QChar(0)) + "ann" << true << "AB";
        QTest::newRow(r + "_two_lines") << route << "ann\nlee" << true << "AB";
        QTest::newRow(r + "_megabyte_of_digits")
                << route << QString(1 << 20, QLatin1Char('7')) << true << "AB";
    }
    // A box holds at most its maximum length, as when typing.
    QTest::newRow("context_menu_megabyte_of_letters")
            << "context_menu" << megabyte << false << "AB" + QString(32765, QLatin1Char('Q'));
}

void tst_NameEntry::paste()
{
    QFETCH(QString, route);
    QFETCH(QString, clipboard);
    QFETCH(bool, refused);
    QFETCH(QString, result);

    // Platforms whose clipboard has no selection skip the middle-click rows.
    if (route == "middle_click" && !QGuiApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no selection to paste with the middle button");
    }
    QLineEdit *box = firstNameHoldingAB();
    auto seen = refused ? expectMessageBox() : nullptr;
    offer(box, route, clipboard);
    // Stops here when a check inside offer has already failed, such as a missing menu or Paste
    // entry.
    if (QTest::currentTestFailed()) {
        return;
    }
    if (refused) {
        QTRY_VERIFY(seen->seen);
        QCOMPARE(seen->text, QStringLiteral("Please Enter Only Alphabet"));
    }
    // Comparing the lengths first reports a mismatch as two numbers before the full, possibly
    // megabyte-long, text is compared.
    QCOMPARE(box->text().size(), result.size());
    QCOMPARE(box->text(), result);
}

void tst_NameEntry::controlCharacters_data()
{
    QTest::addColumn<QString>("route"); // see offer()
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("result"); // the box starts as "AB", cursor at the end

    // There are 14 characters; with 6 routes this gives 84 rows.
    const struct
    {
        const char *name;
        char16_t code;
    } controls[] = {
        { "nul", 0x0000 },
        { "start_of_heading", 0x0001 },
        { "backspace", 0x0008 },
        { "tab", 0x0009 },
        { "line_feed", 0x000A },
        { "carriage_return", 0x000D },
        { "escape", 0x001B },
        { "delete", 0x007F },
        { "next_line", 0x0085 },
        { "zero_width_space", 0x200B },
        { "left_to_right_mark", 0x200E },
        { "right_to_left_mark", 0x200F },
        { "line_separator", 0x2028 },
        { "byte_order_mark", 0xFEFF },
    };
    for (const char *route :
         { "key", "key_text", "shift_insert", "context_menu", "middle_click", "input_method" }) {
        for (const auto &control : controls) {
            const QChar code(control.code);
            // Only the "key" route sends the character on its own; the other routes wrap it as
            // "a", the character, "b".
            const bool alone = QByteArray(route) == "key";
            // Alone it is typed; in a text it stands inside a name.
            const QString text = alone ? QString(code) : "a" + QString(code) + "b";
            // Backspace and Enter are the keys a name box takes besides letters and blanks: typed,
            // Backspace erases and Enter types nothing; inside a text neither leaves a trace.
            const bool taken = code == u'\b' || code == u'\r';
            QString result = "AB";
            // Inside a text, backspace and carriage return vanish and "a" and "b" become capitals,
            // giving "ABAB". Alone, backspace erases the "B".
            if (taken && !alone) {
                result = "ABAB";
            } else if (code == u'\b') {
                result = "A";
            }
            // Row names are formed as route_name, for example "key_text_nul".
            QTest::addRow("%s_%s", route, control.name) << route << text << !taken << result;
        }
    }
}

// Unlike latin1Codes, Tab and Delete arrive here as event text under Key_unknown, and as text they
// are refused.
void tst_NameEntry::controlCharacters()
{
    QFETCH(QString, route);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, result);

    if (route == "middle_click" && !QGuiApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no selection to paste with the middle button");
    }
    QLineEdit *box = firstNameHoldingAB();
    auto seen = refused ? expectMessageBox() : nullptr;
    // Watching for unexpected modals is switched on only while the text is offered.
    testsupport::watchForUnexpectedModals(true);
    offer(box, route, text);
    testsupport::watchForUnexpectedModals(false);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (refused) {
        QTRY_VERIFY(seen->seen);
        QCOMPARE(seen->text, QStringLiteral("Please Enter Only Alphabet"));
    }
    QCOMPARE(box->text(), result);
}

void tst_NameEntry::fillingTheRoom_data()
{
    QTest::addColumn<QString>("route"); // see offer()
    QTest::addColumn<QString>("before"); // in the box, cursor at the end
    QTest::addColumn<int>("offered"); // letters offered at once
    QTest::addColumn<int>("kept"); // of them

    // The box holds 32767 characters; its room is what it does not hold yet. An empty box's room
    // is all of it.
    for (const char *route :
         { "key_text", "shift_insert", "context_menu", "middle_click", "input_method" }) {
        for (const QString &before : { QString(), QStringLiteral("AB") }) {
            // For example, a box holding "AB" has room for 32765. Offers of 32764, 32765 and 32766
            // letters keep 32764, 32765 and 32765. A text that is too long is cut to fit, not
            // refused.
            const int room = 32767 - int(before.size());
            const QByteArray row
                    = QByteArray(route) + (before.isEmpty() ? "_empty" : "_holding_ab");
            QTest::newRow(row + "_one_short_of_the_room")
                    << route << before << room - 1 << room - 1;
            QTest::newRow(row + "_the_room") << route << before << room << room;
            QTest::newRow(row + "_one_past_the_room") << route << before << room + 1 << room;
        }
    }
}

void tst_NameEntry::fillingTheRoom()
{
    QFETCH(QString, route);
    QFETCH(QString, before);
    QFETCH(int, offered);
    QFETCH(int, kept);

    if (route == "middle_click" && !QGuiApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no selection to paste with the middle button");
    }
    QLineEdit *box = firstName();
    box->setFocus();
    box->setText(before);
    box->end(false);
    // The room arithmetic in the data rows assumes this maximum length of 32767.
    QCOMPARE(box->maxLength(), 32767);
    testsupport::watchForUnexpectedModals(true);
    // Only letters are offered, so no message box is expected. Any modal that appears is caught by
    // the watch.
    offer(box, route, QString(offered, QLatin1Char('q')));
    testsupport::watchForUnexpectedModals(false);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(box->text().size(), before.size() + kept);
    // QVERIFY is used instead of QCOMPARE so that a failure does not print tens of thousands of
    // characters.
    QVERIFY(box->text() == before + QString(kept, QLatin1Char('Q')));
}

void tst_NameEntry::inputMethod_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("result"); // the box starts as "AB"
    QTest::newRow("letters") << "lee" << false << "ABLEE";
    QTest::newRow("accents") << QString::fromUtf8("\xc3\xa9\xc3\xa8") << true << "AB";
    QTest::newRow("kana") << QString::fromUtf8("\xe3\x81\x82") << true << "AB";
    // An empty commit after composition leaves the box unchanged, and the composing "x" never
    // becomes part of the text.
    QTest::newRow("composing_only") << "" << false << "AB";
    // A box holds at most its maximum length, whatever is committed at once.
    QTest::newRow("megabyte_of_letters") << QString(1 << 20, QLatin1Char('q')) << false
                                         << "AB" + QString(32765, QLatin1Char('Q'));
    // 32765 letters exactly fill the room left beside "AB".
    QTest::newRow("up_to_the_limit")
            << QString(32765, QLatin1Char('q')) << false << "AB" + QString(32765, QLatin1Char('Q'));
    QTest::newRow("megabyte_of_digits") << QString(1 << 20, QLatin1Char('7')) << true << "AB";
}

void tst_NameEntry::inputMethod()
{
    QFETCH(QString, committed);
    QFETCH(bool, refused);
    QFETCH(QString, result);

    QLineEdit *box = firstNameHoldingAB();
    // The box reports that input methods are disabled. The events below are sent to it directly,
    // which shows the filter also covers commits that arrive anyway.
    QVERIFY(!box->inputMethodQuery(Qt::ImEnabled).toBool());
    auto seen = refused ? expectMessageBox() : nullptr;
    // A preedit string is sent before the commit, as an input method would send it while
    // composing.
    QInputMethodEvent composing(QStringLiteral("x"), {});
    QApplication::sendEvent(box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(box, &commit);
    if (refused) {
        QTRY_VERIFY(seen->seen);
        QCOMPARE(seen->text, QStringLiteral("Please Enter Only Alphabet"));
    }
    QCOMPARE(box->text(), result);
}

void tst_NameEntry::oneKeyOneMessage_data()
{
    QTest::addColumn<QString>("text"); // what one key event delivers
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("result"); // the box starts as "AB", cursor at the end

    const QString limit(32765, QLatin1Char('Q'));
    QTest::newRow("fifty_refused") << QString(50, QLatin1Char('1')) << true << "AB";
    QTest::newRow("letters_then_refused") << "ann lee!" << true << "AB";
    QTest::newRow("megabyte_refused") << QString(1 << 20, QLatin1Char('7')) << true << "AB";
    // Only the last character of the megabyte is a digit, yet nothing is inserted. The whole text
    // is judged before any of it enters the box.
    QTest::newRow("megabyte_refused_at_its_end")
            << QString((1 << 20) - 1, QLatin1Char('q')) + '7' << true << "AB";
    QTest::newRow("megabyte_of_letters")
            << QString(1 << 20, QLatin1Char('q')) << false << "AB" + limit;
    QTest::newRow("letters_up_to_the_limit") << limit.toLower() << false << "AB" + limit;
}

// A single key event must bring up at most one message, however many characters in it are refused.
void tst_NameEntry::oneKeyOneMessage()
{
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, result);

    QLineEdit *box = firstNameHoldingAB();
    // Two answers wait: the second is only used when a second message comes.
    auto first = expectMessageBox();
    auto second = expectMessageBox();
    testsupport::watchForUnexpectedModals(true);
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, text, Qt::NoModifier);
    testsupport::watchForUnexpectedModals(false);
    QCOMPARE(first->seen, refused);
    if (refused) {
        QCOMPARE(first->text, QStringLiteral("Please Enter Only Alphabet"));
    }
    QVERIFY(!second->seen);
    // Clears the unused answers, so the zero check in cleanup still holds.
    testsupport::cancelPendingAnswers();
    QCOMPARE(box->text().size(), result.size());
    QVERIFY(box->text() == result);
}

void tst_NameEntry::startState()
{
    // After load(), all three name boxes are empty and the lists show their first entries. The
    // month list cannot be edited, and the focus is on the first name.
    for (const char *name : { "txtFName", "txtMName", "txtlName" }) {
        QVERIFY(m_box->findChild<QLineEdit *>(name)->text().isEmpty());
    }
    QCOMPARE(m_box->findChild<QComboBox *>("cmbDate")->currentText(), QStringLiteral("1"));
    QCOMPARE(m_box->findChild<QComboBox *>("cmbMonth")->currentText(), QStringLiteral("January"));
    QCOMPARE(m_box->findChild<QComboBox *>("cmbYear")->currentText(), QStringLiteral("1900"));
    QCOMPARE(m_box->findChild<QComboBox *>("cmbYear")->count(), 200);
    QVERIFY(!m_box->findChild<QComboBox *>("cmbMonth")->isEditable());
    QCOMPARE(QApplication::focusWidget(), firstName());
}

void tst_NameEntry::tabOrder()
{
    // The empty entry stands for the "Get" button. setTabOrderAround places it after the last name
    // and before the three date lists.
    const QStringList expected { "txtMName", "txtlName", "", "cmbDate", "cmbMonth", "cmbYear" };
    firstName()->setFocus();
    for (const QString &name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (name.isEmpty()) {
            QCOMPARE(focus, m_button);
        } else {
            QCOMPARE(focus->objectName(), name);
        }
    }
}

void tst_NameEntry::refusalsThroughTheBox_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("focus"); // empty: stays on the button

    // Name refusals show no icon and move the focus to the missing name. Date refusals show the
    // information icon and leave the focus on the button. The February and thirty-day messages
    // differ in the blank before "!".
    const int none = QMessageBox::NoIcon;
    const int info = QMessageBox::Information;
    QTest::newRow("both_empty") << ""
                                << "" << 1900 << 0 << 0 << "Please Enter First Name !" << none
                                << "txtFName";
    QTest::newRow("last_empty") << "ANN"
                                << "" << 1900 << 0 << 0 << "Please Enter Your Last Name !" << none
                                << "txtlName";
    QTest::newRow("feb29_1900") << "ANN"
                                << "LEE" << 1900 << 1 << 28 << "Please Enter Correct Date Or Month!"
                                << info << "";
    QTest::newRow("nov31") << "ANN"
                           << "LEE" << 1999 << 10 << 30 << "Please Enter Correct Date Or Month !"
                           << info << "";
    QTest::newRow("valid") << "ANN"
                           << "LEE" << 2000 << 1 << 28 << "" << 0 << "";
}

void tst_NameEntry::refusalsThroughTheBox()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, focus);

    // Typed as real key clicks, so the names pass through the same filter as in the other tests;
    // they are already capitals and arrive unchanged.
    QTest::keyClicks(firstName(), first);
    QTest::keyClicks(m_box->findChild<QLineEdit *>("txtlName"), last);
    // The year is chosen by its text. The month and day are chosen by zero-based position.
    m_box->findChild<QComboBox *>("cmbYear")->setCurrentText(QString::number(year));
    m_box->findChild<QComboBox *>("cmbMonth")->setCurrentIndex(month);
    m_box->findChild<QComboBox *>("cmbDate")->setCurrentIndex(day);
    // The focus starts on the button, so date refusals, which leave the focus alone, can be
    // checked against the button.
    m_button->setFocus();

    auto seen = message.isEmpty() ? nullptr : expectMessageBox();
    const bool valid = m_box->validate();
    QCOMPARE(valid, message.isEmpty());
    if (!valid) {
        // Checked without waiting, which means the message box appears and is answered before
        // validate() returns.
        QVERIFY(seen->seen);
        QCOMPARE(seen->text, message);
        QCOMPARE(int(seen->icon), icon);
        QCOMPARE(seen->title, QStringLiteral("Ardvel Celtic Astrology Suite"));
        QVERIFY(seen->okOnly);
        QWidget *expectedFocus = focus.isEmpty() ? static_cast<QWidget *>(m_button)
                                                 : m_box->findChild<QWidget *>(focus);
        // QTRY_COMPARE waits while events are processed, because the focus can move only after the
        // message box has closed.
        QTRY_COMPARE(m_host->focusWidget(), expectedFocus);
    }
    // A refusal changes none of the entries.
    QCOMPARE(firstName()->text(), first);
    QCOMPARE(m_box->findChild<QLineEdit *>("txtlName")->text(), last);
    // monthPosition and dayPosition are compared with the same zero-based positions that were
    // chosen above.
    QCOMPARE(m_box->monthPosition(), month);
    QCOMPARE(m_box->dayPosition(), day);
}

QTEST_MAIN(tst_NameEntry)
#include "tst_nameentry.moc"
