#include "tree/frmCelticAstrologySave.h"

#include "content/appinfo.h"
#include "content/pictures.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/treereport.h"

frmCelticAstrologySave::frmCelticAstrologySave(frmCelticAstrologyDisplay *over)
    : ReportWindow("frmCelticAstrologySave", QLatin1String(appinfo::treeCaption),
                   QLatin1String(pictures::treeIcon), over, treereport::headings())
{
    setDocumentName(QStringLiteral("Celtic tree sign report"));
}
