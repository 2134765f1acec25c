/*
 * Drives the suite's GUI tests through Qt Test: it opens the main MDI window and its programs by
 * clicking their named controls, answers modal dialogs with short-interval timers parented to the
 * application, and checks what a person would see of a window. Answering keeps shared state:
 * timers named answerTimerName, the list of dialogs being answered now, and a count of answers
 * whose dialog never came. The watchdog for unexpected modals reads the first two so that it stays
 * quiet while an answer is due. GuiFixture sets the application up once, shows a fresh main window
 * and starts the watchdog before each test, and afterwards stops it, cancels pending answers,
 * closes every window and returns to English, failing when a window or an answer is left.
 */
#include "testsupport.h"

#include "PseudoTranslator.h"
#include "app/programs.h"
#include "content/languages.h"
#include "desktop/application.h"
#include "desktop/look.h"
#include "shell/MdiForm.h"
#include "shell/frmMDI.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace testsupport {

QString describe(const QWidget *widget)
{
    // A null widget gives "nothing"; otherwise the text is built from the widget's objectName, its
    // class name from the meta-object and its top-level window's objectName, so an empty
    // objectName leaves its place blank.
    if (!widget) {
        return QStringLiteral("nothing");
    }
    return QStringLiteral("%1 (%2) in %3")
            .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()),
                 widget->window()->objectName());
}

namespace {

// Every answer timer carries this object name, so the watchdog and cancelPendingAnswers can find
// them among qApp's direct children.
constexpr const char *answerTimerName = "testsupport-answer";
// How long an answer waits for its dialog before it gives up and is counted as unanswered; the
// watchdog waits half of this, 5000 ms, before failing a dialog nobody answers.
constexpr int answerPatienceMs = 10000;

// The dialogs whose answers are running now (an answer may wait for what its dialog shows).
QList<QPointer<QWidget>> &modalsBeingAnswered()
{
    // Made on first call and shared by every answer and by the watchdog; the guarded pointers turn
    // null when a dialog is deleted while its answer runs.
    static QList<QPointer<QWidget>> modals;
    return modals;
}

// Answers whose dialog never came within their patience.
int &unansweredCount()
{
    // Reset to zero only by cancelPendingAnswers, which adds it to the count of answer timers
    // still waiting.
    static int count = 0;
    return count;
}

// The window a window property of type WINDOW names, or none.
xcb_window_t windowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    // Asks for one 32-bit item of type WINDOW (offset 0, length 1 in 4-byte units); xcb allocates
    // the reply with malloc, so std::free owns it, and a failed request gives a null reply.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                    connection,
                    xcb_get_property(connection, false, window, property, XCB_ATOM_WINDOW, 0, 1),
                    nullptr),
            &std::free);
    // A missing property comes back with type none and no value; anything but exactly one 4-byte
    // window is taken as no window.
    if (!reply || reply->type != XCB_ATOM_WINDOW
        || xcb_get_property_value_length(reply.get()) != 4) {
        return XCB_NONE;
    }
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

void closeModal(QWidget *modal)
{
    // As a user would: the close box first; a dialog that refuses it is rejected.
    if (!modal || !modal->isVisible()) {
        return;
    }
    modal->close();
    // close() sends a close event the dialog may ignore; a QDialog still visible afterwards is
    // rejected, which hides it. Other modal widgets only get close().
    if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible()) {
        dialog->reject();
    }
}

} // namespace

void setUpApplication()
{
    application::setUp();
}

namespace {

QPointer<PseudoTranslator> &pseudo()
{
    // Guarded, so it reads null once the translator, which is parented to qApp, has been deleted
    // by useLanguage.
    static QPointer<PseudoTranslator> translator;
    return translator;
}

} // namespace

QStringList testLanguages()
{
    // English first: its rows are the ones every other is measured against.
    QStringList all = languages::offered();
    // removeOne takes out only the first match, and nothing when English is not offered; English
    // is put first either way. E.g. {"de", "en", "fr"} becomes {"en", "de", "fr", "pseudo"}.
    all.removeOne(QLatin1String(languages::english));
    return QStringList { QLatin1String(languages::english) } << all << QStringLiteral("pseudo");
}

