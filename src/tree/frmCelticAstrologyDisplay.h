// The tree program's result window: the sign's title, picture, profile and characteristics,
// with Back to the input window and Print to the report, which reads what this window shows.
#pragma once

#include "desktop/PictureList.h"
#include "desktop/SingleInstance.h"
#include "report/ReportSource.h"
#include "shell/ResultWindow.h"
#include "tree/treecalendar.h"

#include <array>

class QLabel;
class QTextEdit;

class frmCelticAstrologyDisplay : public ResultWindow,
                                  public ReportSource,
                                  public SingleInstance<frmCelticAstrologyDisplay>
{
    Q_OBJECT
public:
    frmCelticAstrologyDisplay();

    // Load step: placement.
    void load();

    // Writes the sign's title, picture and every profile field, replacing what was shown.
    void showSign(treecalendar::TreeSign sign);

    // The twelve profile values as shown, then the characteristics.
    QStringList reportValues() const override;

private:
    // Opens the report modally over this window; returns once it is closed.
    void openReport();
    void buildProfile(QWidget *frame);
    void buildBottomStrip(QWidget *frame);

    PictureList m_pictures; // the trees' pictures, by the catalogue's picture slot
    QLabel *m_title;
    QLabel *m_picture;
    std::array<QLabel *, 12> m_values {};
    QTextEdit *m_characteristics;
};
