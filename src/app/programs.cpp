#include "app/programs.h"

#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "animal/frmCelticAnimalBirthSignMain.h"
#include "animal/frmCelticAnimalBirthSignSave.h"
#include "content/pictures.h"
#include "desktop/ClosingTrace.h"
#include "desktop/OrderlyEnd.h"
#include "desktop/application.h"
#include "oracle/frmCelticOghamOracleDisplay.h"
#include "oracle/frmCelticOghamOracleMain.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologyMain.h"
#include "tree/frmCelticAstrologySave.h"

#include <QPointer>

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

} // namespace

QList<frmMDI::Program> all()
{
    return {
        { animal, 3, QT_TRANSLATE_NOOP("frmMDI", "Celtic Animal Birth Sign"), pictures::animalIcon,
          openFirst<frmCelticAnimalBirthSignMain>,
          closeInOrder<frmCelticAnimalBirthSignMain, frmCelticAnimalBirthSignDisplay,
                       frmCelticAnimalBirthSignSave> },
        { tree, 4, QT_TRANSLATE_NOOP("frmMDI", "Celtic Astrology"), pictures::treeIcon,
          openFirst<frmCelticAstrologyMain>,
          closeInOrder<frmCelticAstrologyMain, frmCelticAstrologyDisplay, frmCelticAstrologySave> },
        { oracle, 5, QT_TRANSLATE_NOOP("frmMDI", "Celtic Ogham Oracle"), pictures::oracleIcon,
          openFirst<frmCelticOghamOracleMain>,
          closeInOrder<frmCelticOghamOracleMain, frmCelticOghamOracleDisplay> },
    };
}

frmMDI *startSuite()
{
    application::setUp();
    frmMDI *main = frmMDI::instance(all());
    main->showMaximized();
    // A signal to end ends the run as the Exit button does; where asked for, the windows are
    // traced as they close.
    ClosingTrace::install();
    OrderlyEnd::install([window = QPointer<frmMDI>(main)] {
        if (window) {
            window->close();
        }
    });
    return main;
}

} // namespace programs
