// The suite's entry point: the command line first (its subcommands, help and version need no
// window), otherwise the application object, the language it speaks, the main window and its
// programs.
#include "app/programs.h"
#include "cli/cli.h"
#include "desktop/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const cli::Start start = cli::handle(argc, argv);
    if (!start.desktop) {
        return start.status;
    }
    QApplication suite(argc, argv);
    application::useLanguage(start.language);

    programs::startSuite();
    return QApplication::exec();
}
