#include "animal/animalreport.h"

namespace animalreport {

const QStringList &headings()
{
    static const QStringList list {
        "Celtic Birth Animal Sign:", "Gaelic Name:", "Birthstone: ",    "The Ruling Planet:",
        "Magickal Abilties :",       "Keywords :",   "Compatibility :", "Characteristics :-",
    };
    return list;
}

} // namespace animalreport
