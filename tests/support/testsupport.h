// Helpers the GUI tests share: the main window with its programs, driving any program by the
// objectNames of its controls, answering modal dialogs, catching opened web pages, and checking
// that a test leaves no window and no unanswered dialog behind.
#pragma once

#include "app/programs.h"

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class PseudoTranslator;
class QDialog;
class QFileDialog;
class QImage;
class QTextEdit;
class QWidget;

namespace testsupport {

// A control for a failure message: its name, class and window, or "nothing".
QString describe(const QWidget *widget);

// Application set-up for a test run: the suite's style and fonts.
void setUpApplication();

// The languages the window tests run in: the suite's own (see languages::offered()) and "pseudo"
// (PseudoTranslator).
QStringList testLanguages();

// A data table of one "language" column with a row for each of `languages`, tagged with its code.
void languageRows(const QStringList &languages = testLanguages());

// The suite speaks `language` in the windows made from now on: "en", "de", "fr", as --language
// makes it, or "pseudo". Fails the running test when the language cannot be loaded.
void useLanguage(const QString &language);

// The pseudo language's translator while the suite speaks it, else null.
PseudoTranslator *pseudoTranslator();

// How long a test waits for what the X server and its window manager do in their own time:
// showing, framing, maximizing, restoring and activating windows. On a busy machine that can
// take seconds; offscreen it is immediate.
inline constexpr int windowSystemPatienceMs = 30000;

// Whether a window manager manages the X server the test runs on, as the window-manager
// standard has it announce itself on the root window; false on any other platform.
bool windowManagerRunning();

// Restores a maximized top-level window and waits until it is back where it stood before it was
// maximized; false when that does not happen within windowSystemPatienceMs. Qt calls the window
// restored at once, while the window manager restores it in its own time: until then every check
// of the restored window would be made on the maximized one.
bool restoreWindow(QWidget *window);

// Why a test that needs a window manager cannot run.
inline constexpr const char *noWindowManager
        = "no window manager manages this X server: run the test through "
          "tests/support/run-on-x.sh --window-manager";

// The main window with the suite's programs, shown maximized as at start-up (wait for it to be
// exposed).
frmMDI *showMainWindow();

// Selector positions of the programs, as the suite registers them.
inline constexpr int animalProgram = programs::animal;
inline constexpr int treeProgram = programs::tree;
inline constexpr int oracleProgram = programs::oracle;

// The program window shown in the front of the main window's MDI area, or null.
QWidget *shownProgramWindow(frmMDI *main);

// Opens a program with the main window's selector button; returns its first window.
QWidget *openProgram(frmMDI *main, int program);

// A window by a short name, opened: "main", or a program's first or result window, such as
// "tree_input", "animal_result" or "oracle_result" (a result for 10 June, or a reading).
QWidget *openWindow(frmMDI *main, const QString &name);

// Types the names into an input window's name boxes and selects the date in its lists.
void enterBirthDetails(QWidget *input, const QString &first, const QString &last, int day,
                       int month, int year);

// Clicks the input window's sign button; returns the window shown afterwards.
QWidget *runSignAction(QWidget *input);

// A program's result: for a sign program the result for a date, looked up through its input
// window with names filled in; for the oracle a reading, asked for with the question window as
// it opens.
QWidget *showResult(frmMDI *main, int program, int day = 1, int month = 1, int year = 2000);

// Answers the next modal widget that opens: once QApplication::activeModalWidget() is a widget
// other than the one active now, `answer` gets it. Whatever `answer` does, even when a check in
// it fails, the dialog is closed afterwards if it is still open. A dialog that never comes is
// counted by pendingAnswers().
void answerNextModal(std::function<void(QWidget *)> answer);

// Shows `folder` in a save dialog, waits until the dialog has listed it and types `name` into
// its name box, as a user would once the folder shows; fails the running test when the dialog
// does not show the folder or the name box does not hold `name` afterwards. The dialog's view of
// the folder comes from a thread of its own: on a busy machine it lags behind for seconds, and
// until then it is not the folder (so neither are the files a typed name picks in it).
void typeInSaveDialog(QFileDialog *dialog, const QString &folder, const QString &name);

// Runs `then` once the next modal widget opens, as answerNextModal does, but leaves it open.
void whenNextModalOpens(std::function<void(QWidget *)> then);

// Answers still waiting (their dialogs never came), and stops them, so a failed test cannot
// answer the next test's dialogs.
int cancelPendingAnswers();

// While on, a modal dialog that stays open with no answer waiting for it fails the running test
// and is closed, so a dialog the test did not expect cannot hang it.
void watchForUnexpectedModals(bool on);

// Opens the report of a result window with the button `printButton`, runs `body` on it while it
// is open (modal) and closes it with its close box. Fails the test when no report opened.
void withReport(QWidget *result, const char *printButton,
                const std::function<void(QDialog *)> &body);

// What a message box showed.
struct SeenMessage
{
    bool seen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okOnly = false;
};

// Answers the next message box with OK and reports what it showed.
std::shared_ptr<SeenMessage> expectMessageBox();

// Catches the addresses of `schemes` the suite asks the desktop to open, instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList &schemes
                        = { QStringLiteral("http"), QStringLiteral("https") });
    ~UrlCatcher() override;
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url);

private:
    QStringList m_schemes;
};

// Clicks the named link labels of `window` in turn; returns the pages they asked for.
QList<QUrl> clickLinks(QWidget *window, const QStringList &labels);

// Top-level widgets still visible, by object name.
QStringList visibleTopLevels();

// Closes and deletes every top-level widget, then lets deferred deletions run.
void closeAllWindows();

// Saves a picture of `widget` under build/screenshots/ for a person to look at.
void saveScreenshot(QWidget *widget, const QString &name);

// What a person sees of a window.
// Whether a widget lies wholly under a later sibling that paints its own background, so that
// nobody sees it (the promotion label behind the other).
bool coveredBySibling(const QWidget *widget);
// Where a caption (a button's or a label's) does not show whole, in words; empty when all do.
// Captions nobody sees are not looked at.
QStringList captionsThatDoNotFit(QWidget *window);
// Whether a program window's frame lies inside the main window's client area, across and down,
// wherever the area is large enough to hold it (as laid out now: wait for it with QTRY_VERIFY).
bool liesInsideClientArea(QWidget *programWindow);
// The picture a picture box named `box` in `window` shows, and a stored picture, both in one
// format so they compare pixel for pixel.
QImage shownPicture(const QWidget *window, const char *box);
QImage storedPicture(const QString &resourcePath);

// Checks a result window as a person sees it: each named picture box shows its stored picture,
// every caption shows whole and the window lies inside the client area; then saves screenshots
// of the window and of the main window, named after `name`, for a person to look at.
void checkResultAsSeen(QWidget *result, const QList<std::pair<const char *, QString>> &pictures,
                       const QString &name);

// Whether the copy barrier on `box` empties the clipboard when `event` reaches it: "move",
// "press", "release", "click", "dblclick" (over its text) or "change" (of its text).
bool copyBarrierEmptiesClipboard(QTextEdit *box, const QString &event = QStringLiteral("move"));

// The set-up every window test shares: the application once, a fresh main window for each test,
// and afterwards no dialog left unanswered and no window left open.
class GuiFixture : public QObject
{
    Q_OBJECT
protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // A window by a short name, opened (see openWindow).
    QWidget *open(const QString &window) { return openWindow(m_main, window); }
    // Closes every window, makes the suite speak `language` (see useLanguage) and shows a new
    // main window in it. The next test starts in English again.
    void speak(const QString &language);

    frmMDI *m_main = nullptr;
};

} // namespace testsupport
