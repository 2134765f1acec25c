// Base of the input windows where a sign program starts: the forum banner, the frame with the
// birth-details entry and the sign button, the promotion strip, and the menus. The sign action is
// the same for every program (validation, then the program's own lookup, then the result window
// in place of this one); only the lookup is the program's.
#pragma once

#include "shell/MdiForm.h"

#include <QRect>

#include <optional>

class BirthDetailsBox;

class BirthInputWindow : public MdiForm
{
    Q_OBJECT
public:
    // Load step: placement, the date lists and the focus in the first name.
    void load();

protected:
    // Where the parts of the window lie, in logical pixels; each rectangle is relative to the
    // part that holds it (the details and the button lie in `frame`, the labels in `promotion`).
    struct Layout
    {
        QRect banner;
        QRect introduction = {}; // empty: the window has no introduction
        QRect frame;
        QRect details;
        QRect button;
        QRect promotion;
        QRect promotionLabels;
    };

    // What differs in words between the programs.
    struct Captions
    {
        QString button; // also the File menu's sign entry, with its own access key
        QString menuEntry;
        QString coBrand; // the caption of the co-branding promotion label
        QString introduction = {}; // the green text below the banner, where the window has one
    };

    BirthInputWindow(const char *name, const QString &caption, const QString &iconPath,
                     QSize clientSize, const Layout &layout, const Captions &captions);

    // Finds the sign of a month and day position and shows it in the program's result window,
    // in place of this one; does nothing when the date has no sign.
    virtual void handOverSign(int monthPosition, int dayPosition) = 0;

    // The usual body of handOverSign: the result window `Display` (created if need be) shows `sign`
    // and takes the place of `input`; nothing when there is no sign.
    template<class Display, class Input, class Sign>
    static void showResult(Input *input, const std::optional<Sign> &sign)
    {
        if (!sign) {
            return; // the validation refuses every date without a sign first
        }
        Display *display = Display::instance();
        display->showSign(*sign);
        display->showInPlaceOf(input);
    }

private:
    void Command1_Click();
    void mnuAstro_Click();
    void mnuExit_Click();
    // Validation, lookup, then the result window in place of this one.
    void getSign();

    BirthDetailsBox *m_details;
};
