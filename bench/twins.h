// Content twins: the suite's main window and its tree result window built again from stock Qt
// widgets, with the same panes, texts, fonts, colours, icons and pictures, but none of the
// suite's own code (nothing fitted, no link handling, no style of its own). The fonts are the ones
// the suite shows at 1280 x 1024, the few captions it steps down to fit included, given here as
// they are rather than measured. What the suite spends beyond its twin is the cost of its own
// work. The tree program's twins are held to the suite's windows by tests/app/tst_twins.cpp: a
// layout changed on one side only fails there.
#pragma once

#include "birth/birthdetails.h"
#include "content/appinfo.h"
#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
#include "content/strings.h"
#include "tree/treecatalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace twins {

// A text in the language of the run, as the suite's windows ask for it.
inline QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// The same fonts as the suite: Verdana, or DejaVu Sans where it is missing.
inline void useTheSuiteFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               { QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif") });
}

inline QFont verdana(double points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

inline void paint(QWidget *widget, QRgb background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

inline QLabel *text(QWidget *parent, const QString &words, const QFont &font, QRgb colour,
                    QRect geometry, bool wrap = false)
{
    auto *label = new QLabel(words, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
    label->setWordWrap(wrap);
    label->setGeometry(geometry);
    return label;
}

inline QPushButton *button(QWidget *parent, const QString &caption, QRgb face, QRect geometry,
                           double points = 8.25)
{
    auto *push = new QPushButton(caption, parent);
    push->setFont(verdana(points, true));
    QPalette palette = push->palette();
    palette.setColor(QPalette::Button, QColor(face));
    push->setPalette(palette);
    push->setGeometry(geometry);
    return push;
}

// Text boxes and lists: `text` on `base`.
inline void editColours(QWidget *widget, QRgb base, QRgb text)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : { QPalette::Base, QPalette::Button }) {
        palette.setColor(role, QColor(base));
    }
    for (QPalette::ColorRole role : { QPalette::Text, QPalette::ButtonText }) {
        palette.setColor(role, QColor(text));
    }
    widget->setPalette(palette);
}

inline QFrame *sunkenBox(QWidget *parent, QRect geometry)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    paint(frame, colours::darkPurple);
    frame->setGeometry(geometry);
    return frame;
}

