// The safe save itself, walked through every way a disk can fail: the steps are the real ones on a
// real folder, except the one told to fail. Whatever fails, the old file stays byte for byte,
// nothing else is left behind, not even an open unnamed file, and the reason given is the one a
// user can act on. A save that succeeds has its data on the disk before it replaces the old file.
#include "report/FileReplacement.h"
#include "report/reportfile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The calls that put data on the disk and files in place, as the save makes them of the system,
// in order: "sync <file>" and "place <name>". Recorded while `systemCalls` is set.
std::vector<std::string> *systemCalls = nullptr;

// When not 0, the disk fails every sync with this error number, as a failing disk does.
int syncFailure = 0;

// The file an open descriptor stands for; an unnamed file reads "<folder>/#<number> (deleted)".
std::string fileOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t size = ::readlink(link, target, sizeof target - 1);
    return size > 0 ? std::string(target, size_t(size)) : std::string("?");
}

void record(const char *call, const std::string &file)
{
    if (systemCalls) {
        systemCalls->push_back(call + (' ' + file));
    }
}

template<typename Function>
Function *next(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

int syncAsked(const char *call, int fd)
{
    record("sync", fileOf(fd));
    if (syncFailure != 0) {
        errno = syncFailure;
        return -1;
    }
    return next<int(int)>(call)(fd);
}

} // namespace

// The save's calls on their way to the C library (ours and Qt's alike), so a test sees what
// reaches the disk and in which order, and can make the disk fail where only the system knows.
extern "C" int fsync(int fd)
{
    return syncAsked("fsync", fd);
}

extern "C" int fdatasync(int fd)
{
    return syncAsked("fdatasync", fd);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    record("place", to);
    return next<int(const char *, const char *)>("rename")(from, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to,
                         unsigned flags) noexcept
{
    record("place", to);
    return next<int(int, const char *, int, const char *, unsigned)>("renameat2")(
            fromFolder, from, toFolder, to, flags);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to,
                      int flags) noexcept
{
    record("place", to);
    return next<int(int, const char *, int, const char *, int)>("linkat")(fromFolder, from,
                                                                          toFolder, to, flags);
}

namespace {

// The real steps, except that the disk fills up after `room` bytes, or the flush or the commit
// fails with `error`. With DiskSync the steps are all real and the disk itself fails to sync.
class FailingReplacement : public FileReplacement
{
public:
    enum class Step { None, Write, Flush, DiskSync, Commit };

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

// What the save asked of the system for files in `folder`, in order: "sync" or "place".
QStringList askedIn(const std::vector<std::string> &calls, const QString &folder)
{
    QStringList asked;
    const std::string prefix = QFile::encodeName(folder).toStdString() + '/';
    for (const std::string &call : calls) {
        const size_t space = call.find(' ');
        if (call.compare(space + 1, prefix.size(), prefix) == 0) {
            asked << QString::fromStdString(call.substr(0, space));
        }
    }
    return asked;
}

// Files in `folder` (or below it) that this process still holds open: an unnamed temporary file
// kept open takes its space on the disk until it is closed, though no listing shows it.
QStringList openFilesIn(const QString &folder)
{
    QStringList open;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : descriptors.entryList(QDir::Files | QDir::System)) {
        const QString file = QString::fromStdString(fileOf(fd.toInt()));
        if (file.startsWith(folder + QLatin1Char('/'))) {
            open << file;
        }
    }
    return open;
}

} // namespace

Q_DECLARE_METATYPE(FailingReplacement::Step)

class tst_ReportFile : public QObject
{
    Q_OBJECT
private slots:
    void failures_data();
    void failures();
    void refusedInAFolderTheUserMayNotWrite();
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
        // Only the system sees the sync fail: the save must ask for the sync itself, and see
        // that it failed, before the old file goes.
        QTest::newRow(file + "disk_sync_fails") << existing << Step::DiskSync << qint64(0) << EIO
                                                << "The file could not be written.";
        QTest::newRow(file + "disk_sync_finds_disk_full")
                << existing << Step::DiskSync << qint64(0) << ENOSPC << "The disk is full.";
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
    std::vector<std::string> calls;
    systemCalls = &calls;
    syncFailure = step == FailingReplacement::Step::DiskSync ? error : 0;
    const reportfile::Outcome outcome = reportfile::saveFile(path, bytes, steps);
    syncFailure = 0;
    systemCalls = nullptr;

    QCOMPARE(outcome.failure, message);
    // Saved or not, the temporary file is given back at once, with its space on the disk.
    QCOMPARE(openFilesIn(dir.path()), QStringList());
    if (message.isEmpty()) {
        QCOMPARE(filesIn(dir.path()), (QMap<QString, QByteArray> { { "report.pdf", bytes } }));
        // A power cut right after the report is in place must not leave it empty: its data is
        // synced to the disk before anything is put in place of the old file.
        const QStringList asked = askedIn(calls, dir.path());
        QVERIFY2(asked.contains("sync") && asked.indexOf("sync") < asked.indexOf("place"),
                 qPrintable(asked.join(", ")));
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

void tst_ReportFile::refusedInAFolderTheUserMayNotWrite()
{
    // A report the user may write, in a folder where the user may not make a file: no temporary
    // file can be made beside it, and writing the report in place would destroy it when the
    // write then fails (here at a file-size limit). The save is refused and the old report stays.
    // The superuser may write anywhere, so the save runs as a user who is not (nobody, when the
    // tests run as root), in a process of its own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QDir(dir.path()).mkdir("reports"));
    const QString folder = dir.filePath("reports");
    const QString path = folder + "/report.rtf";
    const QByteArray old = "{\\rtf1 the old report}";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    const auto anyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ReadUser;
    QVERIFY(QFile::setPermissions(path,
                                  anyone | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther
                                          | QFile::WriteUser));
    QVERIFY(QFile::setPermissions(
            folder, anyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ExeUser));
    const auto reopen = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const QByteArray report(4096, 'n');

    int pipeEnds[2];
    QVERIFY(::pipe(pipeEnds) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        const auto answer = [&](const QByteArray &text) {
            [[maybe_unused]] const ssize_t written
                    = ::write(pipeEnds[1], text.constData(), size_t(text.size()));
            ::_exit(0);
        };
        if (::geteuid() == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            const uid_t user = nobody ? nobody->pw_uid : 65534;
            const gid_t group = nobody ? nobody->pw_gid : 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) {
                answer("cannot become another user: " + QByteArray(std::strerror(errno)));
            }
        }
        if (::access(QFile::encodeName(folder).constData(), W_OK) == 0
            || ::access(QFile::encodeName(path).constData(), W_OK) != 0) {
            answer("the folder must be closed and the file open to this user");
        }
        // As the suite runs: past a file-size limit a write fails instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 1024, 1024 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        answer("told: " + reportfile::saveFile(path, report).failure.toUtf8());
    }
    ::close(pipeEnds[1]);
    QByteArray told;
    char buffer[512];
    for (ssize_t size; (size = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        told.append(buffer, size);
    }
    ::close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));

    QCOMPARE(told, QByteArray("told: You may not write to that folder."));
    QCOMPARE(filesIn(folder), (QMap<QString, QByteArray> { { "report.rtf", old } }));
}

QTEST_GUILESS_MAIN(tst_ReportFile)
#include "tst_reportfile.moc"