void languageRows(const QStringList &languages)
{
    // Meant for a test's data function: one row per language, each tagged with its code.
    QTest::addColumn<QString>("language");
    for (const QString &language : languages) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void useLanguage(const QString &language)
{
    // Any earlier pseudo translator is deleted first (deleting null does nothing), so switching
    // away from "pseudo" also takes it out of the application's translators.
    delete pseudo().data();
    if (language == QLatin1String("pseudo")) {
        // The pseudo language runs over English: English is loaded, then the pseudo translator is
        // installed on top, and the translator installed last is asked first.
        QVERIFY(application::useLanguage(QLatin1String(languages::english)));
        pseudo() = new PseudoTranslator(qApp);
        QCoreApplication::installTranslator(pseudo());
        return;
    }
    // Any other code goes straight to application::useLanguage; false fails the running test with
    // the code in its message.
    QVERIFY2(application::useLanguage(language), qPrintable("no translation into " + language));
}

PseudoTranslator *pseudoTranslator()
{
    return pseudo();
}

bool windowManagerRunning()
{
    // Null on a platform that is not X11, such as offscreen, hence false there.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return false;
    }
    xcb_connection_t *connection = x11->connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // only_if_exists is true: if no client ever interned the name, the atom is none and no manager
    // can have set it.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(
                    connection, xcb_intern_atom(connection, true, sizeof name - 1, name), nullptr),
            &std::free);
    if (!atom || atom->atom == XCB_NONE) {
        return false;
    }
    // The root window names the manager's check window, and that window names itself: a name
    // left behind by a manager that has gone points nowhere.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t check = windowProperty(connection, root, atom->atom);
    return check != XCB_NONE && windowProperty(connection, check, atom->atom) == check;
}

bool restoreWindow(QWidget *window)
{
    // Read before showNormal, while the window is still maximized, as the place the window manager
    // must return it to.
    const QRect before = window->normalGeometry();
    window->showNormal();
    // Polls, processing events, until the geometry matches, up to windowSystemPatienceMs; false on
    // timeout.
    return QTest::qWaitFor([&] { return window->geometry() == before; }, windowSystemPatienceMs);
}

frmMDI *showMainWindow()
{
    // Built from every registered program and maximized as the application shows it at start-up.
    frmMDI *main = frmMDI::instance(programs::all());
    main->showMaximized();
    return main;
}

QWidget *shownProgramWindow(frmMDI *main)
{
    // Expects a QMdiArea named "mdiArea" in the main window; a current subwindow that is hidden
    // counts as nothing shown.
    QMdiSubWindow *current = main->findChild<QMdiArea *>("mdiArea")->currentSubWindow();
    return current && !current->isHidden() ? current->widget() : nullptr;
}

QWidget *openProgram(frmMDI *main, int program)
{
    // Selector buttons are found by name, e.g. "cmdSelectOption_2" for program 2; after the click
    // whatever window is current in the MDI area is returned.
    QTest::mouseClick(
            main->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(program)),
            Qt::LeftButton);
    return shownProgramWindow(main);
}

QWidget *openWindow(frmMDI *main, const QString &name)
{
    if (name == QLatin1String("main")) {
        return main;
    }
    // The program is picked by prefix: "animal…" and "oracle…" pick those, any other name the tree
    // program. Names ending "_input" give the first window; the rest a result for day 10, month 6,
    // year 2000.
    const int program = name.startsWith(QLatin1String("animal")) ? animalProgram
            : name.startsWith(QLatin1String("oracle"))           ? oracleProgram
                                                                 : treeProgram;
    if (name.endsWith(QLatin1String("_input"))) {
        return openProgram(main, program);
    }
    return showResult(main, program, 10, 6);
}

void enterBirthDetails(QWidget *input, const QString &first, const QString &last, int day,
                       int month, int year)
{
    // Typed key by key, so the boxes' own key handling runs.
    QTest::keyClicks(input->findChild<QLineEdit *>("txtFName"), first);
    QTest::keyClicks(input->findChild<QLineEdit *>("txtlName"), last);
    // The lists are taken to start at day 1, month 1 and year 1900: day 10 gives index 9, year
    // 2000 index 100.
    input->findChild<QComboBox *>("cmbDate")->setCurrentIndex(day - 1);
    input->findChild<QComboBox *>("cmbMonth")->setCurrentIndex(month - 1);
    input->findChild<QComboBox *>("cmbYear")->setCurrentIndex(year - 1900);
}

