#include "animal/frmCelticAnimalBirthSignSave.h"

#include "animal/animalreport.h"
#include "content/appinfo.h"
#include "content/pictures.h"

frmCelticAnimalBirthSignSave::frmCelticAnimalBirthSignSave(ResultWindow *over)
    : ReportWindow("frmCelticAnimalBirthSignSave", QLatin1String(appinfo::animalCaption),
                   QLatin1String(pictures::animalIcon), over, animalreport::headings())
{
    setDocumentName(QStringLiteral("Celtic animal sign report"));
}
