// The animal program's input window: names and birth date, the action that finds the animal sign
// and shows it in the result window, and the animals' pictures that the result window shows.
#pragma once

#include "birth/BirthInputWindow.h"
#include "desktop/PictureList.h"
#include "desktop/SingleInstance.h"

class frmCelticAnimalBirthSignMain : public BirthInputWindow,
                                     public SingleInstance<frmCelticAnimalBirthSignMain>
{
    Q_OBJECT
public:
    frmCelticAnimalBirthSignMain();

protected:
    ResultWindow *showSign(int monthPosition, int dayPosition) override;

private:
    PictureList m_IMGCelticAnimal; // slot = the sign's ordinal
};
