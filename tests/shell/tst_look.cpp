// How the windows look where a user would notice: every caption inside its box in every language
// (and in a pseudo language that lengthens every text), no text of any language the suite speaks
// fitted below a size a reader reads at ease, on any sign, wrapped links in even lines, message
// boxes wide enough for their title, lists and buttons in their windows' colours, program icons on
// the sub-windows, and a restored main window whose frame fits the screen. Screenshots of every
// window are written for a person to look at.
#include "animal/animalcalendar.h"
#include "content/languages.h"
#include "content/pictures.h"
#include "desktop/look.h"
#include "desktop/modDesktop.h"
#include "shell/frmMDI.h"
#include "testsupport.h"
#include "tree/treecalendar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Wrapped link labels whose last line holds a single word below a longer line (of those a person
// sees).
QStringList lonelyLastWords(QWidget *window)
{
    QStringList faults;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->wordWrap() || !label->inherits("ClickLabel") || !label->isVisibleTo(window)
            || testsupport::coveredBySibling(label)) {
            continue;
        }
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QString> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (lines.size() > 1 && !lines.constLast().contains(QLatin1Char(' '))) {
            faults << label->objectName() + ": \"" + lines.constLast() + "\"";
        }
    }
    return faults;
}

// Texts a person sees in `window` (captions, labels, buttons) at a size below the readable
// floor, each with its size.
QStringList textsBelowTheFloor(QWidget *window)
{
    QStringList faults;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control)) {
            text = label->text();
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            text = button->text();
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            text = frame->title();
        }
        if (text.isEmpty() || !control->isVisibleTo(window)
            || testsupport::coveredBySibling(control)) {
            continue;
        }
        const double points = control->font().pointSizeF();
        if (points < look::readableFloor) {
            faults << QStringLiteral("%1 at %2 pt: \"%3\"")
                              .arg(control->objectName())
                              .arg(points)
                              .arg(text.simplified());
        }
    }
    return faults;
}

// The first day (month and day, from 1) of each run of days that one sign covers, through the
// year, by a calendar's lookup of month and day positions.
template<class Lookup>
QList<std::pair<int, int>> firstDaysOfSigns(Lookup signFor)
{
    QList<std::pair<int, int>> days;
    decltype(signFor(0, 0)) previous;
    for (int month = 0; month < 12; ++month) {
        for (int day = 0; day < 31; ++day) {
            const auto sign = signFor(month, day);
            if (sign && sign != previous) {
                days.append({ month + 1, day + 1 });
            }
            if (sign) {
                previous = sign;
            }
        }
    }
    return days;
}

} // namespace

class tst_Look : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
    void readableOnEverySign_data();
    void readableOnEverySign();
    void messageBoxShowsItsTitle();
    void listsLikeNameBoxes();
    void flatButtonFaces();
    void programIcons_data();
    void programIcons();
    void restoredWindowFitsTheScreen();
    void accessibleNames_data();
    void accessibleNames();
    void oracleByKeyboard();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void sharpAtScaleTwo();
    void drawnAsVerdanaIs_data();
    void drawnAsVerdanaIs();
    void wrappedTextsFitAsEverySizeMeasured_data();
    void wrappedTextsFitAsEverySizeMeasured();
};

namespace {

// Passes when `faults` is empty, else names them all.
void noFaults(const QStringList &faults)
{
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

const char *const windowNames[] = { "main",          "tree_input",   "tree_result",  "animal_input",
                                    "animal_result", "oracle_input", "oracle_result" };

} // namespace

void tst_Look::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : testsupport::testLanguages()) {
        QList<const char *> windows(std::begin(windowNames), std::end(windowNames));
        windows << "about";
        for (const char *window : std::as_const(windows)) {
            const QByteArray tag = language == QLatin1String("en")
                    ? QByteArray(window)
                    : QByteArray(window) + '_' + language.toLatin1();
            QTest::newRow(tag.constData()) << language << window;
        }
    }
}

