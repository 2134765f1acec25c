// The birth-details rules without any window: list contents, leap years, the name filter and
// the order of the validation.
#include "birth/birthdetails.h"

#include <QTest>

using birthdetails::Fault;
using birthdetails::Focus;

// Declares no window and runs under QTEST_APPLESS_MAIN, so each check calls the birthdetails
// functions directly, with no widget or event loop involved.
class tst_BirthDetails : public QObject
{
    Q_OBJECT
private slots:
    void lists();
    void leapYears_data();
    void leapYears();
    void filterEveryLatin1Code();
    void filterRefusesOtherLetters_data();
    void filterRefusesOtherLetters();
    void pastedText_data();
    void pastedText();
    void validation_data();
    void validation();
};

void tst_BirthDetails::lists()
{
    // Days are held as text, and position i holds day i + 1; for example, position 8 is "9". A
    // combo index therefore maps to a day by adding one.
    const QStringList days = birthdetails::dayEntries();
    QCOMPARE(days.size(), 31);
    QCOMPARE(days.first(), QStringLiteral("1"));
    QCOMPARE(days.at(8), QStringLiteral("9"));
    QCOMPARE(days.last(), QStringLiteral("31"));
    QCOMPARE(birthdetails::monthEntries(),
             QStringList({ "January", "February", "March", "April", "May", "June", "July", "August",
                           "September", "October", "November", "December" }));
    // The year list is 200 entries long, from 1900 to 2099. Position i holds year 1900 + i; for
    // example, position 100 is 2000.
    const QStringList years = birthdetails::yearEntries();
    QCOMPARE(years.size(), 200);
    QCOMPARE(years.first(), QStringLiteral("1900"));
    QCOMPARE(years.last(), QStringLiteral("2099"));
    // Checking every entry, and not only the two ends, catches a gap or a repeat that would still
    // leave "1900" first and "2099" last.
    for (int i = 0; i < years.size(); ++i) {
        QCOMPARE(years.at(i).toInt(), 1900 + i);
    }
}

void tst_BirthDetails::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    // 1900 is divisible by 100 but not by 400, so it is not a leap year. 2000 is divisible by 400,
    // so it is. 2096 and 2099 are the last leap year and the last year in the list.
    QTest::newRow("1900_century") << 1900 << false;
    QTest::newRow("1904") << 1904 << true;
    QTest::newRow("2000_fourth_century") << 2000 << true;
    QTest::newRow("2001") << 2001 << false;
    QTest::newRow("2096") << 2096 << true;
    QTest::newRow("2099") << 2099 << false;
}

void tst_BirthDetails::leapYears()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(birthdetails::isLeapYear(year), leap);
}

// Builds the expected answer for every code from 0 to 255 on its own and compares it with
// filterNameKey. Capitals pass unchanged. Lower-case letters are moved up by 'a' - 'A' = 32; for
// example, 'q' (113) becomes 81, which is 'Q'. Space, carriage return and backspace pass
// unchanged. Every other code must give an empty optional, including the letters above 127.
void tst_BirthDetails::filterEveryLatin1Code()
{
    for (char32_t code = 0; code <= 255; ++code) {
        const std::optional<char32_t> result = birthdetails::filterNameKey(code);
        std::optional<char32_t> expected;
        if (code >= 'A' && code <= 'Z') {
            expected = code;
        } else if (code >= 'a' && code <= 'z') {
            expected = code - ('a' - 'A');
        } else if (code == ' ' || code == '\r' || code == '\b') {
            expected = code;
        }
        // Comparing the two optionals requires both presence and value to match. A refused code
        // that came back with any value fails here, and the message names the code.
        QVERIFY2(result == expected, qPrintable(QStringLiteral("code %1").arg(int(code))));
    }
}

void tst_BirthDetails::filterRefusesOtherLetters_data()
{
    // The codes are stored as uint and become char32_t at the call. 0x1F600 lies beyond the 16-bit
    // range, so the filter is also tried on a code wider than one UTF-16 unit.
    QTest::addColumn<uint>("code");
    QTest::newRow("cyrillic_zhe") << uint(0x0436);
    QTest::newRow("greek_omega") << uint(0x03A9);
    QTest::newRow("sharp_s") << uint(0x00DF);
    QTest::newRow("e_acute") << uint(0x00E9);
    QTest::newRow("cjk") << uint(0x4E2D);
    QTest::newRow("emoji") << uint(0x1F600);
    QTest::newRow("fullwidth_A") << uint(0xFF21);
}

void tst_BirthDetails::filterRefusesOtherLetters()
{
    QFETCH(uint, code);
    QVERIFY(!birthdetails::filterNameKey(code).has_value());
}

void tst_BirthDetails::pastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("inserted");
    // A paste is taken or refused as a whole. Carriage return and backspace are accepted but leave
    // no trace, a newline refuses the whole text, and accepted letters come back in capitals.
    QTest::newRow("letters") << "mary Ann" << true << "MARY ANN";
    QTest::newRow("carriage_return_dropped") << "ann\r" << true << "ANN";
    QTest::newRow("backspace_dropped") << "ann\blee" << true << "ANNLEE";
    QTest::newRow("apostrophe") << "o'neil" << false << QString();
    QTest::newRow("hyphen") << "jean-luc" << false << QString();
    QTest::newRow("newline") << "ann\nlee" << false << QString();
    QTest::newRow("accent") << QString::fromUtf8("ren\xc3\xa9") << false << QString();
}

