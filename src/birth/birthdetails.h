// Birth-details rules shared by the input windows: the contents of the date lists, the filter
// that every character typed into a name box passes, and the validation of a complete entry.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace birthdetails {

// The messages in English; they are shown translated in the context "messages".
//: A name box takes letters and blanks only.
inline constexpr const char *onlyAlphabetMessage
        = QT_TRANSLATE_NOOP("messages", "Please Enter Only Alphabet");
inline constexpr const char *firstNameMessage
        = QT_TRANSLATE_NOOP("messages", "Please Enter First Name !");
inline constexpr const char *lastNameMessage
        = QT_TRANSLATE_NOOP("messages", "Please Enter Your Last Name !");
//: The day chosen does not exist in February of the year chosen.
inline constexpr const char *februaryMessage
        = QT_TRANSLATE_NOOP("messages", "Please Enter Correct Date Or Month!");
//: The 31st was chosen in a month of 30 days.
inline constexpr const char *thirtyDayMessage
        = QT_TRANSLATE_NOOP("messages", "Please Enter Correct Date Or Month !");

inline constexpr int firstYear = 1900;
inline constexpr int lastYear = 2099;

// Positions in the month list (0 = January) and the day list (0 = the 1st).
inline constexpr int february = 1;
inline constexpr int april = 3;
inline constexpr int june = 5;
inline constexpr int september = 8;
inline constexpr int november = 10;
inline constexpr int day29 = 28;
inline constexpr int day30 = 29;
inline constexpr int day31 = 30;

// "1" to "31", "January" to "December" (in the reader's language), "1900" to "2099", in list
// order.
QStringList dayEntries();
QStringList monthEntries();
QStringList yearEntries();

// Gregorian rule: every fourth year, but not centuries unless divisible by 400.
bool isLeapYear(int year);

// The character that a typed code becomes in a name box (letters as capitals; blank, carriage
// return and backspace unchanged), or nothing when the code is refused.
std::optional<char32_t> filterNameKey(char32_t code);

// What pasting `text` into a name box inserts (the typed-character rule applied to each
// character; carriage returns and backspaces insert nothing), or nothing when any character of it
// would be refused.
std::optional<QString> filterPastedName(const QString &text);

enum class Focus { Unchanged, FirstName, LastName };

// What a refusal is about: a name left empty, or a day the month does not have.
enum class Fault { MissingName, NoSuchDay };

struct Refusal
{
    const char *message;
    Fault fault;
    Focus focus;
};

// The first rule the entry breaks, or nothing when it is valid. Positions are zero-based
// (month 0 = January, day 0 = the 1st); the middle name is never checked.
std::optional<Refusal> validate(const QString &firstName, const QString &lastName, int year,
                                int monthPosition, int dayPosition);

} // namespace birthdetails
