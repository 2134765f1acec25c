// The suite's entry point: the application object, the main window and its programs.
#include "app/programs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    programs::startSuite();
    return QApplication::exec();
}
