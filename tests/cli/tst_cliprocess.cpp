// The command line as a user runs it: the executable without any display, in the desktop's
// language or the one asked for, its pages opened by a real browser, and what a user who may not
// write a folder, or a full output, is told.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// Result of one run. status stays -1 unless the process ended normally. out keeps raw bytes
// because some formats, such as PDF, are binary. err is decoded as UTF-8 so it can be compared
// with the expected messages.
struct Ran
{
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the suite with `arguments` and no display at all; `locale` sets the desktop's language.
Ran runSuite(const QStringList &arguments, const QString &locale = QStringLiteral("C.UTF-8"),
             const QString &stdoutFile = QString(), bool asNobody = false,
             const QByteArray &input = QByteArray())
{
    // A desktop session has a runtime folder of its own; without one Qt says so on its own.
    static QTemporaryDir runtime;
    QProcess suite;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DISPLAY and WAYLAND_DISPLAY are removed so no display server can be reached, and
    // QT_QPA_PLATFORM so the environment cannot pick a platform for the suite. LANGUAGE and
    // LC_MESSAGES are removed so that only LC_ALL and LANG below decide the language.
    for (const char *variable :
         { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES" }) {
        environment.remove(QLatin1String(variable));
    }
    // LC_ALL outranks LANG and every other LC_ variable, so the row's locale is what the suite
    // sees. LANG gets the same value for any code that reads only LANG.
    environment.insert("LC_ALL", locale);
    environment.insert("LANG", locale);
    // The runtime folder is static, so one folder serves every run in this test program and is
    // removed when the program ends.
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    suite.setProcessEnvironment(environment);
    if (!stdoutFile.isEmpty()) {
        // Standard output goes to this file instead of the pipe, so readAllStandardOutput later
        // returns nothing. fullOutput passes /dev/full here.
        suite.setStandardOutputFile(stdoutFile);
    }
    if (asNobody) {
        // The modifier runs in the child after fork and before exec. Only a root process drops its
        // rights; any other user runs as itself, which refusedFolder allows for by taking write
        // from the folder's owner too. The group is changed first because an unprivileged user may
        // no longer call setgid. When getpwnam finds no such account, the fixed id 65534 is used
        // for both.
        suite.setChildProcessModifier([] {
            if (::geteuid() == 0) {
                const passwd *nobody = ::getpwnam("nobody");
                [[maybe_unused]] const int dropped = ::setgid(nobody ? nobody->pw_gid : 65534)
                        + ::setuid(nobody ? nobody->pw_uid : 65534);
            }
        });
    }
    suite.start(QStringLiteral(SUITE_EXECUTABLE), arguments);
    // The input is buffered and written once the process has started. Closing the write channel
    // then gives the suite end of input; without it, a run that reads standard input would wait
    // until the timeout.
    suite.write(input);
    suite.closeWriteChannel();
    Ran ran;
    // A run past 60 seconds, a crash or a failed start returns with status -1 and the reason in
    // err, so the test's first comparison shows why.
    if (!suite.waitForFinished(60000) || suite.exitStatus() != QProcess::NormalExit) {
        ran.err = QStringLiteral("did not end normally: ") + suite.errorString();
        return ran;
    }
    ran.status = suite.exitCode();
    ran.out = suite.readAllStandardOutput();
    ran.err = QString::fromUtf8(suite.readAllStandardError());
    // This machine may lack the desktop's locale (de_DE.UTF-8): Qt then says it fell back to
    // another for its character encoding. That is the machine's, not the suite's, to answer.
    static const QRegularExpression fallback(
            QStringLiteral("^Detected locale .*?for more information\\.\\n"),
            QRegularExpression::DotMatchesEverythingOption);
    // Without a multiline option, ^ anchors only at the start of err, and the lazy .*? ends the
    // match at the first "for more information." line. The notice is dropped only when it comes
    // first, and whatever the suite writes after it stays to be compared.
    ran.err.remove(fallback);
    return ran;
}

} // namespace

class tst_CliProcess : public QObject
{
    Q_OBJECT
private slots:
    void withoutDisplay_data();
    void withoutDisplay();
    void refusedFolder();
    void fullOutput();
    void pagesInABrowser_data();
    void pagesInABrowser();
};

void tst_CliProcess::withoutDisplay_data()
{
    // Each row gives the arguments, the locale set as LC_ALL and LANG, the expected exit status, a
    // prefix that standard output must start with, and the whole expected standard error. An empty
    // prefix lets any output pass.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outStart");
    QTest::addColumn<QString>("err");

    const QString en = QStringLiteral("C.UTF-8");
    const QString de = QStringLiteral("de_DE.UTF-8");
    // Only the first two lines of the help are compared, so the rest of the text may change
    // without touching these rows.
    const QByteArray usage = "Usage:\n  celtic-astrology-suite [--language CODE]\n";
    QTest::newRow("help") << QStringList { "--help" } << en << 0 << usage << "";
    QTest::newRow("h") << QStringList { "-h" } << en << 0 << usage << "";
    // The version line is expected unchanged even though this row runs under the German locale.
    QTest::newRow("version") << QStringList { "--version" } << de << 0
                             << QByteArray("celtic-astrology-suite (Ardvel Celtic Astrology Suite) "
                                           "1.15\n")
                             << "";
    QTest::newRow("help_de_desktop")
            << QStringList { "--help" } << de << 0 << QByteArray("Aufruf:\n") << "";
    // --language accepts a tag with a hyphen and a region (de-AT) or a full locale name
    // (fr_CA.UTF-8 below), and it wins over the desktop's locale: the French row runs on a German
    // desktop.
    QTest::newRow("help_language_de_AT") << QStringList { "--language", "de-AT", "-h" } << en << 0
                                         << QByteArray("Aufruf:\n") << "";
    // The French text has a no-break space before the colon. It is converted to UTF-8 because
    // output is compared as bytes.
    QTest::newRow("help_language_fr_CA") << QStringList { "--language", "fr_CA.UTF-8", "-h" } << de
                                         << 0 << QString("Utilisation\u00a0:\n").toUtf8() << "";
    // --language C gives the English help even on a German desktop.
    QTest::newRow("help_language_C")
            << QStringList { "--language", "C", "--help" } << de << 0 << usage << "";
    // An unknown option ends with status 1, nothing on standard output, and a message in the
    // desktop's language.
    QTest::newRow("unknown_option_de")
            << QStringList { "--colour" } << de << 1 << QByteArray()
            << "Unbekannte Option \"--colour\". Hilfe gibt \"celtic-astrology-suite --help\".\n";
    QTest::newRow("unknown_language")
            << QStringList { "--language", "xx" } << en << 1 << QByteArray()
            << "Unknown language \"xx\"; the suite speaks de, en, es, fr, it, nl, pl, pt_BR, ru. "
               "Try \"celtic-astrology-suite --help\" for help.\n";
    QTest::newRow("tree_json") << QStringList { "tree", "1985-05-15", "-f", "json" } << en << 0
                               << QByteArray("{\n  \"date\": \"1985-05-15\",\n  \"tree\": "
                                             "\"Hawthorn\",\n")
                               << "";
    // PDF written to standard output, a pipe here, must still start with the PDF header.
    QTest::newRow("pdf_to_a_pipe") << QStringList { "animal", "1985-05-15", "-f", "pdf" } << en << 0
                                   << QByteArray("%PDF-") << "";
    // 2001 is not a leap year, so 29 February does not exist; the message names the accepted
    // range.
    QTest::newRow("impossible_date_de")
            << QStringList { "animal", "2001-02-29" } << de << 1 << QByteArray()
            << "Den 2001-02-29 gibt es im Kalender nicht; geben Sie ein Datum als JJJJ-MM-TT "
               "zwischen 1900-01-01 und 2099-12-31 an.\n";
}

void tst_CliProcess::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, status);
    QFETCH(QByteArray, outStart);
    QFETCH(QString, err);
    const Ran ran = runSuite(arguments, locale);
    // err is compared before status so a failed run shows its reason first. Output is checked only
    // as a prefix, and its first 400 bytes are printed if that check fails.
    QCOMPARE(ran.err, err);
    QCOMPARE(ran.status, status);
    QVERIFY2(ran.out.startsWith(outStart), ran.out.left(400).constData());
}

