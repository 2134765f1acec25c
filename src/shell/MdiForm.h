// Base of the program windows that live inside the main window: each sits in its own
// sub-window of the main window's MDI area, carries its own menu bar entries, places itself
// centred at the top of the client area, gives way to a client area too short for it, and runs a
// close step when it is closed.
#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

class QAction;
class QMdiSubWindow;
class QScrollArea;

class MdiForm : public QWidget
{
    Q_OBJECT
public:
    // A hidden window with a fixed client area, added to the main window.
    // It takes its frame from the main window itself rather than waiting to be adopted: its
    // frame gives it its size, title, icon and menus from its first moment, and program windows
    // are made in many places (each access point, an input window making its result window),
    // each of which an adopting main window would have to be told of. Made before the main
    // window, it makes that window, which has no programs until they are registered; the window
    // needs only its frame.
    MdiForm(const char *name, const QString &caption, const QString &iconPath, QSize clientSize);

    // Shows the window inside the main window and makes it the active one. Shortened (see
    // keepInView), it shows from its top.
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
    // The window's client size as designed; the window has it wherever the client area holds it.
    QSize designedSize() const { return m_designedSize; }

protected:
    // The window's menu bar, in order; the main window shows it while this window is active.
    void setMenuBarEntries(const QList<QAction *> &entries) { addActions(entries); }
    // The window's own close step, run once while it closes.
    virtual void unload() { }
    // Where the client area is too short for the whole window, the window is shortened to fit
    // it: `strip`, the window's bottom strip with its buttons (running to the window's bottom
    // edge), stays in view, and everything else scrolls inside the window. The strip and every
    // other control of the window are then given new parents, so a control that is to stay in
    // view is made inside the strip. Where the window fits, nothing of it changes.
    void keepInView(QWidget *strip);
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the window the height the client area has room for, between its designed height and
    // the least that still shows its buttons and some of the rest.
    void fitToArea();
    // Moves the window's controls onto a page that scrolls and those of the band below it; done
    // once, the first time the window is shortened.
    void splitForScrolling();
    void focusChanged(QWidget *now);
    // A shortened window shows its top when it is shown, with the keyboard on a control there.
    void startAtTheTop();
    // Whether all of `control` shows in the scrolling part or the band.
    bool inView(const QWidget *control) const;
    // Scrolls the page as little as shows all of `control` (its top, where it is too tall).
    void showWhole(QWidget *control);

    QMdiSubWindow *m_subWindow = nullptr;
    QSize m_designedSize;
    QSize m_frameSize; // the sub-window's title bar and edges around the window
    QWidget *m_strip = nullptr;
    int m_bandTop = -1;
    QScrollArea *m_scroller = nullptr;
    QWidget *m_page = nullptr;
    QWidget *m_band = nullptr;
    QPoint m_placedAt;
    bool m_followsArea = false;
    bool m_closed = false;
};
