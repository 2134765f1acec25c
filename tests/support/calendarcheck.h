// Checks a sign calendar against the signs' date ranges as they are usually told: each sign's
// first and last day, a range that runs over the new year included.
#pragma once

#include <QDate>
#include <QTest>

#include <optional>
#include <span>

namespace calendarcheck {

template<class Sign>
struct Range
{
    Sign sign;
    int firstMonth, firstDay, lastMonth, lastDay; // months 1 to 12
};

template<class Sign>
std::optional<Sign> expectedSign(std::span<const Range<Sign>> ranges, int month, int day)
{
    const int key = month * 100 + day;
    for (const Range<Sign> &range : ranges) {
        const int first = range.firstMonth * 100 + range.firstDay;
        const int last = range.lastMonth * 100 + range.lastDay;
        const bool inside
                = first <= last ? (first <= key && key <= last) : (key >= first || key <= last);
        if (inside) {
            return range.sign;
        }
    }
    return std::nullopt;
}

// Every day of a leap year has exactly its sign; every position that is no date, and every
// position outside the lists, has none. `signFor` takes month and day positions (from 0).
template<class Sign, class Lookup>
void checkEveryPosition(std::span<const Range<Sign>> ranges, Lookup signFor)
{
    int dates = 0;
    for (int month = 0; month < 12; ++month) {
        for (int day = 0; day < 31; ++day) {
            const bool isDate = QDate::isValid(2000, month + 1, day + 1);
            const std::optional<Sign> sign = signFor(month, day);
            const QByteArray where
                    = QByteArray::number(month + 1) + "/" + QByteArray::number(day + 1);
            if (!isDate) {
                QVERIFY2(!sign.has_value(), where);
                continue;
            }
            ++dates;
            QVERIFY2(sign.has_value(), where);
            QVERIFY2(sign == expectedSign(ranges, month + 1, day + 1), where);
        }
    }
    QCOMPARE(dates, 366);
    QVERIFY(!signFor(-1, 0).has_value());
    QVERIFY(!signFor(12, 0).has_value());
    QVERIFY(!signFor(0, 31).has_value());
    QVERIFY(!signFor(0, -1).has_value());
}

} // namespace calendarcheck
