#include "shell/frmMDI.h"

#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
#include "content/strings.h"
#include "desktop/ClickLabel.h"
#include "desktop/look.h"
#include "desktop/modDesktop.h"
#include "desktop/picturestore.h"
#include "desktop/twips.h"
#include "shell/menus.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

using twips::tw;

namespace {

struct WelcomeText
{
    enum Role { Heading, Introduction, ProgramLink };
    int index;
    Role role;
    const char *text; // headings only, translated; a program link shows its program's caption
    QRgb colour;
    double pointSize;
    int left;
    int top;
};

// Heights of the docked panes, in twips.
constexpr int bannerHeight = 560;
constexpr int programBarHeight = 900;
constexpr int bottomStripHeight = 735;

constexpr std::array<WelcomeText, 6> welcomeTexts { {
        { 0, WelcomeText::Heading,
          QT_TRANSLATE_NOOP("frmMDI", "Welcome to Ardvel Celtic Astrology Suite"), colours::cyan,
          12, 3255, 240 },
        { 1, WelcomeText::Introduction, nullptr, colours::red, 8.25, 1920, 840 },
        //: A heading above the names of the three programs.
        { 2, WelcomeText::Heading,
          QT_TRANSLATE_NOOP("frmMDI",
                            "Ardvel Celtic Astrology Suite includes the following  programs"),
          colours::cyan, 12, 2160, 1920 },
        { 3, WelcomeText::ProgramLink, nullptr, colours::yellow, 12, 4448, 3480 },
        { 4, WelcomeText::ProgramLink, nullptr, colours::magenta, 12, 4935, 2760 },
        { 5, WelcomeText::ProgramLink, nullptr, colours::green, 12, 4613, 4200 },
} };

// Where the program bar shows each selector button and the icon before it, in twips.
struct BarPlace
{
    int selectorIndex;
    const char *pictureName;
    int pictureLeft;
    int buttonLeft;
    int buttonWidth;
};

constexpr std::array<BarPlace, 3> barPlaces { {
        { 1, "Picture3", 360, 960, 2850 },
        { 0, "Picture2", 4080, 4680, 2250 },
        { 2, "Picture4", 7200, 7920, 2490 },
} };

QLabel *pane(QWidget *parent, const char *name, int heightTwips, QColor background)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(tw(heightTwips));
    look::setBackground(label, background);
    return label;
}

constexpr strings::InContext translated { "frmMDI" };

QPushButton *greyButton(QWidget *parent, const char *name, const QString &caption)
{
    return look::button(parent, name, caption, QColor(colours::buttonGrey));
}

// The keys that close a program window: Ctrl+F4 on every desktop, then the desktop's own.
QList<QKeySequence> closeKeys()
{
    QList<QKeySequence> keys { QKeySequence(Qt::CTRL | Qt::Key_F4) };
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key)) {
            keys << key;
        }
    }
    return keys;
}

// The keys that close a program window, as a person reads them ("Ctrl+F4, Ctrl+W").
QString closeKeysText()
{
    QStringList keys;
    for (const QKeySequence &key : closeKeys()) {
        keys << key.toString(QKeySequence::NativeText);
    }
    return keys.join(QStringLiteral(", "));
}

void centreAcross(QWidget *widget, int width)
{
    widget->move((width - widget->width()) / 2, widget->y());
}

} // namespace

frmMDI::frmMDI(QList<Program> programs)
    : m_programs(std::move(programs))
{
    setObjectName(QStringLiteral("frmMDI"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(captions::mainCaption());
    setWindowIcon(picturestore::icon(QLatin1String(pictures::suiteIcon)));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    look::setBackground(client, QColor(colours::black));
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(buildBanner(client));
    layout->addWidget(buildProgramBar(client));
    layout->addWidget(buildProgramArea(client), 1);
    layout->addWidget(buildBottomStrip(client));
    setCentralWidget(client);

    buildMenus();
    programWindowsChanged();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this && now != menuBar()) {
            m_lastControl = now;
        }
        if (auto *button = qobject_cast<QPushButton *>(now);
            button && m_buttonContainer->isAncestorOf(button)) {
            m_lastBarButton = button;
        }
    });

    // The keys of desktops with panes and sub-windows: F6 and Shift+F6 go from pane to pane,
    // Ctrl+F4 closes the program window as its close box does.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { nextPane(true); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { nextPane(false); });
}

