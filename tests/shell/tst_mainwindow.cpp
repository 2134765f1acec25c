// The main window: start-up layout, the program selector, the hover effect and closing.
#include "content/languages.h"
#include "shell/frmMDI.h"
#include "testsupport.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologyMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

// Runs against the main window `m_main` that the GuiFixture base provides; each slot with a _data
// twin runs once for every row that twin adds.
class tst_MainWindow : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:

    void startUp();
    void welcomeTexts();
    void selector_data();
    void selector();
    void programBar_data();
    void programBar();
    void hover();
    void closing_data();
    void closing();
    void programWindowCloses_data();
    void programWindowCloses();

private:
    // Measures against the whole screen the main window is on, not its available area, so centring
    // checks include any space taken by panels.
    int screenWidth() const { return m_main->screen()->geometry().width(); }
    // Finds the welcome texts by their numbered object names; indexes 0 to 5 are used below, and
    // an index with no such label yields null.
    QLabel *caption(int index) const
    {
        return m_main->findChild<QLabel *>(QStringLiteral("lblCaption_%1").arg(index));
    }
};

void tst_MainWindow::startUp()
{
    // Only the frame window is a visible top-level at start, so no program window or dialog has
    // been shown yet.
    QCOMPARE(testsupport::visibleTopLevels(), QStringList({ "frmMDI" }));
    QVERIFY(m_main->windowState() & Qt::WindowMaximized);
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Ardvel Celtic Astrology Suite v1.15"));
    QVERIFY(!m_main->windowIcon().isNull());
    QVERIFY(m_main->findChild<QWidget *>("picMain")->isVisible());
    // The tree program's input window does not exist until a program is chosen.
    QVERIFY(!frmCelticAstrologyMain::exists());

    // Banner, program bar and texts are centred on the screen; Exit keeps 120 twips (8 pixels)
    // from the right screen edge.
    QStringList centred { "lblTolvenmootBanner", "picButtonContainer" };
    // Indexes 0 to 5 cover all six welcome texts: the two headings, the introduction and the three
    // program links.
    for (int i = 0; i <= 5; ++i) {
        centred << QStringLiteral("lblCaption_%1").arg(i);
    }
    for (const QString &name : centred) {
        auto *widget = m_main->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // Integer division matches centring that rounds down: a 101-pixel widget on a 1920-pixel
        // screen must sit at x = (1920 - 101) / 2 = 909.
        QCOMPARE(widget->x(), (screenWidth() - widget->width()) / 2);
    }
    auto *exit = m_main->findChild<QPushButton *>("cmdMdiExit");
    QCOMPARE(exit->x() + exit->width(), screenWidth() - 8);
    QCOMPARE(exit->text(), QStringLiteral("&Exit"));

    // The strips in their order and heights (560, 900 and 735 twips); the welcome area takes
    // the height they leave, its designed 8640 twips wherever the screen has room for them.
    const QList<std::pair<const char *, int>> strips { { "Picture6", 37 },
                                                       { "Picture1", 60 },
                                                       { "PicCoBrand", 49 } };
    for (const auto &[name, height] : strips) {
        QCOMPARE(m_main->findChild<QWidget *>(name)->height(), height);
    }
    // Maps each pane's origin into main-window coordinates, so panes with different parents are
    // compared on one axis.
    const auto top = [this](const char *name) {
        const QWidget *pane = m_main->findChild<QWidget *>(name);
        return pane->mapTo(m_main, QPoint()).y();
    };
    const QWidget *welcome = m_main->findChild<QWidget *>("picMain");
    // Each strip starts where the one above it ends, with no gap or overlap between them.
    QCOMPARE(top("Picture1"), top("Picture6") + 37);
    QCOMPARE(top("picMain"), top("Picture1") + 60);
    QCOMPARE(top("PicCoBrand"), top("picMain") + welcome->height());
    // The welcome area may be shorter than 576 only when the central widget is shorter than 722
    // pixels, which is 37 + 60 + 576 + 49.
    QVERIFY(welcome->height() >= 576 || m_main->centralWidget()->height() < 37 + 60 + 576 + 49);

    QStringList buttons;
    // Button index 0 is the animal program, 1 the tree program and 2 the oracle, which is why the
    // captions below are not in index order.
    for (int i = 0; i <= 2; ++i) {
        buttons << m_main->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(i))
                           ->text();
    }
    QCOMPARE(
            buttons,
            QStringList({ "Celtic Animal Birth Sign", "Celtic Astrology", "Celtic Ogham Oracle" }));
}

