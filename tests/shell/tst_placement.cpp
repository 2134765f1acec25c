// Where a program window stands in the client area: centred on the screen as designed wherever
// the area shows it whole there, otherwise moved left just enough, never past the area's edge.
#include "shell/placement.h"

#include <QTest>

class tst_Placement : public QObject
{
    Q_OBJECT
private slots:
    void programWindowLeft_data();
    void programWindowLeft();
};

void tst_Placement::programWindowLeft_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("left");
    QTest::newRow("designed_size") << 1280 << 754 << 1280 << 263;
    QTest::newRow("just_fits") << 1280 << 754 << 1017 << 263;
    QTest::newRow("narrower_area") << 1280 << 754 << 900 << 146;
    QTest::newRow("area_narrower_than_window") << 1280 << 754 << 700 << 0;
    QTest::newRow("window_wider_than_screen") << 640 << 754 << 640 << 0;
    QTest::newRow("empty_area") << 1280 << 754 << 0 << 0;
}

void tst_Placement::programWindowLeft()
{
    QFETCH(int, screen);
    QFETCH(int, window);
    QFETCH(int, area);
    QFETCH(int, left);
    QCOMPARE(placement::programWindowLeft(screen, window, area), left);
}

QTEST_APPLESS_MAIN(tst_Placement)
#include "tst_placement.moc"