QWidget *frmMDI::buildProgramArea(QWidget *parent)
{
    // The program windows and the welcome area share the room the strips leave. The welcome
    // area lies over the MDI area and takes all of that room, so on a screen too small for the
    // designed heights only the empty space below its texts gives way, and the window never
    // asks for more height than the screen has.
    m_programArea = new QWidget(parent);
    m_programArea->setObjectName(QStringLiteral("programArea"));
    m_programArea->installEventFilter(this);

    m_mdiArea = new QMdiArea(m_programArea);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(QColor(colours::black));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMDI::programWindowsChanged);

    buildWelcome(m_programArea);
    m_picMain->raise();
    return m_programArea;
}

QWidget *frmMDI::buildBanner(QWidget *parent)
{
    auto *strip = new ClickLabel(parent);
    strip->setObjectName(QStringLiteral("Picture6"));
    strip->setFixedHeight(tw(bannerHeight));
    strip->setCursor(Qt::PointingHandCursor);
    look::setBackground(strip, QColor(colours::lightBlueViolet));
    connect(strip, &ClickLabel::clicked, this, modHelp::OpenHomePage);

    ClickLabel::LinkLook bannerLook { colours::black, std::nullopt };
    bannerLook.pointSize = 9.75;
    m_banner = ClickLabel::makeLink(strip, "lblTolvenmootBanner", captions::forumBannerCaption(),
                                    bannerLook, modHelp::OpenHomePage);
    look::place(m_banner, 0, 0, tw(9480), tw(465));
    return strip;
}

QWidget *frmMDI::buildProgramBar(QWidget *parent)
{
    QLabel *bar = pane(parent, "Picture1", programBarHeight, palette().color(QPalette::Window));
    m_buttonContainer = new QLabel(bar);
    m_buttonContainer->setObjectName(QStringLiteral("picButtonContainer"));
    look::place(m_buttonContainer, 0, 0, tw(10815), tw(800));

    for (const BarPlace &place : barPlaces) {
        const Program *program = findProgram([&](const Program &candidate) {
            return candidate.selectorIndex == place.selectorIndex;
        });
        if (!program) {
            continue;
        }
        const QString caption = translated(program->caption);
        auto *picture = new QLabel(m_buttonContainer);
        picture->setObjectName(QLatin1String(place.pictureName));
        picture->setAccessibleName(caption);
        picture->setAccessibleDescription(caption);
        picture->setPixmap(picturestore::load(QLatin1String(program->icon)));
        picture->setAlignment(Qt::AlignCenter);
        look::place(picture, tw(place.pictureLeft), tw(180), tw(510), tw(510));

        QPushButton *button = greyButton(
                m_buttonContainer,
                QStringLiteral("cmdSelectOption_%1").arg(place.selectorIndex).toLatin1(), caption);
        look::placeAndFitCaption(button, tw(place.buttonLeft), tw(180), tw(place.buttonWidth),
                                 tw(495));
        connect(button, &QPushButton::clicked, this,
                [this, index = place.selectorIndex] { cmdSelectOption_Click(index); });
    }
    return bar;
}

