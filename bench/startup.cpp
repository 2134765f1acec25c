// The suite's own start-up, as its main() does it, ended after the first painted frame.
#include "app/programs.h"
#include "firstframe.h"
#include "shell/frmMDI.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QuitAfterFirstFrame quit(programs::startSuite());
    return QApplication::exec();
}
