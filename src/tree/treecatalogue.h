// The fixed profile of each tree sign, as the result window shows it: its sign card, and the
// names its pictures are stored under.
#pragma once

#include "content/signcard.h"
#include "content/trees.h"

#include <QString>
#include <QStringList>

namespace treecatalogue {

// The sign's card in the reader's language: the title (e.g. "The Birch Tree", spellings as the
// suite has them in English), the picture slot, twelve values (ruling planet, deity and animal,
// Ogham term, lucky colour, month, letter, gem stone and flower, class, polarity, and the famous
// people joined by ", "), and the characteristics. Ogham terms and the names of famous people
// stay as they are.
signcard::Card card(trees::TreeSign sign);

// The trees' names in the order of the result window's picture list: alphabetical, then the
// Elder.
const QStringList &pictureSlotOrder();

// The tree's plain English name, e.g. "Birch"; the name its picture is stored under.
QString treeName(trees::TreeSign sign);

} // namespace treecatalogue