void frmMDI::buildWelcome(QWidget *parent)
{
    m_picMain = new QLabel(parent);
    m_picMain->setObjectName(QStringLiteral("picMain"));
    look::setBackground(m_picMain, QColor(colours::black));
    m_picMain->setMouseTracking(true);
    m_picMain->installEventFilter(this);

    m_captions.resize(static_cast<qsizetype>(welcomeTexts.size()));
    for (const WelcomeText &text : welcomeTexts) {
        auto *label = new ClickLabel(m_picMain);
        label->setObjectName(QStringLiteral("lblCaption_%1").arg(text.index));
        label->setTextFormat(Qt::PlainText);
        label->setFont(look::verdana(text.pointSize, true));
        look::setTextColour(label, QColor(text.colour));
        label->setMouseTracking(true);
        if (text.role == WelcomeText::Introduction) {
            label->setText(captions::shown(captions::introText));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            look::place(label, tw(text.left), tw(text.top), tw(8055), tw(585));
        } else {
            const Program *program = linkedProgram(text.index);
            label->setText(translated(program ? program->caption : text.text));
            label->move(tw(text.left), tw(text.top));
            label->adjustSize();
            if (program) {
                label->setCursor(Qt::PointingHandCursor);
            }
        }
        connect(label, &ClickLabel::clicked, this,
                [this, index = text.index] { lblCaption_Click(index); });
        connect(label, &ClickLabel::mouseMoved, this,
                [this, index = text.index] { lblCaption_MouseMove(index); });
        m_captions[text.index] = label;
    }
}

QWidget *frmMDI::buildBottomStrip(QWidget *parent)
{
    QLabel *strip = pane(parent, "PicCoBrand", bottomStripHeight, QColor(colours::lightBlueViolet));
    // The desktop's button-text colour, unless it reads poorly on the fixed strip (a dark
    // desktop palette gives light text).
    const QColor businessText
            = look::readableOn(palette().color(QPalette::ButtonText),
                               QColor(colours::lightBlueViolet), QColor(colours::black));
    ClickLabel::LinkLook businessLook { businessText.rgb(), std::nullopt };
    businessLook.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    ClickLabel *business = ClickLabel::makeLink(strip, "Label7", captions::businessCaption(),
                                                businessLook, modHelp::OpenBrandingOffer);
    look::place(business, tw(120), 0, tw(6975), tw(615));

    m_exit = greyButton(strip, "cmdMdiExit", translated(QT_TRANSLATE_NOOP("frmMDI", "&Exit")));
    look::placeAndFitCaption(m_exit, 0, tw(120), tw(1335), tw(495));
    connect(m_exit, &QPushButton::clicked, this, &frmMDI::cmdMdiExit_Click);
    return strip;
}

void frmMDI::buildMenus()
{
    QMenu *file = menus::fileMenu(this);
    menus::addEntry(file, QCoreApplication::translate("menus", "E&xit"), "mnuExit",
                    [this] { mnuExit_Click(); });
    m_ownMenus = menus::menuBar(this, file, { "mnuSep1", "mnuSep2", "mkmoney" });
}

void frmMDI::load()
{
    // Restored, the window stands in the middle of the screen with room for its frame, so its
    // title bar can always be reached; it starts maximized.
    constexpr QSize roomForFrame(48, 72);
    const QRect available = modDesktop::availableScreenArea();
    QRect restored(QPoint(), available.size() - roomForFrame);
    restored.moveCenter(available.center());
    setGeometry(restored);
    layOutAcross(modDesktop::screenWidth());
}

void frmMDI::layOutAcross(int width)
{
    centreAcross(m_banner, width);
    centreAcross(m_buttonContainer, width);
    for (ClickLabel *caption : std::as_const(m_captions)) {
        centreAcross(caption, width);
    }
    m_exit->move(width - (m_exit->width() + tw(120)), m_exit->y());
}

void frmMDI::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layOutAcross(layoutWidth());
}

void frmMDI::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A window manager may report the new state after the new size.
    if (event->type() == QEvent::WindowStateChange) {
        layOutAcross(layoutWidth());
    }
}

int frmMDI::layoutWidth() const
{
    // Maximized, the strips are laid out on the screen width as designed; at any other size on
    // the window's own width, so Exit stays in reach.
    return isMaximized() ? modDesktop::screenWidth() : width();
}

