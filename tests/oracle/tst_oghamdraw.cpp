// The Ogham draw: the tree each random value gives, scripted draws, the spread of many draws
// from a seeded generator of the kind the suite uses, and the suite's real random source.
#include "desktop/modDesktop.h"
#include "oracle/oghamdraw.h"

#include <QDateTime>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <cmath>
#include <cstdio>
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
    void theRealSourceDrawsEveryTree();
    void theRealSourceDiffersFromRunToRun();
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

void tst_OghamDraw::theRealSourceDrawsEveryTree()
{
    // The source the suite draws with, not a scripted one: its values lie in [0, 1) and reach
    // every thirteenth of it, so each tree comes up in each place of a reading. A source that
    // stopped short of 1, or started above 0, would never draw the Elder, or the Birch. (The
    // chance that a sound source misses a tree in one place over 3000 readings is below 1e-100.)
    modDesktop::setRandomSource({});
    QList<double> values;
    const auto real = [&] {
        values << modDesktop::nextRandom();
        return values.last();
    };
    QSet<int> drawn[3];
    for (int reading = 0; reading < 3000; ++reading) {
        const oghamdraw::Draw draw = oghamdraw::DrawOghamTrees(real);
        drawn[0] << trees::ordinal(draw.TreeIndexOne);
        drawn[1] << trees::ordinal(draw.TreeIndexTwo);
        drawn[2] << trees::ordinal(draw.TreeIndexThree);
    }
    for (const QSet<int> &place : drawn) {
        QCOMPARE(place.size(), 13);
    }
    for (const double value : values) {
        QVERIFY2(value >= 0.0 && value < 1.0, qPrintable(QString::number(value, 'g', 17)));
    }
}

// The first values of the real random source of a run of this program, as text.
static QByteArray firstValuesOfARun()
{
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), { "random" });
    if (!run.waitForFinished(30000) || run.exitCode() != 0) {
        return QByteArray();
    }
    return run.readAllStandardOutput();
}

void tst_OghamDraw::theRealSourceDiffersFromRunToRun()
{
    // Each start of the suite is seeded afresh from the clock: two runs started at different
    // times give different readings.
    const QByteArray first = firstValuesOfARun();
    QVERIFY(!first.isEmpty());
    const qint64 firstEnded = QDateTime::currentMSecsSinceEpoch();
    QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > firstEnded);
    const QByteArray second = firstValuesOfARun();
    QVERIFY(!second.isEmpty());
    QVERIFY2(first != second, first.constData());
}

int main(int argc, char *argv[])
{
    if (argc == 2 && QByteArray(argv[1]) == "random") {
        for (int i = 0; i < 8; ++i) {
            std::printf("%.17g\n", modDesktop::nextRandom());
        }
        return 0;
    }
    QCoreApplication application(argc, argv);
    tst_OghamDraw test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_oghamdraw.moc"