QWidget *runSignAction(QWidget *input)
{
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    // The input window's top-level window is taken as the main window; a failed cast gives null.
    return shownProgramWindow(qobject_cast<frmMDI *>(input->window()));
}

QWidget *showResult(frmMDI *main, int program, int day, int month, int year)
{
    QWidget *input = openProgram(main, program);
    if (!input) {
        return nullptr;
    }
    // A first window with a picture box named "picMainImage" gets a click on it instead of
    // details, and the window then current is returned.
    if (QWidget *picture = input->findChild<QWidget *>("picMainImage")) {
        QTest::mouseClick(picture, Qt::LeftButton);
        return shownProgramWindow(main);
    }
    // The names are always "ann" and "lee"; only the date varies.
    enterBirthDetails(input, "ann", "lee", day, month, year);
    return runSignAction(input);
}

void whenNextModalOpens(std::function<void(QWidget *)> then)
{
    // The modal active now is recorded, so a dialog already open when this is called is not taken
    // for the next one.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    // Parented to qApp so it outlives the caller; it deletes itself once it answers or gives up,
    // and cancelPendingAnswers deletes any still left.
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QLatin1String(answerTimerName));
    // Shared, so every copy of the lambda reads one clock started now.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        // Checked every 10 ms. The timer stops before `then` runs, so events processed inside
        // `then` cannot fire it a second time.
        if (modal && modal != before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            const QPointer<QWidget> answering = modal;
            // Listed while `then` runs so the watchdog does not take this dialog for an unexpected
            // one; a failing check in `then` returns only from `then`, so the removal still
            // happens.
            modalsBeingAnswered().append(answering);
            then(modal);
            modalsBeingAnswered().removeOne(answering);
        } else if (clock->elapsed() > answerPatienceMs) {
            timer->stop();
            timer->deleteLater();
            ++unansweredCount();
        }
    });
    timer->start();
}