void tst_CliProcess::refusedFolder()
{
    // A user who may not write the folder is told so; nothing is left there.
    QTemporaryDir dir;
    // The temporary folder gains read and search rights for others, so a run that dropped to
    // another user can still reach the inner folder.
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther | QFile::ReadUser
                                          | QFile::WriteUser | QFile::ExeUser));
    const QString folder = dir.filePath("closed");
    QVERIFY(QDir().mkdir(folder));
    // The inner folder keeps read and search rights but loses write for everyone, owner included.
    // It is therefore closed both to a root run that dropped its rights and to an ordinary user.
    QVERIFY(QFile::setPermissions(folder,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::ExeOther | QFile::ReadUser | QFile::ExeUser));
    const QString path = folder + "/hawthorn.rtf";
    // asNobody is true, so under root the suite runs with dropped rights; otherwise the permission
    // bits alone refuse the write.
    const Ran ran = runSuite({ "tree", "1985-05-15", "-f", "rtf", "-o", path },
                             QStringLiteral("C.UTF-8"), QString(), true);
    QCOMPARE(ran.err,
             "The report could not be saved as \"" + path
                     + "\". You may not write to that folder.\n");
    QCOMPARE(ran.status, 1);
    // Hidden and System are included so that a leftover temporary or partial file would also be
    // found.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    // The owner regains write so that QTemporaryDir can delete the folder when dir goes out of
    // scope.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_CliProcess::fullOutput()
{
    // Standard output on a full disk: said, and the status tells.
    const Ran ran = runSuite({ "tree", "--batch", "-", "-f", "json" }, QStringLiteral("C.UTF-8"),
                             QStringLiteral("/dev/full"), false,
                             "date\n" + QByteArray("1985-05-15\n").repeated(20));
    QCOMPARE(ran.status, 1);
    QVERIFY2(ran.err.startsWith("The output could not be written: "), qPrintable(ran.err));
}

