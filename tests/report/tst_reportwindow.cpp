// The tree report window driven for real: composition into the box, links, copy barrier, the
// save dialog with the file read back by two independent readers, and printing to PDF.
#include "content/webpages.h"
#include "report/reportprint.h"
#include "rtfreaders.h"
#include "shell/frmMDI.h"
#include "shell/modRTB.h"
#include "testsupport.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologyMain.h"
#include "tree/frmCelticAstrologySave.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <optional>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::answerNextModal;

namespace {

// Text with white space collapsed and typographic ligatures (as a PDF has them) spelt out.
QString normalised(const QString &text)
{
    // NFKC replaces compatibility characters with their plain forms, so a ligature that a PDF
    // holds as one character compares equal to its separate letters. simplified() then turns every
    // run of spaces and line ends into one space and trims both ends, so line breaks placed by the
    // page layout do not matter.
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

// Text of a PDF as pdftotext reads it, and its page count.
void readPdf(const QString &path, QString *text, int *pages)
{
    // Both tools are looked up on PATH, and an empty result means not found. QVERIFY2 here returns
    // only from this helper, so callers check QTest::currentTestFailed() before they use text or
    // pages.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    QVERIFY2(!pdftotext.isEmpty() && !pdfinfo.isEmpty(),
             "pdftotext is not installed (Debian package poppler-utils)");
    QProcess process;
    // The arguments ask for UTF-8 output and name the file. The "-" sends the text to standard
    // output instead of a file beside the PDF.
    process.start(pdftotext, { "-enc", "UTF-8", path, "-" });
    // Each tool gets thirty seconds, so a tool that hangs fails the test instead of blocking it.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // Each page carries its number at the foot; the rest is the report.
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    // A line holding nothing but digits and surrounding blanks, such as "  3 ", counts as a page
    // number and is dropped, so that what remains can be compared with the report text.
    static const QRegularExpression pageNumber("^\\s*\\d+\\s*$");
    lines.removeIf([](const QString &line) { return pageNumber.match(line).hasMatch(); });
    *text = lines.join('\n');
    // The same QProcess object is started again for the second tool once the first has finished.
    process.start(pdfinfo, { path });
    QVERIFY(process.waitForFinished(30000));
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    // pdfinfo prints a line such as "Pages:          3". The first capture group is the count,
    // here 3.
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    QVERIFY(match.hasMatch());
    *pages = match.captured(1).toInt();
}

} // namespace

// Each private slot tests the report window opened from the tree program's result window, and each
// _data slot feeds rows to the slot of the same stem. The fixture base supplies m_main and the
// shared setup and teardown that the overrides below call first.
class tst_ReportWindow : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    // Runs the fixture's setup, then requires the shared temporary folder to exist, because
    // several tests write their files into it.
    void initTestCase();
    // After every test no report window may survive, so each test must have closed the report it
    // opened.
    void cleanup();

    void opensModalWithTheReport();
    void linksOpenOnLeftPress();
    void closeAndReopenComposesOnce();
    void save_data();
    void save();
    void savedFileReadBack();
    void print_data();
    void print();
    void printToFile_data();
    void printToFile();
    void tildeWithoutHome();

private:
    // Opens the report with the result window's Print and runs `body` while it is open; the
    // report is closed with its close box afterwards.
    void withReport(const std::function<void(frmCelticAstrologySave *)> &body);
    // Shows the tree program's result for a birth day and month and returns that result window.
    frmCelticAstrologyDisplay *showResult(int day, int month);
    // The folder `folder` as a row needs it, its old file "old.<extension>".
    void prepareSaveFolder(const QString &setup, const QString &folder, QString *mounted,
                           const QString &extension = "rtf");
    // Clicks `button` of the report (as the plain user for `setup` "plain_user" or "sticky", and
    // under a file-size limit of 1 KiB when `sizeLimit` is set).
    void clickAs(QWidget *button, const QString &setup, bool sizeLimit);

    // Lives for the whole run and holds the read-back file, the PDFs of the print rows and the
    // first reader's profile folder. Rows that change permissions or mount a disk make a folder of
    // their own instead.
    QTemporaryDir m_dir;
};

void tst_ReportWindow::initTestCase()
{
    GuiFixture::initTestCase();
    QVERIFY(m_dir.isValid());
}

void tst_ReportWindow::cleanup()
{
    GuiFixture::cleanup();
    QVERIFY(!frmCelticAstrologySave::exists());
}

void tst_ReportWindow::withReport(const std::function<void(frmCelticAstrologySave *)> &body)
{
    // "Command1" is the result window's Print button. The shared helper clicks it, hands the modal
    // that opens to the callback and closes it afterwards.
    testsupport::withReport(frmCelticAstrologyDisplay::instance(), "Command1", [&](QDialog *modal) {
        // The cast is null when the modal that opened is some other kind of window, and QVERIFY
        // then stops before body runs.
        auto *report = qobject_cast<frmCelticAstrologySave *>(modal);
        QVERIFY(report);
        body(report);
    });
}

frmCelticAstrologyDisplay *tst_ReportWindow::showResult(int day, int month)
{
    return qobject_cast<frmCelticAstrologyDisplay *>(
            testsupport::showResult(m_main, testsupport::treeProgram, day, month));
}

