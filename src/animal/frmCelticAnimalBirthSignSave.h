// The animal report: the result window's profile as a formatted report to save or print.
#pragma once

#include "desktop/SingleInstance.h"
#include "report/ReportWindow.h"

class frmCelticAnimalBirthSignDisplay;

class frmCelticAnimalBirthSignSave : public ReportWindow,
                                     public SingleInstance<frmCelticAnimalBirthSignSave>
{
    Q_OBJECT
public:
    // A report over the animal result window `over`, composed from what it shows when loaded.
    explicit frmCelticAnimalBirthSignSave(frmCelticAnimalBirthSignDisplay *over);
};