void typeInSaveDialog(QFileDialog *dialog, const QString &folder, const QString &name)
{
    dialog->setDirectory(folder);
    auto *model = dialog->findChild<QFileSystemModel *>();
    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(model && nameBox);
    // What the folder holds, without "." and "..": the model's row count for the folder must reach
    // this number.
    const int entries = int(
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
    const QString shownFolder = QDir(folder).absolutePath();
    // Until the model has taken in the folder its index is invalid, and the rows of an invalid
    // index are those of the model's top (one, "/"); the rows count once the index is the folder.
    const auto listed = [&] {
        const QModelIndex shown = model->index(folder);
        return dialog->directory().absolutePath() == shownFolder && shown.isValid()
                ? model->rowCount(shown)
                : -1;
    };
    // Retries until the listing matches or windowSystemPatienceMs passes; on timeout the test
    // fails and this function returns.
    QTRY_COMPARE_WITH_TIMEOUT(listed(), entries, windowSystemPatienceMs);
    // Cleared first, so any name already in the box does not prefix the typed one.
    nameBox->clear();
    QTest::keyClicks(nameBox, name);
    QCOMPARE(nameBox->text(), name);
    // The folder is checked again after typing, since the dialog must still show it.
    QCOMPARE(dialog->directory().absolutePath(), shownFolder);
}

void answerNextModal(std::function<void(QWidget *)> answer)
{
    // The dialog is closed in this wrapper, after `answer` returns, so it closes even when a check
    // in `answer` fails and returns early.
    whenNextModalOpens([answer = std::move(answer)](QWidget *modal) {
        // Guarded, so closeModal gets null, and does nothing, when `answer` has deleted the
        // dialog.
        QPointer<QWidget> answered = modal;
        answer(modal);
        closeModal(answered);
    });
}

void watchForUnexpectedModals(bool on)
{
    // Only one watchdog exists at a time: each call deletes the previous one, then makes a new one
    // when on.
    static QPointer<QTimer> watchdog;
    delete watchdog.data();
    if (!on) {
        return;
    }
    watchdog = new QTimer(qApp);
    auto since = std::make_shared<QElapsedTimer>();
    watchdog->setInterval(50);
    QObject::connect(watchdog, &QTimer::timeout, watchdog, [since] {
        QWidget *modal = QApplication::activeModalWidget();
        // An answer that has found its dialog stays until the event loop it was deleted from
        // runs again, after that dialog has closed: it no longer waits for a dialog, and one
        // that opens while it runs (a failed save's message) has nobody to answer it.
        const QList<QTimer *> answers = qApp->findChildren<QTimer *>(QLatin1String(answerTimerName),
                                                                     Qt::FindDirectChildrenOnly);
        // Quiet when the active modal is being answered now or when any answer timer is still
        // waiting.
        const bool answering = modalsBeingAnswered().contains(modal)
                || std::any_of(answers.cbegin(), answers.cend(),
                               [](const QTimer *answer) { return answer->isActive(); });
        // Every quiet tick clears the clock, so a dialog must stay unanswered through consecutive
        // ticks.
        if (!modal || answering || !modal->isVisible()) {
            since->invalidate();
            return;
        }
        // The first unanswered tick starts the clock; at 50 ms a tick, about 100 unanswered ticks
        // in a row pass before the test fails.
        if (!since->isValid()) {
            since->start();
        } else if (since->elapsed() > answerPatienceMs / 2) {
            since->invalidate();
            QString what = modal->objectName().isEmpty()
                    ? QString::fromLatin1(modal->metaObject()->className())
                    : modal->objectName();
            // A message says what went wrong (a save that failed: where and why).
            if (const auto *box = qobject_cast<QMessageBox *>(modal)) {
                what += QStringLiteral(": \"") + box->text() + QLatin1Char('"');
            }
            // The failure is recorded in the running test, then the dialog is closed so a modal
            // loop blocking the test ends.
            QTest::qFail(qPrintable("a dialog nobody answers opened: " + what), __FILE__, __LINE__);
            closeModal(modal);
        }
    });
    watchdog->start();
}

int cancelPendingAnswers()
{
    // Starts from the answers that already gave up, resets that count, and adds each answer timer
    // still waiting: one given up and one active gives 2.
    int pending = std::exchange(unansweredCount(), 0);
    const QList<QTimer *> timers = qApp->findChildren<QTimer *>(QLatin1String(answerTimerName),
                                                                Qt::FindDirectChildrenOnly);
    for (QTimer *timer : timers) {
        if (timer->isActive()) {
            ++pending;
        }
        timer->stop();
        // Deleted at once, not later, so none can fire in the next test; timers that found their
        // dialog are stopped and deleted but not counted.
        delete timer;
    }
    return pending;
}

void withReport(QWidget *result, const char *printButton,
                const std::function<void(QDialog *)> &body)
{
    // Lives on this call's stack and the answer captures it by reference, so the answer must not
    // outlive this call.
    bool ran = false;
    answerNextModal([&](QWidget *modal) {
        auto *report = qobject_cast<QDialog *>(modal);
        // A modal that is not a dialog fails the check; answerNextModal still closes it.
        QVERIFY2(report, qPrintable("a report was expected, not " + modal->objectName()));
        ran = true;
        body(report);
    });
    auto *print = result ? result->findChild<QPushButton *>(printButton) : nullptr;
    QVERIFY2(print, printButton);
    QTest::mouseClick(print, Qt::LeftButton);
    // No answer ran, so its timer still waits.
    if (!ran) {
        cancelPendingAnswers(); // its answer refers to this call's locals
        QFAIL("no report opened");
    }
}

std::shared_ptr<SeenMessage> expectMessageBox()
{
    // Shared with the answer so the caller can read the fields after the box is gone; `seen` stays
    // false until a box is answered.
    auto seen = std::make_shared<SeenMessage>();
    answerNextModal([seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box, qPrintable("a message box was expected, not " + modal->objectName()));
        seen->seen = true;
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        seen->buttonCount = static_cast<int>(box->buttons().size());
        // True only for a single button that is OK.
        seen->okOnly = seen->buttonCount == 1 && box->button(QMessageBox::Ok) != nullptr;
        // A box without an OK button is left for closeModal to close.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            ok->click();
        }
    });
    return seen;
}

