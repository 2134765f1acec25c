// Base of the result windows of the sign programs: the sign's title, picture, labelled values and
// characteristics, written from the sign's card, and Print, which opens the program's report over
// this window; the report is made from the card shown.
#pragma once

#include "content/signcard.h"
#include "desktop/PictureList.h"
#include "shell/ResultWindow.h"

#include <QList>

class QDialog;
class QLabel;
class QTextEdit;

class SignResultWindow : public ResultWindow
{
    Q_OBJECT
public:
    // Load step: placement.
    void load();

    // Writes the card: title, picture, every value and the characteristics, replacing what was
    // shown.
    void showCard(const signcard::Card &card);
    // The card shown now; an empty one before the first.
    const signcard::Card &shownCard() const { return m_shown; }

protected:
    // `picturePaths` are the resource paths of the program's pictures, in slot order.
    SignResultWindow(const char *name, const QString &caption, const QString &iconPath,
                     QSize clientSize, QStringList picturePaths);

    // The controls a card is written into, once the window has built them; `values` in the
    // card's order.
    struct CardControls
    {
        QLabel *title;
        QLabel *picture;
        QList<QLabel *> values;
        QTextEdit *characteristics;
    };
    void setCardControls(const CardControls &controls) { m_card = controls; }

    // Opens the program's report modally over this window; returns once it is closed.
    void openReport();

    const CardControls &cardControls() const { return m_card; }

private:
    // The program's report over this window, made and loaded, not yet shown.
    virtual QDialog *report() = 0;

    PictureList m_pictures;
    CardControls m_card {};
    signcard::Card m_shown;
};
