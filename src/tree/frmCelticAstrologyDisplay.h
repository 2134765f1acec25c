// The tree program's result window: the sign's title, picture, profile and characteristics,
// with Back to the input window and Print to the report, which reads what this window shows.
#pragma once

#include "content/trees.h"
#include "desktop/SingleInstance.h"
#include "report/SignResultWindow.h"

class frmCelticAstrologyDisplay : public SignResultWindow,
                                  public SingleInstance<frmCelticAstrologyDisplay>
{
    Q_OBJECT
public:
    frmCelticAstrologyDisplay();

    // Writes the sign's title, picture and every profile field, replacing what was shown.
    void showSign(trees::TreeSign sign);

private:
    QDialog *report() override;
    CardControls buildCard(QWidget *frame);
    // The profile's labelled values, in the card's order.
    QList<QLabel *> buildProfile(QWidget *frame);
    void buildBottomStrip(QWidget *frame);
};