void tst_Look::captionsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    if (language != QLatin1String("en")) {
        speak(language);
    }
    // The pseudo language, longer than any translation, tries the fitting down to its smallest
    // size; the languages the suite ships stay readable.
    const bool shipped = language != QLatin1String("pseudo");
    const auto check = [shipped](QWidget *shown) {
        noFaults(testsupport::captionsThatDoNotFit(shown));
        noFaults(lonelyLastWords(shown));
        if (shipped) {
            noFaults(textsBelowTheFloor(shown));
        }
    };
    if (window == "about") {
        testsupport::answerNextModal(check);
        m_main->findChild<QAction *>("mnuAbout")->trigger();
        return;
    }
    QWidget *shown = open(window);
    QVERIFY(shown);
    check(shown);
    // The reports of the sign programs.
    if (window.endsWith("_result") && !window.startsWith("oracle")) {
        const char *print = window.startsWith("tree") ? "Command1" : "cmdPrint";
        testsupport::withReport(shown, print, check);
    }
}

void tst_Look::readableOnEverySign_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("program");
    for (const QString &language : languages::offered()) {
        QTest::newRow(qPrintable("tree_" + language)) << language << testsupport::treeProgram;
        QTest::newRow(qPrintable("animal_" + language)) << language << testsupport::animalProgram;
        QTest::newRow(qPrintable("oracle_" + language)) << language << testsupport::oracleProgram;
    }
}

void tst_Look::readableOnEverySign()
{
    QFETCH(QString, language);
    QFETCH(int, program);
    speak(language);
    QStringList faults;
    const auto check = [&](QWidget *result, const QString &which) {
        QVERIFY2(result, qPrintable(which));
        const QStringList below = textsBelowTheFloor(result);
        for (const QString &fault : below) {
            faults << which + ": " + fault;
        }
    };
    if (program == testsupport::oracleProgram) {
        // A reading that starts at each tree in turn: every tree in every panel.
        const auto ownDraw = qScopeGuard([] { modDesktop::setRandomSource({}); });
        for (int first = 0; first < 13; ++first) {
            modDesktop::setRandomSource(
                    [step = first]() mutable { return (step++ % 13 + 0.5) / 13.0; });
            check(testsupport::showResult(m_main, program),
                  QStringLiteral("draw %1 of 13").arg(first + 1));
        }
    } else {
        const auto days = program == testsupport::treeProgram
                ? firstDaysOfSigns(treecalendar::treeSignFor)
                : firstDaysOfSigns(animalcalendar::AnimalSignForDate);
        QVERIFY(days.size() >= 13);
        for (const auto &[month, day] : days) {
            check(testsupport::showResult(m_main, program, day, month),
                  QStringLiteral("%1/%2").arg(day).arg(month));
        }
    }
    noFaults(faults);
}

void tst_Look::messageBoxShowsItsTitle()
{
    QWidget *input = testsupport::openProgram(m_main, testsupport::treeProgram);
    int width = 0;
    int titleWidth = 0;
    testsupport::answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // Measured once the box is shown at the size its layout gave it: until the window
        // manager has framed it, the window system may still report the size it was made with.
        QVERIFY(QTest::qWaitForWindowExposed(box, testsupport::windowSystemPatienceMs));
        QTRY_VERIFY_WITH_TIMEOUT(box->width() >= box->minimumWidth()
                                         && box->height() >= box->minimumHeight(),
                                 testsupport::windowSystemPatienceMs);
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
    });
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    // Room for the title and a window frame's buttons beside it.
    QVERIFY2(width >= titleWidth + 100,
             qPrintable(QStringLiteral("%1 for a title of %2").arg(width).arg(titleWidth)));
}

