// The suite's own start-up, as its main() does it, ended after the first painted frame.
#include "app/programs.h"
#include "desktop/application.h"
#include "firstframe.h"
#include "shell/frmMDI.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application::setUp();
    frmMDI *main = frmMDI::instance();
    programs::registerAll(main);
    QuitAfterFirstFrame quit(main);
    main->showMaximized();
    return QApplication::exec();
}
