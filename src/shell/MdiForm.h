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
    // The window's menu bar, in order; the main window shows it while this window is active.
    void setMenuBarEntries(const QList<QAction *> &entries) { addActions(entries); }
    // The window's own close step, run once while it closes.
    virtual void unload() { }
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiSubWindow *m_subWindow = nullptr;
    bool m_closed = false;
};
