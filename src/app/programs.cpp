#include "app/programs.h"

#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "animal/frmCelticAnimalBirthSignMain.h"
#include "animal/frmCelticAnimalBirthSignSave.h"
#include "desktop/application.h"
#include "oracle/frmCelticOghamOracleDisplay.h"
#include "oracle/frmCelticOghamOracleMain.h"
#include "shell/frmMDI.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologyMain.h"
#include "tree/frmCelticAstrologySave.h"

namespace programs {

namespace {

// Opens a program's first window freshly loaded, centred at the top of the client area.
template<class Window>
void openFirst()
{
    Window *window = Window::instance();
    window->showInFrame();
    window->placeAtTop();
}

// Closes the windows of a program that exist, in the order given.
template<class... Windows>
void closeInOrder()
{
    (Windows::closeIfExists(), ...);
}

// Selector positions of the programs.
constexpr int animalProgram = 0;
constexpr int treeProgram = 1;
constexpr int oracleProgram = 2;

} // namespace

frmMDI *startSuite()
{
    application::setUp();
    frmMDI *main = frmMDI::instance();
    registerAll(main);
    main->showMaximized();
    return main;
}

void registerAll(frmMDI *main)
{
    main->registerProgram(
            { animalProgram, openFirst<frmCelticAnimalBirthSignMain>,
              closeInOrder<frmCelticAnimalBirthSignMain, frmCelticAnimalBirthSignDisplay,
                           frmCelticAnimalBirthSignSave> });
    main->registerProgram({ treeProgram, openFirst<frmCelticAstrologyMain>,
                            closeInOrder<frmCelticAstrologyMain, frmCelticAstrologyDisplay,
                                         frmCelticAstrologySave> });
    main->registerProgram({ oracleProgram, openFirst<frmCelticOghamOracleMain>,
                            closeInOrder<frmCelticOghamOracleMain, frmCelticOghamOracleDisplay> });
}

} // namespace programs
