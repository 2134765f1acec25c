/*
 * Assembles the input window every sign program shares and runs its sign action. The constructor
 * lays out the banner, the optional introduction, the framed birth details with the sign button,
 * the promotion strip and the menus; load must run afterwards to fill the date lists. The button
 * and the File menu's sign entry both lead to getSign, which validates the details box and only
 * then calls the program's handOverSign with the chosen month and day positions.
 */
#include "birth/BirthInputWindow.h"

#include "birth/BirthDetailsBox.h"
#include "content/colours.h"
#include "desktop/look.h"
#include "shell/menus.h"
#include "shell/modHelp.h"
#include "shell/programlinks.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

BirthInputWindow::BirthInputWindow(const char *name, const QString &caption,
                                   const QString &iconPath, QSize clientSize, const Layout &layout,
                                   const Captions &captions)
    : MdiForm(name, caption, iconPath, clientSize)
{
    look::setBackground(this, QColor(colours::darkPurple));
    programlinks::boardBanner(this, layout.banner);
    // An empty introduction rectangle, the Layout's default, leaves the window without this label.
    if (!layout.introduction.isEmpty()) {
        QLabel *introduction = look::label(this, "Label5", captions.introduction,
                                           look::verdana(8.25, true), QColor(colours::green));
        introduction->setWordWrap(true);
        introduction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        introduction->setGeometry(layout.introduction);
        look::shrinkWrapped(introduction);
    }

    QGroupBox *frame = look::captionedFrame(
            this, "Frame1",
            QCoreApplication::translate("birth", "Please Fill In The Below Details:"),
            QColor(colours::white), QColor(colours::darkPurple));
    frame->setGeometry(layout.frame);
    // The details box and the button are children of the frame, so layout.details and
    // layout.button are relative to it.
    m_details = new BirthDetailsBox(frame);
    m_details->setGeometry(layout.details);

    QPushButton *getSign
            = look::button(frame, "Command1", captions.button, QColor(colours::lightBlueViolet));
    look::placeAndFitCaption(getSign, layout.button.x(), layout.button.y(), layout.button.width(),
                             layout.button.height());
    connect(getSign, &QPushButton::clicked, this, &BirthInputWindow::Command1_Click);
    // Set only once the button exists, so Tab runs from the last name to the button and then on to
    // the date lists.
    m_details->setTabOrderAround(getSign);

    QFrame *promotion = look::strip(this, "Frame5", QColor(colours::lightCyan));
    promotion->setGeometry(layout.promotion);
    programlinks::promotionLabels(promotion, layout.promotionLabels, programlinks::Front::CoBrand,
                                  captions.coBrand, modHelp::OpenBrandingOffer);

    QMenu *file = menus::fileMenu(this);
    menus::addEntry(file, captions.menuEntry, "mnuAstro", [this] { mnuAstro_Click(); });
    menus::addEntry(file, QCoreApplication::translate("menus", "E&xit"), "mnuExit",
                    [this] { mnuExit_Click(); });
    setMenuBarEntries(menus::menuBar(this, file, { "mnuHelp1", "mnuHelp2", "mnumakemoney" }));
}

void BirthInputWindow::load()
{
    // Places the window first, then fills the lists and puts the focus in the first name box.
    placeAtTop();
    m_details->load();
}

void BirthInputWindow::Command1_Click()
{
    getSign();
}

void BirthInputWindow::mnuAstro_Click()
{
    getSign();
}

void BirthInputWindow::mnuExit_Click()
{
    closeWindow();
}

void BirthInputWindow::getSign()
{
    // On a refusal, validate has already shown its message and moved the focus; nothing is handed
    // over.
    if (!m_details->validate()) {
        return;
    }
    handOverSign(m_details->monthPosition(), m_details->dayPosition());
}
