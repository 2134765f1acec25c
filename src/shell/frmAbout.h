// The About window: the suite's name, what it does, and links to the forum site and the
// business offer. Modal; created afresh each time it is shown.
#pragma once

#include <QDialog>

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Shows a new About window modally over `caller`'s window and returns once it is closed.
    static void showModal(QWidget *caller);

private:
    // The picture, the name, the texts and the two links.
    void buildTexts();
    void cmdOK_Click();
};
