// A monkey at the keyboard and mouse: random presses, moves, releases and keys go into the real
// suite through Qt's window-system input (so modal dialogs block other windows as they would for
// a user), over every window it shows. Dialogs that touch the disk are answered into a
// temporary folder; web pages are caught, never opened. The suite must never crash, warn of a
// broken connection, leave a window half shown, or pile up windows.
#include "testsupport.h"

#include "shell/frmMDI.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <random>

namespace {

constexpr int eventsPerSeed = 1000;
constexpr int mostTopLevels = 30;

// Keys a user might press, with the text they type.
struct Key
{
    Qt::Key key;
    const char *text;
};

constexpr Key keys[] = {
    { Qt::Key_A, "a" },      { Qt::Key_Z, "z" },         { Qt::Key_M, "m" },
    { Qt::Key_1, "1" },      { Qt::Key_Space, " " },     { Qt::Key_Apostrophe, "'" },
    { Qt::Key_Tab, "\t" },   { Qt::Key_Backtab, "" },    { Qt::Key_Return, "\r" },
    { Qt::Key_Enter, "\r" }, { Qt::Key_Escape, "\x1b" }, { Qt::Key_Backspace, "\b" },
    { Qt::Key_Delete, "" },  { Qt::Key_Left, "" },       { Qt::Key_Down, "" },
    { Qt::Key_Up, "" },      { Qt::Key_F1, "" },         { Qt::Key_Insert, "" },
    { Qt::Key_S, "s" },      { Qt::Key_P, "p" },         { Qt::Key_B, "b" },
    { Qt::Key_X, "x" },      { Qt::Key_V, "v" },         { Qt::Key_F, "f" },
};

// Warnings that mean a part of the suite is wired wrongly.
QStringList &brokenWiring()
{
    static QStringList seen;
    return seen;
}

QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QLatin1String("QObject::connect"))
            || message.contains(QLatin1String("No such signal"))
            || message.contains(QLatin1String("No such slot"))
            || message.contains(QLatin1String("invalid nullptr")))) {
        brokenWiring() << message;
    }
    if (previousHandler()) {
        previousHandler()(type, context, message);
    }
}

} // namespace

class tst_Monkey : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUse_data();
    void randomUse();

private:
    // One step of the monkey, run from a timer so that it goes on inside every dialog's loop.
    void step();
    void answerFileDialog(QFileDialog *dialog);
    void answerPrintDialog(QPrintDialog *dialog);
    void randomEvent(QWindow *window);
    void fillForm(QWindow *window);
    // Presses one of the named controls inside `within`, or does something random if none shows.
    void pressOneOf(QWindow *window, QWidget *within, std::initializer_list<const char *> names);
    void sendMouse(const QPointer<QWindow> &window, QEvent::Type type, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers, QPoint at, bool quick = false);
    void sendKey(const QPointer<QWindow> &window, Qt::Key key, const QString &text,
                 Qt::KeyboardModifiers modifiers);
    void checkWindows();
    frmMDI *mainWindow();

    std::mt19937 m_random;
    QList<QPointer<QWidget>> m_openSteps; // the modal widget each running step began under
    int m_eventsLeft = 0;
    int m_events = 0;
    bool m_finished = false;
    QString m_failure;
    QSet<QString> m_reached;
    QTemporaryDir m_home;
    int m_saved = 0;
    Qt::MouseButtons m_buttons;
    ulong m_timestamp = 0;
};

void tst_Monkey::initTestCase()
{
    GuiFixture::initTestCase();
    QVERIFY(m_home.isValid());
    // Whatever the monkey saves lands in a folder of its own.
    qputenv("HOME", m_home.path().toLocal8Bit());
    QDir::setCurrent(m_home.path());
    // The monkey may close the main window; that must not end the test's own event loops.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    previousHandler() = qInstallMessageHandler(watchMessages);
}

void tst_Monkey::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler());
    QStringList reached = m_reached.values();
    reached.sort();
    qInfo("windows reached: %s", qPrintable(reached.join(QStringLiteral(", "))));
}

void tst_Monkey::randomUse_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : { 11u, 23u, 37u, 41u, 53u, 67u, 79u, 83u, 97u, 101u }) {
        QTest::newRow(qPrintable(QStringLiteral("seed_%1").arg(seed))) << seed;
    }
}