// A link caption as the program windows show them: black, bold and underlined on light cyan,
// wrapped and centred.
inline QLabel *link(QWidget *parent, const QString &words, QRect geometry)
{
    QLabel *label = text(parent, words, verdana(8.25, true, true), colours::black, geometry, true);
    paint(label, colours::lightCyan);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A window's menus, for the main window's menu bar to show: File with `entries`, Help, and the
// disabled money entry.
inline void addMenus(QWidget *window, std::initializer_list<const char *> entries)
{
    auto *file = new QMenu(tr("menus", "&File"), window);
    for (const char *entry : entries) {
        file->addAction(tr("menus", entry));
    }
    auto *help = new QMenu(tr("menus", "&Help"), window);
    help->addAction(tr("menus", "&Online Help"));
    help->addAction(tr("menus", "&Visit Us Online"));
    help->addSeparator();
    help->addAction(tr("menus", "Check for Software &Update"));
    help->addSeparator();
    help->addAction(tr("menus", "&About Software"));
    auto *money = new QAction(tr("menus", "Make Money &Online"), window);
    money->setEnabled(false);
    window->addActions({ file->menuAction(), help->menuAction(), money });
}

inline QWidget *pane(QWidget *parent, int height, QRgb background)
{
    auto *widget = new QWidget(parent);
    widget->setFixedHeight(height);
    paint(widget, background);
    return widget;
}

// The main window: banner, program bar with three icons and buttons, the welcome texts, the
// multiple-document area, the bottom strip with its link and Exit, and the menus.
inline QMainWindow *mainWindow()
{
    using strings::fromView;
    auto *window = new QMainWindow;
    window->setWindowTitle(QLatin1String(appinfo::mainCaption));
    window->setWindowIcon(QIcon(QLatin1String(pictures::suiteIcon)));
    auto *client = new QWidget;
    paint(client, colours::black);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QWidget *banner = pane(client, 37, colours::lightBlueViolet);
    // The suite steps the banner down from 9.75 points to fit.
    text(banner, captions::forumBannerCaption(), verdana(9.25, true, true), colours::black,
         QRect(0, 0, 632, 31), true)
            ->setAlignment(Qt::AlignCenter);
    layout->addWidget(banner);

    QWidget *bar = pane(client, 60, client->palette().color(QPalette::Button).rgb());
    struct Program
    {
        const char *icon;
        const char *caption;
        int left;
        int buttonLeft;
        int buttonWidth;
        double points; // the suite steps the longest caption down to fit
    };
    const Program programs[] = {
        { pictures::treeIcon, "Celtic Astrology", 24, 64, 190, 8.25 },
        { pictures::animalIcon, "Celtic Animal Birth Sign", 272, 312, 150, 7.75 },
        { pictures::oracleIcon, "Celtic Ogham Oracle", 480, 528, 166, 8.25 },
    };
    for (const Program &program : programs) {
        auto *icon = new QLabel(bar);
        icon->setPixmap(QPixmap(QLatin1String(program.icon)));
        icon->setGeometry(program.left, 12, 34, 34);
        button(bar, tr("frmMDI", program.caption), colours::buttonGrey,
               QRect(program.buttonLeft, 12, program.buttonWidth, 33), program.points);
    }
    layout->addWidget(bar);

    QWidget *welcome = pane(client, 576, colours::black);
    struct Welcome
    {
        QString words;
        QRgb colour;
        double points;
        QRect geometry;
    };
    const Welcome texts[] = {
        { tr("frmMDI", "Welcome to Ardvel Celtic Astrology Suite"), colours::cyan, 12,
          QRect(217, 16, 420, 20) },
        { captions::shown(captions::introText), colours::red, 8.25, QRect(128, 56, 537, 39) },
        { tr("frmMDI", "Ardvel Celtic Astrology Suite includes the following  programs"),
          colours::cyan, 12, QRect(144, 128, 620, 20) },
        { tr("frmMDI", "Celtic Animal Birth Sign"), colours::yellow, 12,
          QRect(297, 232, 260, 20) },
        { tr("frmMDI", "Celtic Astrology"), colours::magenta, 12, QRect(329, 184, 180, 20) },
        { tr("frmMDI", "Celtic Ogham Oracle"), colours::green, 12, QRect(308, 280, 220, 20) },
    };
    for (const Welcome &line : texts) {
        text(welcome, line.words, verdana(line.points, true), line.colour, line.geometry, true);
    }
    layout->addWidget(welcome);

    auto *area = new QMdiArea(client);
    area->setBackground(QColor(colours::black));
    layout->addWidget(area, 1);

    QWidget *bottom = pane(client, 49, colours::lightBlueViolet);
    text(bottom, captions::businessCaption(), verdana(8.25, true, true), colours::black,
         QRect(8, 0, 465, 41), true);
    button(bottom, tr("frmMDI", "&Exit"), colours::buttonGrey, QRect(0, 8, 89, 33));
    layout->addWidget(bottom);
    window->setCentralWidget(client);

    addMenus(window, { "E&xit" });
    window->menuBar()->addActions(window->actions());
    return window;
}

// The tree program's input window as it opens: banner, the details frame with its captions,
// three name boxes, the day, month and year lists filled, the button, the promotion strip and the
// menus.
inline QWidget *treeInput()
{
    auto *window = new QWidget;
    window->setWindowTitle(QLatin1String(appinfo::treeCaption));
    window->setWindowIcon(QIcon(QLatin1String(pictures::treeIcon)));
    window->setFixedSize(414, 250);
    paint(window, colours::darkPurple);
    link(window, captions::boardBannerCaption(), QRect(1, 0, 412, 39));

    auto *frame = new QGroupBox(QStringLiteral("Please Fill In The Below Details:"), window);
    frame->setFont(verdana(8.25, true));
    paint(frame, colours::darkPurple);
    QPalette captionColour = frame->palette();
    captionColour.setColor(QPalette::WindowText, QColor(colours::white));
    frame->setPalette(captionColour);
    frame->setGeometry(1, 40, 412, 137);
    auto *details = new QGroupBox(QStringLiteral("Your Name && Date Of Birth"), frame);
    details->setFont(verdana(8.25, true));
    paint(details, colours::darkPurple);
    details->setGeometry(8, 16, 393, 93);
    const std::pair<const char *, int> names[]
            = { { "First Name:-", 8 }, { "Middle Name:-", 137 }, { "Last Name:-", 266 } };
    for (const auto &[caption, left] : names) {
        text(details, QLatin1String(caption), verdana(8.25), colours::lightYellow,
             QRect(left, 14, 100, 14));
        auto *box = new QLineEdit(details);
        box->setFont(verdana(8.25));
        editColours(box, colours::darkPurple, colours::cyan);
        box->setGeometry(left, 30, 121, 19);
    }
    text(details, QStringLiteral("Date Of Birth:- "), verdana(8.25), colours::lightYellow,
         QRect(8, 64, 94, 14));
    const std::tuple<QStringList, int, int> lists[] = {
        { birthdetails::dayEntries(), 104, 49 },
        { birthdetails::monthEntries(), 160, 89 },
        { birthdetails::yearEntries(), 256, 57 },
    };
    for (const auto &[entries, left, width] : lists) {
        auto *list = new QComboBox(details);
        list->setFont(verdana(8.25));
        list->setMaxVisibleItems(12);
        editColours(list, colours::darkPurple, colours::cyan);
        list->addItems(entries);
        list->setGeometry(left, 62, width, 21);
    }
    button(frame, QStringLiteral("Get My &Celtic Astrology Sign"), colours::lightBlueViolet,
           QRect(72, 104, 257, 25));

    auto *promotion = new QFrame(window);
    paint(promotion, colours::lightCyan);
    promotion->setGeometry(1, 176, 412, 73);
    link(promotion, captions::businessCaption(), QRect(8, 11, 396, 51));
    link(promotion, strings::fromView(captions::treeCoBrandCaption), QRect(8, 11, 396, 51));
    addMenus(window, { "Get My Celtic Astrology &Sign", "E&xit" });
    return window;
}

// The tree result window showing a sign: banner, the twelve captions and values in two
// columns, the title, the picture, the characteristics, the promotion links and two buttons.
inline QWidget *treeResult(trees::TreeSign sign)
{
    auto *window = new QWidget;
    window->setWindowTitle(QLatin1String(appinfo::treeCaption));
    window->setWindowIcon(QIcon(QLatin1String(pictures::treeIcon)));
    window->setFixedSize(746, 521);
    paint(window, colours::darkPurple);
    link(window, captions::boardBannerCaption(), QRect(0, 0, 746, 31));

    const char *captions[] = { "The Ruling Planet", "The Ruling Deity",
                               "The Ruling Animal", "Ogham Term",
                               "Lucky Color",       "Lucky Month",
                               "Lucky Letter",      "Lucky Gemstone",
                               "Lucky Flower",      "Class",
                               "Polarity",          "Some Famous People born under this Sign" };
    const int lines[] = { 1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 2 };
    const signcard::Card card = treecatalogue::card(sign);
    const QStringList &values = card.values;
    QFrame *columns[2];
    int top[2] = { 10, 10 };
    for (int side = 0; side < 2; ++side) {
        columns[side] = sunkenBox(window, QRect(side == 0 ? 4 : 464, 40, 270, 313));
    }
    for (int i = 0; i < 12; ++i) {
        const int side = i < 6 ? 0 : 1;
        text(columns[side], QLatin1String(captions[i]), verdana(8.25, false, true),
             colours::lightYellow, QRect(4, top[side], 262, 16))
                ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text(columns[side], values.value(i), verdana(8.25, true), colours::cyan,
             QRect(4, top[side] + 17, 262, lines[i] * 15), true)
                ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        top[side] += 17 + lines[i] * 15 + 9;
    }
    text(window, card.title, verdana(12, true), colours::green, QRect(276, 46, 186, 22))
            ->setAlignment(Qt::AlignCenter);
    auto *picture = new QLabel(window);
    picture->setFrameShape(QFrame::Box);
    picture->setPixmap(
            QPixmap(QStringLiteral(":/pictures/trees/%1.jpg").arg(treecatalogue::treeName(sign))));
    picture->setGeometry(304, 80, 127, 131);
    text(window, QStringLiteral("Characteristics :-"), verdana(8.25, false, true),
         colours::lightYellow, QRect(8, 352, 120, 16));
    auto *characteristics = new QTextEdit(window);
    characteristics->setReadOnly(true);
    characteristics->setFont(verdana(8.25));
    editColours(characteristics, colours::paleYellow, colours::black);
    characteristics->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    characteristics->setPlainText(card.characteristics);
    characteristics->setGeometry(4, 368, 736, 89);
    QFrame *bottom = sunkenBox(window, QRect(4, 459, 736, 57));
    link(bottom, strings::fromView(captions::treeCoBrandCaption), QRect(8, 8, 520, 41));
    link(bottom, captions::businessCaption(), QRect(8, 8, 520, 41));
    button(bottom, QStringLiteral("&Print"), colours::lightBlueViolet, QRect(544, 16, 89, 25));
    button(bottom, QStringLiteral("&Back"), colours::lightBlueViolet, QRect(640, 16, 89, 25));
    addMenus(window, { "&Print", "Back", "E&xit" });
    return window;
}

} // namespace twins