void tst_MainWindow::welcomeTexts()
{
    const QStringList texts { "Welcome to Ardvel Celtic Astrology Suite",
                              "",
                              "Ardvel Celtic Astrology Suite includes the following  programs",
                              "Celtic Animal Birth Sign",
                              "Celtic Astrology",
                              "Celtic Ogham Oracle" };
    const QList<QColor> colours { QColor(0, 255, 255), QColor(255, 0, 0),   QColor(0, 255, 255),
                                  QColor(255, 255, 0), QColor(255, 0, 255), QColor(0, 255, 0) };
    for (int i = 0; i <= 5; ++i) {
        QLabel *label = caption(i);
        // Caption 1 is the long introduction and is checked only by its length of 219 characters;
        // the others are compared whole.
        if (i == 1) {
            QCOMPARE(label->text().size(), 219);
        } else {
            QCOMPARE(label->text(), texts[i]);
        }
        QCOMPARE(label->palette().color(QPalette::WindowText), colours[i]);
        QVERIFY(label->font().bold());
        // Only the introduction is set smaller, at 8.25 pt; every other caption is at 12 pt.
        QCOMPARE(label->font().pointSizeF(), i == 1 ? 8.25 : 12.0);
        // Only the three program links, indexes 3 to 5, show a hand cursor, and these are the ones
        // the hover test expects to underline.
        QCOMPARE(label->cursor().shape(), i >= 3 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QVERIFY(!label->font().underline());
    }
    // The business text is checked by its length and its two ends, not word for word.
    auto *business = m_main->findChild<QLabel *>("Label7");
    QCOMPARE(business->text().size(), 161);
    QVERIFY(business->text().startsWith("Home Business Opportunity."));
    QVERIFY(business->text().endsWith("Click here for more details."));
}

void tst_MainWindow::selector_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opens"); // the program window shown afterwards, if any
    QTest::addColumn<bool>("welcomeVisible");
    QTest::newRow("tree_button") << "cmdSelectOption_1"
                                 << "frmCelticAstrologyMain" << false;
    QTest::newRow("tree_link") << "lblCaption_4"
                               << "frmCelticAstrologyMain" << false;
    QTest::newRow("animal_button") << "cmdSelectOption_0"
                                   << "frmCelticAnimalBirthSignMain" << false;
    QTest::newRow("animal_link") << "lblCaption_3"
                                 << "frmCelticAnimalBirthSignMain" << false;
    QTest::newRow("oracle_button") << "cmdSelectOption_2"
                                   << "frmCelticOghamOracleMain" << false;
    QTest::newRow("oracle_link") << "lblCaption_5"
                                 << "frmCelticOghamOracleMain" << false;
    // The three non-link texts open nothing, so the welcome area is shown again and no sub-window
    // stays visible.
    QTest::newRow("heading") << "lblCaption_0"
                             << "" << true;
    QTest::newRow("introduction") << "lblCaption_1"
                                  << "" << true;
    QTest::newRow("second_heading") << "lblCaption_2"
                                    << "" << true;
}