const frmMDI::Program *frmMDI::findProgram(const std::function<bool(const Program &)> &which) const
{
    const auto found = std::find_if(m_programs.cbegin(), m_programs.cend(), which);
    return found == m_programs.cend() ? nullptr : &*found;
}

const frmMDI::Program *frmMDI::linkedProgram(int captionIndex) const
{
    return findProgram(
            [&](const Program &program) { return program.welcomeIndex == captionIndex; });
}

QMdiSubWindow *frmMDI::addProgramWindow(QWidget *form)
{
    QMdiSubWindow *frame = m_mdiArea->addSubWindow(
            form,
            Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                    | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The frame takes the desktop's colours, not the black of the area behind it, so its whole
    // edge shows.
    frame->setPalette(QApplication::palette());
    frame->setOption(QMdiSubWindow::RubberBandMove, false);
    // Ctrl+F4 closes a program window on every desktop, beside the desktop's own key for it
    // (Ctrl+W on most Linux desktops, which give Ctrl+F4 nothing); the window menu names both.
    const QList<QKeySequence> desktopKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (QAction *entry : frame->systemMenu()->actions()) {
        if (!desktopKeys.isEmpty() && entry->shortcuts() == desktopKeys) {
            entry->setShortcuts(closeKeys());
        }
    }
    frame->hide();
    frame->installEventFilter(this);
    return frame;
}

void frmMDI::closeProgramWindows()
{
    for (const Program &program : std::as_const(m_programs)) {
        program.closeWindows();
    }
}

void frmMDI::programWindowsChanged()
{
    refreshMenus();
    refreshWelcome();
    const bool wasShown = std::exchange(m_programShown, m_picMain->isHidden());
    if (wasShown && !m_programShown) {
        // Going from one window of a program to the next (Back) closes one before it shows
        // the other: only when none is shown once that is done has the program closed.
        QTimer::singleShot(0, this, &frmMDI::focusProgramButtonIfNoneShown);
    }
}

void frmMDI::focusProgramButtonIfNoneShown()
{
    if (m_closed || m_programShown) {
        return;
    }
    if (QPushButton *button = selectorButton(m_openProgram)) {
        button->setFocus(Qt::TabFocusReason);
    }
}

QPushButton *frmMDI::selectorButton(int selectorIndex) const
{
    return selectorIndex < 0 ? nullptr
                             : m_buttonContainer->findChild<QPushButton *>(
                                     QStringLiteral("cmdSelectOption_%1").arg(selectorIndex));
}

void frmMDI::nextPane(bool forward)
{
    enum Pane { BarPane, WindowPane, StripPane, paneCount };
    QMdiSubWindow *current = m_mdiArea->currentSubWindow();
    QWidget *program = current && !current->isHidden() ? current->widget() : nullptr;
    const QWidget *focused = QApplication::focusWidget();
    int pane = StripPane; // also where no control has the keyboard yet, so F6 starts at the bar
    if (focused && m_buttonContainer->isAncestorOf(focused)) {
        pane = BarPane;
    } else if (focused && program && program->isAncestorOf(focused)) {
        pane = WindowPane;
    }
    do {
        pane = (pane + (forward ? 1 : paneCount - 1)) % paneCount;
    } while (pane == WindowPane && !program);

    QWidget *target = m_exit;
    if (pane == BarPane) {
        // The open program's button; else the one last left; else the first along the bar.
        target = program ? selectorButton(m_openProgram) : nullptr;
        if (!target) {
            target = m_lastBarButton;
        }
        for (auto place = barPlaces.cbegin(); !target && place != barPlaces.cend(); ++place) {
            target = selectorButton(place->selectorIndex);
        }
    } else if (pane == WindowPane) {
        // The control the window last had the keyboard on, else its first in the order Tab goes.
        target = program->focusWidget();
        for (QWidget *next = program->nextInFocusChain(); !target && next != program;
             next = next->nextInFocusChain()) {
            if (program->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus)
                && next->isVisible() && next->isEnabled()) {
                target = next;
            }
        }
        m_mdiArea->setActiveSubWindow(current);
    }
    if (target) {
        target->setFocus(Qt::TabFocusReason);
    }
}

