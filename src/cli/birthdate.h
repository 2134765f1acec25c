// A birth date as the command line takes it: ISO YYYY-MM-DD, a day that exists (Gregorian leap
// years), in the years the birth windows offer.
#pragma once

#include <QDate>
#include <QString>

namespace birthdate {

struct Reading
{
    QDate date; // valid when the text is a date the suite knows
    QString refusal; // otherwise why not, naming the text and the range, in the reader's language
};

Reading read(const QString &text);

// The first and last day the suite knows, as YYYY-MM-DD.
QString firstDay();
QString lastDay();

} // namespace birthdate
