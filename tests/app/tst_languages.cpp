// The suite in each language it speaks, as a user meets it: no English left in any window (every
// caption, menu entry, list entry, value and text compared with what the same window shows in
// English), every text looked up at run time a message of the translation files, the programs'
// roads with their messages, and the reports composed, saved and printed in the language and
// read back by outside readers. The command line refuses a language the suite does not speak.
#include "PseudoTranslator.h"
#include "content/languages.h"
#include "desktop/modDesktop.h"
#include "rtfreaders.h"
#include "testsupport.h"
#include "tsfiles.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// Controls (by their path) that show names, which no language translates: famous people, Ogham
// terms, the oracle's Ogham letters, Gaelic names, and the day and year lists.
bool showsNames(const QString &path)
{
    static const QRegularExpression names(
            QStringLiteral("^(lblFamousPersonBorn|lblOghamTerm.*|lblLuckyLetter(One|Two|Three)|"
                           "lblGaelicName|cmbDate|cmbYear)$"));
    return names.match(path.section(QLatin1Char('/'), -1)).hasMatch();
}

// Where a control stands in its window, by object names, e.g. "Frame2/lblLuckyColor".
QString pathOf(const QObject *object, const QObject *window)
{
    QStringList names;
    for (; object && object != window; object = object->parent()) {
        if (!object->objectName().isEmpty()) {
            names.prepend(object->objectName());
        }
    }
    return names.join(QLatin1Char('/'));
}

void addActions(QMap<QString, QString> &texts, const QList<QAction *> &actions,
                const QString &prefix)
{
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        const QString key = prefix + QLatin1Char('>') + action->objectName();
        texts[key] = action->text();
        if (action->menu()) {
            texts[key] = action->menu()->title();
            addActions(texts, action->menu()->actions(), key);
        }
    }
}

// Every text a window shows, by where it shows it.
QMap<QString, QString> textsOf(QWidget *window)
{
    QMap<QString, QString> texts;
    texts[QStringLiteral("title")] = window->windowTitle();
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        texts[QStringLiteral("frame title")] = frame->windowTitle();
    }
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QString key = pathOf(control, window);
        if (control->objectName().isEmpty()) {
            continue; // parts of Qt's own widgets
        }
        if (auto *label = qobject_cast<QLabel *>(control)) {
            texts[key] = label->text();
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            texts[key] = button->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            texts[key] = frame->title();
        } else if (auto *list = qobject_cast<QComboBox *>(control)) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i) {
                entries << list->itemText(i);
            }
            texts[key] = entries.join(QLatin1Char('|'));
        } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
            texts[key] = rich->toPlainText();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
            texts[key] = plain->toPlainText();
        }
        if (!control->accessibleName().isEmpty()) {
            texts[key + QStringLiteral(" (screen reader)")] = control->accessibleName();
        }
        if (!control->accessibleDescription().isEmpty()) {
            texts[key + QStringLiteral(" (screen reader, described)")]
                    = control->accessibleDescription();
        }
    }
    auto *main = qobject_cast<QMainWindow *>(window);
    addActions(texts, main ? main->menuBar()->actions() : window->actions(),
               QStringLiteral("menu"));
    return texts;
}

// Texts of a language's translation file that it leaves as they are in English ("Mars").
QSet<QString> keptAsTheyAre(const QString &language)
{
    QSet<QString> kept;
    for (const testsupport::TsMessage &message :
         testsupport::readTsFile(testsupport::tsFileOf(language))) {
        if (message.translation == message.source) {
            kept << message.source << QString(message.source).remove(QLatin1Char('&'));
        }
    }
    return kept;
}

bool hasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isLetter(); });
}

// What a sign program's road shows in a language, and where its report goes.
struct Road
{
    int program;
    const char *printButton;
    int day;
    int month;
    QString missingName; // the message for a missing first name
    QString title; // the sign's title for the day
    QString line; // a heading of its report with its value
    QString documentName; // the report's name where it leaves the suite
};

