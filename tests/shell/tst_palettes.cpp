// Every text of every window stays readable under a dark desktop palette: where the suite pairs
// a desktop colour with one of its own fixed colours, the pair must still read (contrast of at
// least 4.5 : 1). Pairs of the suite's own fixed colours look the same on every desktop and are
// left as designed; the saved report does not take the desktop's colours at all.
#include "desktop/look.h"
#include "report/rtfwriter.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace {

// A dark colour scheme as desktops ship it: light text on dark grounds.
QPalette darkPalette()
{
    QPalette dark;
    const QColor ground(45, 45, 48);
    const QColor field(30, 30, 32);
    const QColor text(235, 235, 235);
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        dark.setColor(group, QPalette::Window, ground);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::AlternateBase, ground);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, ground);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        dark.setColor(group, QPalette::HighlightedText, QColor(20, 20, 20));
        dark.setColor(group, QPalette::ToolTipBase, field);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
        dark.setColor(group, QPalette::Light, QColor(80, 80, 84));
        dark.setColor(group, QPalette::Midlight, QColor(64, 64, 68));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 42));
        dark.setColor(group, QPalette::Dark, QColor(20, 20, 22));
        dark.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
    }
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return dark;
}

// What shows behind a widget: the first of it and its containers that paints its own ground.
QColor groundOf(const QWidget *widget)
{
    for (const QWidget *at = widget; at; at = at->parentWidget()) {
        if (const auto *area = qobject_cast<const QMdiArea *>(at)) {
            return area->background().color();
        }
        if (at->autoFillBackground() || at->isWindow()) {
            return at->palette().color(at->backgroundRole());
        }
    }
    return QColor();
}

struct Pair
{
    QColor text;
    QColor ground;
    bool operator==(const Pair &other) const
    {
        return text == other.text && ground == other.ground;
    }
};

// Every text a person reads in `window`, by control: its colour and what lies behind it.
QMap<QString, Pair> textColours(QWidget *window)
{
    QMap<QString, Pair> pairs;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window) || control->objectName().isEmpty()) {
            continue;
        }
        const QPalette &palette = control->palette();
        if (auto *label = qobject_cast<QLabel *>(control)) {
            if (!label->text().isEmpty() && label->pixmap().isNull()) {
                pairs[control->objectName()]
                        = { palette.color(QPalette::WindowText), groundOf(label) };
            }
        } else if (qobject_cast<QAbstractButton *>(control)) {
            pairs[control->objectName()]
                    = { palette.color(QPalette::ButtonText), palette.color(QPalette::Button) };
        } else if (qobject_cast<QLineEdit *>(control) || qobject_cast<QTextEdit *>(control)
                   || qobject_cast<QPlainTextEdit *>(control)
                   || qobject_cast<QComboBox *>(control)) {
            pairs[control->objectName()]
                    = { palette.color(QPalette::Text), palette.color(QPalette::Base) };
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            if (!frame->title().isEmpty()) {
                pairs[control->objectName()]
                        = { palette.color(QPalette::WindowText), groundOf(frame) };
            }
        }
    }
    return pairs;
}

QString describe(const QString &name, const Pair &pair)
{
    return QStringLiteral("%1: %2 on %3 (%4 : 1)")
            .arg(name, pair.text.name(), pair.ground.name())
            .arg(look::contrast(pair.text, pair.ground), 0, 'f', 2);
}

} // namespace

class tst_Palettes : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void contrast_data();
    void contrast();
    void readableUnderADarkPalette_data();
    void readableUnderADarkPalette();
    void savedReportKeepsItsColours();

private:
    // Closes every window and opens the main window again under a dark desktop palette; the
    // desktop's own palette comes back after the test.
    void reopenOnADarkDesktop();
    QPalette m_desktopPalette;
    // The tree report for 10 June as it would be saved, under the current palette.
    QByteArray savedReport();
    // The texts of a window (and of its report, for a sign result) under the current palette.
    QMap<QString, Pair> coloursOf(const QString &window);
};

void tst_Palettes::init()
{
    m_desktopPalette = QApplication::palette();
    GuiFixture::init();
}

void tst_Palettes::cleanup()
{
    GuiFixture::cleanup();
    QApplication::setPalette(m_desktopPalette);
}

