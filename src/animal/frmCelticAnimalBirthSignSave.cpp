#include "animal/frmCelticAnimalBirthSignSave.h"

#include "animal/animalreport.h"
#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "content/captions.h"
#include "content/pictures.h"

#include <QCoreApplication>

frmCelticAnimalBirthSignSave::frmCelticAnimalBirthSignSave(frmCelticAnimalBirthSignDisplay *over)
    : ReportWindow("frmCelticAnimalBirthSignSave", captions::animalCaption(),
                   QLatin1String(pictures::animalIcon), over,
                   animalreport::report(over->shownCard()))
{
    //: The name of the print job, and of the PDF file printing to a file suggests.
    setDocumentName(QCoreApplication::translate("report", "Celtic animal sign report"));
}