void tst_Look::listsLikeNameBoxes()
{
    QWidget *input = testsupport::openProgram(m_main, testsupport::animalProgram);
    auto *year = input->findChild<QComboBox *>("cmbYear");
    auto *name = input->findChild<QWidget *>("txtFName");
    QCOMPARE(year->palette().color(QPalette::Button), name->palette().color(QPalette::Base));
    QCOMPARE(year->palette().color(QPalette::ButtonText), name->palette().color(QPalette::Text));
    year->showPopup();
    QAbstractItemView *list = year->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->palette().color(QPalette::Base), QColor(83, 55, 104));
    QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 255, 255));
    // At most twelve rows open at once, not a screen-high column.
    const int rows = list->viewport()->height() / list->sizeHintForRow(0);
    QVERIFY2(rows <= 12, qPrintable(QString::number(rows)));
    QVERIFY(list->window()->height() < 20 * list->sizeHintForRow(0));
    testsupport::saveScreenshot(list->window(), "year-list-open");
    year->hidePopup();
}

void tst_Look::flatButtonFaces()
{
    // A face is drawn in its own colour, flat, not as a paler gradient.
    QWidget *input = testsupport::openProgram(m_main, testsupport::treeProgram);
    for (QPushButton *button : { input->findChild<QPushButton *>("Command1"),
                                 m_main->findChild<QPushButton *>("cmdMdiExit") }) {
        const QImage face = button->grab().toImage();
        const QColor expected = button->palette().color(QPalette::Button);
        for (const QPoint at : { QPoint(4, 4), QPoint(4, face.height() - 5),
                                 QPoint(face.width() - 5, face.height() / 2) }) {
            QCOMPARE(face.pixelColor(at * face.devicePixelRatio()), expected);
        }
    }
}

void tst_Look::programIcons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("icon");
    QTest::newRow("tree_input") << "tree_input" << pictures::treeIcon;
    QTest::newRow("tree_result") << "tree_result" << pictures::treeIcon;
    QTest::newRow("animal_input") << "animal_input" << pictures::animalIcon;
    QTest::newRow("animal_result") << "animal_result" << pictures::animalIcon;
    QTest::newRow("oracle_input") << "oracle_input" << pictures::oracleIcon;
    QTest::newRow("oracle_result") << "oracle_result" << pictures::oracleIcon;
}

void tst_Look::programIcons()
{
    QFETCH(QString, window);
    QFETCH(QString, icon);
    QWidget *shown = open(window);
    auto *frame = qobject_cast<QMdiSubWindow *>(shown->parentWidget());
    QVERIFY(frame);
    const QSize size(32, 32);
    QCOMPARE(frame->windowIcon().pixmap(size).toImage(), QIcon(icon).pixmap(size).toImage());

    // Opened again, the window shows the same icon, not a copy: every copy would scale and keep
    // its pixmaps anew, and memory would grow with each window opened.
    const qint64 firstIcon = frame->windowIcon().cacheKey();
    QMetaObject::invokeMethod(m_main->findChild<QObject *>("lblCaption_0"), "clicked");
    QTest::qWait(0);
    shown = open(window);
    frame = qobject_cast<QMdiSubWindow *>(shown->parentWidget());
    QVERIFY(frame);
    QCOMPARE(frame->windowIcon().cacheKey(), firstIcon);
}

void tst_Look::restoredWindowFitsTheScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X server with a window manager (the _wm run of this test)");
    }
    QVERIFY2(testsupport::windowManagerRunning(), testsupport::noWindowManager);
    QScreen *screen = m_main->screen();
    const QRect available = screen->availableGeometry();
    // Qt calls the window maximized as soon as it asks; the manager maximizes it in its own time.
    QTRY_COMPARE_WITH_TIMEOUT(m_main->frameGeometry(), available,
                              testsupport::windowSystemPatienceMs);
    testsupport::openProgram(m_main, testsupport::treeProgram);
    QTest::qWait(200); // the window manager paints its frame
    screen->grabWindow(0).save(QStringLiteral(SCREENSHOT_DIR "/wm-main-maximized.png"));

    QVERIFY2(testsupport::restoreWindow(m_main), "the window manager did not restore the window");
    // The frame, title bar included, lies wholly on the screen, so it can be moved and
    // maximized again with the mouse.
    QVERIFY2(available.contains(m_main->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(m_main->frameGeometry().x())
                                .arg(m_main->frameGeometry().y())
                                .arg(m_main->frameGeometry().width())
                                .arg(m_main->frameGeometry().height())));
    QVERIFY(m_main->frameGeometry().top() > m_main->geometry().top() - 60);
    QVERIFY(qAbs(m_main->frameGeometry().center().x() - available.center().x()) <= 8);
    // The program bar stays centred on the narrower window.
    const QWidget *bar = m_main->findChild<QWidget *>("picButtonContainer");
    QVERIFY(qAbs(bar->geometry().center().x() - bar->parentWidget()->width() / 2) <= 1);
    QTest::qWait(200);
    screen->grabWindow(0).save(QStringLiteral(SCREENSHOT_DIR "/wm-main-restored.png"));
}

