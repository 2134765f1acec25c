// The tree calendar over every day of the year, against the trees' own date ranges.
#include "calendarcheck.h"
#include "tree/treecalendar.h"

#include <QDate>
#include <QTest>

using trees::TreeSign;

// Registers TreeSign with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(TreeSign)

namespace {

using Range = calendarcheck::Range<TreeSign>;

// Each tree's first and last day, as the tree calendar is usually told.
constexpr Range ranges[] = {
    { TreeSign::Birch, 12, 24, 1, 20 },  { TreeSign::Rowan, 1, 21, 2, 17 },
    { TreeSign::Ash, 2, 18, 3, 17 },     { TreeSign::Alder, 3, 18, 4, 14 },
    { TreeSign::Willow, 4, 15, 5, 12 },  { TreeSign::Hawthorn, 5, 13, 6, 9 },
    { TreeSign::Oak, 6, 10, 7, 7 },      { TreeSign::Holly, 7, 8, 8, 4 },
    { TreeSign::Hazel, 8, 5, 9, 1 },     { TreeSign::Vine, 9, 2, 9, 29 },
    { TreeSign::Ivy, 9, 30, 10, 27 },    { TreeSign::Reed, 10, 28, 11, 24 },
    { TreeSign::Elder, 11, 25, 12, 23 },
};

} // namespace

class tst_TreeCalendar : public QObject
{
    Q_OBJECT
private slots:
    void everyPosition();
    void daysPerSign_data();
    void daysPerSign();
    void boundaries_data();
    void boundaries();
};

// Checks treeSignFor against the ranges table through the shared calendarcheck helper, so the
// table and the lookup must agree.
void tst_TreeCalendar::everyPosition()
{
    calendarcheck::checkEveryPosition<TreeSign>(ranges, treecalendar::treeSignFor);
}

void tst_TreeCalendar::daysPerSign_data()
{
    // Ash runs Feb 18 to Mar 17, which is 11 + 17 = 28 days in a common year; the leap row adds
    // Feb 29 for 29.
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("ashDays");
    QTest::newRow("leap_2000") << 2000 << 29;
    QTest::newRow("common_2001") << 2001 << 28;
}

void tst_TreeCalendar::daysPerSign()
{
    QFETCH(int, year);
    QFETCH(int, ashDays);
    int count[trees::treeSignCount] = {};
    // Walks each day of the year until the date rolls into the next year, so 2000 gives 366 days
    // and 2001 gives 365.
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        const std::optional<TreeSign> sign
                = treecalendar::treeSignFor(date.month() - 1, date.day() - 1);
        // A day that belongs to no tree returns nullopt and fails here; no gap in the calendar is
        // allowed.
        QVERIFY(sign.has_value());
        // ordinal() is one-based, while count is indexed from zero.
        ++count[trees::ordinal(*sign) - 1];
    }
    // The loop casts 1..treeSignCount straight to TreeSign, so it relies on those integers being
    // the enum's values.
    for (int sign = 1; sign <= trees::treeSignCount; ++sign) {
        int expected = 28;
        if (TreeSign(sign) == TreeSign::Ash) {
            expected = ashDays;
        } else if (TreeSign(sign) == TreeSign::Elder) {
            // Elder runs Nov 25 to Dec 23, which is 6 + 23 = 29 days; Birch wraps the year end as
            // 8 + 20 = 28, and the other signs also have 28, so 12 × 28 + 29 + 28 = 365.
            expected = 29;
        }
        QCOMPARE(count[sign - 1], expected);
    }
}

void tst_TreeCalendar::boundaries_data()
{
    // The data is one-based, like a calendar; boundaries() shifts both values down by one before
    // the lookup.
    QTest::addColumn<int>("month"); // 1 to 12
    QTest::addColumn<int>("day");
    QTest::addColumn<TreeSign>("sign");
    // The rows pair each range's last day with the next range's first day, and add Feb 29, Apr 30,
    // Dec 31 and Jan 1 as month ends and the year wrap.
    QTest::newRow("jan20") << 1 << 20 << TreeSign::Birch;
    QTest::newRow("jan21") << 1 << 21 << TreeSign::Rowan;
    QTest::newRow("feb17") << 2 << 17 << TreeSign::Rowan;
    QTest::newRow("feb18") << 2 << 18 << TreeSign::Ash;
    QTest::newRow("feb29") << 2 << 29 << TreeSign::Ash;
    QTest::newRow("mar17") << 3 << 17 << TreeSign::Ash;
    QTest::newRow("mar18") << 3 << 18 << TreeSign::Alder;
    QTest::newRow("apr14") << 4 << 14 << TreeSign::Alder;
    QTest::newRow("apr15") << 4 << 15 << TreeSign::Willow;
    QTest::newRow("apr30") << 4 << 30 << TreeSign::Willow;
    QTest::newRow("may12") << 5 << 12 << TreeSign::Willow;
    QTest::newRow("may13") << 5 << 13 << TreeSign::Hawthorn;
    QTest::newRow("jun9") << 6 << 9 << TreeSign::Hawthorn;
    QTest::newRow("jun10") << 6 << 10 << TreeSign::Oak;
    QTest::newRow("jul7") << 7 << 7 << TreeSign::Oak;
    QTest::newRow("jul8") << 7 << 8 << TreeSign::Holly;
    QTest::newRow("aug4") << 8 << 4 << TreeSign::Holly;
    QTest::newRow("aug5") << 8 << 5 << TreeSign::Hazel;
    QTest::newRow("sep1") << 9 << 1 << TreeSign::Hazel;
    QTest::newRow("sep2") << 9 << 2 << TreeSign::Vine;
    QTest::newRow("sep29") << 9 << 29 << TreeSign::Vine;
    QTest::newRow("sep30") << 9 << 30 << TreeSign::Ivy;
    QTest::newRow("oct27") << 10 << 27 << TreeSign::Ivy;
    QTest::newRow("oct28") << 10 << 28 << TreeSign::Reed;
    QTest::newRow("nov24") << 11 << 24 << TreeSign::Reed;
    QTest::newRow("nov25") << 11 << 25 << TreeSign::Elder;
    QTest::newRow("dec23") << 12 << 23 << TreeSign::Elder;
    QTest::newRow("dec24") << 12 << 24 << TreeSign::Birch;
    QTest::newRow("dec31") << 12 << 31 << TreeSign::Birch;
    QTest::newRow("jan1") << 1 << 1 << TreeSign::Birch;
}

void tst_TreeCalendar::boundaries()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(TreeSign, sign);
    // The expected sign is wrapped in an optional, so a nullopt result fails the comparison
    // instead of being skipped.
    QCOMPARE(treecalendar::treeSignFor(month - 1, day - 1), std::optional<TreeSign>(sign));
}

QTEST_APPLESS_MAIN(tst_TreeCalendar)
#include "tst_treecalendar.moc"
