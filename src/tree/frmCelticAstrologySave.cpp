#include "tree/frmCelticAstrologySave.h"

#include "content/captions.h"
#include "content/pictures.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/treereport.h"

#include <QCoreApplication>

frmCelticAstrologySave::frmCelticAstrologySave(frmCelticAstrologyDisplay *over)
    : ReportWindow("frmCelticAstrologySave", captions::treeCaption(),
                   QLatin1String(pictures::treeIcon), over, treereport::report(over->shownCard()))
{
    //: The name of the print job, and of the PDF file printing to a file suggests.
    setDocumentName(QCoreApplication::translate("report", "Celtic tree sign report"));
}