void tst_BirthDetails::pastedText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, inserted);
    // An empty optional means the paste was refused. In that case the inserted column is not read.
    const std::optional<QString> result = birthdetails::filterPastedName(text);
    QCOMPARE(result.has_value(), accepted);
    if (accepted) {
        QCOMPARE(*result, inserted);
    }
}

// Month and day are zero-based list positions, so month 1, day 28 is 29 February. An empty message
// marks a valid row; its fault and focus columns are never compared.
void tst_BirthDetails::validation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("message"); // empty: valid
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("focus");

    const QString first = birthdetails::firstNameMessage;
    const QString last = birthdetails::lastNameMessage;
    const QString feb = birthdetails::februaryMessage;
    const QString thirty = birthdetails::thirtyDayMessage;
    const int name = int(Fault::MissingName);
    const int day = int(Fault::NoSuchDay);
    const int keep = int(Focus::Unchanged);

    QTest::newRow("defaults_valid") << "A"
                                    << "B" << 1900 << 0 << 0 << "" << 0 << keep;
    // The first name is checked before the last name, so both empty reports the first name and
    // moves the focus to it.
    QTest::newRow("both_names_empty")
            << ""
            << "" << 1900 << 1 << 30 << first << name << int(Focus::FirstName);
    // Month 3, day 30 is 31 April, which is an impossible date. The missing first name is still
    // what gets reported, because names are checked before the date.
    QTest::newRow("first_empty_beats_date")
            << ""
            << "B" << 2001 << 3 << 30 << first << name << int(Focus::FirstName);
    QTest::newRow("last_empty") << "A"
                                << "" << 1900 << 0 << 0 << last << name << int(Focus::LastName);
    QTest::newRow("last_empty_beats_date")
            << "A"
            << "" << 2001 << 1 << 28 << last << name << int(Focus::LastName);
    // Names made only of blanks count as entered, so validation does not trim them.
    QTest::newRow("spaces_only_names") << " "
                                       << "  " << 1950 << 5 << 5 << "" << 0 << keep;
    QTest::newRow("feb29_2000") << "A"
                                << "B" << 2000 << 1 << 28 << "" << 0 << keep;
    QTest::newRow("feb29_1904") << "A"
                                << "B" << 1904 << 1 << 28 << "" << 0 << keep;
    QTest::newRow("feb29_2096") << "A"
                                << "B" << 2096 << 1 << 28 << "" << 0 << keep;
    // 29 February in a non-leap year gives the February message and NoSuchDay, and leaves the
    // focus where it was.
    QTest::newRow("feb29_1900_century") << "A"
                                        << "B" << 1900 << 1 << 28 << feb << day << keep;
    QTest::newRow("feb29_2001") << "A"
                                << "B" << 2001 << 1 << 28 << feb << day << keep;
    QTest::newRow("feb29_2099") << "A"
                                << "B" << 2099 << 1 << 28 << feb << day << keep;
    QTest::newRow("feb28_2001") << "A"
                                << "B" << 2001 << 1 << 27 << "" << 0 << keep;
    // Days 30 and 31 of February are refused even in a leap year, with the same February message.
    QTest::newRow("feb30_leap") << "A"
                                << "B" << 2000 << 1 << 29 << feb << day << keep;
    QTest::newRow("feb31_leap") << "A"
                                << "B" << 2004 << 1 << 30 << feb << day << keep;
    QTest::newRow("feb31_common") << "A"
                                  << "B" << 2003 << 1 << 30 << feb << day << keep;
    // April, June, September and November each refuse a 31st with the thirty-day message. March
    // 31, in the row further down, shows that 31-day months pass.
    QTest::newRow("apr31") << "A"
                           << "B" << 1980 << 3 << 30 << thirty << day << keep;
    QTest::newRow("jun31") << "A"
                           << "B" << 1980 << 5 << 30 << thirty << day << keep;
    QTest::newRow("sep31") << "A"
                           << "B" << 1980 << 8 << 30 << thirty << day << keep;
    QTest::newRow("nov31") << "A"
                           << "B" << 1980 << 10 << 30 << thirty << day << keep;
    QTest::newRow("mar31") << "A"
                           << "B" << 1980 << 2 << 30 << "" << 0 << keep;
    QTest::newRow("apr30") << "A"
                           << "B" << 1980 << 3 << 29 << "" << 0 << keep;
    // 31 December of the last listed year is the latest date the lists can form.
    QTest::newRow("dec31") << "A"
                           << "B" << 2099 << 11 << 30 << "" << 0 << keep;
}

void tst_BirthDetails::validation()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, message);
    QFETCH(int, fault);
    QFETCH(int, focus);

    const std::optional<birthdetails::Refusal> refusal
            = birthdetails::validate(first, last, year, month, day);
    // For a valid row only the absence of a refusal is checked; nothing else is compared.
    if (message.isEmpty()) {
        QVERIFY(!refusal.has_value());
        return;
    }
    QVERIFY(refusal.has_value());
    // The refusal's message is read as Latin-1 text before it is compared with the expected
    // string.
    QCOMPARE(QString::fromLatin1(refusal->message), message);
    QCOMPARE(int(refusal->fault), fault);
    QCOMPARE(int(refusal->focus), focus);
}

QTEST_APPLESS_MAIN(tst_BirthDetails)
#include "tst_birthdetails.moc"
