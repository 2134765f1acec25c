// The animal program's result window: the sign's name, picture and profile, with Back to the
// input window and Print to the report, which reads what this window shows.
#pragma once

#include "animal/animalcalendar.h"
#include "desktop/PictureList.h"
#include "desktop/SingleInstance.h"
#include "report/ReportSource.h"
#include "shell/ResultWindow.h"

#include <array>

class QLabel;
class QTextEdit;

class frmCelticAnimalBirthSignDisplay : public ResultWindow,
                                        public ReportSource,
                                        public SingleInstance<frmCelticAnimalBirthSignDisplay>
{
    Q_OBJECT
public:
    frmCelticAnimalBirthSignDisplay();

    // Load step: placement.
    void load();

    // Writes the sign's name and picture, then its profile, replacing what was shown.
    void showSign(animalcalendar::AnimalSign sign);

    // Writes every profile field of the sign, in profile order.
    void FillAnimalProfile(animalcalendar::AnimalSign sign);

    // The profile values as shown, in report order, then the characteristics.
    QStringList reportValues() const override;

private:
    void buildProfile(QWidget *frame);
    void buildBottomStrip(QWidget *frame);
    // Opens the report modally over this window; returns once it is closed.
    void openReport();

    PictureList m_pictures; // the animals' pictures, by the catalogue's picture slot
    QLabel *m_title;
    QLabel *m_picture;
    // The seven one-line and wrapped values, in profile order.
    std::array<QLabel *, 7> m_values {};
    QTextEdit *m_characteristics;
};
