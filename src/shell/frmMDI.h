// The main window: the suite's frame and start-up window. It holds the link strips, the program
// selector, the welcome area and the MDI area where the program windows live. It names no
// program: each registers how it opens and closes.
#pragma once

#include "desktop/SingleInstance.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class ClickLabel;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

class frmMDI : public QMainWindow, public SingleInstance<frmMDI>
{
    Q_OBJECT
public:
    // A program the main window offers: what its selector button and its welcome link show, and
    // how its windows open and close.
    struct Program
    {
        int selectorIndex; // its button is cmdSelectOption_<index>
        int welcomeIndex; // its link in the welcome area is lblCaption_<index>
        const char *caption; // on its button and its link; translated in the context "frmMDI"
        const char *icon; // resource path of the icon its windows show
        std::function<void()> open; // shows its first window, freshly loaded
        std::function<void()> closeWindows; // closes its windows in their fixed order
    };

    // The main window with `programs` on its selector; they close in the order given.
    explicit frmMDI(QList<Program> programs = {});

    // Load step: centres the banner, the program bar, the welcome texts and the Exit button on
    // the screen width.
    void load();
    bool isClosed() const { return m_closed; }

    // The programs on the selector, in their closing order.
    const QList<Program> &programs() const { return m_programs; }

    // Puts a program window into its own sub-window of the MDI area, hidden. From then on the
    // frame shows the window's actions() as its menu bar while it is the active one, and keeps
    // the welcome area visible exactly while no program window is shown.
    QMdiSubWindow *addProgramWindow(QWidget *form);

    // Closes every program window in the fixed order, each running its close step.
    void closeProgramWindows();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Centres the banner, the program bar and the welcome texts across `width` and keeps the
    // Exit button at its right.
    void layOutAcross(int width);
    int layoutWidth() const;
    // Each builds one pane of the client area and returns it.
    QWidget *buildBanner(QWidget *parent);
    QWidget *buildProgramBar(QWidget *parent);
    QWidget *buildProgramArea(QWidget *parent);
    QWidget *buildBottomStrip(QWidget *parent);
    void buildWelcome(QWidget *parent);
    void buildMenus();

    void cmdSelectOption_Click(int index);
    void lblCaption_Click(int index);
    void lblCaption_MouseMove(int index);
    void picMain_MouseMove();
    void cmdMdiExit_Click();
    void mnuExit_Click();
    const Program *findProgram(const std::function<bool(const Program &)> &which) const;
    // The program the welcome text `captionIndex` opens, if it is a program link.
    const Program *linkedProgram(int captionIndex) const;
    // Brings the menu bar and the welcome area up to date with the program windows shown: the
    // one step run whenever a program window is shown, hidden or made the active one.
    void programWindowsChanged();
    void refreshMenus();
    void refreshWelcome();
    // After a menu of the menu bar closes, the keyboard goes back to the control it came from:
    // Qt leaves it on the menu bar when Escape closes a menu, where Tab and access keys do
    // nothing a person can see.
    void menuClosed();
    // F6 (forward) and Shift+F6 move the keyboard from pane to pane: the program bar, the program
    // window shown, the bottom strip, and round again.
    void nextPane(bool forward);
    // The selector button of the program with `selectorIndex`, or null.
    QPushButton *selectorButton(int selectorIndex) const;
    // Once the last program window shown has closed, the keyboard goes to that program's button,
    // where a person sees it, not to the hidden area the window left.
    void focusProgramButtonIfNoneShown();

    QWidget *m_programArea = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    QLabel *m_picMain = nullptr;
    ClickLabel *m_banner = nullptr;
    QLabel *m_buttonContainer = nullptr;
    QList<ClickLabel *> m_captions;
    QPushButton *m_exit = nullptr;
    QList<QAction *> m_ownMenus;
    QList<Program> m_programs;
    QPointer<QWidget> m_lastControl; // the control that last had the focus, not the menu bar
    QPointer<QPushButton> m_lastBarButton; // the program bar's button the keyboard was last on
    int m_openProgram = -1; // selector index of the program whose windows are open
    bool m_programShown = false;
    bool m_closed = false;
};
