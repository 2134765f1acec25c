// The content twin of the suite's start-up: the main window's panes, texts, fonts, colours, icons
// and menus built from stock widgets, shown maximized and ended after the first painted frame.
#include "firstframe.h"
#include "twins.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    twins::useTheSuiteFonts();
    QMainWindow *window = twins::mainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QuitAfterFirstFrame quit(window);
    window->showMaximized();
    return QApplication::exec();
}
