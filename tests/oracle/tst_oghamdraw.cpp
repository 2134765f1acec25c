// The Ogham draw: the tree each random value gives, scripted draws, and the spread of many
// draws from a seeded generator of the kind the suite uses.
#include "oracle/oghamdraw.h"

#include <QList>
#include <QTest>

#include <cmath>
#include <limits>
#include <random>

class tst_OghamDraw : public QObject
{
    Q_OBJECT
private slots:
    void drawnTree_data();
    void drawnTree();
    void repeatsOnlyLengthenTheDraw();
    void everyTripleEquallyLikely();
};

void tst_OghamDraw::drawnTree_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("index");
    const double belowOne = std::nextafter(1.0, 0.0);
    QTest::newRow("zero_birch") << 0.0 << 1;
    QTest::newRow("just_below_a_thirteenth") << std::nextafter(1.0 / 13, 0.0) << 1;
    QTest::newRow("half_oak") << 0.5 << 7;
    QTest::newRow("largest_below_one_elder") << belowOne << 13;
    // Outside [0, 1) a source is broken; the draw still names a tree.
    QTest::newRow("one") << 1.0 << 13;
    QTest::newRow("negative") << -0.25 << 1;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 1;
}

void tst_OghamDraw::drawnTree()
{
    QFETCH(double, r);
    QFETCH(int, index);
    QCOMPARE(trees::ordinal(oghamdraw::drawnTree(r)), index);
}

void tst_OghamDraw::repeatsOnlyLengthenTheDraw()
{
    // The Birch four times, then the Elder twice, then the Oak.
    const double belowOne = std::nextafter(1.0, 0.0);
    QList<double> script { 0.0, 0.0, 0.0, 0.0, belowOne, belowOne, 0.5, 0.9 };
    int used = 0;
    const oghamdraw::Draw draw = oghamdraw::DrawOghamTrees([&] { return script[used++]; });
    QCOMPARE(draw,
             (oghamdraw::Draw { trees::TreeSign::Birch, trees::TreeSign::Elder,
                                trees::TreeSign::Oak }));
    QCOMPARE(used, 7);
}

void tst_OghamDraw::everyTripleEquallyLikely()
{
    // Chi-square over the 1716 ordered triples: 1715 degrees of freedom, so a uniform draw lands
    // within a few standard deviations (sqrt(2 * 1715), about 59) of 1715.
    std::mt19937_64 engine(20261213);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const auto random = [&] { return uniform(engine); };
    constexpr int perTriple = 60;
    constexpr int triples = 13 * 12 * 11;
    QList<int> counts(13 * 13 * 13, 0);
    for (int i = 0; i < perTriple * triples; ++i) {
        const oghamdraw::Draw draw = oghamdraw::DrawOghamTrees(random);
        QVERIFY(draw.TreeIndexOne != draw.TreeIndexTwo);
        QVERIFY(draw.TreeIndexThree != draw.TreeIndexOne);
        QVERIFY(draw.TreeIndexThree != draw.TreeIndexTwo);
        const int one = trees::ordinal(draw.TreeIndexOne) - 1;
        const int two = trees::ordinal(draw.TreeIndexTwo) - 1;
        const int three = trees::ordinal(draw.TreeIndexThree) - 1;
        ++counts[one * 169 + two * 13 + three];
    }
    double chiSquare = 0;
    int seen = 0;
    for (int count : counts) {
        if (count > 0) {
            ++seen;
            chiSquare += double(count - perTriple) * (count - perTriple) / perTriple;
        }
    }
    QCOMPARE(seen, triples);
    const double spread = std::sqrt(2.0 * (triples - 1));
    QVERIFY2(std::abs(chiSquare - (triples - 1)) < 4 * spread,
             qPrintable(QString::number(chiSquare)));
}

QTEST_APPLESS_MAIN(tst_OghamDraw)
#include "tst_oghamdraw.moc"