void tst_Monkey::randomUse()
{
    QFETCH(unsigned, seed);
    // The monkey leaves dialogs open as long as it likes.
    testsupport::watchForUnexpectedModals(false);
    testsupport::UrlCatcher pages;
    m_random.seed(seed);
    m_eventsLeft = eventsPerSeed;
    m_events = 0;
    m_finished = false;
    m_failure.clear();
    brokenWiring().clear();
    QTimer::singleShot(0, this, &tst_Monkey::step);
    QTRY_VERIFY_WITH_TIMEOUT(m_finished, 600000);
    QVERIFY2(m_failure.isEmpty(), qPrintable(m_failure));
    QVERIFY2(brokenWiring().isEmpty(), qPrintable(brokenWiring().join('\n')));
    QCOMPARE(m_events, eventsPerSeed);
    qInfo("seed %u: %d events, %lld pages asked for, %d saves tried so far", seed, m_events,
          static_cast<long long>(pages.opened.size()), m_saved);
}

frmMDI *tst_Monkey::mainWindow()
{
    if (!frmMDI::exists()) {
        // The monkey closed the suite: start it again, as a user would.
        m_main = testsupport::showMainWindow();
    }
    return frmMDI::instance();
}

void tst_Monkey::step()
{
    if (m_finished) {
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    // A step runs inside an earlier one only when that one opened a dialog or a menu and waits
    // in it; the event loops that delivering an event runs must not start the next step.
    QWidget *innermost = QApplication::activePopupWidget();
    if (!innermost) {
        innermost = modal;
    }
    if (!m_openSteps.isEmpty() && m_openSteps.last() == innermost) {
        QTimer::singleShot(1, this, &tst_Monkey::step);
        return;
    }
    m_openSteps.append(innermost);
    const auto done = qScopeGuard([this] { m_openSteps.removeLast(); });
    if (m_eventsLeft == 0 || !m_failure.isEmpty()) {
        // Done: close what is still open, innermost menu or dialog first, one per step.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            QTimer::singleShot(1, this, &tst_Monkey::step);
        } else if (modal) {
            modal->close();
            if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible()) {
                dialog->reject();
            }
            QTimer::singleShot(0, this, &tst_Monkey::step);
        } else {
            m_finished = true;
        }
        return;
    }
    // The next step is due even while this one waits in a dialog it opened.
    QTimer::singleShot(1, this, &tst_Monkey::step);
    --m_eventsLeft;
    ++m_events;

    if (modal) {
        m_reached << (modal->objectName().isEmpty()
                              ? QString::fromLatin1(modal->metaObject()->className())
                              : modal->objectName());
    }
    if (QWidget *popup = QApplication::activePopupWidget()) {
        // An open menu takes every event until it closes.
        if (QWindow *window = popup->windowHandle()) {
            randomEvent(window);
        }
    } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        answerFileDialog(files);
    } else if (auto *printing = qobject_cast<QPrintDialog *>(modal)) {
        answerPrintDialog(printing);
    } else if (modal) {
        // Everything else is blocked while a dialog is up. In a report the user now and then
        // saves or prints on purpose.
        if (QWindow *window = modal->windowHandle()) {
            if (m_random() % 8 == 0) {
                pressOneOf(window, modal, { "cmdSave", "cmdPrint" });
            } else {
                randomEvent(window);
            }
        }
    } else if (QWindow *window = mainWindow()->windowHandle()) {
        // Now and then a user fills in a form properly or presses what leads on, so that the
        // monkey also gets past the first windows to the results, the reports and their dialogs.
        if (m_random() % 25 == 0) {
            fillForm(window);
        } else {
            randomEvent(window);
        }
    }
    checkWindows();
}