void tst_MainWindow::selector()
{
    QFETCH(QString, control);
    QFETCH(QString, opens);
    QFETCH(bool, welcomeVisible);

    // A tree result is shown and the input window kept hidden behind it.
    QVERIFY(testsupport::showResult(m_main, testsupport::treeProgram, 1, 1)->isVisible());
    // A QPointer becomes null if the old input window is deleted, so the check below accepts
    // either its deletion or its being closed.
    QPointer<frmCelticAstrologyMain> oldInput = frmCelticAstrologyMain::instance();

    QTest::mouseClick(m_main->findChild<QWidget *>(control), Qt::LeftButton);

    // Every program window closed, and only the chosen program's first window open, afresh.
    QVERIFY(!frmCelticAstrologyDisplay::exists());
    QVERIFY(oldInput.isNull() || oldInput->isClosed());
    QCOMPARE(m_main->findChild<QWidget *>("picMain")->isVisible(), welcomeVisible);
    QStringList open;
    // Hidden frames are skipped because a program's first window can remain as a hidden
    // sub-window; only shown frames count as open.
    for (QMdiSubWindow *frame : m_main->findChild<QMdiArea *>("mdiArea")->subWindowList()) {
        if (!frame->isHidden()) {
            open << frame->widget()->objectName();
        }
    }
    QCOMPARE(open, opens.isEmpty() ? QStringList() : QStringList(opens));
    if (!opens.isEmpty()) {
        QWidget *input = testsupport::shownProgramWindow(m_main);
        QCOMPARE(input->objectName(), opens);
        // Only programs whose first window has a first-name field are checked here; the field must
        // start empty and must not carry over from the earlier tree session.
        if (auto *firstName = input->findChild<QLineEdit *>("txtFName")) {
            QVERIFY(firstName->text().isEmpty());
        }
        const QWidget *frame = input->parentWidget();
        // The program's frame must be centred across the screen and sit at the top of the MDI
        // area.
        QCOMPARE(frame->pos(), QPoint((screenWidth() - frame->width()) / 2, 0));
    }
}

void tst_MainWindow::programBar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture"); // the icon shown before the button
    QTest::addColumn<QString>("link"); // the program's text in the welcome area
    QTest::addColumn<QString>("caption"); // on the button and the link, untranslated
    QTest::addColumn<QString>("opens");
    struct Row
    {
        const char *tag;
        const char *button;
        const char *picture;
        const char *link;
        const char *caption;
        const char *opens;
    };
    // Each row pairs a button with a picture and a link whose numbers differ from the button's, so
    // a mismatch in any one of the names shows up as a failure.
    const Row rows[] = {
        { "tree", "cmdSelectOption_1", "Picture3", "lblCaption_4", "Celtic Astrology",
          "frmCelticAstrologyMain" },
        { "animal", "cmdSelectOption_0", "Picture2", "lblCaption_3", "Celtic Animal Birth Sign",
          "frmCelticAnimalBirthSignMain" },
        { "oracle", "cmdSelectOption_2", "Picture4", "lblCaption_5", "Celtic Ogham Oracle",
          "frmCelticOghamOracleMain" },
    };
    for (const QString &language : languages::offered()) {
        for (const Row &row : rows) {
            QTest::addRow("%s_%s", qPrintable(language), row.tag)
                    << language << row.button << row.picture << row.link << row.caption
                    << row.opens;
        }
    }
}