void tst_Look::accessibleNames_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : windowNames) {
        QTest::newRow(window) << window;
    }
}

void tst_Look::accessibleNames()
{
    // Every control has a name a screen reader can say, and every picture says what it shows.
    QFETCH(QString, window);
    QWidget *shown = open(window);
    QVERIFY(shown);
    const auto check = [](QWidget *top) {
        QStringList unnamed;
        QStringList listing;
        for (QWidget *control : top->findChildren<QWidget *>()) {
            const bool isControl = qobject_cast<QLabel *>(control)
                    || qobject_cast<QAbstractButton *>(control)
                    || qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control)
                    || qobject_cast<QTextEdit *>(control)
                    || qobject_cast<QPlainTextEdit *>(control);
            if (!isControl || !control->isVisibleTo(top)) {
                continue;
            }
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            if (!accessible) {
                unnamed << control->objectName();
                continue;
            }
            const QString name = accessible->text(QAccessible::Name);
            const auto *label = qobject_cast<QLabel *>(control);
            const bool picture = label && !label->pixmap().isNull();
            const QString description = accessible->text(QAccessible::Description);
            if (name.trimmed().isEmpty() || (picture && description.isEmpty())) {
                if (!(label && label->text().isEmpty() && !picture)) {
                    unnamed << control->objectName();
                }
            }
            QString line = QStringLiteral("%1 \"%2\"")
                                   .arg(QLatin1String(
                                                QMetaEnum::fromType<QAccessible::Role>().valueToKey(
                                                        accessible->role())),
                                        name.left(60));
            if (picture) {
                line += " (" + description + ")";
            }
            // A list says its value as its name; what it is comes from the label beside it.
            if (!control->accessibleName().isEmpty() && control->accessibleName() != name) {
                line += ", labelled \"" + control->accessibleName() + "\"";
            }
            listing << line;
        }
        return std::make_pair(unnamed, listing);
    };
    const auto [unnamed, listing] = check(shown);
    QCOMPARE(unnamed, QStringList());
    // A frame is called by the caption a person sees on it.
    for (QGroupBox *frame : shown->findChildren<QGroupBox *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(accessible);
        QString seen = frame->title();
        seen.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
        seen.replace(QLatin1String("\x01"), QLatin1String("&"));
        QCOMPARE(accessible->text(QAccessible::Name), seen);
    }
    if (window == "animal_input") {
        qInfo("%s", qPrintable("as a screen reader lists them:\n  " + listing.join("\n  ")));
    }
    if (window.endsWith("_result") && !window.startsWith("oracle")) {
        const char *print = window.startsWith("tree") ? "Command1" : "cmdPrint";
        testsupport::withReport(shown, print, [&](QDialog *report) {
            QCOMPARE(check(report).first, QStringList());
        });
    }
}

