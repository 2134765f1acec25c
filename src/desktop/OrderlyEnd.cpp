#include "desktop/OrderlyEnd.h"

#include "desktop/ClosingTrace.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

int wakeUpPipe[2] = { -1, -1 };
bool ending = false;

constexpr int endingSignals[] = { SIGTERM, SIGINT, SIGHUP };

// Only async-signal-safe calls here: one byte into the pipe.
extern "C" void wakeUp(int signal)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(wakeUpPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void OrderlyEnd::install(std::function<void()> exit)
{
    static OrderlyEnd *installed = nullptr;
    if (installed) {
        return;
    }
    if (::pipe2(wakeUpPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the signals keep their default action
    }
    installed = new OrderlyEnd(std::move(exit));
    struct sigaction action = {};
    action.sa_handler = wakeUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : endingSignals) {
        ::sigaction(signal, &action, nullptr);
    }
    qCDebug(windowsGoing, "ending on signals");
}

bool OrderlyEnd::isEnding()
{
    return ending;
}

OrderlyEnd::OrderlyEnd(std::function<void()> exit)
    : QObject(qApp)
    , m_exit(std::move(exit))
{
    m_notifier = new QSocketNotifier(wakeUpPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &OrderlyEnd::signalled);
}

void OrderlyEnd::signalled()
{
    unsigned char bytes[16];
    while (::read(wakeUpPipe[0], bytes, sizeof bytes) > 0) { }
    if (ending) {
        return; // a second signal while ending changes nothing
    }
    ending = true;
    nextStep();
}

void OrderlyEnd::nextStep()
{
    // As a user would: a menu is closed, then each dialog with its close box, from the innermost
    // out; each dialog's own code then goes on as after any close, between two events.
    QWidget *open = QApplication::activePopupWidget();
    if (!open) {
        open = QApplication::activeModalWidget();
    }
    if (!open) {
        // The exit step runs from the main event loop, once every dialog's own loop has returned
        // and the code that opened it has gone on.
        if (QThread::currentThread()->loopLevel() > 1) {
            QTimer::singleShot(0, this, &OrderlyEnd::nextStep);
            return;
        }
        m_exit();
        return;
    }
    open->close();
    if (auto *dialog = qobject_cast<QDialog *>(open); dialog && dialog->isVisible()) {
        dialog->reject();
    }
    QTimer::singleShot(0, this, &OrderlyEnd::nextStep);
}
