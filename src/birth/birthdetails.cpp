/*
 * Supplies the entries of the date lists and the rules the birth-details entry keeps: which
 * characters a name may hold and which dates a month lacks. Month and day arrive as zero-based
 * list positions, so validate compares them with the named position constants, never with day
 * numbers. The day list always holds 1 to 31 and the month list twelve names, whatever month is
 * chosen.
 */
#include "birth/birthdetails.h"

#include "content/strings.h"

namespace birthdetails {

QStringList dayEntries()
{
    QStringList days;
    // Always 31 entries; a day the month lacks, such as 31 April, is refused by validate rather
    // than left out of the list.
    for (int day = 1; day <= 31; ++day) {
        days << QString::number(day);
    }
    return days;
}

QStringList monthEntries()
{
    // The suite's own names, translated with its other texts: the desktop's locale settings
    // (its date formats) never change them.
    static constexpr const char *names[] = {
        QT_TRANSLATE_NOOP("months", "January"),   QT_TRANSLATE_NOOP("months", "February"),
        QT_TRANSLATE_NOOP("months", "March"),     QT_TRANSLATE_NOOP("months", "April"),
        QT_TRANSLATE_NOOP("months", "May"),       QT_TRANSLATE_NOOP("months", "June"),
        QT_TRANSLATE_NOOP("months", "July"),      QT_TRANSLATE_NOOP("months", "August"),
        QT_TRANSLATE_NOOP("months", "September"), QT_TRANSLATE_NOOP("months", "October"),
        QT_TRANSLATE_NOOP("months", "November"),  QT_TRANSLATE_NOOP("months", "December"),
    };
    return strings::translatedListOf("months", names);
}

QStringList yearEntries()
{
    QStringList years;
    // Both ends are included.
    for (int year = firstYear; year <= lastYear; ++year) {
        years << QString::number(year);
    }
    return years;
}

bool isLeapYear(int year)
{
    // Worked case: 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400
    // and is one.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::optional<char32_t> filterNameKey(char32_t code)
{
    if (code >= U'A' && code <= U'Z') {
        return code;
    }
    if (code >= U'a' && code <= U'z') {
        // A lower-case ASCII letter becomes its capital: 'a' (97) minus 32 gives 'A' (65).
        return code - 32;
    }
    // Space, Return and Backspace pass unchanged; every other code, accented letters included, is
    // refused.
    if (code == U' ' || code == U'\r' || code == U'\b') {
        return code;
    }
    return std::nullopt;
}

std::optional<QString> filterPastedName(const QString &text)
{
    // Unit by unit: every character the filter accepts is a single unit, and a unit of a
    // surrogate pair is refused just as the character it belongs to.
    QString inserted;
    inserted.reserve(text.size());
    for (const QChar unit : text) {
        const std::optional<char32_t> accepted = filterNameKey(unit.unicode());
        if (!accepted) {
            // A single refused unit refuses the whole text, so nothing of it is inserted.
            return std::nullopt;
        }
        // Return and Backspace pass the key filter but are dropped from pasted text, which keeps
        // only capitals and spaces.
        if (*accepted != U'\r' && *accepted != U'\b') {
            inserted += QChar(static_cast<char16_t>(*accepted));
        }
    }
    return inserted;
}

std::optional<Refusal> validate(const QString &firstName, const QString &lastName, int year,
                                int monthPosition, int dayPosition)
{
    if (firstName.isEmpty()) {
        return Refusal { firstNameMessage, Fault::MissingName, Focus::FirstName };
    }
    if (lastName.isEmpty()) {
        return Refusal { lastNameMessage, Fault::MissingName, Focus::LastName };
    }
    // The names are checked first, so a missing first name is reported even when the date is wrong
    // too.
    if (monthPosition == february) {
        // In a leap year day29 stays allowed and day30 onwards is refused; otherwise day29 onwards
        // is refused.
        const int firstWrongDay = isLeapYear(year) ? day30 : day29;
        if (dayPosition >= firstWrongDay) {
            return Refusal { februaryMessage, Fault::NoSuchDay, Focus::Unchanged };
        }
    }
    const bool thirtyDayMonth = monthPosition == april || monthPosition == june
            || monthPosition == september || monthPosition == november;
    if (thirtyDayMonth && dayPosition == day31) {
        return Refusal { thirtyDayMessage, Fault::NoSuchDay, Focus::Unchanged };
    }
    return std::nullopt;
}

} // namespace birthdetails
