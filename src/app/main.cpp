// The suite's entry point: the application object, the language it speaks, the main window and
// its programs.
#include "app/programs.h"
#include "content/languages.h"
#include "desktop/application.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication suite(argc, argv);

    // The one option: --language CODE overrides the desktop's language.
    QCommandLineParser parser;
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The language to speak: %1.")
                                              .arg(languages::offered().join(QStringLiteral(", "))),
                                      QStringLiteral("CODE"));
    parser.addOption(language);
    parser.process(suite);
    const QString asked = parser.value(language);
    // A code as the desktop writes it ("es_MX", "pt") picks that language as well.
    QString spoken = asked.isEmpty() ? languages::fromDesktop()
                                     : languages::matching(asked, languages::offered());
    if (spoken.isEmpty()) {
        std::fprintf(
                stderr, "%s\n",
                qPrintable(QStringLiteral("Unknown language \"%1\"; the suite speaks %2.")
                                   .arg(asked, languages::offered().join(QStringLiteral(", ")))));
        return 1;
    }
    application::useLanguage(spoken);

    programs::startSuite();
    return QApplication::exec();
}
