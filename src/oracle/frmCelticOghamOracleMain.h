// The Ogham oracle's question window: the user types a question and clicks the tree picture for a
// reading of three trees.
#pragma once

#include "desktop/PictureList.h"
#include "desktop/SingleInstance.h"
#include "shell/MdiForm.h"

class ClickLabel;
class QuestionBox;

class frmCelticOghamOracleMain : public MdiForm, public SingleInstance<frmCelticOghamOracleMain>
{
    Q_OBJECT
public:
    frmCelticOghamOracleMain();

    // Load step: a picture chosen at random, then placement.
    void load();

private:
    void picMainImage_Click();
    void mnuExit_Click();
    // Whether a question was typed; tells the user when not.
    bool QuestionIsEntered();
    // Gives the question box the focus with its whole text selected.
    void focusQuestion();

    PictureList m_pictures; // the trees' pictures, by the catalogue's picture slot
    QuestionBox *m_question;
    ClickLabel *m_picture;
};
