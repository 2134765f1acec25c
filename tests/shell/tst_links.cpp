// Menus, web links and the About window of the main window and the program windows.
#include "content/captions.h"
#include "content/webpages.h"
#include "desktop/modDesktop.h"
#include "shell/frmMDI.h"
#include "testsupport.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologyMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using testsupport::UrlCatcher;

// Test fixture for the main window and its program windows. The inherited open(window) shows a
// window by its short name and returns it, and m_main is the main window. Each slot with a _data
// twin runs once per row of that twin's table, and QFETCH reads the row's columns.
class tst_Links : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:

    void menuBars_data();
    void menuBars();
    void helpEntries_data();
    void helpEntries();
    void linkLabels_data();
    void linkLabels();
    void aboutWindow_data();
    void aboutWindow();
    void aboutLinks();
    void noBrowser_data();
    void noBrowser();
    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();
};

// Turns a list of actions into one string per action: the text, or "-" for a separator, then the
// object name in brackets, then "(off)" if disabled. For example, a disabled "Make Money &Online"
// named mnumakemoney becomes "Make Money &Online[mnumakemoney](off)". Comparing whole lists this
// way checks count, order, names and enabled state at once.
static QStringList describe(const QList<QAction *> &actions)
{
    QStringList entries;
    for (QAction *action : actions) {
        QString entry = action->isSeparator() ? QStringLiteral("-") : action->text();
        entry += QLatin1Char('[') + action->objectName() + QLatin1Char(']');
        if (!action->isEnabled()) {
            entry += QStringLiteral("(off)");
        }
        entries << entry;
    }
    return entries;
}

// One row per window. An empty fileMenu or update cell is replaced by a default in menuBars, so
// only the rows that differ have to spell those cells out.
void tst_Links::menuBars_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("separators");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("fileMenu"); // empty: "mnuFile"
    QTest::addColumn<QString>("update"); // empty: "Check for Software &Update"
    QTest::newRow("main") << "main" << QStringList { "E&xit[mnuExit]" }
                          << QStringList { "mnuSep1", "mnuSep2" } << "mkmoney"
                          << ""
                          << "";
    QTest::newRow("tree_input") << "tree_input"
                                << QStringList { "Get My Celtic Astrology &Sign[mnuAstro]",
                                                 "E&xit[mnuExit]" }
                                << QStringList { "mnuHelp1", "mnuHelp2" } << "mnumakemoney"
                                << ""
                                << "";
    QTest::newRow("tree_result") << "tree_result"
                                 << QStringList { "&Print[mnuPrint]", "Back[mnuBack]",
                                                  "E&xit[mnuExit]" }
                                 << QStringList { "mnuSep1", "mnuSep2" } << "mnumakemoney"
                                 << ""
                                 << "";
    QTest::newRow("animal_input") << "animal_input"
                                  << QStringList { "Get My Celtic &Animal Birth Sign[mnuAstro]",
                                                   "E&xit[mnuExit]" }
                                  << QStringList { "mnuHelp1", "mnuHelp2" } << "mnumakemoney"
                                  << ""
                                  << "";
    // No print entry: Print is only the button.
    QTest::newRow("animal_result")
            << "animal_result" << QStringList { "Back[mnuBack]", "E&xit[mnuExit]" }
            << QStringList { "mnuSep1", "mnuSep2" } << "mnumakemoney"
            << ""
            << "";
    // The question window's File menu and update entry have names of their own.
    QTest::newRow("oracle_input") << "oracle_input" << QStringList { "E&xit[mnuExit]" }
                                  << QStringList { "mnuFileSep1", "mnuFileSep2" } << "mnumakemoney"
                                  << "nuFile"
                                  << "&Check for Software Update";
    QTest::newRow("oracle_result")
            << "oracle_result" << QStringList { "Back[mnuBack]", "E&xit[mnuExit]" }
            << QStringList { "mnuSep1", "mnuSep2" } << "mnumakemoney"
            << ""
            << "";
}