// The rows of roads.tsv of `kind` ("tree", "animal" or "oracle") for the languages the suite
// speaks; `missing` gets each offered language but English that has no such row, so a language
// added to the build without its roads fails.
QList<QStringList> roads(const QString &kind, QStringList *missing)
{
    QFile file(QStringLiteral(SUITE_ROADS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *missing << file.fileName();
        return {};
    }
    *missing = testsupport::testLanguages();
    missing->removeOne(QStringLiteral("en"));
    missing->removeOne(QStringLiteral("pseudo"));
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList row = line.split(QLatin1Char('\t'));
        if (row.at(0) == kind && missing->removeOne(row.value(1))) {
            rows << row;
        }
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Road)

class tst_Languages : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void noEnglishLeft_data();
    void noEnglishLeft();
    void signRoad_data();
    void signRoad();
    void oracleRoad_data();
    void oracleRoad();
    void unknownLanguageRefused();

private:
    // The texts of `window` (a name of testsupport::openWindow, or "about", "tree_report",
    // "animal_report") as the suite shows them in `language`.
    QMap<QString, QString> textsIn(const QString &language, const QString &window);
};

QMap<QString, QString> tst_Languages::textsIn(const QString &language, const QString &window)
{
    speak(language);
    // The same draw of the oracle in every language: three trees apart.
    modDesktop::setRandomSource([step = 0]() mutable { return (step++ % 13 + 0.5) / 13.0; });
    const auto ownDraw = qScopeGuard([] { modDesktop::setRandomSource({}); });
    QMap<QString, QString> texts;
    const auto collect = [&](QWidget *modal) { texts = textsOf(modal); };
    if (window == QLatin1String("about")) {
        testsupport::answerNextModal(collect);
        m_main->findChild<QAction *>("mnuAbout")->trigger();
    } else if (window.endsWith(QLatin1String("_report"))) {
        const bool tree = window.startsWith(QLatin1String("tree"));
        QWidget *result = open(tree ? "tree_result" : "animal_result");
        testsupport::withReport(result, tree ? "Command1" : "cmdPrint", collect);
    } else {
        QWidget *shown = open(window);
        if (shown) {
            texts = textsOf(shown);
        }
    }
    return texts;
}

void tst_Languages::noEnglishLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : testsupport::testLanguages()) {
        if (language == QLatin1String("en")) {
            continue;
        }
        for (const char *window :
             { "main", "about", "tree_input", "tree_result", "tree_report", "animal_input",
               "animal_result", "animal_report", "oracle_input", "oracle_result" }) {
            QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(window, language)))
                    << language << window;
        }
    }
}

void tst_Languages::noEnglishLeft()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const QMap<QString, QString> english = textsIn("en", window);
    QVERIFY(!english.isEmpty());
    const QMap<QString, QString> shown = textsIn(language, window);
    QVERIFY(!shown.isEmpty());
    const bool pseudo = language == QLatin1String("pseudo");
    // The pseudo language changes every text it is asked for; a real one keeps a few ("Mars").
    const QSet<QString> kept = pseudo ? QSet<QString>() : keptAsTheyAre(language);
    QStringList stillEnglish;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString &text = it.value();
        if (!hasLetters(text) || showsNames(it.key()) || !shown.contains(it.key())
            || shown[it.key()] != text || kept.contains(text)) {
            continue;
        }
        stillEnglish << it.key() + QStringLiteral(": \"") + text.left(70) + QLatin1Char('"');
    }
    QVERIFY2(stillEnglish.isEmpty(),
             qPrintable(QStringLiteral("still English in %1:\n").arg(language)
                        + stillEnglish.join(QLatin1Char('\n'))));
    if (!pseudo) {
        return;
    }
    // Whatever the windows looked up is a message of the translation files, in its context:
    // a text looked up in another context than the one it is marked in is never translated.
    QSet<QPair<QString, QString>> messages;
    for (const testsupport::TsMessage &message :
         testsupport::readTsFile(testsupport::tsFileOf(testsupport::testLanguages().at(1)))) {
        messages.insert({ message.context, message.source });
    }
    QStringList unknown;
    const auto lookedUp = testsupport::pseudoTranslator()->lookedUp();
    for (const auto &[context, source] : lookedUp) {
        if (!messages.contains({ context, source })) {
            unknown << context + QStringLiteral(": \"") + source.left(70) + QLatin1Char('"');
        }
    }
    unknown.sort();
    QVERIFY2(unknown.isEmpty(),
             qPrintable("looked up, but no message of the translation files:\n"
                        + unknown.join(QLatin1Char('\n'))));
}

