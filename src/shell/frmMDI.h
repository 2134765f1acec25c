// The main window: the suite's frame and start-up window. It holds the link strips, the program
// selector, the welcome area and the MDI area where the program windows live.
#pragma once

#include "shell/SingleInstance.h"

#include <QList>
#include <QMainWindow>

class ClickLabel;
class QAction;
class QLabel;
class QMdiArea;
class QPushButton;

class frmMDI : public QMainWindow, public SingleInstance<frmMDI>
{
    Q_OBJECT
public:
    frmMDI();

    // Load step: centres the banner, the program bar, the welcome texts and the Exit button on
    // the screen width.
    void load();
    bool isClosed() const { return m_closed; }

    QMdiArea *mdiArea() const { return m_mdiArea; }

    // The welcome area is shown exactly while no program window is.
    void setWelcomeVisible(bool visible);

    // Closes every program window in the fixed order, each running its close step.
    void closeProgramWindows();

    // Shows the active program window's menu bar, or the main window's own.
    void refreshMenus();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Program { Animal = 0, Tree = 1, Oracle = 2 };

    void buildBanner(QWidget *parent);
    void buildProgramBar(QWidget *parent);
    void buildWelcome(QWidget *parent);
    void buildBottomStrip(QWidget *parent);
    void buildMenus();

    void cmdSelectOption_Click(int index);
    void lblCaption_Click(int index);
    void lblCaption_MouseMove(int index);
    void picMain_MouseMove();
    void cmdMdiExit_Click();
    void mnuExit_Click();
    void openProgram(Program program);

    QMdiArea *m_mdiArea = nullptr;
    QLabel *m_picMain = nullptr;
    ClickLabel *m_banner = nullptr;
    QLabel *m_buttonContainer = nullptr;
    QList<ClickLabel *> m_captions;
    QPushButton *m_exit = nullptr;
    QList<QAction *> m_ownMenus;
    bool m_closed = false;
};
