// The tree program's result window: the sign's title, picture, profile and characteristics,
// with Back to the input window and Print to the report.
#pragma once

#include "desktop/PictureList.h"
#include "desktop/SingleInstance.h"
#include "shell/ResultWindow.h"
#include "tree/treecalendar.h"

#include <array>

class QLabel;
class QTextEdit;

class frmCelticAstrologyDisplay : public ResultWindow,
                                  public SingleInstance<frmCelticAstrologyDisplay>
{
    Q_OBJECT
public:
    frmCelticAstrologyDisplay();

    // Load step: placement.
    void load();

    // Writes the sign's title, picture and every profile field, replacing what was shown.
    void showSign(treecalendar::TreeSign sign);

    // The twelve value labels, in profile order.
    const std::array<QLabel *, 12> &valueLabels() const { return m_values; }

protected:
    void openReport() override;

private:
    void buildProfile(QWidget *frame);
    void buildBottomStrip(QWidget *frame);

    PictureList m_pictures;
    QLabel *m_title;
    QLabel *m_picture;
    std::array<QLabel *, 12> m_values {};
    QTextEdit *m_characteristics;
};
