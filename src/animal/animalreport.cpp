#include "animal/animalreport.h"

#include "content/strings.h"

namespace animalreport {

QStringList headings()
{
    // Translated on every call: a report speaks the language of the run.
    static constexpr const char *english[] = {
        QT_TRANSLATE_NOOP("report", "Celtic Birth Animal Sign:"),
        //: The sign's name in Scottish Gaelic.
        QT_TRANSLATE_NOOP("report", "Gaelic Name:"),
        QT_TRANSLATE_NOOP("report", "Birthstone: "),
        QT_TRANSLATE_NOOP("report", "The Ruling Planet:"),
        QT_TRANSLATE_NOOP("report", "Magickal Abilties :"),
        QT_TRANSLATE_NOOP("report", "Keywords :"),
        QT_TRANSLATE_NOOP("report", "Compatibility :"),
        QT_TRANSLATE_NOOP("report", "Characteristics :-"),
    };
    return strings::translatedListOf("report", english);
}

} // namespace animalreport
