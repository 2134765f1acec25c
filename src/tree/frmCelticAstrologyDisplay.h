// The tree program's result window: the sign's title, picture, profile and characteristics,
// with Back to the input window and Print to the report.
#pragma once

#include "shell/MdiForm.h"
#include "shell/PictureList.h"
#include "shell/SingleInstance.h"
#include "tree/treecalendar.h"

#include <array>

class QLabel;
class QTextEdit;

class frmCelticAstrologyDisplay : public MdiForm, public SingleInstance<frmCelticAstrologyDisplay>
{
    Q_OBJECT
public:
    frmCelticAstrologyDisplay();

    // Load step: placement.
    void load();

    // Writes the sign's title, picture and every profile field, replacing what was shown.
    void showSign(tree::TreeSign sign);

    // The twelve value labels, in profile order, and the characteristics box: the report reads
    // what they show.
    const std::array<QLabel *, 12> &valueLabels() const { return m_values; }
    QTextEdit *characteristicsBox() const { return m_characteristics; }

protected:
    void unload() override;

private:
    void cmdBack_Click();
    void Command1_Click();
    void mnuBack_Click();
    void mnuPrint_Click();
    void mnuExit_Click();
    void goBack();
    void openReport();

    PictureList m_IMGList;
    QLabel *m_title;
    QLabel *m_picture;
    std::array<QLabel *, 12> m_values {};
    QTextEdit *m_characteristics;
};
