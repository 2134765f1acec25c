// The suite's own start-up, as its main() does it, ended after the first painted frame. Given a
// language code it speaks that language, as "--language CODE" makes it, through the command line
// as every start goes; given "languages" it prints the codes of the languages it speaks, one a
// line, and ends.
#include "app/programs.h"
#include "cli/cli.h"
#include "content/languages.h"
#include "desktop/application.h"
#include "firstframe.h"
#include "shell/frmMDI.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "languages") == 0) {
        for (const QString &code : languages::offered()) {
            std::printf("%s\n", qPrintable(code));
        }
        return 0;
    }
    char option[] = "--language";
    char *arguments[] = { argv[0], option, argc > 1 ? argv[1] : nullptr, nullptr };
    int count = argc > 1 ? 3 : 1;
    const cli::Start start = cli::handle(count, arguments);
    if (!start.desktop) {
        return start.status;
    }
    QApplication suite(count, arguments);
    application::useLanguage(start.language);
    QuitAfterFirstFrame quit(programs::startSuite());
    return QApplication::exec();
}
