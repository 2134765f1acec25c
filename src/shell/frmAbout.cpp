/*
 * Builds the application-modal About box on a black background, with positions in twips converted
 * by tw: the suite picture, the name, description and business texts, two cyan links, a grey line
 * and a default OK button. aboutLink places each link and keeps it inside a right margin of the
 * window. showModal makes the box, centres it on the screen and runs it through
 * modDesktop::runModal; OK accepts it.
 */
#include "shell/frmAbout.h"

#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
#include "desktop/ClickLabel.h"
#include "desktop/look.h"
#include "desktop/modDesktop.h"
#include "desktop/picturestore.h"
#include "desktop/twips.h"
#include "shell/modHelp.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

#include <QPushButton>
#include <algorithm>

using twips::tw;

namespace {

// Every plain text of the box is white on the box's black.
QLabel *aboutLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    return look::label(parent, name, text, font, QColor(colours::white));
}

// A one-line cyan link whose top left corner is at (left, top) twips.
void aboutLink(QWidget *parent, const char *name, const QString &text, int left, int top,
               void (*open)())
{
    // Starts from cyan with the second field left empty, then switches to plain weight and
    // single-line text aligned left and centred vertically.
    ClickLabel::LinkLook style { colours::cyan, std::nullopt };
    style.bold = false;
    style.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    style.wordWrap = false;
    ClickLabel *link = ClickLabel::makeLink(parent, name, text, style, open);
    // Tab reaches the links; Enter or Space opens one as a click does.
    link->setFocusPolicy(Qt::StrongFocus);
    link->move(tw(left), tw(top));
    // A longer text moves left as far as the window's margin, and steps its font down from there.
    const int margin = tw(240);
    // adjustSize gives the link its one-line width before the overrun is measured.
    link->adjustSize();
    // Example: if the link's right edge is 30 px past the window width minus the margin, overrun
    // is 30 and the link moves 30 px left.
    const int overrun = link->x() + link->width() - (parent->width() - margin);
    if (overrun > 0) {
        // std::max stops the move at the left margin; whatever still sticks out is left to
        // fitBefore against the same right limit.
        link->move(std::max(margin, link->x() - overrun), link->y());
    }
    look::fitBefore(link, parent->width() - margin);
}

} // namespace

// The flags ask for a fixed-size dialog with a title bar, a system menu and a close button only.
frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(captions::mainCaption());
    setWindowIcon(picturestore::icon(QLatin1String(pictures::suiteIcon)));
    setWindowModality(Qt::ApplicationModal);
    modDesktop::keepFromMinimizing(this);
    // The size is fixed before buildTexts because aboutLink measures each link against
    // parent->width(); set later, the links would be fitted to the default size.
    setFixedSize(tw(6810), tw(3870));
    look::setBackground(this, QColor(colours::black));
    buildTexts();

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    look::setBackground(line, QColor(colours::lineGrey));
    // The line is drawn wider than the dialog's own width and two pixels high, so it spans the box
    // edge to edge.
    look::place(line, 0, tw(3240) - 1, tw(6900), 2);

    QPushButton *ok = look::button(this, "cmdOK", QCoreApplication::translate("frmAbout", "&OK"),
                                   QColor(colours::buttonGrey));
    look::placeAndFitCaption(ok, tw(5400), tw(3360), tw(1260), tw(345));
    // As the default button, OK takes Enter. With the focus on it from the start, Enter or Space
    // closes the box at once.
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::buildTexts()
{
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAccessibleName(captions::suiteTitle());
    picture->setAccessibleDescription(captions::suiteTitle());
    picture->setPixmap(picturestore::load(QLatin1String(pictures::suiteIcon)));
    picture->setAlignment(Qt::AlignCenter);
    look::place(picture, tw(120), tw(120), tw(480), tw(480));

    QLabel *name = aboutLabel(this, "Label2", captions::mainCaption(), look::verdana(9.75, true));
    name->move(tw(840), tw(240));
    name->adjustSize();

    QLabel *description = aboutLabel(this, "Label1", captions::shown(captions::aboutDescription),
                                     look::verdana(8.25));
    description->setWordWrap(true);
    look::place(description, tw(240), tw(720), tw(6465), tw(1215));
    look::shrinkWrapped(description);

    aboutLink(this, "lblHomePage", captions::visitSiteCaption(), 2640, 1920, modHelp::OpenHomePage);

    QLabel *business = aboutLabel(this, "Label3", captions::shown(captions::businessText),
                                  look::verdana(8.25, true));
    business->setWordWrap(true);
    look::place(business, tw(240), tw(2280), tw(6105), tw(675));
    look::shrinkWrapped(business);

    aboutLink(this, "lblCoBrand", captions::shown(captions::businessClosing), 4320, 2880,
              modHelp::OpenBrandingOffer);
}

void frmAbout::cmdOK_Click()
{
    // accept closes the dialog with the Accepted result.
    accept();
}

void frmAbout::showModal(QWidget *caller)
{
    // The box's parent is the caller's top-level window, or none when no caller is given.
    auto *about = new frmAbout(caller ? caller->window() : nullptr);
    const int screenWidth = modDesktop::screenWidth();
    const int screenHeight = modDesktop::screenHeight();
    // Centred on the whole screen rather than over the caller. Example: with a 1024 px screen and
    // a 454 px box, x = (1024 - 454) / 2 = 285.
    about->move((screenWidth - about->width()) / 2, (screenHeight - about->height()) / 2);
    modDesktop::runModal(about);
}
