#include "tree/treereport.h"

namespace treereport {

const QStringList &headings()
{
    static const QStringList list {
        "The Rulling Planet:",  "The Rulling Deity:",
        "The Rulling Animal: ", "Ogham Term:",
        "Lucky Color :",        "Lucky Month :",
        "Lucky Letter :",       "Lucky Gemstone :",
        "Lucky Flower :",       "Class :",
        "Polarity :",           "Some Famous People born under this Sign :",
        "Characteristics :-",
    };
    return list;
}

} // namespace treereport