void tst_ReportWindow::opensModalWithTheReport()
{
    modRTB::UnhookReportLinks(); // without a hook: nothing happens
    frmCelticAstrologyDisplay *result = showResult(1, 1);
    // A known text is put on the clipboard before opening, so an empty clipboard below can only
    // come from the report being composed.
    QGuiApplication::clipboard()->setText("copied before");
    withReport([&](frmCelticAstrologySave *report) {
        testsupport::saveScreenshot(report, "tree-report");
        QCOMPARE(report->windowTitle(), QStringLiteral("Ardvel Celtic Astrology"));
        QCOMPARE(report->size(), QSize(515, 506));
        // The report is centred across the screen width and sits at the top. On a screen 1920 wide
        // that is x = (1920 - 515) / 2 = 702 with integer division, and y = 0.
        QCOMPARE(report->pos(), QPoint((report->screen()->geometry().width() - 515) / 2, 0));
        QVERIFY(QApplication::activeModalWidget() == report);
        QCOMPARE(report->windowModality(), Qt::ApplicationModal);
        // Composing the report changed the text, so the clipboard is empty.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());

        auto *box = report->findChild<QTextEdit *>("RTB");
        QTextDocument *document = box->document();
        // The font comes from the document's defaults, so runs without a family of their own show
        // in Verdana at 9.75 points.
        QCOMPARE(document->defaultFont().family(), QStringLiteral("Verdana"));
        QCOMPARE(document->defaultFont().pointSizeF(), 9.75);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(238, 232, 170));
        // toPlainText() writes each block end as '\n', so the empty last block gives a trailing
        // empty string after the split.
        const QStringList lines = document->toPlainText().split('\n');
        QCOMPARE(lines.mid(0, 6),
                 QStringList({ "Report Generated By https://www.tolvenmoot.com/", "",
                               "The Rulling Planet:Sun", "",
                               "The Rulling Deity:The warrior God - Lugh", "" }));
        // Thirteen sections of a line and an empty line each, then the credit and an empty
        // last line.
        QCOMPARE(lines.size(), 31);
        // The 31 lines are the opening credit and its empty line (2), thirteen sections of two
        // lines (26), then the closing credit, its empty line and a final empty string (3). The
        // last section is index 2 + 2 × 12 = 26, and it joins its heading to the result window's
        // characteristics text with no space between.
        QCOMPARE(lines[26],
                 "Characteristics :-"
                         + result->findChild<QTextEdit *>("txtCharacterstic")->toPlainText());
        QCOMPARE(lines.mid(27),
                 QStringList({ "", "Report Generated By https://www.tolvenmoot.com/", "", "" }));

        // Each heading bold and dark red, each value regular and black, the first credit line
        // in the box's own format.
        const QTextBlock planet = document->findBlockByNumber(2);
        // One entry is made per fragment of the planet line. A fragment is a run of text with one
        // character format, so two entries mean exactly two formats in that line.
        QList<std::tuple<QString, bool, QColor>> runs;
        for (auto it = planet.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            runs.append({ it.fragment().text(), format.fontWeight() == QFont::Bold,
                          format.foreground().color() });
        }
        QCOMPARE(runs,
                 (QList<std::tuple<QString, bool, QColor>> {
                         { "The Rulling Planet:", true, QColor(128, 0, 0) },
                         { "Sun", false, QColor(0, 0, 0) } }));
        // This is the first fragment of the first block, the opening credit.
        const QTextCharFormat credit = document->begin().begin().fragment().charFormat();
        // The opening credit sets no colour or weight of its own, so it shows in the box's
        // defaults.
        QVERIFY(!credit.hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(!credit.hasProperty(QTextFormat::FontWeight));
        // Block 28 is the closing credit. Unlike the opening one, it carries an explicit black,
        // normal-weight format.
        const QTextCharFormat closing
                = document->findBlockByNumber(28).begin().fragment().charFormat();
        QCOMPARE(closing.foreground().color(), QColor(0, 0, 0));
        QCOMPARE(closing.fontWeight(), int(QFont::Normal));

        // The copy barrier guards the report box too.
        QVERIFY(testsupport::copyBarrierEmptiesClipboard(box));

        // The report's own links.
        QCOMPARE(testsupport::clickLinks(report, { "Label14", "Label1", "Label2" }),
                 QList<QUrl>({ QUrl(webpages::home), QUrl(webpages::home),
                               QUrl(webpages::brandingOffer) }));
        // The label's text must match exactly, since it is what the user reads.
        QCOMPARE(report->findChild<QLabel *>("Label1")->text(),
                 QStringLiteral("Click Here To Visit www.tolvenmoot.com Now"));
    });
    // Once the close box has been used, the report object is gone, the result window is back and
    // no modal remains.
    QVERIFY(!frmCelticAstrologySave::exists());
    QVERIFY(result->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void tst_ReportWindow::linksOpenOnLeftPress()
{
    showResult(5, 5);
    withReport([&](frmCelticAstrologySave *report) {
        auto *box = report->findChild<QTextEdit *>("RTB");
        QWidget *viewport = box->viewport();
        // There are two extra selections, one for each occurrence of the web address (the opening
        // and the closing credit). The links are drawn this way rather than as anchors stored in
        // the text.
        QCOMPARE(box->extraSelections().size(), 2);
        const QString text = box->document()->toPlainText();
        // This finds the first address, the one in the opening credit.
        const int address = text.indexOf("https://");
        QTextCursor inside(box->document());
        inside.setPosition(address + 10);
        // cursorRect() is a thin bar at the left edge of the character at that position. Moving
        // its centre 2 pixels to the right lands on the glyph itself, well inside the link.
        const QPoint onLink = box->cursorRect(inside).center() + QPoint(2, 0);
        QTextCursor plain(box->document());
        // Position 5 lies in the credit's leading words, before the address, so it is off the
        // link.
        plain.setPosition(5);
        const QPoint offLink = box->cursorRect(plain).center();

        testsupport::UrlCatcher catcher;
        // Events go straight to the viewport, where the text edit takes its mouse input. A release
        // reports no buttons still held, while a press or a move reports the button itself.
        auto send = [&](QEvent::Type type, Qt::MouseButton button, QPoint at) {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), button,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        // Hovering over the link only changes the cursor to the pointing hand.
        send(QEvent::MouseMove, Qt::NoButton, onLink);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        // A right press and release on the link, and a left click off it, must open nothing.
        send(QEvent::MouseButtonPress, Qt::RightButton, onLink);
        send(QEvent::MouseButtonRelease, Qt::RightButton, onLink);
        send(QEvent::MouseButtonPress, Qt::LeftButton, offLink);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, offLink);
        QVERIFY(catcher.opened.isEmpty());

        // The left press off the link put the insertion point at 5, which is the baseline for the
        // check after the press on the link.
        QCOMPARE(box->textCursor().position(), 5);
        // The link opens on the press, not on the release.
        send(QEvent::MouseButtonPress, Qt::LeftButton, onLink);
        QCOMPARE(catcher.opened, QList<QUrl>({ QUrl("https://www.tolvenmoot.com/") }));
        // The box still handled the press: its insertion point moved onto the link.
        QCOMPARE(box->textCursor().position(), address + 10);
        // The release that follows must not open the page a second time.
        send(QEvent::MouseButtonRelease, Qt::LeftButton, onLink);
        QCOMPARE(catcher.opened.size(), 1);
        // The saved report does not carry the link display.
        QTextCursor credit(box->document());
        // A cursor's charFormat is that of the character before its position, so address + 1 tests
        // the first character of the address.
        credit.setPosition(address + 1);
        QVERIFY(!credit.charFormat().isAnchor());
    });
}

void tst_ReportWindow::closeAndReopenComposesOnce()
{
    showResult(28, 10);
    QString first;
    // QPointer turns null once the first report is deleted, so the comparison below cannot mistake
    // a new window at a reused address for the old one.
    QPointer<frmCelticAstrologySave> firstWindow;
    withReport([&](frmCelticAstrologySave *report) {
        firstWindow = report;
        first = report->findChild<QTextEdit *>("RTB")->toPlainText();
    });
    QVERIFY(first.contains("The Rulling Animal: The hound dog"));
    // The catcher is made before the second report opens and kept past it, so it counts every page
    // opened by the click inside.
    testsupport::UrlCatcher catcher;
    withReport([&](frmCelticAstrologySave *report) {
        QVERIFY(report != firstWindow);
        auto *box = report->findChild<QTextEdit *>("RTB");
        // Reopening composes the same text again instead of adding to the first.
        QCOMPARE(box->toPlainText(), first);
        // There are still two link displays, not four, so the hook for links was not laid twice
        // over the same box.
        QCOMPARE(box->extraSelections().size(), 2);
        QTextCursor inside(box->document());
        inside.setPosition(first.indexOf("https://") + 3);
        const QPoint at = box->cursorRect(inside).center() + QPoint(2, 0);
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at);
    });
    // One hook at a time: a single press opens a single page.
    QCOMPARE(catcher.opened.size(), 1);
}