void tst_Monkey::answerFileDialog(QFileDialog *dialog)
{
    // A user either gives up or types a name in the folder the monkey lives in.
    static const char *names[] = { "report",    "report.rtf", "*.rtf",         "a:b|c<d>\"e.rtf",
                                   "../up.rtf", "~/home.rtf", "missing/x.rtf", "" };
    const char *name = names[m_random() % std::size(names)];
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!field || !*name || m_random() % 3 == 0) {
        dialog->reject();
        return;
    }
    const QString folder = m_home.path() + QStringLiteral("/saves");
    QDir().mkpath(folder);
    dialog->setDirectory(folder);
    field->setText(QLatin1String(name));
    ++m_saved;
    // Replace questions and refusals that follow are answered by later steps.
    static_cast<QDialog *>(dialog)->accept();
}

void tst_Monkey::answerPrintDialog(QPrintDialog *dialog)
{
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!fileName || m_random() % 2 == 0) {
        dialog->reject();
        return;
    }
    fileName->setText(m_home.filePath(QStringLiteral("printed-%1.pdf").arg(m_events)));
    static_cast<QDialog *>(dialog)->accept();
}

void tst_Monkey::randomEvent(QWindow *window)
{
    QWidget *root = QWidget::find(window->winId());
    const QSize size = window->size();
    if (size.isEmpty()) {
        return;
    }
    // Aim at a control most of the time, anywhere in the window otherwise.
    QPoint at(static_cast<int>(m_random() % size.width()),
              static_cast<int>(m_random() % size.height()));
    if (root && m_random() % 10 < 7) {
        // Buttons are what users press most.
        const bool buttonsOnly = m_random() % 3 == 0;
        QList<QWidget *> targets;
        for (QWidget *child : root->findChildren<QWidget *>()) {
            if (child->isVisible() && child->isEnabled() && !child->size().isEmpty()
                && (!buttonsOnly || qobject_cast<QAbstractButton *>(child))) {
                targets << child;
            }
        }
        if (!targets.isEmpty()) {
            QWidget *target = targets[static_cast<qsizetype>(m_random() % targets.size())];
            const QPoint inside(static_cast<int>(m_random() % target->width()),
                                static_cast<int>(m_random() % target->height()));
            at = target->mapTo(root, inside);
        }
    }
    const Qt::MouseButton buttons[]
            = { Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton };
    const Qt::MouseButton button = buttons[m_random() % std::size(buttons)];
    const Qt::KeyboardModifiers modifiers[]
            = { Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,
                Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier };
    const Qt::KeyboardModifiers modifier = modifiers[m_random() % std::size(modifiers)];
    const QPointer<QWindow> target(window);
    switch (m_random() % 8) {
    case 0:
    case 1:
        sendMouse(target, QEvent::MouseMove, Qt::NoButton, modifier, at);
        break;
    case 2:
        sendMouse(target, QEvent::MouseButtonPress, button, modifier, at);
        break;
    case 3:
        sendMouse(target, QEvent::MouseButtonRelease, button, modifier, at);
        break;
    case 4:
    case 5:
        sendMouse(target, QEvent::MouseButtonPress, button, modifier, at);
        sendMouse(target, QEvent::MouseButtonRelease, button, modifier, at);
        break;
    case 6: {
        const Key &key = keys[m_random() % std::size(keys)];
        sendKey(target, key.key, QString::fromLatin1(key.text), modifier);
        break;
    }
    default:
        // Now and then the window's close box, which offscreen windows have no frame for. The
        // target is never a window a dialog blocks, whose close box would do nothing.
        if (m_random() % 4 == 0) {
            window->close();
        } else {
            for (int click = 0; click < 2; ++click) {
                sendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, modifier, at, true);
                sendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, modifier, at, true);
            }
        }
        break;
    }
}

void tst_Monkey::fillForm(QWindow *window)
{
    QWidget *program = testsupport::shownProgramWindow(mainWindow());
    auto *first = program ? program->findChild<QLineEdit *>("txtFName") : nullptr;
    auto *last = program ? program->findChild<QLineEdit *>("txtlName") : nullptr;
    const QList<QComboBox *> lists
            = program ? program->findChildren<QComboBox *>() : QList<QComboBox *>();
    if (!first || !last) {
        // Where there is nothing to fill in, the user presses what leads on: the oracle's
        // picture, or a result's Print.
        pressOneOf(window, program, { "picMainImage", "cmdPrint", "Command1" });
        return;
    }
    const QPointer<QWindow> target(window);
    for (QLineEdit *box : { first, last }) {
        const QPointer<QLineEdit> alive(box);
        box->setFocus(Qt::TabFocusReason);
        for (int letter = 0, length = 1 + static_cast<int>(m_random() % 6); letter < length;
             ++letter) {
            const int offset = static_cast<int>(m_random() % 26);
            sendKey(target, static_cast<Qt::Key>(Qt::Key_A + offset), QString(QChar(u'a' + offset)),
                    Qt::NoModifier);
        }
        if (!alive) {
            return;
        }
    }
    // Any entry of each list, as a user picks from it; not every day exists in every month.
    for (QComboBox *list : lists) {
        if (list->count() > 0) {
            list->setCurrentIndex(static_cast<int>(m_random() % list->count()));
        }
    }
}