void tst_Languages::signRoad_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suiteTitle");
    QTest::addColumn<Road>("road");
    QStringList missing;
    for (const QString &kind : { QStringLiteral("tree"), QStringLiteral("animal") }) {
        const bool tree = kind == QLatin1String("tree");
        const QList<QStringList> rows = roads(kind, &missing);
        QVERIFY2(missing.isEmpty(), qPrintable("no " + kind + " road for " + missing.join(", ")));
        for (const QStringList &row : rows) {
            QVERIFY2(row.size() == 7, qPrintable(row.join(QLatin1Char('|'))));
            QTest::addRow("%s_%s", qPrintable(row.at(0)), qPrintable(row.at(1)))
                << row.at(1) << row.at(2)
                << Road { tree ? testsupport::treeProgram : testsupport::animalProgram,
                          tree ? "Command1" : "cmdPrint",
                          tree ? 10 : 20,
                          tree ? 6 : 7,
                          row.at(3),
                          row.at(4),
                          row.at(5),
                          row.at(6) };
        }
    }
}

void tst_Languages::signRoad()
{
    QFETCH(QString, language);
    QFETCH(QString, suiteTitle);
    QFETCH(Road, road);
    speak(language);

    // A missing name is refused in the language.
    QWidget *input = testsupport::openProgram(m_main, road.program);
    QVERIFY(input);
    const auto refusal = testsupport::expectMessageBox();
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QVERIFY(refusal->seen);
    QCOMPARE(refusal->text, road.missingName);
    QCOMPARE(refusal->title, suiteTitle);

    // The sign, and its report composed in the language.
    testsupport::enterBirthDetails(input, "ann", "lee", road.day, road.month, 1990);
    QWidget *result = testsupport::runSignAction(input);
    QVERIFY(result && result != input);
    QCOMPARE(result->findChild<QLabel *>("lblName")->text(), road.title);
    QTemporaryDir folder;
    const QString rtf = folder.filePath("report.rtf");
    const QString pdf = folder.filePath("report.pdf");
    QString composed;
    QString saveTitle;
    QStringList filters;
    QString saveButton;
    QString suggestedPdf;
    testsupport::withReport(result, road.printButton, [&](QDialog *report) {
        composed = report->findChild<QTextEdit *>("RTB")->toPlainText();
        testsupport::answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog, "the save dialog was expected");
            saveTitle = dialog->windowTitle();
            filters = dialog->nameFilters();
            saveButton = dialog->findChild<QDialogButtonBox *>()
                                 ->button(QDialogButtonBox::Save)
                                 ->text();
            testsupport::typeInSaveDialog(dialog, folder.path(), "report.rtf");
            if (QTest::currentTestFailed()) {
                return;
            }
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(report->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
        testsupport::answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            QVERIFY2(dialog, "the print dialog was expected");
            auto *fileName = dialog->findChild<QLineEdit *>("filename");
            QVERIFY(fileName);
            suggestedPdf = QFileInfo(fileName->text()).fileName();
            fileName->setText(pdf);
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(report->findChild<QPushButton *>("cmdPrint"), Qt::LeftButton);
    });
    QVERIFY(!QTest::currentTestFailed());
    // The plain text has blanks for the non-breaking ones of French.
    QVERIFY2(testsupport::normalised(composed).contains(testsupport::normalised(road.line)),
             qPrintable(composed.left(400)));
    // Qt's own dialogs speak the language too, and what leaves the suite is named in it.
    QCOMPARE(saveTitle, suiteTitle);
    QVERIFY2(filters.value(0).endsWith("(*.rtf)") && !filters.value(0).startsWith("Rich Text"),
             qPrintable(filters.join(", ")));
    QVERIFY2(!saveButton.isEmpty() && QString(saveButton).remove('&') != QLatin1String("Save"),
             qPrintable(saveButton));
    QCOMPARE(suggestedPdf, road.documentName + ".pdf");

    // The saved file carries its accented letters to both readers, and the print to pdftotext.
    QString html;
    testsupport::readWithUnrtf(rtf, &html);
    QVERIFY(!QTest::currentTestFailed());
    QString unrtf = testsupport::parseHtml(html).text;
    unrtf.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QCOMPARE(testsupport::normalised(unrtf), testsupport::normalised(composed));
    QString office;
    testsupport::readTextWithLibreOffice(rtf, folder.filePath("lo-profile"), &office);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(testsupport::normalised(office), testsupport::normalised(composed));
    QString printed;
    int pages = 0;
    testsupport::readPdf(pdf, &printed, &pages);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(testsupport::normalised(printed), testsupport::normalised(composed));
}

