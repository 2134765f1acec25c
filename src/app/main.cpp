// The suite's entry point: the application object, the main window and its programs.
#include "app/programs.h"
#include "desktop/application.h"
#include "shell/frmMDI.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application::setUp();
    frmMDI *main = frmMDI::instance();
    programs::registerAll(main);
    main->showMaximized();
    return QApplication::exec();
}