void tst_MainWindow::programBar()
{
    // Each selector button stands beside its program's icon, the icon that program's windows
    // carry, and shows the caption of its welcome link; the button and the link open that
    // program and no other. A swapped pair is seen at once by a person, in any language.
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    QFETCH(QString, link);
    QFETCH(QString, caption);
    QFETCH(QString, opens);
    // English rows use the window as it stands; only the other languages are switched to.
    if (language != QLatin1String(languages::english)) {
        speak(language);
    }
    auto *selector = m_main->findChild<QPushButton *>(button);
    QVERIFY(selector);
    // The caption is translated in the frmMDI context, and an untranslated caption comes back
    // unchanged, so the button and the link are both compared against the same string.
    const QString shownCaption
            = QCoreApplication::translate("frmMDI", caption.toLatin1().constData());
    QCOMPARE(selector->text(), shownCaption);
    QCOMPARE(m_main->findChild<QLabel *>(link)->text(), shownCaption);

    // The icon beside the button: the nearest picture before it on its row.
    QList<QLabel *> icons;
    QLabel *beside = nullptr;
    // Only labels that show a pixmap count as icons, and exactly three are expected in the
    // selector's parent.
    for (QLabel *label : selector->parentWidget()->findChildren<QLabel *>()) {
        if (label->pixmap().isNull()) {
            continue;
        }
        icons << label;
        // The label counts as on the button's row when the two vertical spans overlap, that is
        // when its top is above the button's bottom and its bottom is below the button's top.
        const bool onItsRow = label->geometry().top() < selector->geometry().bottom()
                && label->geometry().bottom() > selector->geometry().top();
        if (onItsRow && label->geometry().right() < selector->x()
            && (!beside || label->x() > beside->x())) {
            beside = label;
        }
    }
    QCOMPARE(icons.size(), 3);
    QVERIFY2(beside, qPrintable(button + " has no icon before it"));
    QCOMPARE(beside->objectName(), picture);
    const QPixmap shownIcon = beside->pixmap();
    // The window icon is rendered at the shown pixmap's logical size and pixel ratio, and both
    // images are converted to ARGB32, so they compare pixel for pixel.
    const auto asImage = [&shownIcon](const QIcon &icon) {
        return icon.pixmap(shownIcon.deviceIndependentSize().toSize(), shownIcon.devicePixelRatio())
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
    };
    const auto pictureOf = [](const QLabel *label) {
        return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };

    // A click on the icon opens nothing; the link and the button each open the program whose
    // windows carry the icon, and only it.
    QTest::mouseClick(beside, Qt::LeftButton);
    QVERIFY(testsupport::shownProgramWindow(m_main) == nullptr);
    // The link is clicked first and then the button, with the link's program still open, so the
    // check also proves that choosing again leaves exactly one program window shown.
    for (QWidget *control : { static_cast<QWidget *>(m_main->findChild<QLabel *>(link)),
                              static_cast<QWidget *>(selector) }) {
        QTest::mouseClick(control, Qt::LeftButton);
        QStringList shown;
        for (QMdiSubWindow *frame : m_main->findChild<QMdiArea *>("mdiArea")->subWindowList()) {
            if (!frame->isHidden()) {
                shown << frame->widget()->objectName();
            }
        }
        QCOMPARE(shown, QStringList(opens));
        const QImage carried
                = asImage(testsupport::shownProgramWindow(m_main)->parentWidget()->windowIcon());
        QCOMPARE(carried, pictureOf(beside));
        // No other selector icon may show the picture the program's window carries, so two
        // programs that share an icon fail here.
        for (const QLabel *other : std::as_const(icons)) {
            QVERIFY2(other == beside || pictureOf(other) != carried,
                     qPrintable(other->objectName() + " shows the icon of " + opens));
        }
    }
}

void tst_MainWindow::hover()
{
    QWidget *picMain = m_main->findChild<QWidget *>("picMain");
    // A move event is sent straight to the widget instead of moving the real cursor, so the result
    // does not depend on the window system delivering the pointer.
    auto moveOver = [](QWidget *widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    for (int link = 3; link <= 5; ++link) {
        moveOver(caption(link), QPoint(5, 5));
        QVERIFY(caption(link)->font().underline());
    }
    for (int text = 0; text <= 2; ++text) {
        moveOver(caption(text), QPoint(5, 5));
        QVERIFY(!caption(text)->font().underline());
    }
    // Moving to the welcome area's lower edge, away from every caption, must clear the underline
    // that the links gained above.
    moveOver(picMain, QPoint(5, picMain->height() - 5));
    for (int i = 0; i <= 5; ++i) {
        QVERIFY(!caption(i)->font().underline());
    }
}

void tst_MainWindow::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("exit_button") << "cmdMdiExit";
    QTest::newRow("file_exit") << "mnuExit";
    // The close option closes the frame window directly, as its close box would.
    QTest::newRow("close_box") << "close";
}