void tst_Languages::oracleRoad_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("noQuestion");
    QTest::addColumn<QStringList>("panels");
    QStringList missing;
    const QList<QStringList> rows = roads(QStringLiteral("oracle"), &missing);
    QVERIFY2(missing.isEmpty(), qPrintable("no oracle road for " + missing.join(", ")));
    for (const QStringList &row : rows) {
        QVERIFY2(row.size() == 6, qPrintable(row.join(QLatin1Char('|'))));
        QTest::newRow(qPrintable(row.at(1))) << row.at(1) << row.at(2) << row.mid(3);
    }
}

void tst_Languages::oracleRoad()
{
    QFETCH(QString, language);
    QFETCH(QString, noQuestion);
    QFETCH(QStringList, panels);
    speak(language);
    QWidget *question = testsupport::openProgram(m_main, testsupport::oracleProgram);
    QVERIFY(question);
    auto *box = question->findChild<QPlainTextEdit *>("txtQuestion");
    box->clear();
    const auto refusal = testsupport::expectMessageBox();
    QTest::mouseClick(question->findChild<QLabel *>("picMainImage"), Qt::LeftButton);
    QVERIFY(refusal->seen);
    QCOMPARE(refusal->text, noQuestion);
    QTest::keyClicks(box, "Wohin?");
    QTest::mouseClick(question->findChild<QLabel *>("picMainImage"), Qt::LeftButton);
    QWidget *reading = testsupport::shownProgramWindow(m_main);
    QVERIFY(reading && reading != question);
    QStringList shown;
    for (const char *frame : { "Frame1", "Frame3", "Frame4" }) {
        shown << reading->findChild<QGroupBox *>(frame)->title();
    }
    QCOMPARE(shown, panels);
    QTest::mouseClick(reading->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
    QTRY_COMPARE(testsupport::shownProgramWindow(m_main), question);
}

void tst_Languages::unknownLanguageRefused()
{
    // The one option names the languages the suite speaks when given another.
    QProcess suite;
    suite.start(QStringLiteral(SUITE_EXECUTABLE), { "--language", "xx" });
    QVERIFY(suite.waitForFinished(30000));
    QCOMPARE(suite.exitStatus(), QProcess::NormalExit);
    QCOMPARE(suite.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(suite.readAllStandardError());
    QVERIFY2(said.contains("\"xx\"")
                     && said.contains(languages::offered().join(QStringLiteral(", "))),
             qPrintable(said));
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
