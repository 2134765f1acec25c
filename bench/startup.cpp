// The suite's own start-up, as its main() does it, ended after the first painted frame. Given a
// language code it speaks that language, as --language makes it; given "languages" it prints the
// codes of the languages it speaks, one a line, and ends.
#include "app/programs.h"
#include "content/languages.h"
#include "desktop/application.h"
#include "firstframe.h"
#include "shell/frmMDI.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (language == QLatin1String("languages")) {
        for (const QString &code : languages::offered()) {
            std::printf("%s\n", qPrintable(code));
        }
        return 0;
    }
    if (!language.isEmpty()
        && (!languages::offered().contains(language) || !application::useLanguage(language))) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("No language \"%1\"").arg(language)));
        return 1;
    }
    QuitAfterFirstFrame quit(programs::startSuite());
    return QApplication::exec();
}
