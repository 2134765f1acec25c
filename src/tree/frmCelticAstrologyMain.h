// The tree program's input window: names and birth date, and the action that finds the tree sign
// and shows it in the result window.
#pragma once

#include "shell/MdiForm.h"
#include "shell/SingleInstance.h"

class BirthDetailsBox;
class QPushButton;

class frmCelticAstrologyMain : public MdiForm, public SingleInstance<frmCelticAstrologyMain>
{
    Q_OBJECT
public:
    frmCelticAstrologyMain();

    // Load step: placement, the date lists and the focus in the first name.
    void load();

protected:
    void unload() override;

private:
    void Command1_Click();
    void mnuAstro_Click();
    void mnuExit_Click();
    // Validation, lookup, then the result window in place of this one.
    void getSign();

    BirthDetailsBox *m_details;
    QPushButton *m_getSign;
};
