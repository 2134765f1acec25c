// The suite's entry point: the application object and the main window.
#include "shell/Application.h"
#include "shell/frmMDI.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::setUp();
    frmMDI *main = frmMDI::instance();
    main->showMaximized();
    return QApplication::exec();
}
