/*
 * Builds the tree report window over a result window. The report text is composed from the card
 * that window shows when the report is built, and the document is named for saving or printing.
 */
#include "tree/frmCelticAstrologySave.h"

#include "content/captions.h"
#include "content/pictures.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/treereport.h"

frmCelticAstrologySave::frmCelticAstrologySave(frmCelticAstrologyDisplay *over)
    : ReportWindow("frmCelticAstrologySave", captions::treeCaption(),
                   QLatin1String(pictures::treeIcon), over, treereport::report(over->shownCard()))
{
    setDocumentName(treereport::documentName());
}
