// The fixed profile of each animal sign: its fields (one table that the result window, the card
// and the report all read), its sign card, and the names its pictures are stored under.
#pragma once

#include "animal/animalcalendar.h"
#include "content/signcard.h"

#include <QStringList>
#include <QtGlobal>

#include <span>

namespace animalcatalogue {

// Where a field stands in the result window: the frame of the one-line fields or the frame below
// it, whose values keep their box and wrap.
enum class Frame { OneLine, Wrapping };

// One labelled field of an animal's profile. Its place in the table is its place on the card and
// in the report; in the window it stands where its row says, in twips within its frame.
struct Field
{
    const char *key; // its name where the suite's output names fields, e.g. "gaelicName"
    const char *captionName; // the window's caption label
    const char *caption; // the window's caption, in the context of fieldCaptionContext
    const char *valueName; // the window's value label
    Frame frame;
    int captionLeft;
    int top;
    int valueWidth;
    int valueHeight;
    const char *heading; // the report's heading, in the context "report"
    QString (*value)(animalcalendar::AnimalSign); // in the reader's language
};

inline constexpr const char *fieldCaptionContext = "frmCelticAnimalBirthSignDisplay";
// Every value stands at this left edge of its frame, in twips.
inline constexpr int valueLeft = 2760;

// The labelled fields, in the order of the card and the report.
std::span<const Field> fields();

// The characteristics text's caption in the window and heading in the report.
inline constexpr const char *characteristicsCaption
        = QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Characteristics :-");
inline constexpr const char *characteristicsHeading
        = QT_TRANSLATE_NOOP("report", "Characteristics :-");

// The sign's card in the reader's language: the title (the sign's name, e.g. "Stag"), the picture
// slot, the value of each field in the order of fields(), and the characteristics, one
// paragraph. Gaelic names stay as they are.
signcard::Card card(animalcalendar::AnimalSign sign);

// The animals' English names in the order of the result window's picture list (the calendar
// order): the names their pictures are stored under.
const QStringList &pictureSlotOrder();

} // namespace animalcatalogue
