// What a sign program shows of one sign, in the same shape for every catalogue: the title, the
// slot of its picture, the labelled values in the order the window lists them, and the
// characteristics text. Catalogues keep their entries in sign order; entryOf() reaches them.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

namespace signcard {

struct Card
{
    QString title;
    int pictureSlot = 0; // from 1, in the program's picture list
    QStringList values; // one for each labelled field of the window, in its order
    QString characteristics;
};

// The entry of `sign` in a table kept in sign order: signs count from 1, tables from 0.
template<class Table, class Sign>
constexpr const auto &entryOf(const Table &table, Sign sign)
{
    return table[static_cast<std::size_t>(static_cast<int>(sign) - 1)];
}

} // namespace signcard