// Checks the menu bar with whichever window is open. The bar is always read from m_main, even when
// a program window is shown. It must hold exactly three entries: a File menu, a Help menu of six
// entries, and a disabled plain action.
void tst_Links::menuBars()
{
    QFETCH(QString, window);
    QFETCH(QStringList, file);
    QFETCH(QStringList, separators);
    QFETCH(QString, money);
    QFETCH(QString, fileMenu);
    QFETCH(QString, update);
    // The defaults for the empty cells of menuBars_data.
    if (fileMenu.isEmpty()) {
        fileMenu = QStringLiteral("mnuFile");
    }
    if (update.isEmpty()) {
        update = QStringLiteral("Check for Software &Update");
    }

    // Opens the window first, because the bar's File and separator entries depend on which window
    // is shown.
    open(window);
    const QList<QAction *> bar = m_main->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
    QCOMPARE(bar[0]->menu()->objectName(), fileMenu);
    QCOMPARE(describe(bar[0]->menu()->actions()), file);
    QCOMPARE(bar[1]->text(), QStringLiteral("&Help"));
    QCOMPARE(bar[1]->menu()->objectName(), QStringLiteral("mnuHelp"));
    // The Help list has a fixed order. The two separators take their names from the row, and the
    // update text comes from the row or its default.
    QCOMPARE(describe(bar[1]->menu()->actions()),
             QStringList({ "&Online Help[mnuOnline]", "&Visit Us Online[mnuVisit]",
                           "-[" + separators[0] + "]", update + "[mnuUpdate]",
                           "-[" + separators[1] + "]", "&About Software[mnuAbout]" }));
    // bar[2] has no menu, so it is wrapped in a one-element list for describe. Its expected
    // "(off)" suffix requires it to be disabled.
    QCOMPARE(describe({ bar[2] }), QStringList({ "Make Money &Online[" + money + "](off)" }));
}

// Seven windows times three Help entries gives 21 rows, named like "main_online" or
// "oracle_result_update".
void tst_Links::helpEntries_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    for (const char *window : { "main", "tree_input", "tree_result", "animal_input",
                                "animal_result", "oracle_input", "oracle_result" }) {
        const QByteArray w(window);
        QTest::newRow(w + "_online") << window << "mnuOnline" << webpages::onlineHelp;
        QTest::newRow(w + "_visit") << window << "mnuVisit" << webpages::home;
        QTest::newRow(w + "_update") << window << "mnuUpdate" << webpages::update;
    }
}

// Triggers one Help entry and expects exactly one recorded address, equal to the row's page, with
// no dialog left open afterwards.
void tst_Links::helpEntries()
{
    QFETCH(QString, window);
    QFETCH(QString, entry);
    QFETCH(QString, page);

    // The catcher exists before the window opens, so every address opened from then on is
    // recorded.
    UrlCatcher catcher;
    open(window);
    // The Help menu is the second bar entry, as menuBars checks. findChild looks the action up by
    // object name.
    QMenu *help = m_main->menuBar()->actions().at(1)->menu();
    help->findChild<QAction *>(entry)->trigger();
    QCOMPARE(catcher.opened, QList<QUrl>({ QUrl(page) }));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// An empty page marks a label that lies exactly under another one and must open nothing. Each
// program loop adds five rows, named like "tree_input_Label61". The oracle loop adds three rows
// per window.
void tst_Links::linkLabels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("page"); // empty: the label is covered and opens nothing
    QTest::newRow("main_banner") << "main"
                                 << "lblTolvenmootBanner" << webpages::home;
    QTest::newRow("main_banner_strip") << "main"
                                       << "Picture6" << webpages::home;
    QTest::newRow("main_business") << "main"
                                   << "Label7" << webpages::brandingOffer;
    for (const char *program : { "tree", "animal" }) {
        const QString input = QString::fromLatin1(program) + "_input";
        const QString result = QString::fromLatin1(program) + "_result";
        // addRow builds the row name from the format. The page, passed as const char *, fills the
        // QString column.
        const auto row = [](const QString &window, const char *label, const char *page) {
            QTest::addRow("%s_%s", qPrintable(window), label) << window << label << page;
        };
        row(input, "Label61", webpages::home);
        row(input, "lblCobrand", webpages::coBrandInfo);
        row(input, "lblFullBrand", "");
        row(result, "Label61", webpages::home);
        row(result, "lblCobrand", "");
    }
    for (const char *window : { "oracle_input", "oracle_result" }) {
        const QString w = QString::fromLatin1(window);
        QTest::addRow("%s_board", window) << w << "Label61" << webpages::home;
        QTest::addRow("%s_fullbrand_offer", window)
                << w << "lblFullBrand" << webpages::brandingOffer;
        QTest::addRow("%s_cobrand_covered", window) << w << "lblCobrand"
                                                    << "";
    }
    // The same label opens different pages in the two result windows.
    QTest::newRow("tree_result_fullbrand_home") << "tree_result"
                                                << "lblFullBrand" << webpages::home;
    QTest::newRow("animal_result_fullbrand_offer") << "animal_result"
                                                   << "lblFullBrand" << webpages::brandingOffer;
}

