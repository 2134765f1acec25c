// The run folder a start makes, and what it removes of earlier runs: only the folders of runs that
// are gone, never a folder that merely shares the name pattern.
#include "desktop/RunFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class tst_RunFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void earlierFolders_data();
    void earlierFolders();
    void ownFolder();

private:
    QTemporaryDir m_temp { QDir::tempPath() + QStringLiteral("/runfolder-test-XXXXXX") };
};

void tst_RunFolder::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Every folder of this test lives in a temp folder of its own.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(QDir::tempPath(), m_temp.path());
}

void tst_RunFolder::earlierFolders_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("withLock");
    QTest::addColumn<bool>("lockHeld");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("removed");

    // A run that was killed leaves its folder with a lock nobody holds.
    QTest::newRow("killed_run") << "k1lled" << true << false << true << true;
    QTest::newRow("killed_run_empty") << "k2lled" << true << false << false << true;
    // A run still going holds its lock.
    QTest::newRow("live_run") << "l1ve00" << true << true << true << false;
    // Same name pattern, no lock: a temporary folder of another program or test (QTemporaryDir's
    // default name is the application's name and six letters), to be left alone even when empty.
    QTest::newRow("foreign_empty") << "f0reig" << false << false << false << false;
    QTest::newRow("foreign_with_file") << "f1reig" << false << false << true << false;
    QTest::newRow("other_name") << "short" << true << false << true << false;
}

void tst_RunFolder::earlierFolders()
{
    QFETCH(QString, suffix);
    QFETCH(bool, withLock);
    QFETCH(bool, lockHeld);
    QFETCH(bool, withFile);
    QFETCH(bool, removed);

    const QString folder
            = m_temp.filePath(QCoreApplication::applicationName() + QLatin1Char('-') + suffix);
    QVERIFY(QDir().mkpath(folder));
    if (withFile) {
        QFile file(folder + QStringLiteral("/settings.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    int lock = -1;
    if (withLock) {
        lock = ::open(QFile::encodeName(folder + QStringLiteral("/.lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(lock >= 0);
        if (lockHeld) {
            QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
        } else {
            ::close(lock);
            lock = -1;
        }
    }

    {
        RunFolder run;
        QVERIFY(run.isValid());
        QVERIFY(QFileInfo(run.path()).isDir());
    }
    QCOMPARE(QFileInfo::exists(folder), !removed);

    if (lock >= 0) {
        ::close(lock);
    }
    QDir(folder).removeRecursively();
}

void tst_RunFolder::ownFolder()
{
    QString path;
    {
        RunFolder run;
        QVERIFY(run.isValid());
        path = run.path();
        QVERIFY(QFileInfo(path).fileName().startsWith(QCoreApplication::applicationName() + '-'));
        // A second start while this run lives leaves its folder alone.
        RunFolder::removeLeftovers();
        QVERIFY(QFileInfo(path).isDir());
    }
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(tst_RunFolder)
#include "tst_runfolder.moc"
