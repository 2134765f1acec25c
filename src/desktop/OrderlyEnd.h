// Ends the program on SIGTERM, SIGINT and SIGHUP the way its Exit button does, whatever is open:
// message boxes and dialogs are closed with their close box, innermost first, then the program
// exits through its own exit step, so every window runs its close step in order, nothing is left
// half written and the run's temporary folder goes. The signal only wakes the event loop (through
// a pipe); all the work happens there, between two user actions.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class OrderlyEnd : public QObject
{
    Q_OBJECT
public:
    // From now on the signals end the program; `exit` is the program's own exit step.
    static void install(std::function<void()> exit);

    // Whether the program is ending: no new dialog opens from here on.
    static bool isEnding();

private:
    explicit OrderlyEnd(std::function<void()> exit);
    void signalled();
    // Closes the innermost open dialog, or, when none is left, runs the exit step.
    void nextStep();

    std::function<void()> m_exit;
    QSocketNotifier *m_notifier = nullptr;
};