namespace {

// Records what the save dialog showed. answerSaveDialog's handler fills it in, and the test checks
// it after the report has closed.
struct SaveSeen
{
    bool dialog = false;
    QString title;
    QStringList filters;
    QString suffix;
    // This is true unless the dialog was told not to ask before replacing a file.
    bool confirmsOverwrite = false;
    // Holds the text of the replace question, and stays empty when none was asked.
    QString question;
};

// Answers the next save dialog the way a user would: notes its settings, then cancels (nothing
// typed) or types a name in `folder` and saves, answering the replace question with `overwrite`.
// `beforeLastAnswer` runs just before the last answer that lets the save go ahead, so that what
// follows it (a message) can be answered too.
void answerSaveDialog(const QString &folder, const QString &typed, const QString &overwrite,
                      SaveSeen *seen, std::function<void()> beforeLastAnswer = {})
{
    // answerNextModal queues this handler for the next modal window. The lambda copies its
    // arguments, but only the pointer to seen is copied, so seen must outlive the save.
    answerNextModal([=](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, "a save dialog was expected");
        seen->dialog = true;
        seen->title = dialog->windowTitle();
        seen->filters = dialog->nameFilters();
        seen->suffix = dialog->defaultSuffix();
        seen->confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // Returning without accepting is the cancel case. The dialog's settings above are still
        // recorded.
        if (typed.isEmpty()) {
            return;
        }
        dialog->setDirectory(folder);
        // Let the dialog finish listing the folder, so what it selects is what was typed.
        auto *model = dialog->findChild<QFileSystemModel *>();
        // The count covers files, folders, hidden entries and system entries, as the dialog's
        // model lists them.
        const int entries
                = int(QDir(folder)
                              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                              .size());
        // QTRY_COMPARE retries until the dialog's file model lists as many entries as the folder
        // holds. Otherwise typing could complete against a half-read folder.
        QTRY_COMPARE(model->rowCount(model->index(folder)), entries);
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        name->clear();
        QTest::keyClicks(name, typed);
        if (!overwrite.isEmpty()) {
            // This is queued before the dialog is accepted, because accepting opens the replace
            // question at once, and that question must already have its answer waiting.
            answerNextModal([=](QWidget *question) {
                auto *box = qobject_cast<QMessageBox *>(question);
                QVERIFY2(box, "the replace question was expected");
                seen->question = box->text();
                // Only a Yes lets the save go ahead, so only then is the message expectation set
                // up, just before the question closes and the save runs.
                if (overwrite == "yes" && beforeLastAnswer) {
                    beforeLastAnswer();
                }
                box->button(overwrite == "yes" ? QMessageBox::Yes : QMessageBox::No)->click();
            });
        } else if (beforeLastAnswer) {
            beforeLastAnswer();
        }
        // QFileDialog's accept() is protected, so it is called through QDialog, which still
        // reaches it virtually. The dialog therefore runs its own handling: the replace question,
        // a folder typed as the name, and the default suffix.
        static_cast<QDialog *>(dialog)->accept();
    });
}

// Every file below a folder, links included, as it is now: its bytes (or, for a link, where it
// points) and its permissions.
QMap<QString, QString> snapshot(const QString &folder)
{
    // Keys are paths relative to folder, and values are "mode bytes". Any file that is new,
    // removed or changed alters the map.
    QMap<QString, QString> files;
    // Hidden and system entries are included, so a leftover file whose name starts with a dot is
    // caught. Folders themselves are not listed, only the files in them.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        // A link is recorded by its target and is not followed, so replacing the link with a
        // regular file shows as a change.
        if (info.isSymLink()) {
            files[name] = "link to " + info.symLinkTarget();
            continue;
        }
        QFile file(info.filePath());
        const QString mode = QString::number(int(info.permissions()), 16);
        // Qt's permission flags are written as one hexadecimal number, for example 0x6666 for a
        // file everyone may read and write. This is the first space-separated field, which save()
        // compares on its own. The bytes follow as hex, or "unreadable" when the current user
        // cannot open the file.
        files[name] = mode + ' '
                + (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex())
                                                  : QStringLiteral("unreadable"));
    }
    return files;
}

bool isRoot()
{
    // This is the effective id, the one that file access is checked against.
    return ::geteuid() == 0;
}

// Runs the rest of a scope as the unprivileged user "nobody" (file access is checked against
// the effective ids), and as root again afterwards.
class AsPlainUser
{
public:
    // The group is switched first, because once the effective user is no longer the superuser,
    // changing the group would be refused. A failure leaves m_switched false, and the destructor
    // then does nothing.
    AsPlainUser() { m_switched = ::setegid(65534) == 0 && ::seteuid(65534) == 0; }
    ~AsPlainUser()
    {
        // The order is reversed here: the superuser's user id must come back before the group can
        // be set back.
        if (m_switched) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    bool switched() const { return m_switched; }

private:
    bool m_switched = false;
};

// These setups mount a disk, set attributes with chattr or switch users, and only the superuser
// may do any of these. "locked" relies on modes alone and runs without root.
bool needsRoot(const QString &setup)
{
    return setup.startsWith("disk") || setup == "immutable" || setup == "plain_user"
            || setup == "immutable_file" || setup == "append_only" || setup == "sticky";
}

// Takes away what prepareSaveFolder set that a temporary folder cannot simply be removed with.
void restoreFolder(const QString &folder, const QString &mounted)
{
    // Immutable and append-only attributes stop the temporary folder from deleting these paths, so
    // the attributes are cleared first. The exit codes are not checked.
    for (const QString &path : { folder + "/locked", folder + "/old.rtf", folder + "/old.pdf" }) {
        if (QFileInfo::exists(path)) {
            QProcess::execute("chattr", { "-i", "-a", path });
        }
    }
    // The small disk is mounted at folder/disk and is unmounted before the folder is removed.
    if (!mounted.isEmpty()) {
        QProcess::execute("umount", { mounted });
    }
}

} // namespace

