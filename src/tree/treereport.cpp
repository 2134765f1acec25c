#include "tree/treereport.h"

#include "content/strings.h"

namespace treereport {

QStringList headings()
{
    // Translated on every call: a report speaks the language of the run.
    static constexpr const char *english[] = {
        QT_TRANSLATE_NOOP("report", "The Rulling Planet:"),
        QT_TRANSLATE_NOOP("report", "The Rulling Deity:"),
        QT_TRANSLATE_NOOP("report", "The Rulling Animal: "),
        QT_TRANSLATE_NOOP("report", "Ogham Term:"),
        QT_TRANSLATE_NOOP("report", "Lucky Color :"),
        QT_TRANSLATE_NOOP("report", "Lucky Month :"),
        QT_TRANSLATE_NOOP("report", "Lucky Letter :"),
        QT_TRANSLATE_NOOP("report", "Lucky Gemstone :"),
        QT_TRANSLATE_NOOP("report", "Lucky Flower :"),
        //: The tree's rank in the Ogham: chieftain tree, peasant tree or shrub.
        QT_TRANSLATE_NOOP("report", "Class :"),
        //: Whether the sign is masculine, feminine or both.
        QT_TRANSLATE_NOOP("report", "Polarity :"),
        QT_TRANSLATE_NOOP("report", "Some Famous People born under this Sign :"),
        QT_TRANSLATE_NOOP("report", "Characteristics :-"),
    };
    return strings::translatedListOf("report", english);
}

} // namespace treereport