void tst_Monkey::pressOneOf(QWindow *window, QWidget *within,
                            std::initializer_list<const char *> names)
{
    QList<QWidget *> controls;
    for (const char *name : names) {
        QWidget *control = within ? within->findChild<QWidget *>(name) : nullptr;
        if (control && control->isVisible() && control->isEnabled()) {
            controls << control;
        }
    }
    if (controls.isEmpty()) {
        randomEvent(window);
        return;
    }
    QWidget *control = controls[static_cast<qsizetype>(m_random() % controls.size())];
    const QPoint at = control->mapTo(control->window(), control->rect().center());
    const QPointer<QWindow> target(window);
    sendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, at);
    sendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoModifier, at);
}

void tst_Monkey::sendMouse(const QPointer<QWindow> &window, QEvent::Type type,
                           Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at,
                           bool quick)
{
    // Any event may close the window the next one was meant for.
    if (!window) {
        return;
    }
    if (type == QEvent::MouseButtonPress) {
        m_buttons |= button;
    } else if (type == QEvent::MouseButtonRelease) {
        m_buttons &= ~button;
    }
    // Far enough apart not to make double clicks, unless they are meant to.
    m_timestamp += quick ? 1 : 1000;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), m_buttons, button, type, modifiers,
                        m_timestamp);
    QCoreApplication::processEvents();
}

void tst_Monkey::sendKey(const QPointer<QWindow> &window, Qt::Key key, const QString &text,
                         Qt::KeyboardModifiers modifiers)
{
    const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
        { Qt::ShiftModifier, Qt::Key_Shift },
        { Qt::ControlModifier, Qt::Key_Control },
        { Qt::AltModifier, Qt::Key_Alt },
    };
    const auto send
            = [&](QEvent::Type type, int code, Qt::KeyboardModifiers held, const QString &typed) {
                  if (window) {
                      qt_handleKeyEvent(window, type, code, held, typed);
                      QCoreApplication::processEvents();
                  }
              };
    for (const auto &[flag, modifierKey] : modifierKeys) {
        if (modifiers.testFlag(flag)) {
            send(QEvent::KeyPress, modifierKey, modifiers, QString());
        }
    }
    send(QEvent::KeyPress, key, modifiers, text);
    send(QEvent::KeyRelease, key, modifiers, text);
    for (const auto &[flag, modifierKey] : modifierKeys) {
        if (modifiers.testFlag(flag)) {
            send(QEvent::KeyRelease, modifierKey, modifiers, QString());
        }
    }
}

void tst_Monkey::checkWindows()
{
    if (QApplication::topLevelWidgets().size() > mostTopLevels) {
        m_failure = QStringLiteral("windows pile up: %1 top-level widgets after %2 events")
                            .arg(QApplication::topLevelWidgets().size())
                            .arg(m_events);
        return;
    }
    if (!frmMDI::exists()) {
        return;
    }
    frmMDI *main = frmMDI::instance();
    bool programShown = false;
    for (QMdiSubWindow *frame : main->findChild<QMdiArea *>("mdiArea")->subWindowList()) {
        if (frame->isHidden()) {
            continue;
        }
        programShown = true;
        m_reached << frame->widget()->objectName();
        if (frame->widget()->isHidden()) {
            m_failure = QStringLiteral("%1 is half shown: its frame without its content")
                                .arg(frame->widget()->objectName());
        }
    }
    if (programShown && !main->findChild<QWidget *>("picMain")->isHidden()) {
        m_failure = QStringLiteral("the welcome area shows beside a program window");
    }
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