void tst_ReportWindow::clickAs(QWidget *button, const QString &setup, bool sizeLimit)
{
    // The current limit is saved so that it can be put back whatever the click did.
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    if (sizeLimit) {
        rlimit small = limit;
        // Only the soft limit is lowered, to 1024 bytes. Writing past it fails, while the hard
        // limit is left as it was, so the old value can be restored.
        small.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    {
        // The switch is scoped so that the superuser comes back as soon as the click returns,
        // before the limit is restored.
        std::optional<AsPlainUser> plainUser;
        if (setup == "plain_user" || setup == "sticky") {
            plainUser.emplace();
            QVERIFY(plainUser->switched());
        }
        // The click runs the whole save or print synchronously, dialogs and answers included, so
        // all of it happens as the plain user and under the limit.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The folder `folder` as a row needs it. Returns the mount point to unmount afterwards, if any.
void tst_ReportWindow::prepareSaveFolder(const QString &setup, const QString &folder,
                                         QString *mounted, const QString &extension)
{
    // This gives "/old.rtf" for the save rows and "/old.pdf" for the print rows.
    const QString old = "/old." + extension;
    // QVERIFY inside this lambda returns only from it. The caller checks currentTestFailed() after
    // prepareSaveFolder.
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    if (setup.startsWith("disk")) {
        // A small disk of its own, filled up to leave `free` bytes.
        const QString disk = folder + "/disk";
        QVERIFY(QDir().mkdir(disk));
        // A 256 KiB tmpfs is used, so how full it is does not depend on the machine's real disks.
        QCOMPARE(QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=256k", "tmpfs", disk }),
                 0);
        *mounted = disk;
        write(disk + old, "old words");
        // "disk_nearly_full" leaves exactly one 4 KiB block free, and "disk_full" leaves none.
        const qint64 free = setup == "disk_nearly_full" ? 4096 : 0;
        QFile filler(disk + "/filler");
        // The file is unbuffered, so each block reaches the disk at once and the free space read
        // in the loop condition is current.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // The loop stops when the free space reaches the target, or when a write comes up short
        // because the disk is full.
        while (QStorageInfo(disk).bytesAvailable() > free && filler.write(block) == block.size()) {
        }
        filler.close();
        // The free space must be exact, because the row depends on precisely this much room.
        QCOMPARE(QStorageInfo(disk).bytesAvailable(), free);
    } else if (setup == "old" || setup == "read_only" || setup == "plain_user"
               || setup == "mode_0640" || setup == "immutable_file" || setup == "sticky") {
        // "old words" is nine bytes that the snapshot must find unchanged after a refused save.
        write(folder + old, "old words");
        if (setup == "read_only" || setup == "plain_user") {
            // The file is made read-only for everyone, mode 0444.
            QVERIFY(QFile::setPermissions(folder + old,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (setup == "mode_0640") {
            // This is mode 0640: owner read-write, group read, others nothing. A replacing save
            // must keep it.
            QVERIFY(QFile::setPermissions(folder + old,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        } else if (setup == "immutable_file") {
            // An immutable file may not be changed, renamed or removed, not even by the superuser.
            QCOMPARE(QProcess::execute("chattr", { "+i", folder + old }), 0);
        }
        if (setup == "plain_user") {
            // The plain user owns nothing here but may write to the folder.
            QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
        } else if (setup == "sticky") {
            // Like /tmp: everyone may add files, only owners may replace theirs; the old file
            // is writable for everyone but belongs to the superuser.
            QVERIFY(QFile::setPermissions(folder + old, QFile::Permissions(0x6666)));
            // Mode 01777 lets everyone create files, while the sticky bit lets only a file's owner
            // or the folder's owner rename or remove one. The root-owned old file can be written
            // into by the plain user but not replaced.
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        }
    } else if (setup == "append_only") {
        // Files may be added to the folder, none taken away or replaced.
        QVERIFY(QDir().mkdir(folder + "/locked"));
        // The old file lies inside the folder that becomes append-only, so replacing it must fail.
        write(folder + "/locked" + old, "old words");
        // With +a on a folder, new entries may be created, but none can be removed or renamed
        // over.
        QCOMPARE(QProcess::execute("chattr", { "+a", folder + "/locked" }), 0);
    } else if (setup == "symlink") {
        write(folder + "/target.rtf", "old words");
        // link.rtf points at target.rtf. The row expects the save to write through to target.rtf
        // and to leave the link in place.
        QVERIFY(QFile::link(folder + "/target.rtf", folder + "/link.rtf"));
    } else if (setup == "locked" || setup == "immutable") {
        const QString locked = folder + "/locked";
        QVERIFY(QDir().mkdir(locked));
        // This is mode 0505: the folder may be entered and listed, but nobody other than the
        // superuser may create files in it.
        QVERIFY(QFile::setPermissions(
                locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        if (setup == "immutable") {
            // An immutable folder refuses even the superuser.
            QCOMPARE(QProcess::execute("chattr", { "+i", locked }), 0);
        }
    }
}

void tst_ReportWindow::save_data()
{
    QTest::addColumn<QString>("setup"); // what the folder holds first (prepareSaveFolder)
    QTest::addColumn<QString>("typed"); // empty: cancel
    QTest::addColumn<QString>("overwrite"); // answer to the replace question; empty: none asked
    QTest::addColumn<QString>("savedAs"); // the file written; empty: the folder stays as it was
    QTest::addColumn<QString>("message"); // the end of the message shown; empty: none

    // A name that ends in .rtf is saved as typed.
    QTest::newRow("rtf_name") << ""
                              << "report.rtf"
                              << ""
                              << "report.rtf"
                              << "";
    // With no extension, the dialog's default suffix "txt" is added, although the content is still
    // RTF.
    QTest::newRow("no_extension_gets_txt") << ""
                                           << "report"
                                           << ""
                                           << "report.txt"
                                           << "";
    // Replacing an old file after a Yes writes the report in its place.
    QTest::newRow("overwrite_yes") << "old"
                                   << "old.rtf"
                                   << "yes"
                                   << "old.rtf"
                                   << "";
    // Answering No to the replace question leaves the folder as it was.
    QTest::newRow("overwrite_no") << "old"
                                  << "old.rtf"
                                  << "no"
                                  << ""
                                  << "";
    QTest::newRow("cancel") << "old"
                            << ""
                            << ""
                            << ""
                            << "";
    // The replaced file must keep its mode of 0640.
    QTest::newRow("replace_keeps_mode") << "mode_0640"
                                        << "old.rtf"
                                        << "yes"
                                        << "old.rtf"
                                        << "";
    // Saving over a link writes the file it points to, and the link itself stays a link.
    QTest::newRow("symlink_replaces_its_file") << "symlink"
                                               << "link.rtf"
                                               << "yes"
                                               << "target.rtf"
                                               << "";
    // Names a user may type.
    QTest::newRow("star_in_name") << ""
                                  << "*.rtf"
                                  << ""
                                  << "*.rtf"
                                  << "";
    // Characters that other systems forbid are ordinary in a Linux file name, so they are saved as
    // typed.
    QTest::newRow("quotes_and_marks_in_name") << ""
                                              << "a:b|c<d>\"e.rtf"
                                              << ""
                                              << "a:b|c<d>\"e.rtf"
                                              << "";
    // The ".." is resolved, so the file lands in the test folder itself. save() does not make the
    // locked folder immutable for this row, because the row expects a file to be written.
    QTest::newRow("up_one_folder") << "locked"
                                   << "locked/../up-one.rtf"
                                   << ""
                                   << "up-one.rtf"
                                   << "";
    // For a folder that does not exist, the message ends with that folder's quoted name, and no
    // file is written.
    QTest::newRow("missing_folder") << ""
                                    << "missing/report.rtf"
                                    << ""
                                    << ""
                                    << "missing\" does not exist.";
    // Saves that cannot be done: refused with a message, the old file kept byte for byte.
    QTest::newRow("read_only_file") << "read_only"
                                    << "old.rtf"
                                    << "yes"
                                    << ""
                                    << "The file is read-only.";
    // The plain user meets the read-only mode for real, while the folder itself is writable for
    // everyone.
    QTest::newRow("read_only_file_plain_user") << "plain_user"
                                               << "old.rtf"
                                               << "yes"
                                               << ""
                                               << "The file is read-only.";
    // Mode 0505 alone does not stop the superuser, so save() also makes the folder immutable when
    // it runs as root.
    QTest::newRow("unwritable_folder") << "locked"
                                       << "locked/report.rtf"
                                       << ""
                                       << ""
                                       << "You may not write to that folder.";
    QTest::newRow("immutable_folder") << "immutable"
                                      << "locked/report.rtf"
                                      << ""
                                      << ""
                                      << "You may not write to that folder.";
    // The row answers Yes to the replace question, and the append-only folder then refuses the
    // replacement.
    QTest::newRow("append_only_folder")
            << "append_only"
            << "locked/old.rtf"
            << "yes"
            << ""
            << "Files may only be added to in that folder, never replaced.";
    QTest::newRow("immutable_file") << "immutable_file"
                                    << "old.rtf"
                                    << "yes"
                                    << ""
                                    << "The file is locked against changes.";
    // The folder is sticky, the file belongs to the superuser, and the save runs as the plain
    // user.
    QTest::newRow("sticky_folder_other_users_file") << "sticky"
                                                    << "old.rtf"
                                                    << "yes"
                                                    << ""
                                                    << "The file belongs to another user.";
    QTest::newRow("disk_full_over_old_file") << "disk_full"
                                             << "disk/old.rtf"
                                             << "yes"
                                             << ""
                                             << "The disk is full.";
    // One free block still refuses the save, and the old file stays whole.
    QTest::newRow("disk_nearly_full_over_old_file") << "disk_nearly_full"
                                                    << "disk/old.rtf"
                                                    << "yes"
                                                    << ""
                                                    << "The disk is full.";
    // Saving a new name on a full disk must leave no empty or partial file behind.
    QTest::newRow("disk_full_new_name") << "disk_full"
                                        << "disk/new.rtf"
                                        << ""
                                        << ""
                                        << "The disk is full.";
    // The setup is a plain old file. save() picks the 1 KiB limit by this row's tag.
    QTest::newRow("file_size_limit") << "old"
                                     << "old.rtf"
                                     << "yes"
                                     << ""
                                     << "The file would be larger than this system allows.";
}

void tst_ReportWindow::save()
{
    QFETCH(QString, setup);
    QFETCH(QString, typed);
    QFETCH(QString, overwrite);
    QFETCH(QString, savedAs);
    QFETCH(QString, message);

    // Each row gets a folder of its own, because rows mount disks and change attributes and modes.
    QTemporaryDir dir;
    const QString folder = dir.path();
    QString mounted;
    // The guard is declared after dir, so it runs before the folder is removed. It is declared
    // before any early return, so it runs even when the row is skipped or fails. It reads mounted
    // by reference once prepareSaveFolder has set it.
    const auto restore = qScopeGuard([&] { restoreFolder(folder, mounted); });
    if (needsRoot(setup) && !isRoot()) {
        QSKIP("needs root: a small disk of its own, file attributes or a second user");
    }
    prepareSaveFolder(setup, folder, &mounted);
    // prepareSaveFolder's checks return only from that function, so a failed setup is caught here.
    if (QTest::currentTestFailed()) {
        return;
    }
    // This runs only in rows that expect the save to be refused.
    if (setup == "locked" && isRoot() && savedAs.isEmpty()) {
        // The superuser writes anywhere a mode forbids; the folder must refuse for real.
        QCOMPARE(QProcess::execute("chattr", { "+i", folder + "/locked" }), 0);
    }
    // This snapshot is the state that any refused or cancelled save must leave exactly.
    const QMap<QString, QString> before = snapshot(folder);

    showResult(3, 3);
    SaveSeen seen;
    std::shared_ptr<testsupport::SeenMessage> shown;
    QString reportBefore;
    QString reportAfter;
    withReport([&](frmCelticAstrologySave *report) {
        auto *box = report->findChild<QTextEdit *>("RTB");
        // The HTML holds the formatting as well as the text, so the comparison below shows that
        // saving left both untouched.
        reportBefore = box->toHtml();
        // The message expectation is set up only as the save dialog gives its last answer, so it
        // catches the message that follows rather than the dialog itself.
        answerSaveDialog(folder, typed, overwrite, &seen, [&] {
            if (!message.isEmpty()) {
                shown = testsupport::expectMessageBox();
            }
        });
        // The file-size limit is picked by the row's tag, because that row's setup is the plain
        // "old".
        clickAs(report->findChild<QPushButton *>("cmdSave"), setup,
                QTest::currentDataTag() == QLatin1String("file_size_limit"));
        // The report stays open and modal after a save, whether the save worked or was refused.
        QVERIFY(report->isVisible());
        QVERIFY(QApplication::activeModalWidget() == report);
        reportAfter = box->toHtml();
    });
    // Failures inside the callbacks returned only from the callbacks, so they are checked here.
    QVERIFY(!QTest::currentTestFailed());

    QVERIFY(seen.dialog);
    QCOMPARE(seen.title, QStringLiteral("Ardvel Celtic Astrology Suite"));
    QCOMPARE(seen.filters, QStringList({ "Rich Text Format (*.rtf)" }));
    // The default suffix is "txt" even though the only filter offered is RTF.
    QCOMPARE(seen.suffix, QStringLiteral("txt"));
    QVERIFY(seen.confirmsOverwrite);
    // A replace question appears in exactly those rows that give an answer to it.
    QCOMPARE(!seen.question.isEmpty(), !overwrite.isEmpty());
    QCOMPARE(reportAfter, reportBefore);

    if (message.isEmpty()) {
        QVERIFY(!shown);
    } else {
        QVERIFY(shown && shown->seen);
        QVERIFY2(shown->text.endsWith(message), qPrintable(shown->text));
        QCOMPARE(shown->icon, QMessageBox::Information);
        QCOMPARE(shown->title, QStringLiteral("Ardvel Celtic Astrology Suite"));
        QVERIFY(shown->okOnly);
        // For a missing folder the message names the folder rather than the file.
        if (!message.endsWith("does not exist.")) {
            // The message names the file it could not write.
            QVERIFY2(shown->text.contains(QFileInfo(folder + '/' + typed).fileName()),
                     qPrintable(shown->text));
        }
    }

    QMap<QString, QString> after = snapshot(folder);
    if (!savedAs.isEmpty()) {
        // take() removes the saved file from after, so what remains can be compared with the rest
        // of before.
        const QString written = after.take(savedAs);
        QVERIFY2(!written.isEmpty(), qPrintable(savedAs + " was not written"));
        QFile saved(folder + '/' + savedAs);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The file must start with the RTF header and hold the report's first heading.
        QVERIFY(bytes.startsWith("{\\rtf1\\ansi"));
        QVERIFY(bytes.contains("The Rulling Planet:"));
        if (before.contains(savedAs)) {
            // A replaced file keeps its permissions.
            QCOMPARE(written.section(' ', 0, 0), before[savedAs].section(' ', 0, 0));
        }
        QMap<QString, QString> rest = before;
        rest.remove(savedAs);
        // Every other file is as it was, including the symlink row's link.
        QCOMPARE(after, rest);
    } else {
        // Nothing written, nothing left behind, every old file byte for byte as it was.
        QCOMPARE(after, before);
    }
}

void tst_ReportWindow::savedFileReadBack()
{
    // Characters beyond plain ASCII reach the report through the result window's fields.
    frmCelticAstrologyDisplay *result = showResult(20, 6);
    // Multi-byte UTF-8 characters, some of them outside the basic plane, are placed in the result
    // window so that they travel into the report.
    const QString people = QString::fromUtf8("Zo\xc3\xab \xc3\x86r\xc3\xb8, \xe2\x82\xac 5, "
                                             "\xce\xa9mega \xd0\x96\xd0\xb0\xd0\xbd, "
                                             "\xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x8c\xb3");
    result->findChild<QLabel *>("lblFamousPersonBorn")->setText(people);
    const QString path = m_dir.filePath("read-back.rtf");
    QString composed;
    QList<testsupport::Look> looks;
    withReport([&](frmCelticAstrologySave *report) {
        auto *box = report->findChild<QTextEdit *>("RTB");
        composed = box->document()->toPlainText();
        // One Look is made per position of toPlainText(), in the same order, so index i of looks
        // describes composed[i].
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                testsupport::Look look;
                look.bold = format.fontWeight() == QFont::Bold;
                // The colour stays empty when the fragment sets none and takes the box's default.
                // Such characters are not checked for colour below.
                look.colour = format.hasProperty(QTextFormat::ForegroundBrush)
                        ? format.foreground().color().name()
                        : QString();
                // The loop counts QChar units, so a character outside the basic plane takes two
                // entries, just as it takes two positions in composed.
                for (qsizetype i = 0; i < it.fragment().text().size(); ++i) {
                    looks.append(look);
                }
            }
            // Block ends appear as '\n' in the plain text, so each one gets an empty Look, except
            // after the last block.
            if (block.next().isValid()) {
                looks.append(testsupport::Look {});
            }
        }
        SaveSeen seen;
        // The file is saved into the shared folder. There is no old file there, so no replace
        // question is expected.
        answerSaveDialog(m_dir.path(), "read-back.rtf", "", &seen);
        QTest::mouseClick(report->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
    });
    QVERIFY(composed.contains(people));
    QVERIFY(QFileInfo::exists(path));

    QString html;
    // The first reader converts the RTF to HTML and keeps its profile in the test folder.
    testsupport::readWithLibreOffice(path, m_dir.filePath("lo-profile"), &html);
    QVERIFY(!QTest::currentTestFailed());
    // parseHtml returns the text together with one Look per position, lined up the same way as
    // looks.
    const testsupport::Shown office = testsupport::parseHtml(html);
    // The text must come back exactly, every character and every line end.
    QCOMPARE(office.text, composed);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        // Spaces and line ends are skipped, because their weight and colour cannot be seen.
        if (composed[i] == '\n' || composed[i] == ' ') {
            continue;
        }
        // The same index works for both lists, since the texts were just found equal.
        const testsupport::Look &shown = office.looks[i];
        const QString where = QStringLiteral("char %1 '%2' shown %3")
                                      .arg(i)
                                      .arg(composed[i])
                                      .arg(testsupport::describe(shown));
        QVERIFY2(shown.bold == looks[i].bold, qPrintable(where));
        // The colour is compared only where the report set one explicitly.
        if (!looks[i].colour.isEmpty()) {
            QVERIFY2(shown.colour == looks[i].colour, qPrintable(where));
        }
        QVERIFY2(shown.family == "Verdana", qPrintable(where));
    }

    // The second reader works independently of the first, and the html string is reused for its
    // output.
    testsupport::readWithUnrtf(path, &html);
    QVERIFY(!QTest::currentTestFailed());
    const testsupport::Shown unrtf = testsupport::parseHtml(html);
    // unrtf writes every paragraph end as a line break.
    QString unrtfText = unrtf.text;
    unrtfText.replace(QChar::LineSeparator, '\n');
    // The texts are compared after normalising, because unrtf breaks and spaces the text its own
    // way. The next check makes sure the non-ASCII characters still arrive unchanged.
    QCOMPARE(normalised(unrtfText), normalised(composed));
    QVERIFY(unrtfText.contains(people));
}

void tst_ReportWindow::print_data()
{
    QTest::addColumn<QString>("selection"); // text to select first; empty: none
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("longReport");
    QTest::newRow("whole_report") << "" << false << false;
    // This is the deity line exactly as it appears in the report, and the print must produce
    // exactly it.
    QTest::newRow("selection_only") << "The Rulling Deity:The warrior God - Lugh" << false << false;
    // The characteristics text is repeated twelve times so that the report runs over several
    // pages.
    QTest::newRow("long_report_flows_on") << "" << false << true;
    QTest::newRow("cancel") << "" << true << false;
}

void tst_ReportWindow::print()
{
    QFETCH(QString, selection);
    QFETCH(bool, cancel);
    QFETCH(bool, longReport);

    frmCelticAstrologyDisplay *result = showResult(1, 1);
    if (longReport) {
        auto *text = result->findChild<QTextEdit *>("txtCharacterstic");
        QString many;
        // This makes twelve copies, "Part 0: " to "Part 11: ", each followed by a space, and
        // trimmed() removes the space after the last.
        for (int i = 0; i < 12; ++i) {
            many += QStringLiteral("Part %1: ").arg(i) + text->toPlainText() + ' ';
        }
        text->setPlainText(many.trimmed());
    }
    // Each row gets one PDF named after its tag, such as "whole_report.pdf", in the shared folder.
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    QString composed;
    bool selectionOffered = false;
    bool selectionPreselected = false;
    // These defaults fail the checks below if the dialog handler never runs. The page options that
    // must end up off start as true, and the selection flags start as false.
    bool pageRangeOffered = true;
    bool pageChoiceOpen = true; // a page choice the user can pick in the dialog
    bool selectionChecked = false; // as the dialog shows its range
    withReport([&](frmCelticAstrologySave *report) {
        auto *box = report->findChild<QTextEdit *>("RTB");
        composed = box->toPlainText();
        // Selecting the phrase in the box lets the print dialog offer printing just the selection.
        if (!selection.isEmpty()) {
            QTextCursor cursor(box->document());
            cursor.setPosition(composed.indexOf(selection));
            cursor.setPosition(composed.indexOf(selection) + selection.size(),
                               QTextCursor::KeepAnchor);
            box->setTextCursor(cursor);
        }
        answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            // Any other modal is closed so that the test cannot hang on it.
            if (!dialog) {
                modal->close();
                return;
            }
            // The settings are read before answering: whether printing the selection is offered
            // and preselected, and whether page ranges are offered.
            selectionOffered = dialog->testOption(QAbstractPrintDialog::PrintSelection);
            selectionPreselected = dialog->printRange() == QAbstractPrintDialog::Selection;
            pageRangeOffered = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            // The choices as the dialog shows them (Qt's own names for them).
            pageChoiceOpen = false;
            // If either of these buttons, which Qt names internally, is enabled, the user could
            // still choose pages.
            for (const char *name : { "printRange", "pagesRadioButton" }) {
                auto *choice = dialog->findChild<QAbstractButton *>(name);
                QVERIFY(choice);
                pageChoiceOpen = pageChoiceOpen || choice->isEnabled();
            }
            auto *selectionChoice = dialog->findChild<QAbstractButton *>("printSelection");
            QVERIFY(selectionChoice);
            // The selection counts as chosen only if its button is checked, usable and visible.
            selectionChecked = selectionChoice->isChecked() && selectionChoice->isEnabled()
                    && !selectionChoice->isHidden();
            if (cancel) {
                // Cancelling must leave no PDF behind.
                dialog->reject();
                return;
            }
            // With no print server here the dialog offers printing to a PDF file.
            auto *fileName = dialog->findChild<QLineEdit *>("filename");
            QVERIFY(fileName);
            fileName->setText(pdf);
            static_cast<QDialog *>(dialog)->accept();
        });
        // The click returns only after the print dialog has been answered, so the file checks
        // follow directly.
        QTest::mouseClick(report->findChild<QPushButton *>("cmdPrint"), Qt::LeftButton);
        QVERIFY(report->isVisible());
    });
    // The selection choice is offered, preselected and shown checked exactly when text was
    // selected.
    QCOMPARE(selectionOffered, !selection.isEmpty());
    QCOMPARE(selectionPreselected, !selection.isEmpty());
    // Page ranges are never offered, with or without a selection.
    QVERIFY(!pageRangeOffered);
    QVERIFY(!pageChoiceOpen);
    QCOMPARE(selectionChecked, !selection.isEmpty());
    if (cancel) {
        QVERIFY(!QFileInfo::exists(pdf));
        return;
    }
    QString printed;
    int pages = 0;
    readPdf(pdf, &printed, &pages);
    QVERIFY(!QTest::currentTestFailed());
    if (!selection.isEmpty()) {
        // Only the selected line is printed, and it fits on one page.
        QCOMPARE(normalised(printed), selection);
        QCOMPARE(pages, 1);
        return;
    }
    // Everything is printed, nothing cut off at a page edge.
    QCOMPARE(normalised(printed), normalised(composed));
    // The long report must flow onto at least three pages, while the normal report fits on one.
    QVERIFY(longReport ? pages >= 3 : pages == 1);
}

void tst_ReportWindow::printToFile_data()
{
    QTest::addColumn<bool>("throughDialog"); // or the printing function itself
    QTest::addColumn<QString>("setup"); // what the folder holds first (prepareSaveFolder)
    QTest::addColumn<QString>("file"); // the PDF file printed to
    QTest::addColumn<QString>("message"); // the end of the reason given; empty: printed

    // Each of the four cases runs twice, once through the print dialog and once by calling the
    // printing function directly, for example "dialog_new_file" and "function_new_file".
    for (const bool dialog : { false, true }) {
        const QByteArray route(dialog ? "dialog_" : "function_");
        QTest::newRow(route + "new_file") << dialog << ""
                                          << "report.pdf"
                                          << "";
        QTest::newRow(route + "replaces_old_file") << dialog << "old"
                                                   << "old.pdf"
                                                   << "";
        QTest::newRow(route + "disk_full_over_old_file") << dialog << "disk_full"
                                                         << "disk/old.pdf"
                                                         << "The disk is full.";
        QTest::newRow(route + "size_limit_over_old_file")
                << dialog << "old"
                << "old.pdf"
                << "The file would be larger than this system allows.";
    }
    // The print dialog itself refuses what it can see it cannot write; the printing must refuse
    // the rest.
    QTest::newRow("function_disk_full_new_file") << false << "disk_full"
                                                 << "disk/new.pdf"
                                                 << "The disk is full.";
    QTest::newRow("function_disk_nearly_full_over_old_file") << false << "disk_nearly_full"
                                                             << "disk/old.pdf"
                                                             << "The disk is full.";
    QTest::newRow("function_read_only_file") << false << "read_only"
                                             << "old.pdf"
                                             << "The file is read-only.";
    QTest::newRow("function_read_only_folder") << false << "locked"
                                               << "locked/report.pdf"
                                               << "You may not write to that folder.";
}

void tst_ReportWindow::printToFile()
{
    QFETCH(bool, throughDialog);
    QFETCH(QString, setup);
    QFETCH(QString, file);
    QFETCH(QString, message);

    // As in save(), each row gets a folder of its own, which may be mounted or locked.
    QTemporaryDir dir;
    const QString folder = dir.path();
    QString mounted;
    const auto restore = qScopeGuard([&] { restoreFolder(folder, mounted); });
    if (needsRoot(setup) && !isRoot()) {
        QSKIP("needs root: a small disk of its own");
    }
    prepareSaveFolder(setup, folder, &mounted, "pdf");
    if (QTest::currentTestFailed()) {
        return;
    }
    // The superuser ignores mode 0505, so the locked folder is made immutable as well.
    if (setup == "locked" && isRoot()) {
        QCOMPARE(QProcess::execute("chattr", { "+i", folder + "/locked" }), 0);
    }
    // A home of its own with a documents folder, where the dialog suggests the file.
    const QByteArray home = qgetenv("HOME");
    // HOME is put back however the test ends, before the folder it points to is removed.
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", home); });
    QVERIFY(QDir(folder).mkpath("home/Documents"));
    // The dialog's suggested folder now lies inside the test folder, so its suggestion can be
    // checked exactly.
    qputenv("HOME", QFile::encodeName(folder + "/home"));
    // The snapshot is taken after home/Documents exists. Only files are listed, so the empty
    // folders do not appear in it.
    const QMap<QString, QString> before = snapshot(folder);
    const QString path = folder + '/' + file;
    // This decides whether Qt's dialog will ask before replacing, and whether the file must
    // change.
    const bool exists = QFileInfo::exists(path);
    // The limit is picked by tag, as in save().
    const bool sizeLimit = QString(QTest::currentDataTag()).contains("size_limit");

    showResult(7, 7);
    QString composed;
    QString suggested;
    reportfile::Outcome outcome;
    std::shared_ptr<testsupport::SeenMessage> shown;
    // After the print dialog: where Qt's dialog asks before replacing a file, the answer Yes;
    // then the message, if any.
    std::function<void(QWidget *)> afterPrintDialog = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box, "a message box was expected");
        // Qt's own replace question is recognised by its text.
        if (box->text().contains("already exists")) {
            if (!message.isEmpty()) {
                answerNextModal(afterPrintDialog);
            }
            // Yes is clicked only after the next handler is queued, because the click lets
            // printing go on, and any message comes from that printing.
            box->button(QMessageBox::Yes)->click();
            return;
        }
        shown = std::make_shared<testsupport::SeenMessage>();
        shown->seen = true;
        shown->text = box->text();
        shown->title = box->windowTitle();
        shown->icon = box->icon();
        // The message counts as OK-only when it has one button and that button is OK.
        shown->okOnly = box->buttons().size() == 1 && box->button(QMessageBox::Ok);
    };
    withReport([&](frmCelticAstrologySave *report) {
        auto *box = report->findChild<QTextEdit *>("RTB");
        composed = box->toPlainText();
        if (!throughDialog) {
            // On the function route, a PDF printer aimed at path is handed straight to
            // printReport, with no dialog.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            rlimit small = limit;
            // Only the soft limit is lowered to 1 KiB, around the print call alone, and the old
            // limit is restored right after.
            small.rlim_cur = 1024;
            if (sizeLimit) {
                QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            }
            // outcome.failure holds the reason as text and is empty when the PDF was written.
            outcome = reportprint::printReport(printer, *box);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return;
        }
        answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            QVERIFY2(dialog, "the print dialog was expected");
            auto *fileName = dialog->findChild<QLineEdit *>("filename");
            QVERIFY(fileName);
            // This records the folder and name the dialog proposes, which are checked after the
            // report closes.
            suggested = fileName->text();
            fileName->setText(path);
            // The follow-up handler is queued only when a replace question or a message will
            // appear.
            if (exists || !message.isEmpty()) {
                answerNextModal(afterPrintDialog);
            }
            static_cast<QDialog *>(dialog)->accept();
        });
        // No print row switches users, so here clickAs only applies the size limit.
        clickAs(report->findChild<QPushButton *>("cmdPrint"), setup, sizeLimit);
        if (message.isEmpty()) {
            testsupport::cancelPendingAnswers(); // no question was asked
        }
        QVERIFY(report->isVisible());
    });
    QVERIFY(!QTest::currentTestFailed());

    if (throughDialog) {
        QCOMPARE(suggested, folder + "/home/Documents/Celtic tree sign report.pdf");
        if (message.isEmpty()) {
            QVERIFY(!shown);
        } else {
            QVERIFY(shown && shown->seen);
            // The message starts by naming, in quotes, the path it could not write.
            QVERIFY2(shown->text.startsWith("The report could not be printed to \"" + path),
                     qPrintable(shown->text));
            QVERIFY2(shown->text.endsWith(message), qPrintable(shown->text));
            QCOMPARE(shown->icon, QMessageBox::Information);
            QCOMPARE(shown->title, QStringLiteral("Ardvel Celtic Astrology Suite"));
            QVERIFY(shown->okOnly);
        }
    } else {
        // The function's reason must equal the row's message, and both are empty when the report
        // was printed.
        QCOMPARE(outcome.failure, message);
    }

    QMap<QString, QString> after = snapshot(folder);
    if (!message.isEmpty()) {
        // Nothing printed, nothing left behind, the old file byte for byte as it was.
        QCOMPARE(after, before);
        return;
    }
    // For a new file, before.value() is an empty string, and take() also gives an empty string if
    // the file is missing. So an unwritten file fails this check, and so does an old file left
    // unchanged.
    QVERIFY2(after.take(file) != before.value(file), "the file was not printed");
    QMap<QString, QString> rest = before;
    rest.remove(file);
    QCOMPARE(after, rest);
    QString printed;
    int pages = 0;
    readPdf(path, &printed, &pages);
    QVERIFY(!QTest::currentTestFailed());
    // The PDF holds the whole report, with nothing cut off.
    QCOMPARE(normalised(printed), normalised(composed));
}

void tst_ReportWindow::tildeWithoutHome()
{
    // Without HOME, "~" is the home folder the user database names.
    const passwd *user = ::getpwuid(::getuid());
    // This is the user database's entry for the real user id, and its home field must be set.
    QVERIFY(user && user->pw_dir);
    // The path is made absolute, in the same form as the dialog's directory that is compared
    // against at the end.
    const QString home = QDir(QFile::decodeName(user->pw_dir)).absolutePath();
    QVERIFY2(home != "/", "the test needs a user whose home is not the root folder");
    const QByteArray saved = qgetenv("HOME");
    const auto restore = qScopeGuard([&] { qputenv("HOME", saved); });
    // With HOME removed, "~" can only be resolved through the user database.
    qunsetenv("HOME");

    showResult(3, 3);
    QString shownFolder;
    withReport([&](frmCelticAstrologySave *report) {
        answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog, "a save dialog was expected");
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            name->clear();
            // "~" is typed as the file name.
            QTest::keyClicks(name, "~");
            // This reaches QFileDialog's accept virtually. A name that is a folder makes the
            // dialog open that folder instead of closing.
            static_cast<QDialog *>(dialog)->accept();
            // A folder typed as the name opens it in the dialog, which stays.
            QVERIFY(dialog->isVisible());
            // This records the folder the dialog now shows.
            shownFolder = dialog->directory().absolutePath();
        });
        QTest::mouseClick(report->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
    });
    // The folder shown must be the home named in the user database.
    QCOMPARE(shownFolder, home);
}

QTEST_MAIN(tst_ReportWindow)
#include "tst_reportwindow.moc"