void tst_Look::oracleByKeyboard()
{
    // The keyboard alone asks for a reading: Tab from the question to the picture, then Space.
    QWidget *question = testsupport::openProgram(m_main, testsupport::oracleProgram);
    auto *box = question->findChild<QPlainTextEdit *>("txtQuestion");
    auto *picture = question->findChild<QLabel *>("picMainImage");
    box->setFocus();
    // Under a window manager the focus comes once the manager has activated the window.
    QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), testsupport::windowSystemPatienceMs);
    QTest::keyClick(box, Qt::Key_Tab);
    QTRY_VERIFY(picture->hasFocus());
    // The focus shows on the picture.
    QVERIFY(picture->grab().toImage() != QPixmap(picture->pixmap()).toImage());
    QTest::keyClick(picture, Qt::Key_Space);
    QWidget *reading = testsupport::shownProgramWindow(m_main);
    QVERIFY(reading);
    QCOMPARE(reading->objectName(), QStringLiteral("frmCelticOghamOracleDisplay"));
}

void tst_Look::tabReachesEveryControl_data()
{
    accessibleNames_data();
}

void tst_Look::tabReachesEveryControl()
{
    // From the keyboard alone: Tab, pressed again and again, visits every control of the window.
    QFETCH(QString, window);
    QWidget *shown = open(window);
    QVERIFY(shown);
    QList<QWidget *> controls;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        if (control->isVisibleTo(shown) && control->isEnabled()
            && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()) {
            controls << control;
        }
    }
    QVERIFY(!controls.isEmpty());
    controls.first()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(controls.first()->hasFocus(), testsupport::windowSystemPatienceMs);
    QSet<QWidget *> reached;
    for (int press = 0; press <= 2 * controls.size(); ++press) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList missed;
    for (QWidget *control : std::as_const(controls)) {
        if (!reached.contains(control)) {
            missed << control->objectName();
        }
    }
    QCOMPARE(missed, QStringList());
}

void tst_Look::sharpAtScaleTwo()
{
    // The same result at every scale, for a person to compare.
    const int scale = qRound(qApp->devicePixelRatio());
    QWidget *result = testsupport::showResult(m_main, testsupport::treeProgram, 10, 6);
    testsupport::saveScreenshot(result->parentWidget(),
                                QStringLiteral("tree-result-scale-%1").arg(scale));
    if (scale < 2) {
        QSKIP("needs QT_SCALE_FACTOR=2 (the _hidpi run of this test)");
    }
    // Every picture has a twin of twice its size, and a shown picture uses it at the same
    // logical size.
    for (QDirIterator it(":/pictures", QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).isDir() || path.contains("@2x")) {
            continue;
        }
        const QImage single(path);
        const QImage twin(QString(path).replace(".jpg", "@2x.jpg"));
        QVERIFY2(!twin.isNull(), qPrintable(path));
        QCOMPARE(twin.size(), single.size() * 2);
    }
    const QPixmap shown = result->findChild<QLabel *>("picCeltic")->pixmap();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(125, 129));
    const QPixmap icon = m_main->findChild<QLabel *>("Picture3")->pixmap();
    QCOMPARE(icon.devicePixelRatio(), 2.0);
}

void tst_Look::drawnAsVerdanaIs_data()
{
    testsupport::languageRows();
}

// The suite asks for an installed family where Qt would otherwise search for Verdana's stand-in,
// and the menus for the font the desktop's generic family stands for: every text of the main
// window, in every language, is drawn exactly as the font asked for by the old name draws it,
// letters outside the font included.
void tst_Look::drawnAsVerdanaIs()
{
    QFETCH(QString, language);
    if (language != QLatin1String("en")) {
        speak(language);
    }
    QVERIFY2(QFontDatabase::families().contains(look::family()), qPrintable(look::family()));
    const auto drawn = [](const QString &text, const QFont &font) {
        QImage image(QFontMetrics(font).boundingRect(text).size() + QSize(8, 8),
                     QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        return image;
    };
    // Each text with the font it is shown in and the family that font stands for.
    struct Shown
    {
        QString text;
        QFont font;
        QString asked;
    };
    QList<Shown> shown;
    for (const QWidget *widget : m_main->findChildren<QWidget *>()) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            text = label->text();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = button->text();
        }
        if (!text.isEmpty() && widget->font().family() == look::family()) {
            shown.append({ text, widget->font(), QStringLiteral("Verdana") });
        }
    }
    QVERIFY(shown.size() > 5);
    // Letters the font may lack, which come from other fonts.
    shown.append({ QStringLiteral("\u4E2D\u6587 \U0001F333 \u05E2\u05E5 \u0905"),
                   shown.first().font, QStringLiteral("Verdana") });
    // The menus, in the desktop's font, asked for by the name of the font it stands for.
    const auto *menuBar = m_main->findChild<QMenuBar *>();
    QVERIFY(menuBar);
    for (const QAction *menu : menuBar->actions()) {
        shown.append({ QString(menu->text()).remove(QLatin1Char('&')), menuBar->font(),
                       QApplication::font().family() });
    }
    for (const auto &[text, font, family] : std::as_const(shown)) {
        QFont asked = font;
        asked.setFamily(family);
        QCOMPARE(QFontInfo(font).family(), QFontInfo(asked).family());
        QVERIFY2(drawn(text, font) == drawn(text, asked), qPrintable(text));
    }
}

