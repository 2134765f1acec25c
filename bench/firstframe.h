// Ends a benchmark program right after a window's first painted frame.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QuitAfterFirstFrame : public QObject
{
public:
    // Watches `window` without owning or being owned by it (quitting closes the window, which
    // may delete itself). Any paint of the window or a widget inside it counts.
    explicit QuitAfterFirstFrame(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->window() == m_window) {
                m_done = true;
                // Once this paint is finished and on its way to the screen.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
    bool m_done = false;
};
