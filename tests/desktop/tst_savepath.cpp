// What the save dialog makes of a typed name, over a real folder: the file it saves to, the
// folder it opens, the question before replacing, and every refusal with its words.
#include "desktop/savepath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Step = savepath::Verdict::Step;

// Data-driven test: judge_data lists one row per typed name, and judge passes each to
// savepath::judge over m_dir and compares the step, the path and the refusal text.
class tst_SavePath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void judge_data();
    void judge();

private:
    QTemporaryDir m_dir; // holds old.rtf, notes (a file without a dot), sub/ and home/
};

// Runs once before every row, so all rows see the same folder contents.
void tst_SavePath::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir root(m_dir.path());
    QVERIFY(root.mkpath("sub") && root.mkpath("home"));
    // Each file is opened write-only and closed at scope end, so it is left empty; only its
    // existence matters to the rows.
    for (const char *name : { "old.rtf", "notes" }) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void tst_SavePath::judge_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("home"); // "-": no home folder is known
    // Step is kept as an int here, and judge casts the verdict's step the same way before
    // comparing.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("path"); // relative to the dialog's folder, "/" for the folder
    QTest::addColumn<QString>("refusal"); // "@" stands for the dialog's folder

    // 252 letters plus ".rtf" make 256 characters and are refused, while longest_name's 251 plus 4
    // make 255 and are taken.
    const QString longName = QString(252, 'n') + ".rtf";
    const QString home = "home";
    // Pushes the six values in the order the columns were declared above, one row per call.
    const auto row = [](const char *tag, const QString &typed, const QString &homeFolder, Step step,
                        const QString &path, const QString &refusal) {
        QTest::newRow(tag) << typed << homeFolder << int(step) << path << refusal;
    };
    row("nothing_typed", "", home, Step::Stay, "", "");
    row("new_file", "report.rtf", home, Step::Take, "report.rtf", "");
    row("no_dot_gets_the_suffix", "report", home, Step::Take, "report.txt", "");
    row("a_dot_keeps_the_name", "report.v2", home, Step::Take, "report.v2", "");
    row("existing_file_asks", "old.rtf", home, Step::AskToReplace, "old.rtf", "");
    // "old" becomes old.txt, which does not exist, so it is taken without asking even though
    // old.rtf is there.
    row("no_dot_existing_with_suffix", "old", home, Step::Take, "old.txt", "");
    row("file_without_dot_is_another", "notes", home, Step::Take, "notes.txt", "");
    row("folder_opens", "sub", home, Step::OpenFolder, "sub", "");
    row("folder_with_slash_opens", "sub/", home, Step::OpenFolder, "sub", "");
    row("into_a_folder", "sub/report", home, Step::Take, "sub/report.txt", "");
    row("up_one_folder", "sub/../up.rtf", home, Step::Take, "up.rtf", "");
    row("marks_as_typed", "a:b|c<d>\"e*.rtf", home, Step::Take, "a:b|c<d>\"e*.rtf", "");
    row("missing_folder", "missing/report.rtf", home, Step::Refuse, "",
        "The folder \"@/missing\" does not exist.");
    row("name_too_long", longName, home, Step::Refuse, "",
        "The name \"" + longName + "\" is too long for a file name.");
    row("longest_name", QString(251, 'n') + ".rtf", home, Step::Take, QString(251, 'n') + ".rtf",
        "");
    row("tilde_is_home", "~", home, Step::OpenFolder, "home", "");
    row("tilde_slash_name", "~/report", home, Step::Take, "home/report.txt", "");
    row("tilde_inside_a_name", "a~b", home, Step::Take, "a~b.txt", "");
    // "~other" is not expanded to another user's home; it is kept as a plain name and gets the
    // suffix.
    row("tilde_user_is_a_name", "~other", home, Step::Take, "~other.txt", "");
    row("tilde_without_home", "~/report", "-", Step::Refuse, "",
        "Your home folder could not be found.");
}

void tst_SavePath::judge()
{
    QFETCH(QString, typed);
    QFETCH(QString, home);
    QFETCH(int, step);
    QFETCH(QString, path);
    QFETCH(QString, refusal);

    const QDir folder(m_dir.path());
    // A "-" row passes an empty string, which judge receives as no known home folder.
    const QString homeFolder = home == "-" ? QString() : folder.filePath(home);
    const savepath::Verdict verdict = savepath::judge(typed, folder, "txt", homeFolder);
    QCOMPARE(int(verdict.step), step);
    // Expected paths are joined onto the folder, so "sub/report.txt" must come back as m_dir's
    // path plus "/sub/report.txt".
    QCOMPARE(verdict.path, path.isEmpty() ? QString() : folder.filePath(path));
    // The copy has every "@" swapped for the folder's path, so "@/missing" matches the absolute
    // path in the message.
    QCOMPARE(verdict.refusal, QString(refusal).replace('@', folder.path()));
}

QTEST_APPLESS_MAIN(tst_SavePath)
#include "tst_savepath.moc"
