// The content twin of the suite's start-up: the main window's panes, texts, fonts, colours, icons
// and menus built from stock widgets, shown maximized and ended after the first painted frame.
// Given a language code it shows the suite's texts in that language (the fonts stay those the
// suite shows in English), from the suite's own catalogue.
#include "content/languages.h"
#include "firstframe.h"
#include "twins.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTranslator texts;
    if (!language.isEmpty() && language != QLatin1String(languages::english)) {
        if (!languages::offered().contains(language)
            || !texts.load(languages::translationPath(language))) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QStringLiteral("No language \"%1\"").arg(language)));
            return 1;
        }
        QCoreApplication::installTranslator(&texts);
    }
    twins::useTheSuiteFonts();
    QMainWindow *window = twins::mainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QuitAfterFirstFrame quit(window);
    window->showMaximized();
    return QApplication::exec();
}
