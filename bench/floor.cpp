// The floor the suite's start-up is measured against: the least a Qt 6 program with a maximized
// main window and a multiple-document area does to show its first frame.
#include "firstframe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    QuitAfterFirstFrame quit(&window);
    window.showMaximized();
    return QApplication::exec();
}
