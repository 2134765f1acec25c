#include "tree/frmCelticAstrologyMain.h"

#include "birth/BirthDetailsBox.h"
#include "content/captions.h"
#include "shell/CommonMenus.h"
#include "shell/ProgramLinks.h"
#include "shell/appinfo.h"
#include "shell/colours.h"
#include "shell/frmMDI.h"
#include "shell/look.h"
#include "shell/modHelp.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/treecalendar.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

frmCelticAstrologyMain::frmCelticAstrologyMain()
    : MdiForm("frmCelticAstrologyMain", QLatin1String(app::treeCaption),
              QStringLiteral(":/icons/tree.png"), QSize(414, 250))
{
    look::setBackground(this, QColor(colours::darkPurple));

    links::boardBanner(this, QRect(1, 0, 412, 39));

    auto *frame = new QGroupBox(QStringLiteral("Please Fill In The Below Details:"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFont(look::verdana(8.25, true));
    look::setTextColour(frame, QColor(colours::white));
    look::setBackground(frame, QColor(colours::darkPurple));
    look::place(frame, 1, 40, 412, 137);

    m_details = new BirthDetailsBox(frame);
    look::place(m_details, 8, 16, 393, 93);

    m_getSign = look::button(frame, "Command1", QStringLiteral("Get My &Celtic Astrology Sign"),
                             QColor(colours::lightBlueViolet));
    look::place(m_getSign, 72, 104, 257, 25);
    connect(m_getSign, &QPushButton::clicked, this, &frmCelticAstrologyMain::Command1_Click);
    m_details->setTabOrderAround(m_getSign);

    auto *promotion = new QFrame(this);
    promotion->setObjectName(QStringLiteral("Frame5"));
    look::setBackground(promotion, QColor(colours::lightCyan));
    look::place(promotion, 1, 176, 412, 73);
    links::promotionLabels(promotion, QRect(8, 11, 396, 51), links::Front::CoBrand,
                           content::text(content::treeCoBrandCaption), modHelp::OpenBrandingOffer);

    QMenu *file = menus::fileMenu(this);
    menus::addEntry(file, QStringLiteral("Get My Celtic Astrology &Sign"), "mnuAstro",
                    [this] { mnuAstro_Click(); });
    menus::addEntry(file, QStringLiteral("E&xit"), "mnuExit", [this] { mnuExit_Click(); });
    setMenuBarEntries(menus::menuBar(this, file, { "mnuHelp1", "mnuHelp2", "mnumakemoney" }));
}

void frmCelticAstrologyMain::load()
{
    placeAtTop();
    m_details->load();
}

void frmCelticAstrologyMain::Command1_Click()
{
    getSign();
}

void frmCelticAstrologyMain::mnuAstro_Click()
{
    getSign();
}

void frmCelticAstrologyMain::mnuExit_Click()
{
    closeWindow();
}

void frmCelticAstrologyMain::getSign()
{
    if (!m_details->validate()) {
        return;
    }
    const std::optional<tree::TreeSign> sign
            = tree::treeSignFor(m_details->monthPosition(), m_details->dayPosition());
    if (!sign) {
        return; // the validation refuses every date without a sign first
    }
    frmCelticAstrologyDisplay *display = frmCelticAstrologyDisplay::instance();
    display->showSign(*sign);
    display->showInFrame();
    hideFromFrame();
    frmMDI::instance()->setWelcomeVisible(false);
}

void frmCelticAstrologyMain::unload()
{
    if (frmMDI::exists()) {
        frmMDI::instance()->setWelcomeVisible(true);
    }
}