void tst_CliProcess::pagesInABrowser_data()
{
    QTest::addColumn<QStringList>("arguments");
    // name is the base of both files written under SCREENSHOT_DIR: name.html by the suite and
    // name.png by the browser.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("shown"); // texts the browser's page holds

    QTest::newRow("tree") << QStringList { "tree", "1985-05-15" } << "cli-tree"
                          << QStringList { "The Howthron Tree", "The Ruling Planet", "Vulcan" };
    QTest::newRow("animal_de") << QStringList { "--language", "de", "animal", "1985-05-15" }
                               << "cli-animal-de" << QStringList { "Biene", "Beach" };
    QTest::newRow("oracle_fr") << QStringList { "--language", "fr", "oracle", "--seed", "7" }
                               << "cli-oracle-fr" << QStringList { "Le pass\u00e9", "L\u2019avenir" };
}

void tst_CliProcess::pagesInABrowser()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QStringList, shown);
    const QString chromium = QStandardPaths::findExecutable("chromium");
    // A missing browser fails the test rather than skipping it.
    QVERIFY2(!chromium.isEmpty(), "chromium is not installed (tools/deps.sh test)");
    QDir().mkpath(SCREENSHOT_DIR);
    const QString page = QStringLiteral(SCREENSHOT_DIR "/") + name + ".html";
    const QString picture = QStringLiteral(SCREENSHOT_DIR "/") + name + ".png";
    // An old screenshot is removed first, so a browser that writes nothing cannot pass on a
    // previous run's picture.
    QFile::remove(picture);
    const Ran ran = runSuite(arguments + QStringList { "-f", "html", "-o", page });
    QCOMPARE(ran.err, QString());
    QCOMPARE(ran.status, 0);

    // A fresh profile folder per test keeps each browser run apart from any other profile. The
    // flags that follow keep the browser from network and update work during the test.
    QTemporaryDir profile;
    const QStringList headless { "--headless",
                                 "--no-sandbox",
                                 "--disable-gpu",
                                 "--no-first-run",
                                 "--disable-background-networking",
                                 "--disable-component-update",
                                 "--disable-sync",
                                 "--user-data-dir=" + profile.path() };
    QProcess browser;
    // --dump-dom prints the page's document as serialized HTML on standard output.
    browser.start(chromium, headless + QStringList { "--dump-dom", "file://" + page });
    QVERIFY(browser.waitForFinished(120000));
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    for (const QString &text : shown) {
        // Each expected text is HTML-escaped first, so a text holding & or < is matched in the
        // form the serialized document holds it.
        QVERIFY2(dom.contains(text.toHtmlEscaped()), qPrintable(text + "\n" + dom.left(2000)));
    }

    // The second run takes an 800×1000 screenshot with scrollbars hidden, which the size check
    // below relies on.
    browser.start(chromium,
                  headless
                          + QStringList { "--window-size=800,1000", "--hide-scrollbars",
                                          "--screenshot=" + picture, "file://" + page });
    QVERIFY(browser.waitForFinished(120000));
    const QImage image(picture);
    // A missing or unreadable picture loads as a null image of size 0×0 and fails here.
    QCOMPARE(image.size(), QSize(800, 1000));
    // The page's dark ground is painted, with the picture's colours in it: not an empty page.
    QSet<QRgb> colours;
    // Every tenth pixel in both directions is sampled: 80 columns by 100 rows, 8000 samples. More
    // than 50 distinct colours among them are required.
    for (int y = 0; y < image.height(); y += 10) {
        for (int x = 0; x < image.width(); x += 10) {
            colours << image.pixel(x, y);
        }
    }
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
}

QTEST_GUILESS_MAIN(tst_CliProcess)
#include "tst_cliprocess.moc"
