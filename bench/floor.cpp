// The floor the suite's start-up is measured against: the least a Qt 6 program with a maximized
// main window and a multiple-document area does to show its first frame. Given "text", it also
// shows one line of text, so the cost of the desktop's fonts (which any window with text pays
// once) can be told apart from the suite's own.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto *client = new QWidget;
    auto *layout = new QVBoxLayout(client);
    if (argc > 1 && QByteArray(argv[1]) == "text") {
        layout->addWidget(new QLabel(QStringLiteral("Welcome")));
    }
    layout->addWidget(new QMdiArea);
    window.setCentralWidget(client);
    QuitAfterFirstFrame quit(&window);
    window.showMaximized();
    return QApplication::exec();
}
