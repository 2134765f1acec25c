// Base of the windows that show what a program found: Back to the program's input window, E&xit
// and the common menus. The welcome area follows from the main window's rule, so closing needs
// no step of its own.
#pragma once

#include "shell/MdiForm.h"
#include "shell/menus.h"

#include <functional>

class QPushButton;

class ResultWindow : public MdiForm
{
    Q_OBJECT
public:
    // The hand-over from a program's input window to its result window: this window is shown in
    // place of `input`, which is hidden and keeps what it holds. Back then closes this window
    // and shows Input's window again, made afresh if it was closed meanwhile.
    template<class Input>
    void showInPlaceOf(Input *input)
    {
        m_inputWindow = []() -> MdiForm * { return Input::instance(); };
        showInFrame();
        input->hideFromFrame();
    }

protected:
    ResultWindow(const char *name, const QString &caption, const QString &iconPath,
                 QSize clientSize);

    // The menu bar: a File menu with Print (where `print` is given), Back and E&xit, then the
    // common Help menu and the never-available money entry.
    void buildMenus(const menus::HelpNames &names, const std::function<void()> &print = {});

    // A button that runs Back.
    void wireBackButton(QPushButton *button);

private:
    void cmdBack_Click();
    void mnuBack_Click();
    void mnuExit_Click();
    void goBack();

    std::function<MdiForm *()> m_inputWindow;
};
