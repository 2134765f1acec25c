// The animal program's input window: names and birth date, and the action that finds the animal
// sign and shows it in the result window.
#pragma once

#include "birth/BirthInputWindow.h"
#include "desktop/SingleInstance.h"

class frmCelticAnimalBirthSignMain : public BirthInputWindow,
                                     public SingleInstance<frmCelticAnimalBirthSignMain>
{
    Q_OBJECT
public:
    frmCelticAnimalBirthSignMain();

protected:
    void handOverSign(int monthPosition, int dayPosition) override;
};
