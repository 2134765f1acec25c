// One access point per window: the first touch creates the window hidden and runs its load step.
// A closed window counts as gone at once (it is deleted a moment later), so the next touch starts
// afresh. The window class provides load() and isClosed().
#pragma once

#include <QPointer>

template<class Window>
class SingleInstance
{
public:
    // The window, created hidden and loaded if it does not exist.
    static Window *instance()
    {
        QPointer<Window> &window = slot();
        if (!window || window->isClosed()) {
            window = new Window;
            window->load();
        }
        return window;
    }

    // Whether the window exists now (touching nothing).
    static bool exists()
    {
        const QPointer<Window> &window = slot();
        return window && !window->isClosed();
    }

private:
    static QPointer<Window> &slot()
    {
        static QPointer<Window> window;
        return window;
    }
};
