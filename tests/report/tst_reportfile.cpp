// The safe save itself, walked through every way a disk can fail: the steps are the real ones on a
// real folder, except the one told to fail. Whatever fails, the old file stays byte for byte and
// nothing else is left behind; the reason given is the one a user can act on.
#include "report/FileReplacement.h"
#include "report/reportfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// The real steps, except that the disk fills up after `room` bytes, or the flush or the commit
// fails with `error`.
class FailingReplacement : public FileReplacement
{
public:
    enum class Step { None, Write, Flush, Commit };

    FailingReplacement(Step step, qint64 room, int error)
        : m_step(step)
        , m_room(room)
        , m_failure(error)
    {
    }

    qint64 write(const char *data, qint64 size) override
    {
        if (m_step != Step::Write) {
            return FileReplacement::write(data, size);
        }
        const qint64 fits = std::min(size, m_room - m_written);
        if (fits <= 0) {
            fail();
            return -1;
        }
        const qint64 written = FileReplacement::write(data, fits);
        m_written += std::max<qint64>(written, 0);
        return written;
    }

    bool flush() override { return m_step == Step::Flush ? fail() : FileReplacement::flush(); }

    bool commit() override
    {
        if (m_step != Step::Commit) {
            return FileReplacement::commit();
        }
        // As QSaveFile does when the rename fails: the temporary file goes.
        discard();
        return fail();
    }

private:
    bool fail()
    {
        setError(m_failure, QString::fromLocal8Bit(std::strerror(m_failure)));
        return false;
    }

    Step m_step;
    qint64 m_room;
    int m_failure;
    qint64 m_written = 0;
};

QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return files;
}

} // namespace

Q_DECLARE_METATYPE(FailingReplacement::Step)

class tst_ReportFile : public QObject
{
    Q_OBJECT
private slots:
    void failures_data();
    void failures();
};

void tst_ReportFile::failures_data()
{
    using Step = FailingReplacement::Step;
    QTest::addColumn<bool>("existing"); // an old file of the same name is there
    QTest::addColumn<Step>("step"); // the step that fails
    QTest::addColumn<qint64>("room"); // bytes the disk takes before it is full
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message"); // empty: saved

    const qint64 size = 70000;
    for (const bool existing : { false, true }) {
        const QByteArray file(existing ? "existing_" : "new_");
        QTest::newRow(file + "saved") << existing << Step::None << qint64(0) << 0 << "";
        QTest::newRow(file + "full_at_once")
                << existing << Step::Write << qint64(0) << ENOSPC << "The disk is full.";
        QTest::newRow(file + "full_midway")
                << existing << Step::Write << size / 2 << ENOSPC << "The disk is full.";
        QTest::newRow(file + "full_at_last_byte")
                << existing << Step::Write << size - 1 << ENOSPC << "The disk is full.";
        QTest::newRow(file + "quota_midway")
                << existing << Step::Write << size / 3 << EDQUOT << "The disk is full.";
        QTest::newRow(file + "size_limit") << existing << Step::Write << qint64(8192) << EFBIG
                                           << "The file would be larger than this system allows.";
        QTest::newRow(file + "flush_finds_disk_full")
                << existing << Step::Flush << qint64(0) << ENOSPC << "The disk is full.";
        QTest::newRow(file + "flush_fails") << existing << Step::Flush << qint64(0) << EIO
                                            << QString::fromLocal8Bit(std::strerror(EIO)) + '.';
        QTest::newRow(file + "commit_fails") << existing << Step::Commit << qint64(0) << EBUSY
                                             << QString::fromLocal8Bit(std::strerror(EBUSY)) + '.';
        QTest::newRow(file + "commit_read_only_disk")
                << existing << Step::Commit << qint64(0) << EROFS << "The disk is read-only.";
    }
}

void tst_ReportFile::failures()
{
    QFETCH(bool, existing);
    QFETCH(FailingReplacement::Step, step);
    QFETCH(qint64, room);
    QFETCH(int, error);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("report.pdf");
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old report");
        old.close();
        QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    const QMap<QString, QByteArray> before = filesIn(dir.path());
    QByteArray bytes(70000, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = char('a' + i % 26);
    }

    FailingReplacement steps(step, room, error);
    const reportfile::Outcome outcome = reportfile::saveFile(path, bytes, steps);

    QCOMPARE(outcome.failure, message);
    if (message.isEmpty()) {
        QCOMPARE(filesIn(dir.path()), (QMap<QString, QByteArray> { { "report.pdf", bytes } }));
        if (existing) {
            QCOMPARE(QFile::permissions(path),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser
                             | QFile::WriteUser);
        }
    } else {
        // The old file byte for byte, and no temporary file beside it.
        QCOMPARE(filesIn(dir.path()), before);
    }
}

QTEST_GUILESS_MAIN(tst_ReportFile)
#include "tst_reportfile.moc"
