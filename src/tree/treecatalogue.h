// The fixed profile of each tree sign: its fields (one table that the result window, the card
// and the report all read), its sign card, and the names its pictures are stored under.
#pragma once

#include "content/signcard.h"
#include "content/trees.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>

namespace treecatalogue {

enum class Column { Left, Right };

// One labelled field of a tree's profile. Its place in the table is its place on the card and in
// the report; in the window it stands below the fields before it in its column.
struct Field
{
    const char *key; // its name where the suite's output names fields, e.g. "rulingPlanet"
    const char *captionName; // the window's caption label
    const char *caption; // the window's caption, in the context of fieldCaptionContext
    const char *valueName; // the window's value label
    Column column;
    int lines; // the value label's height in lines
    const char *heading; // the report's heading, in the context "report"
    QString (*value)(trees::TreeSign); // in the reader's language
};

inline constexpr const char *fieldCaptionContext = "frmCelticAstrologyDisplay";

// The labelled fields, in the order of the card and the report.
std::span<const Field> fields();

// The characteristics text's caption in the window and heading in the report.
inline constexpr const char *characteristicsCaption
        = QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Characteristics :-");
inline constexpr const char *characteristicsHeading
        = QT_TRANSLATE_NOOP("report", "Characteristics :-");

// The sign's card in the reader's language: the title (e.g. "The Birch Tree", spellings as the
// suite has them in English), the picture slot, the value of each field in the order of
// fields(), and the characteristics. Ogham terms and the names of famous people stay as they are.
signcard::Card card(trees::TreeSign sign);

// The trees' names in the order of the result window's picture list: alphabetical, then the
// Elder.
const QStringList &pictureSlotOrder();

// The tree's plain English name, e.g. "Birch"; the name its picture is stored under.
QString treeName(trees::TreeSign sign);

} // namespace treecatalogue
