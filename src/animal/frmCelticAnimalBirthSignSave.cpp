#include "animal/frmCelticAnimalBirthSignSave.h"

#include "animal/animalreport.h"
#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "content/appinfo.h"
#include "content/pictures.h"

frmCelticAnimalBirthSignSave::frmCelticAnimalBirthSignSave(frmCelticAnimalBirthSignDisplay *over)
    : ReportWindow("frmCelticAnimalBirthSignSave", QLatin1String(appinfo::animalCaption),
                   QLatin1String(pictures::animalIcon), over, animalreport::headings())
{
    setDocumentName(QStringLiteral("Celtic animal sign report"));
}