UrlCatcher::UrlCatcher(const QStringList &schemes)
    : m_schemes(schemes)
{
    for (const QString &scheme : m_schemes) {
        // While set, QDesktopServices::openUrl for the scheme calls open on this object instead of
        // asking the desktop.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

UrlCatcher::~UrlCatcher()
{
    for (const QString &scheme : m_schemes) {
        // Unsets each scheme's handler, whatever handler was set before.
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void UrlCatcher::open(const QUrl &url)
{
    // Kept in the order the requests came.
    opened << url;
}

QList<QUrl> clickLinks(QWidget *window, const QStringList &labels)
{
    UrlCatcher catcher;
    for (const QString &name : labels) {
        if (auto *label = window->findChild<QLabel *>(name)) {
            // Clicks at (5, 5) inside each label; names that match no label are skipped.
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        }
    }
    // The catcher is destroyed on return, so its handlers cover only these clicks.
    return catcher.opened;
}

QStringList visibleTopLevels()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            // An empty objectName falls back to the class name, so the list still says what
            // remains.
            names << (widget->objectName().isEmpty()
                              ? QString::fromLatin1(widget->metaObject()->className())
                              : widget->objectName());
        }
    }
    return names;
}

void closeAllWindows()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            widget->close();
        }
    }
    // Deferred deletions that closing posted run now, then the remaining posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    // SCREENSHOT_DIR is set at build time; mkpath makes the folder if it is missing, and a failed
    // save is not reported.
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool coveredBySibling(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent) {
        return false;
    }
    // A parent's children are listed from the bottom of the stack to the top.
    const QObjectList &siblings = parent->children();
    // Only siblings after the widget, which lie above it, are checked; one that is hidden, paints
    // no background or covers it only in part does not hide it.
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        if (above && above->isVisibleTo(parent) && above->autoFillBackground()
            && above->geometry().contains(widget->geometry())) {
            return true;
        }
    }
    return false;
}

QStringList captionsThatDoNotFit(QWidget *window)
{
    QStringList faults;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // A caption may stand on two lines.
        const QStringList lines
                = QString(button->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n'));
        int needed = 0;
        for (const QString &line : lines) {
            needed = std::max(
                    needed, button->fontMetrics().horizontalAdvance(line) + 2 * look::captionRoom);
        }
        // Too tall when the lines at line spacing need more than the button's height: two lines at
        // 17 px need 34.
        const bool tall = button->fontMetrics().lineSpacing() * lines.size() > button->height();
        // Hidden buttons are measured but never reported.
        if (button->isVisibleTo(window) && (needed > button->width() || tall)) {
            faults << button->objectName() + ": " + button->text();
        }
    }
    QList<std::pair<QLabel *, QRect>> shown; // each label with the room its text takes
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // Labels that are hidden, covered, empty or not laid out (zero width) are skipped.
        if (!label->isVisibleTo(window) || coveredBySibling(label) || label->text().isEmpty()
            || label->width() == 0) {
            continue;
        }
        // A wrapping label must hold its text's height at its width; any other must hold one
        // line's advance within its contents.
        const bool fits = label->wordWrap()
                ? label->heightForWidth(label->width()) <= label->height()
                : label->fontMetrics().horizontalAdvance(label->text())
                        <= label->contentsRect().width();
        if (!fits) {
            faults << label->objectName() + ": " + label->text();
            continue;
        }
        // The text's room is the contents rectangle aligned by the label's alignment, then moved
        // into the parent's coordinates by the label's position.
        QRect text = label->contentsRect();
        if (label->wordWrap()) {
            text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                       QSize(text.width(), label->heightForWidth(label->width())),
                                       text);
        } else {
            text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                       QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                             label->fontMetrics().height()),
                                       text);
        }
        text.translate(label->pos());
        // A caption sized to its text may run out of the frame or window it stands in.
        if (label->parentWidget() && !label->parentWidget()->rect().contains(text)) {
            faults << label->objectName() + " runs out of " + label->parentWidget()->objectName()
                            + ": " + label->text();
            continue;
        }
        shown.append({ label, text });
    }
    // Nor may it run into the text beside it. Lines above one another may share a pixel or two
    // of their spacing; texts side by side share their height.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const auto &[first, firstText] = shown[i];
            const auto &[second, secondText] = shown[j];
            // Counts only between labels of one parent, and only when the overlap is more than
            // half the smaller font height: fonts 16 and 20 tall allow 8 rows.
            const QRect both = firstText.intersected(secondText);
            if (first->parentWidget() == second->parentWidget() && !both.isEmpty()
                && both.height()
                        > std::min(first->fontMetrics().height(), second->fontMetrics().height())
                                / 2) {
                faults << first->objectName() + " runs into " + second->objectName() + ": "
                                + first->text();
            }
        }
    }
    return faults;
}

