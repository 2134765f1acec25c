// The animal program's result window: the sign's name, picture and profile, with Back to the
// input window and Print to the report, which reads what this window shows.
#pragma once

#include "animal/animalcalendar.h"
#include "desktop/SingleInstance.h"
#include "report/SignResultWindow.h"

class frmCelticAnimalBirthSignDisplay : public SignResultWindow,
                                        public SingleInstance<frmCelticAnimalBirthSignDisplay>
{
    Q_OBJECT
public:
    frmCelticAnimalBirthSignDisplay();

    // Writes the sign's name and picture, then its profile, replacing what was shown.
    void showSign(animalcalendar::AnimalSign sign);

private:
    QDialog *report() override;
    CardControls buildCard(QWidget *frame);
    // The profile's labelled values, in the card's order.
    QList<QLabel *> buildProfile(QWidget *frame);
    void buildBottomStrip(QWidget *frame, QWidget *characteristics);
};
