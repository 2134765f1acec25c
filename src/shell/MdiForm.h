// Base of the program windows that live inside the main window: each sits in its own
// sub-window of the main window's MDI area, carries its own menu bar entries, places itself
// centred at the top of the client area, and runs a close step when it is closed.
#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

class QAction;
class QMdiSubWindow;

class MdiForm : public QWidget
{
    Q_OBJECT
public:
    // A hidden window with a fixed client area, added to the main window.
    MdiForm(const char *name, const QString &caption, const QString &iconPath, QSize clientSize);

    // Shows the window inside the main window and makes it the active one.
    void showInFrame();
    // Hides it; it keeps everything it holds.
    void hideFromFrame();
    // Closes it: the close step runs and the window is destroyed.
    void closeWindow();
    // Left = (screen width - window width) / 2, top = 0 of the client area, moved left where the
    // client area is too narrow to show it there; placed again whenever the client area changes
    // size, until the user moves it.
    void placeAtTop();

    bool isClosed() const { return m_closed; }
    QMdiSubWindow *subWindow() const { return m_subWindow; }

protected:
    // The window's menu bar, in order; the main window shows it while this window is active.
    void setMenuBarEntries(const QList<QAction *> &entries) { addActions(entries); }
    // The window's own close step, run once while it closes.
    virtual void unload() { }
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMdiSubWindow *m_subWindow = nullptr;
    QPoint m_placedAt;
    bool m_followsArea = false;
    bool m_closed = false;
};