void tst_MainWindow::closing()
{
    QFETCH(QString, how);
    // A result window is open first, so the close must remove the program windows as well as the
    // frame.
    QVERIFY(testsupport::showResult(m_main, testsupport::treeProgram, 1, 1)->isVisible());
    if (how == "cmdMdiExit") {
        QTest::mouseClick(m_main->findChild<QPushButton *>("cmdMdiExit"), Qt::LeftButton);
    } else if (how == "mnuExit") {
        m_main->findChild<QMenu *>("mnuFile", Qt::FindDirectChildrenOnly)
                ->findChild<QAction *>("mnuExit")
                ->trigger();
    } else {
        m_main->close();
    }
    QVERIFY(!frmMDI::exists());
    QVERIFY(!frmCelticAstrologyMain::exists());
    QVERIFY(!frmCelticAstrologyDisplay::exists());
    QCOMPARE(testsupport::visibleTopLevels(), QStringList());
}

void tst_MainWindow::programWindowCloses_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<bool>("result"); // the result window is closed, else the first window
    QTest::addColumn<QString>("how");
    const std::pair<const char *, int> programs[] = { { "tree", testsupport::treeProgram },
                                                      { "animal", testsupport::animalProgram },
                                                      { "oracle", testsupport::oracleProgram } };
    for (const auto &[name, program] : programs) {
        for (const char *how : { "mnuExit", "closebox" }) {
            // Each program gets four rows: its input or its result window, closed either by Exit
            // or by the close box.
            QTest::addRow("%s_input_%s", name, how) << program << false << how;
            QTest::addRow("%s_result_%s", name, how) << program << true << how;
        }
    }
}

void tst_MainWindow::programWindowCloses()
{
    // Exit and the close box close only their own window and show the welcome area again; a
    // closed result window leaves its program's first window hidden, not shown.
    QFETCH(int, program);
    QFETCH(bool, result);
    QFETCH(QString, how);

    QPointer<QWidget> target = result ? testsupport::showResult(m_main, program)
                                      : testsupport::openProgram(m_main, program);
    QVERIFY(target);
    // The first window stays behind a result, hidden.
    QPointer<QWidget> input = target;
    // The last hidden frame becomes the input. With only the input window open no frame is hidden,
    // so the input stays equal to the target.
    for (QMdiSubWindow *frame : m_main->findChild<QMdiArea *>("mdiArea")->subWindowList()) {
        if (frame->isHidden()) {
            input = frame->widget();
        }
    }
    // The input differs from the target exactly when a result was shown, which proves the first
    // window was kept hidden behind it.
    QCOMPARE(input != target, result);
    QVERIFY(!m_main->findChild<QWidget *>("picMain")->isVisible());
    if (how == "mnuExit") {
        target->findChild<QAction *>("mnuExit")->trigger();
    } else {
        // The close box is stood in for by closing the sub-window frame that holds the target.
        target->parentWidget()->close();
    }
    QVERIFY(m_main->findChild<QWidget *>("picMain")->isVisible());
    QVERIFY(testsupport::shownProgramWindow(m_main) == nullptr);
    // QTRY waits because the window may be deleted later through the event loop rather than at
    // once.
    QTRY_VERIFY(target.isNull());
    // After a result closes, its input window is kept, hidden; after an input window closes,
    // nothing of it remains.
    QCOMPARE(!input.isNull(), result);
    if (input) {
        QVERIFY(!input->isVisible());
    }
    // With no program window shown the frame's own menus return.
    QTRY_COMPARE(m_main->menuBar()->actions().constFirst()->menu()->actions().size(), 1);
}

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
