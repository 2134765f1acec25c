#include "tree/frmCelticAstrologySave.h"

#include "shell/appinfo.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/treereport.h"

#include <QLabel>
#include <QTextEdit>

frmCelticAstrologySave::frmCelticAstrologySave()
    : ReportWindow("frmCelticAstrologySave", QLatin1String(app::treeCaption),
                   QStringLiteral(":/icons/tree.png"), frmCelticAstrologyDisplay::instance())
{
}

void frmCelticAstrologySave::load()
{
    const frmCelticAstrologyDisplay *display = frmCelticAstrologyDisplay::instance();
    QStringList values;
    for (const QLabel *label : display->valueLabels()) {
        values << label->text();
    }
    values << display->characteristicsBox()->toPlainText();
    loadReport(report::composeReport(tree::treeReportSections(values)));
}

void frmCelticAstrologySave::showReport()
{
    instance()->exec();
}
