/*
 * Sets up the tree input window by giving BirthInputWindow the window size, the rectangles of its
 * parts and its translated captions; the base class does the rest. handOverSign turns the chosen
 * month and day positions into a tree sign and shows it in the single result window.
 */
#include "tree/frmCelticAstrologyMain.h"

#include "content/captions.h"
#include "content/pictures.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/treecalendar.h"

#include <QCoreApplication>

// The button caption and the menu entry are translated in different contexts and put their
// mnemonics on different letters, C and S.
frmCelticAstrologyMain::frmCelticAstrologyMain()
    : BirthInputWindow(
            "frmCelticAstrologyMain", captions::treeCaption(), QLatin1String(pictures::treeIcon),
            QSize(414, 250),
            { .banner = QRect(1, 0, 412, 39),
              .frame = QRect(1, 40, 412, 137),
              .details = QRect(8, 16, 393, 93),
              .button = QRect(72, 104, 257, 25),
              .promotion = QRect(1, 176, 412, 73),
              .promotionLabels = QRect(8, 11, 396, 51) },
            { .button = QCoreApplication::translate("frmCelticAstrologyMain",
                                                    "Get My &Celtic Astrology Sign"),
              .menuEntry = QCoreApplication::translate("menus", "Get My Celtic Astrology &Sign"),
              .coBrand = captions::shown(captions::treeCoBrandCaption) })
{
}

void frmCelticAstrologyMain::handOverSign(int monthPosition, int dayPosition)
{
    // The positions go to the calendar unchanged, so month 1, day 29 (30 February) yields an empty
    // sign rather than a tree.
    showResult<frmCelticAstrologyDisplay>(this,
                                          treecalendar::treeSignFor(monthPosition, dayPosition));
}
