// The animal program's result window: the sign's name, picture and profile, with Back to the
// input window and Print to the report.
#pragma once

#include "animal/animalcalendar.h"
#include "desktop/SingleInstance.h"
#include "shell/ResultWindow.h"

#include <array>

class PictureList;
class QLabel;
class QTextEdit;

class frmCelticAnimalBirthSignDisplay : public ResultWindow,
                                        public SingleInstance<frmCelticAnimalBirthSignDisplay>
{
    Q_OBJECT
public:
    frmCelticAnimalBirthSignDisplay();

    // Load step: placement.
    void load();

    // Writes the sign's name and its picture from `pictures` (slot = the sign's ordinal), then
    // its profile, replacing what was shown.
    void showSign(animalcalendar::AnimalSign sign, const PictureList &pictures);

    // Writes every profile field of the sign, in profile order.
    void FillAnimalProfile(animalcalendar::AnimalSign sign);

protected:
    void openReport() override;

private:
    void buildProfile(QWidget *frame);
    void buildBottomStrip(QWidget *frame);

    QLabel *m_lblName;
    QLabel *m_picCelticAnimal;
    // The seven one-line and wrapped values, in profile order.
    std::array<QLabel *, 7> m_values {};
    QTextEdit *m_txtCharacterstic;
};
