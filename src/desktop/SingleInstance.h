// One access point per window: the first touch creates the window hidden and runs its load step.
// A closed window counts as gone at once (it is deleted a moment later), so the next touch starts
// afresh. The window class provides load(), isClosed() and closeWindow().
#pragma once

#include <QPointer>

#include <utility>

template<class Window>
class SingleInstance
{
public:
    // The window, created hidden and loaded if it does not exist. A window whose constructor
    // takes arguments is given them here; they are not used when the window exists already.
    template<class... Args>
    static Window *instance(Args &&...args)
    {
        QPointer<Window> &window = slot();
        if (!window || window->isClosed()) {
            window = new Window(std::forward<Args>(args)...);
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

    // Closes the window, running its close step, if it exists; creates nothing.
    static void closeIfExists()
    {
        if (exists()) {
            slot()->closeWindow();
        }
    }

private:
    static QPointer<Window> &slot()
    {
        static QPointer<Window> window;
        return window;
    }
};
