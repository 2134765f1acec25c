#include "shell/frmAbout.h"

#include "content/captions.h"
#include "shell/ClickLabel.h"
#include "shell/appinfo.h"
#include "shell/colours.h"
#include "shell/look.h"
#include "shell/modDesktop.h"
#include "shell/modHelp.h"
#include "shell/twips.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel *aboutLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    look::setTextColour(label, QColor(colours::white));
    return label;
}

void styleLink(QLabel *link, int left, int top)
{
    link->setFont(look::verdana(8.25, false, true));
    look::setTextColour(link, QColor(colours::cyan));
    link->move(tw(left), tw(top));
    link->adjustSize();
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QLatin1String(app::mainCaption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/suite.png")));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(tw(6810), tw(3870));
    look::setBackground(this, QColor(colours::black));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/icons/suite.png")));
    picture->setAlignment(Qt::AlignCenter);
    look::place(picture, tw(120), tw(120), tw(480), tw(480));

    QLabel *name = aboutLabel(this, "Label2", QLatin1String(app::mainCaption),
                              look::verdana(9.75, true));
    name->move(tw(840), tw(240));
    name->adjustSize();

    QLabel *description = aboutLabel(this, "Label1", content::text(content::aboutDescription),
                                     look::verdana(8.25));
    description->setWordWrap(true);
    look::place(description, tw(240), tw(720), tw(6465), tw(1215));

    ClickLabel *homePage = makeLinkLabel(this, "lblHomePage", content::visitSiteCaption(),
                                         modHelp::OpenHomePage);
    styleLink(homePage, 2640, 1920);

    QLabel *business = aboutLabel(this, "Label3", content::text(content::businessText),
                                  look::verdana(8.25, true));
    business->setWordWrap(true);
    look::place(business, tw(240), tw(2280), tw(6105), tw(675));

    ClickLabel *coBrand = makeLinkLabel(this, "lblCoBrand", content::text(content::businessClosing),
                                        modHelp::OpenBrandingOffer);
    styleLink(coBrand, 4320, 2880);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    look::setBackground(line, QColor(colours::lineGrey));
    look::place(line, 0, tw(3240) - 1, tw(6900), 2);

    QPushButton *ok
            = look::button(this, "cmdOK", QStringLiteral("&OK"), QColor(colours::buttonGrey));
    look::place(ok, tw(5400), tw(3360), tw(1260), tw(345));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::showModal(QWidget *caller)
{
    frmAbout about(caller ? caller->window() : nullptr);
    const int screenWidth = modDesktop::screenWidth();
    const int screenHeight = modDesktop::screenHeight();
    about.move((screenWidth - about.width()) / 2, (screenHeight - about.height()) / 2);
    about.exec();
}
