/*
 * Builds the animal program's input window on the shared input-window base, giving it its size,
 * the place of each part and its wording. The base validates the entry and then calls
 * handOverSign, which looks the date up in the animal calendar and hands the sign to the result
 * window, which takes this window's place.
 */
#include "animal/frmCelticAnimalBirthSignMain.h"

#include "animal/frmCelticAnimalBirthSignDisplay.h"
#include "content/captions.h"
#include "content/pictures.h"
#include "desktop/twips.h"

#include <QCoreApplication>

using twips::tw;

namespace {

// Each of the four values goes through tw, as the client size does, so the layout's rectangles are
// in the same units as the window size.
QRect area(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

} // namespace

// The rectangles nest as the Layout requires: details and button lie inside frame, promotionLabels
// inside promotion; the introduction is not empty, so this window shows the green text.
frmCelticAnimalBirthSignMain::frmCelticAnimalBirthSignMain()
    : BirthInputWindow(
            "frmCelticAnimalBirthSignMain", captions::animalCaption(),
            QLatin1String(pictures::animalIcon), QSize(tw(6210), tw(4335)),
            { .banner = area(20, 0, 6180, 585),
              .introduction = area(120, 720, 6015, 615),
              .frame = area(20, 1440, 6180, 2055),
              .details = area(120, 240, 5895, 1400),
              .button = area(1178, 1560, 3855, 375),
              .promotion = area(20, 3480, 6180, 855),
              .promotionLabels = area(113, 165, 5985, 615) },
            { .button = QCoreApplication::translate("frmCelticAnimalBirthSignMain",
                                                    "Get My Celtic &Animal Birth Sign"),
              .menuEntry = QCoreApplication::translate("menus", "Get My Celtic &Animal Birth Sign"),
              .coBrand = captions::shown(captions::animalCoBrandCaption),
              .introduction = QCoreApplication::translate(
                      "frmCelticAnimalBirthSignMain",
                      "Know your Celtic Animal Birth Sign Personality now.  Ardvel "
                      "Celtic Animal Birth Sign gives you the result based on your "
                      "date if birth. Get started now!") })
{
}

// The positions are the list indexes from the details box; showResult does nothing when
// AnimalSignForDate gives no sign.
void frmCelticAnimalBirthSignMain::handOverSign(int monthPosition, int dayPosition)
{
    showResult<frmCelticAnimalBirthSignDisplay>(
            this, animalcalendar::AnimalSignForDate(monthPosition, dayPosition));
}