void tst_Palettes::reopenOnADarkDesktop()
{
    testsupport::closeAllWindows();
    QApplication::setPalette(darkPalette());
    m_main = testsupport::showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_Palettes::contrast_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("kept"); // the desktop's colour is kept on the suite's ground
    QTest::newRow("black_on_white") << QColor(Qt::black) << QColor(Qt::white) << 21.0 << true;
    QTest::newRow("same_colour") << QColor(192, 192, 255) << QColor(192, 192, 255) << 1.0 << false;
    QTest::newRow("light_grey_on_lavender")
            << QColor(235, 235, 235) << QColor(192, 192, 255) << 1.44 << false;
    QTest::newRow("red_on_black") << QColor(255, 0, 0) << QColor(Qt::black) << 5.25 << true;
    QTest::newRow("either_way_round") << QColor(Qt::white) << QColor(0, 0, 255) << 8.59 << true;
    // Text reads well from 4.5 : 1 up; large-text and user-interface thresholds (3 : 1) are
    // not enough for the suite's small captions.
    QTest::newRow("mid_grey_on_white_falls_back")
            << QColor(128, 128, 128) << QColor(Qt::white) << 3.95 << false;
    QTest::newRow("just_below_readable_falls_back")
            << QColor(119, 119, 119) << QColor(Qt::white) << 4.48 << false;
    QTest::newRow("just_readable") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54 << true;
}

void tst_Palettes::contrast()
{
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    QFETCH(double, ratio);
    QFETCH(bool, kept);
    QVERIFY2(qAbs(look::contrast(text, ground) - ratio) < 0.01,
             qPrintable(QString::number(look::contrast(text, ground))));
    QCOMPARE(look::contrast(text, ground), look::contrast(ground, text));
    // The desktop's colour is kept exactly while it reads well.
    QCOMPARE(look::readableOn(text, ground, QColor(1, 2, 3)), kept ? text : QColor(1, 2, 3));
}

QMap<QString, Pair> tst_Palettes::coloursOf(const QString &window)
{
    QWidget *shown = testsupport::openWindow(m_main, window);
    if (!shown) {
        return {};
    }
    QMap<QString, Pair> pairs = textColours(shown);
    if (window.endsWith("_result") && !window.startsWith("oracle")) {
        const char *print = window.startsWith("tree") ? "Command1" : "cmdPrint";
        testsupport::withReport(shown, print, [&](QDialog *report) {
            const QMap<QString, Pair> inReport = textColours(report);
            for (auto it = inReport.cbegin(); it != inReport.cend(); ++it) {
                pairs["report " + it.key()] = it.value();
            }
        });
    }
    if (QApplication::palette().color(QPalette::Window).lightness() < 128
        && (window == "main" || window.endsWith("_input"))) {
        testsupport::saveScreenshot(window == "main" ? static_cast<QWidget *>(m_main)
                                                     : shown->parentWidget(),
                                    "dark-palette-" + window);
    }
    return pairs;
}

void tst_Palettes::readableUnderADarkPalette_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : { "main", "tree_input", "tree_result", "animal_input",
                                "animal_result", "oracle_input", "oracle_result" }) {
        QTest::newRow(window) << window;
    }
}

void tst_Palettes::readableUnderADarkPalette()
{
    QFETCH(QString, window);
    const QMap<QString, Pair> light = coloursOf(window);
    QVERIFY(!light.isEmpty());

    // The same window again, on a desktop with a dark colour scheme.
    reopenOnADarkDesktop();
    const QMap<QString, Pair> dark = coloursOf(window);
    QCOMPARE(dark.keys(), light.keys());

    QStringList unreadable;
    for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
        if (it.value() == light.value(it.key())) {
            continue; // the suite's own colours, the same on every desktop
        }
        if (look::contrast(it.value().text, it.value().ground) < 4.5) {
            unreadable << describe(it.key(), it.value());
        }
    }
    QCOMPARE(unreadable, QStringList());
}

QByteArray tst_Palettes::savedReport()
{
    QByteArray saved;
    QWidget *result = testsupport::openWindow(m_main, "tree_result");
    testsupport::withReport(result, "Command1", [&](QDialog *report) {
        saved = rtfwriter::toRtf(*report->findChild<QTextEdit *>("RTB")->document());
    });
    return saved;
}

void tst_Palettes::savedReportKeepsItsColours()
{
    // A report saved on a dark desktop reads the same as one saved on a light one.
    const QByteArray light = savedReport();
    QVERIFY(light.startsWith("{\\rtf1"));
    reopenOnADarkDesktop();
    QCOMPARE(savedReport(), light);
}

QTEST_MAIN(tst_Palettes)
#include "tst_palettes.moc"
