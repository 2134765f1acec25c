#include "shell/Application.h"

#include "shell/appinfo.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace app {

void setUp()
{
    QApplication::setApplicationName(QLatin1String(title));
    QApplication::setApplicationVersion(QStringLiteral("1.15"));
    // Fusion draws the suite's face and text colours the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Verdana is rarely installed on Linux; DejaVu Sans has the same wide, open letters.
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               { QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif") });
}

} // namespace app