// Clicks a link label near its top-left corner and checks which address, if any, is recorded.
void tst_Links::linkLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, page);

    UrlCatcher catcher;
    QWidget *owner = open(window);
    // The label is searched among all descendants of the opened window, not only its direct
    // children.
    auto *link = owner->findChild<QLabel *>(label);
    QVERIFY(link);
    // For a covered label, the label in front is the other one of the lblCobrand / lblFullBrand
    // pair. For example, with tree_result and lblCobrand, the cover is lblFullBrand. Both must
    // have equal geometry, and the parent's childAt at the shared centre must not return the
    // covered label.
    if (page.isEmpty()) {
        // Only the label in front is seen: the covered one lies exactly beneath it.
        const QString front = label == "lblCobrand" ? "lblFullBrand" : "lblCobrand";
        auto *cover = owner->findChild<QLabel *>(front);
        QCOMPARE(cover->geometry(), link->geometry());
        QVERIFY(cover->parentWidget()->childAt(link->geometry().center()) != link);
    }
    // mouseClick delivers the event straight to link, so for a covered label the empty list shows
    // that the label itself ignores the click.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(catcher.opened, page.isEmpty() ? QList<QUrl>() : QList<QUrl>({ QUrl(page) }));
    if (!page.isEmpty()) {
        // Only labels that open a page are expected to show the pointing-hand cursor.
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    // Other buttons open nothing.
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(2, 2));
    // After the right click the count is unchanged: still 0 for a covered label, or 1 from the
    // left click.
    QCOMPARE(catcher.opened.size(), page.isEmpty() ? 0 : 1);
}

// closeWith picks how the About window is closed. "ok", "enter" and "escape" are handled by name,
// and any other value, as "close" here, calls close().
void tst_Links::aboutWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closeWith");
    QTest::newRow("main_ok") << "main"
                             << "ok";
    QTest::newRow("tree_input_enter") << "tree_input"
                                      << "enter";
    QTest::newRow("tree_result_escape") << "tree_result"
                                        << "escape";
    QTest::newRow("tree_result_closebox") << "tree_result"
                                          << "close";
    QTest::newRow("animal_input_ok") << "animal_input"
                                     << "ok";
    QTest::newRow("animal_result_closebox") << "animal_result"
                                            << "close";
}

// answerNextModal registers a callback for the next modal window. It is set up before the trigger,
// because the About window blocks the trigger call until it closes. checked is set only after
// every check in the callback has passed, so the check after the trigger fails if the callback
// failed early or never ran.
void tst_Links::aboutWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, closeWith);

    QWidget *caller = open(window);
    bool checked = false;
    testsupport::answerNextModal([&](QWidget *modal) {
        auto *about = qobject_cast<QDialog *>(modal);
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Ardvel Celtic Astrology Suite v1.15"));
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        // A fixed 454 by 258 size, with equal minimum and maximum, means the window cannot be
        // resized.
        QCOMPARE(about->size(), QSize(454, 258));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QRect screen = about->screen()->geometry();
        // The window's frame must be centred on its screen, within 8 pixels horizontally and 16
        // pixels vertically.
        QVERIFY(qAbs(about->frameGeometry().center().x() - screen.center().x()) <= 8);
        QVERIFY(qAbs(about->frameGeometry().center().y() - screen.center().y()) <= 16);
        QCOMPARE(about->findChild<QLabel *>("Label2")->text(),
                 QStringLiteral("Ardvel Celtic Astrology Suite v1.15"));
        QCOMPARE(about->findChild<QLabel *>("Label1")->text().size(), 385);
        const QString business = about->findChild<QLabel *>("Label3")->text();
        QCOMPARE(business.size(), 133);
        // Label3 holds the business caption without its closing "Click here for more details.",
        // which is shown separately by lblCoBrand.
        QCOMPARE(business + "Click here for more details.", captions::businessCaption());
        QCOMPARE(about->findChild<QLabel *>("lblHomePage")->text(),
                 "Click here to visit " + QString(webpages::siteAddress));
        QCOMPARE(about->findChild<QLabel *>("lblCoBrand")->text(),
                 QStringLiteral("Click here for more details."));
        auto *ok = about->findChild<QPushButton *>("cmdOK");
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QVERIFY(ok->isDefault());
        // A non-null grab shows that the picture widget has a nonzero size.
        QVERIFY(!about->findChild<QWidget *>("Picture1")->grab().isNull());
        // The caller takes no input while the About window is open.
        QVERIFY(QApplication::activeModalWidget() == about);
        checked = true;
        if (closeWith == "ok") {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (closeWith == "enter") {
            QTest::keyClick(about, Qt::Key_Return);
        } else if (closeWith == "escape") {
            QTest::keyClick(about, Qt::Key_Escape);
        } else {
            about->close();
        }
    });
    // Opens About from the Help menu of m_main. This returns only after the callback has closed
    // the window.
    m_main->menuBar()->actions().at(1)->menu()->findChild<QAction *>("mnuAbout")->trigger();
    QVERIFY(checked);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The retry waits until the About window has gone and only the main window remains visible.
    QTRY_COMPARE(testsupport::visibleTopLevels(), QStringList({ "frmMDI" }));
    QVERIFY(caller->isVisible());
}

