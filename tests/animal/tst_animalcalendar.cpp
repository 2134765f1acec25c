// The animal calendar over every day of the year, against the signs' own date ranges.
#include "animal/animalcalendar.h"
#include "calendarcheck.h"

#include <QDate>
#include <QTest>

using animalcalendar::AnimalSign;

// Registers AnimalSign with Qt's meta-type system so that boundaries_data() can declare it as a
// column and boundaries() can QFETCH it.
Q_DECLARE_METATYPE(AnimalSign)

namespace {

using Range = calendarcheck::Range<AnimalSign>;

// Each sign's first and last day, as the animal calendar is usually told.
constexpr Range ranges[] = {
    { AnimalSign::Stag, 12, 24, 1, 20 },   { AnimalSign::Crane, 1, 21, 2, 17 },
    { AnimalSign::Seal, 2, 18, 3, 17 },    { AnimalSign::Bear, 3, 18, 4, 14 },
    { AnimalSign::Adder, 4, 15, 5, 12 },   { AnimalSign::Bee, 5, 13, 6, 9 },
    { AnimalSign::Otter, 6, 10, 7, 7 },    { AnimalSign::Cat, 7, 8, 8, 4 },
    { AnimalSign::Salmon, 8, 5, 9, 1 },    { AnimalSign::Swan, 9, 2, 9, 29 },
    { AnimalSign::Goose, 9, 30, 10, 27 },  { AnimalSign::Owl, 10, 28, 11, 24 },
    { AnimalSign::Raven, 11, 25, 12, 22 }, { AnimalSign::Wren, 12, 23, 12, 23 },
};

} // namespace

class tst_AnimalCalendar : public QObject
{
    Q_OBJECT
private slots:
    void everyPosition();
    void daysPerSign();
    void boundaries_data();
    void boundaries();
};

void tst_AnimalCalendar::everyPosition()
{
    // The shared helper gets both the expected range table and the lookup under test, and does all
    // of the comparing itself. This slot only pairs the two.
    calendarcheck::checkEveryPosition<AnimalSign>(ranges, animalcalendar::AnimalSignForDate);
}

void tst_AnimalCalendar::daysPerSign()
{
    // Over a leap year the Seal has 29 days, the Wren one, every other sign 28.
    QMap<AnimalSign, int> days;
    // 2000 is a leap year, so the loop covers 366 days, including 29 February. That matches the
    // expected counts: 29 for the Seal (12 days of February plus 17 of March), 1 for the Wren and
    // 12 × 28 for the rest, which gives 29 + 1 + 336 = 366.
    for (QDate date(2000, 1, 1); date.year() == 2000; date = date.addDays(1)) {
        // AnimalSignForDate takes a zero-based month and a zero-based day, hence the two
        // subtractions. Its optional result is dereferenced on the premise that every real date
        // has a sign.
        ++days[*animalcalendar::AnimalSignForDate(date.month() - 1, date.day() - 1)];
    }
    // The map's keys are the distinct signs seen, so a sign that no date reaches makes this count
    // fall short.
    QCOMPARE(days.size(), animalcalendar::animalSignCount);
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const int expected = it.key() == AnimalSign::Seal ? 29
                : it.key() == AnimalSign::Wren            ? 1
                                                          : 28;
        // The enum has no text form here, so a failure reports the sign by its number.
        QVERIFY2(it.value() == expected, qPrintable(QString::number(int(it.key()))));
    }
}

void tst_AnimalCalendar::boundaries_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<AnimalSign>("sign");
    // Each range contributes its first and last day, so a shift of one day at any edge fails. The
    // Stag rows test the wrap over the year's end, from 24 December to 20 January.
    QTest::newRow("jan01_stag") << 1 << 1 << AnimalSign::Stag;
    QTest::newRow("jan20_stag") << 20 << 1 << AnimalSign::Stag;
    QTest::newRow("jan21_crane") << 21 << 1 << AnimalSign::Crane;
    QTest::newRow("feb17_crane") << 17 << 2 << AnimalSign::Crane;
    QTest::newRow("feb18_seal") << 18 << 2 << AnimalSign::Seal;
    // The lookup takes no year, so 29 February is asked for directly and must belong to the Seal.
    QTest::newRow("feb29_seal") << 29 << 2 << AnimalSign::Seal;
    QTest::newRow("mar17_seal") << 17 << 3 << AnimalSign::Seal;
    QTest::newRow("mar18_bear") << 18 << 3 << AnimalSign::Bear;
    QTest::newRow("sep01_salmon") << 1 << 9 << AnimalSign::Salmon;
    QTest::newRow("sep02_swan") << 2 << 9 << AnimalSign::Swan;
    QTest::newRow("sep29_swan") << 29 << 9 << AnimalSign::Swan;
    QTest::newRow("sep30_goose") << 30 << 9 << AnimalSign::Goose;
    QTest::newRow("dec22_raven") << 22 << 12 << AnimalSign::Raven;
    QTest::newRow("dec23_wren") << 23 << 12 << AnimalSign::Wren;
    QTest::newRow("dec24_stag") << 24 << 12 << AnimalSign::Stag;
    QTest::newRow("dec31_stag") << 31 << 12 << AnimalSign::Stag;
}

void tst_AnimalCalendar::boundaries()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(AnimalSign, sign);
    // The expected sign is wrapped in an optional, so an empty result fails the comparison just as
    // a wrong sign would.
    QCOMPARE(animalcalendar::AnimalSignForDate(month - 1, day - 1), std::optional(sign));
}

QTEST_APPLESS_MAIN(tst_AnimalCalendar)
#include "tst_animalcalendar.moc"
