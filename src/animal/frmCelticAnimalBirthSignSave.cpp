/*
 * Builds the animal report over a result window, composing it from the card that window shows when
 * the report is made, and names the document to save.
 */
#include "animal/frmCelticAnimalBirthSignSave.h"

#include "animal/animalreport.h"
#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "content/captions.h"
#include "content/pictures.h"

frmCelticAnimalBirthSignSave::frmCelticAnimalBirthSignSave(frmCelticAnimalBirthSignDisplay *over)
    : ReportWindow("frmCelticAnimalBirthSignSave", captions::animalCaption(),
                   QLatin1String(pictures::animalIcon), over,
                   animalreport::report(over->shownCard()))
{
    setDocumentName(animalreport::documentName());
}