// Opens About, clicks its two links in turn, and expects both addresses in click order: the home
// page, then the branding offer.
void tst_Links::aboutLinks()
{
    UrlCatcher catcher;
    testsupport::answerNextModal([&](QWidget *about) {
        // The screenshot is taken before any click.
        testsupport::saveScreenshot(about, "about");
        QTest::mouseClick(about->findChild<QLabel *>("lblHomePage"), Qt::LeftButton, {},
                          QPoint(2, 2));
        QTest::mouseClick(about->findChild<QLabel *>("lblCoBrand"), Qt::LeftButton, {},
                          QPoint(2, 2));
        about->close();
    });
    m_main->menuBar()->actions().at(1)->menu()->findChild<QAction *>("mnuAbout")->trigger();
    QCOMPARE(catcher.opened, QList<QUrl>({ QUrl(webpages::home), QUrl(webpages::brandingOffer) }));
}

// The control column names either a link label or a Help menu action. noBrowser tries the label
// first.
void tst_Links::noBrowser_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // a link label, or a Help menu entry
    QTest::addColumn<QString>("page");
    QTest::newRow("main_business_label") << "main"
                                         << "Label7" << webpages::brandingOffer;
    QTest::newRow("tree_input_board_label") << "tree_input"
                                            << "Label61" << webpages::home;
    QTest::newRow("oracle_result_visit_entry") << "oracle_result"
                                               << "mnuVisit" << webpages::home;
}

void tst_Links::noBrowser()
{
    // No handler and no browser (the headless platform starts none): the user is told, rather
    // than left with a click that seems to do nothing.
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, page);
    // No catcher is made here, so the address really goes to the desktop. The last check
    // afterwards compares the shown program window with owner, or with null for the main window.
    QWidget *owner = open(window);
    // The message box watcher is set up before the click, because the box appears while the click
    // is still handled.
    const auto seen = testsupport::expectMessageBox();
    // If no label has this name, the control is taken to be a Help menu entry.
    if (auto *link = owner->findChild<QLabel *>(control)) {
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    } else {
        QMenu *help = m_main->menuBar()->actions().at(1)->menu();
        help->findChild<QAction *>(control)->trigger();
    }
    // The retry waits for the box. The following checks cover its text, which embeds the page, its
    // title, its icon and its single OK button.
    QTRY_VERIFY(seen->seen);
    QCOMPARE(seen->text,
             "The page " + page + " could not be opened: no web browser could be started.");
    QCOMPARE(seen->title, QStringLiteral("Ardvel Celtic Astrology Suite"));
    QCOMPARE(seen->icon, QMessageBox::Information);
    QVERIFY(seen->okOnly);
    // Nothing else changes: the same window is still the one shown.
    QCOMPARE(window == "main" ? nullptr : owner, testsupport::shownProgramWindow(m_main));
}

// Only http and https rows, in any letter case, expect the address to open. The rest cover other
// schemes, a lookalike scheme and an address with no scheme.
void tst_Links::onlyWebAddressesOpen_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << "http://www.example.org/page" << true;
    QTest::newRow("https") << "https://www.example.org/page" << true;
    QTest::newRow("https_in_capitals") << "HTTPS://www.example.org/" << true;
    // Whatever else a report or a label may hold never reaches the desktop.
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("vbscript") << "vbscript:msgbox(1)" << false;
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
    QTest::newRow("mailto") << "mailto:someone@example.org" << false;
    QTest::newRow("ftp") << "ftp://ftp.example.org/file" << false;
    QTest::newRow("smb") << "smb://server/share" << false;
    QTest::newRow("custom_scheme") << "ardvel-suite://open?all" << false;
    QTest::newRow("web_lookalike") << "httpx://www.example.org/" << false;
    QTest::newRow("no_scheme") << "www.example.org" << false;
}

void tst_Links::onlyWebAddressesOpen()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);

    // Every scheme of the table is caught, so whatever reaches the desktop is seen; an address
    // of no scheme the desktop would refuse with a message, which no answer waits for.
    UrlCatcher catcher({ "http", "https", "file", "javascript", "vbscript", "data", "mailto", "ftp",
                         "smb", "ardvel-suite", "httpx" });
    // openAddress is called directly, with no window or label involved.
    modDesktop::openAddress(QUrl(address));
    // An address that opens must arrive exactly once and compare equal to the same string parsed
    // as a QUrl. An address that is refused must leave the list empty.
    QCOMPARE(catcher.opened, opens ? QList<QUrl>({ QUrl(address) }) : QList<QUrl>());
    // A refused address must not leave a dialog open either.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Creates the application object and runs every private slot, each data-driven one once per row.
// The moc include is needed because tst_Links declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(tst_Links)
#include "tst_links.moc"
