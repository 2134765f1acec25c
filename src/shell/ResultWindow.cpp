/*
 * Gives a result window its File menu and Back button. Back, whether from the button or the menu,
 * closes this window and then shows the input window through the accessor that showInPlaceOf
 * stored. Exit only closes.
 */
#include "shell/ResultWindow.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

ResultWindow::ResultWindow(const char *name, const QString &caption, const QString &iconPath,
                           QSize clientSize)
    : MdiForm(name, caption, iconPath, clientSize)
{
}

void ResultWindow::buildMenus(const menus::HelpNames &names, const std::function<void()> &print)
{
    QMenu *file = menus::fileMenu(this);
    // An empty std::function leaves Print out of the menu altogether.
    if (print) {
        //: Opens the report of the sign.
        menus::addEntry(file, QCoreApplication::translate("menus", "&Print"), "mnuPrint", print);
    }
    //: Back to the window the names and the date were entered in; no access key.
    menus::addEntry(file, QCoreApplication::translate("menus", "Back"), "mnuBack",
                    [this] { mnuBack_Click(); });
    menus::addEntry(file, QCoreApplication::translate("menus", "E&xit"), "mnuExit",
                    [this] { mnuExit_Click(); });
    // File is built first so that it comes before the common menus in the bar.
    setMenuBarEntries(menus::menuBar(this, file, names));
}

void ResultWindow::wireBackButton(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, &ResultWindow::cmdBack_Click);
}

void ResultWindow::cmdBack_Click()
{
    goBack();
}

void ResultWindow::mnuBack_Click()
{
    goBack();
}

void ResultWindow::mnuExit_Click()
{
    closeWindow();
}

// Closes first, then calls the accessor, which makes the input window afresh if it was closed
// meanwhile. If showInPlaceOf never ran, m_inputWindow is empty and Back only closes.
void ResultWindow::goBack()
{
    closeWindow();
    if (m_inputWindow) {
        m_inputWindow()->showInFrame();
    }
}
