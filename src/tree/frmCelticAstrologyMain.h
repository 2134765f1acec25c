// The tree program's input window: names and birth date, and the action that finds the tree sign
// and shows it in the result window.
#pragma once

#include "birth/BirthInputWindow.h"
#include "desktop/SingleInstance.h"

class frmCelticAstrologyMain : public BirthInputWindow,
                               public SingleInstance<frmCelticAstrologyMain>
{
    Q_OBJECT
public:
    frmCelticAstrologyMain();

protected:
    void handOverSign(int monthPosition, int dayPosition) override;
};