void tst_Look::wrappedTextsFitAsEverySizeMeasured_data()
{
    drawnAsVerdanaIs_data();
}

// Word-wrapped texts skip the sizes they cannot take without loading a font for each, and try
// widths on the text laid out once: the size and width found are those measuring every size from
// the designed one down and every width finds, in every language, for boxes the texts fit as
// designed, after a step or two, and not at all.
void tst_Look::wrappedTextsFitAsEverySizeMeasured()
{
    QFETCH(QString, language);
    if (language != QLatin1String("en")) {
        speak(language);
    }
    QStringList texts;
    for (const QLabel *label : m_main->findChildren<QLabel *>()) {
        if (label->wordWrap() && !label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    QVERIFY(texts.size() >= 3);
    const auto wrapped = [](const QString &text, double points, QRect box) {
        auto label = std::make_unique<QLabel>(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(look::verdana(points, true, true));
        label->setGeometry(box);
        return label;
    };
    QStringList faults;
    for (const QString &text : std::as_const(texts)) {
        for (const double points : { 9.75, 12.0 }) {
            for (const int width : { 632, 480, 300 }) {
                for (const int height : { 31, 48 }) {
                    const QRect box(0, 0, width, height);
                    const auto fitted = wrapped(text, points, box);
                    look::fitWrapped(fitted.get());
                    // Every size measured, as a label measures itself.
                    const auto measured = wrapped(text, points, box);
                    QFont font = measured->font();
                    while (measured->heightForWidth(width - 6) > height
                           && font.pointSizeF() > look::smallestFitted) {
                        font.setPointSizeF(std::max(look::smallestFitted, font.pointSizeF() - 0.5));
                        measured->setFont(font);
                    }
                    // The narrowest width that keeps the lines, every width measured.
                    const int room = width - 6;
                    const int lines = std::max(1, measured->heightForWidth(room)
                                                       / QFontMetrics(font).lineSpacing());
                    int wide = std::clamp(QFontMetrics(font).horizontalAdvance(text) / lines,
                                          room / 2, room);
                    while (wide < room
                           && measured->heightForWidth(wide) > measured->heightForWidth(room)) {
                        wide = std::min(room, wide + std::max(4, room / 40));
                    }
                    const QMargins margins = fitted->contentsMargins();
                    const int fittedWide = width - margins.left() - margins.right();
                    if (fitted->font().pointSizeF() != font.pointSizeF() || fittedWide != wide) {
                        faults << QStringLiteral("\"%1\" from %2 pt in %3 x %4: %5 pt %6 wide, "
                                                 "not %7 pt %8 wide")
                                          .arg(text)
                                          .arg(points)
                                          .arg(width)
                                          .arg(height)
                                          .arg(fitted->font().pointSizeF())
                                          .arg(fittedWide)
                                          .arg(font.pointSizeF())
                                          .arg(wide);
                    }
                }
            }
        }
    }
    noFaults(faults);
}

QTEST_MAIN(tst_Look)
#include "tst_look.moc"
