// Base of the program windows that live inside the main window: each sits in its own
// sub-window of the main window's MDI area, carries its own menu bar entries, places itself
// centred at the top of the client area, and runs a close step when it is closed.
#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QMdiSubWindow;

class MdiForm : public QWidget
{
    Q_OBJECT
public:
    // A hidden window with a fixed client area, added to the main window.
    MdiForm(const char *name, const QString &caption, const QString &iconPath, QSize clientSize);

    // The window's menu bar, in order, for the main window to show while it is active.
    const QList<QAction *> &menuBarEntries() const { return m_menuBar; }

    // Shows the window inside the main window and makes it the active one.
    void showInFrame();
    // Hides it; it keeps everything it holds.
    void hideFromFrame();
    // Closes it: the close step runs and the window is destroyed.
    void closeWindow();
    // Left = (screen width - window width) / 2, top = 0 of the client area.
    void placeAtTop();

    bool isClosed() const { return m_closed; }
    QMdiSubWindow *subWindow() const { return m_subWindow; }

protected:
    void setMenuBarEntries(QList<QAction *> entries) { m_menuBar = std::move(entries); }
    // The window's own close step, run once while it closes.
    virtual void unload() { }
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiSubWindow *m_subWindow = nullptr;
    QList<QAction *> m_menuBar;
    bool m_closed = false;
};