bool liesInsideClientArea(QWidget *programWindow)
{
    // Expects an MdiForm; its subwindow frame is measured against the MDI viewport in the area's
    // coordinates.
    const QMdiSubWindow *frame = qobject_cast<MdiForm *>(programWindow)->subWindow();
    const QRect area = frame->mdiArea()->viewport()->rect();
    const QRect window = frame->geometry();
    const auto within = [](int start, int length, int areaLength) {
        // A window longer than the area along an axis passes on that axis; otherwise it must start
        // at 0 or more and end within. In an area 800 wide, width 300 at x = 550 ends at 850 and
        // fails.
        return length > areaLength || (start >= 0 && start + length <= areaLength);
    };
    return within(window.x(), window.width(), area.width())
            && within(window.y(), window.height(), area.height());
}

QImage shownPicture(const QWidget *window, const char *box)
{
    // Expects the label and its pixmap to exist; both pictures in RGB32, so QImage comparison
    // compares pixels, not formats.
    return window->findChild<QLabel *>(box)->pixmap().toImage().convertToFormat(
            QImage::Format_RGB32);
}

QImage storedPicture(const QString &resourcePath)
{
    return QImage(resourcePath).convertToFormat(QImage::Format_RGB32);
}

void checkResultAsSeen(QWidget *result, const QList<std::pair<const char *, QString>> &pictures,
                       const QString &name)
{
    QVERIFY(result);
    for (const auto &[box, path] : pictures) {
        QCOMPARE(shownPicture(result, box), storedPicture(path));
    }
    QCOMPARE(captionsThatDoNotFit(result), QStringList());
    // Retried while the layout settles.
    QTRY_VERIFY(liesInsideClientArea(result));
    saveScreenshot(qobject_cast<MdiForm *>(result)->subWindow(), name);
    saveScreenshot(result->window(), QStringLiteral("main-window-") + name);
}

bool copyBarrierEmptiesClipboard(QTextEdit *box, const QString &event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Known text is put on the clipboard first; a clipboard that keeps nothing gives false.
    clipboard->setText(QStringLiteral("words from elsewhere"));
    if (clipboard->text().isEmpty()) {
        return false; // the clipboard holds nothing to empty
    }
    QWidget *viewport = box->viewport();
    const QPoint inside(30, 20);
    if (event == QLatin1String("move")) {
        // A move is sent as a QMouseEvent straight to the viewport, with no button held, at the
        // same point as the other events.
        QMouseEvent move(QEvent::MouseMove, inside, viewport->mapToGlobal(inside), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    } else if (event == QLatin1String("press")) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, inside);
    } else if (event == QLatin1String("release")) {
        QTest::mouseRelease(viewport, Qt::RightButton, {}, inside);
    } else if (event == QLatin1String("click")) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, inside);
    } else if (event == QLatin1String("dblclick")) {
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, inside);
    } else if (event == QLatin1String("change")) {
        // Setting the same text again runs the box's change handling.
        box->setPlainText(box->toPlainText());
    } else {
        // An unknown event name gives false without touching the box.
        return false;
    }
    // Waits, processing events, for the clipboard to empty, up to qWaitFor's default time.
    return QTest::qWaitFor([clipboard] { return clipboard->text().isEmpty(); });
}

void GuiFixture::initTestCase()
{
    setUpApplication();
}

void GuiFixture::speak(const QString &language)
{
    // Every window is closed first, so the language applies to the new main window stored in
    // m_main.
    closeAllWindows();
    useLanguage(language);
    m_main = showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_main, windowSystemPatienceMs));
}

void GuiFixture::init()
{
    // The watchdog starts before the main window shows, so a dialog opening meanwhile is caught.
    watchForUnexpectedModals(true);
    m_main = showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_main, windowSystemPatienceMs));
}

void GuiFixture::cleanup()
{
    watchForUnexpectedModals(false);
    // Stopping the watchdog and cancelling answers comes before closing, so no timer answers a
    // later test's dialogs; the count is checked only at the end so every step still runs.
    const int unanswered = cancelPendingAnswers();
    closeAllWindows();
    useLanguage(QLatin1String(languages::english));
    // After closeAllWindows the main window must be gone and nothing visible left.
    QVERIFY(!frmMDI::exists());
    QCOMPARE(visibleTopLevels(), QStringList());
    QVERIFY2(unanswered == 0, "a dialog the test answers for never opened");
}

} // namespace testsupport
