// The command line's RTF beside the report window's: for the same sign and language, byte for
// byte what the window saves.
#include "cli/cli.h"
#include "report/rtfwriter.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDialog>
#include <QTextEdit>
#include <QtTest>

class tst_CliReport : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void sameAsTheWindow_data();
    void sameAsTheWindow();
};

void tst_CliReport::sameAsTheWindow_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("language");

    // Each row pairs a program with a date and a language. treeProgram rows compare the tree
    // report; the others compare the animal report.
    QTest::newRow("tree_first_day") << testsupport::treeProgram << "1985-05-13"
                                    << "en";
    QTest::newRow("tree_feb29_de") << testsupport::treeProgram << "2000-02-29"
                                   << "de";
    QTest::newRow("animal_wren") << testsupport::animalProgram << "1999-12-23"
                                 << "en";
    QTest::newRow("animal_last_day_fr") << testsupport::animalProgram << "1985-08-04"
                                        << "fr";
}

void tst_CliReport::sameAsTheWindow()
{
    QFETCH(int, program);
    QFETCH(QString, date);
    QFETCH(QString, language);
    speak(language);
    const QDate day = QDate::fromString(date, Qt::ISODate);
    // The window shows the result for the row's day, month and year. Its report dialog is opened
    // through the button named for the program, and the RTF is built from the dialog's RTB text
    // box the way the window saves it.
    QWidget *result = testsupport::showResult(m_main, program, day.day(), day.month(), day.year());
    QVERIFY(result);
    QByteArray saved;
    testsupport::withReport(result, program == testsupport::treeProgram ? "Command1" : "cmdPrint",
                            [&](QDialog *report) {
                                auto *box = report->findChild<QTextEdit *>("RTB");
                                QVERIFY(box);
                                saved = rtfwriter::toRtf(*box->document());
                            });
    QVERIFY(saved.startsWith("{\\rtf1"));

    // The same program, date and language go through the command line's parser. The run then
    // writes standard output and error to buffers instead of the process's streams.
    const commandline::Request request = commandline::parse(
            { program == testsupport::treeProgram ? "tree" : "animal", date, "-f", "rtf" },
            language);
    QCOMPARE(request.kind, commandline::Request::Kind::Subcommand);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    cli::Io io;
    io.out = &out;
    io.err = &err;
    const int status = cli::run(request, io);
    commandline::speak(QString()); // the next row's language is the fixture's
    QCOMPARE(status, 0);
    // The command line's RTF must equal the window's byte for byte.
    QCOMPARE(out.data(), saved);
}

QTEST_MAIN(tst_CliReport)
#include "tst_clireport.moc"