void frmMDI::refreshMenus()
{
    QList<QAction *> entries = m_ownMenus;
    if (QMdiSubWindow *current = m_mdiArea->currentSubWindow(); current && !current->isHidden()) {
        entries = current->widget()->actions();
    }
    if (menuBar()->actions() != entries) {
        menuBar()->clear();
        menuBar()->addActions(entries);
        for (const QAction *entry : std::as_const(entries)) {
            if (QMenu *menu = entry->menu()) {
                connect(menu, &QMenu::aboutToHide, this, &frmMDI::menuClosed, Qt::UniqueConnection);
            }
        }
    }
}

void frmMDI::menuClosed()
{
    // The menu bar takes the keyboard only once the menu has gone, and another menu may open
    // in its place (the arrow keys go from menu to menu).
    QTimer::singleShot(0, this, [this] {
        if (menuBar()->hasFocus() && !QApplication::activePopupWidget()) {
            modDesktop::returnFocus({ this, m_lastControl });
        }
    });
}

void frmMDI::refreshWelcome()
{
    const QList<QMdiSubWindow *> frames = m_mdiArea->subWindowList();
    const bool programShown
            = std::any_of(frames.cbegin(), frames.cend(),
                          [](const QMdiSubWindow *frame) { return !frame->isHidden(); });
    m_picMain->setVisible(!programShown);
}

void frmMDI::cmdSelectOption_Click(int index)
{
    closeProgramWindows();
    if (const Program *program
        = findProgram([&](const Program &candidate) { return candidate.selectorIndex == index; })) {
        m_openProgram = program->selectorIndex;
        program->open();
    }
}

void frmMDI::lblCaption_Click(int index)
{
    closeProgramWindows();
    if (const Program *program = linkedProgram(index)) {
        m_openProgram = program->selectorIndex;
        program->open();
    }
}

void frmMDI::lblCaption_MouseMove(int index)
{
    if (linkedProgram(index)) {
        QFont font = m_captions[index]->font();
        font.setUnderline(true);
        m_captions[index]->setFont(font);
    }
}

void frmMDI::picMain_MouseMove()
{
    for (ClickLabel *caption : std::as_const(m_captions)) {
        QFont font = caption->font();
        font.setUnderline(false);
        caption->setFont(font);
    }
}

void frmMDI::cmdMdiExit_Click()
{
    close();
}

void frmMDI::mnuExit_Click()
{
    close();
}

void frmMDI::closeEvent(QCloseEvent *event)
{
    closeProgramWindows();
    m_closed = true;
    event->accept();
}

bool frmMDI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picMain && event->type() == QEvent::MouseMove) {
        picMain_MouseMove();
    } else if (watched == m_programArea && event->type() == QEvent::Resize) {
        m_mdiArea->setGeometry(m_programArea->rect());
        m_picMain->setGeometry(m_programArea->rect());
    } else if (qobject_cast<QMdiSubWindow *>(watched)
               && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        programWindowsChanged();
    } else if (auto *frame = qobject_cast<QMdiSubWindow *>(watched);
               frame && event->type() == QEvent::ToolTip) {
        // The close box's tooltip names the keys that close the window too.
        static_cast<QObject *>(frame)->event(event);
        // Qt's own text, from Qt's catalogue: named through variables, so that it stays out of
        // the suite's.
        const char *frameContext = "QMdiSubWindow";
        const char *closeText = "Close";
        const QString close = QCoreApplication::translate(frameContext, closeText);
        if (QToolTip::isVisible() && QToolTip::text() == close) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               QStringLiteral("%1 (%2)").arg(close, closeKeysText()), frame);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
