/*
 * Turns a date typed on the command line into a QDate through three checks, each with its own
 * refusal that names the text and the range. The checks are the YYYY-MM-DD shape, a year from
 * birthdetails::firstYear to lastYear, and a day that exists. firstDay and lastDay build the ends
 * of the range from the same constants.
 */
#include "cli/birthdate.h"

#include "birth/birthdetails.h"
#include "cli/commandline.h"

#include <QRegularExpression>

namespace birthdate {

QString firstDay()
{
    return QStringLiteral("%1-01-01").arg(birthdetails::firstYear);
}

QString lastDay()
{
    return QStringLiteral("%1-12-31").arg(birthdetails::lastYear);
}

Reading read(const QString &text)
{
    // Exactly four, two and two digits, anchored at both ends: 2000-1-05 and 2000-01-05T00 are
    // both refused.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch()) {
        return { {},
                 //: %1 is what was typed; %2 and %3 the first and last date the suite knows.
                 commandline::said(QT_TRANSLATE_NOOP("commandline",
                                                     "\"%1\" is not a date; give one as "
                                                     "YYYY-MM-DD from %2 to %3."))
                         .arg(text, firstDay(), lastDay()) };
    }
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    if (year < birthdetails::firstYear || year > birthdetails::lastYear) {
        return { {},
                 commandline::said(QT_TRANSLATE_NOOP("commandline",
                                                     "%1 lies outside the years the suite knows; "
                                                     "give a date from %2 to %3."))
                         .arg(text, firstDay(), lastDay()) };
    }
    // Month 13 or day 00 fails here, and so does 1900-02-29 because 1900 is not a leap year, while
    // 2000-02-29 passes.
    if (!QDate::isValid(year, month, day)) { // Gregorian, as the birth windows count
        return { {},
                 commandline::said(QT_TRANSLATE_NOOP("commandline",
                                                     "%1 is not a day of the calendar; give a "
                                                     "date as YYYY-MM-DD from %2 to %3."))
                         .arg(text, firstDay(), lastDay()) };
    }
    return { QDate(year, month, day), {} };
}

} // namespace birthdate
