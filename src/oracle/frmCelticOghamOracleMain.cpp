/*
 * Builds the question window from three full-width strips (banner, red-brown question area,
 * promotion) and a File menu with Exit. load shows a tree picture chosen at random and leaves the
 * question box focused with its prompt selected. A click on the picture runs picMainImage_Click,
 * which stops unless the box holds text. Otherwise it draws three different trees, writes them
 * into the reading window and shows that window in place of this one.
 */
#include "oracle/frmCelticOghamOracleMain.h"

#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
#include "content/strings.h"
#include "desktop/ClickLabel.h"
#include "desktop/look.h"
#include "desktop/modDesktop.h"
#include "desktop/twips.h"
#include "oracle/QuestionBox.h"
#include "oracle/frmCelticOghamOracleDisplay.h"
#include "oracle/modOghamOracle.h"
#include "oracle/oraclecatalogue.h"
#include "shell/menus.h"
#include "shell/modHelp.h"
#include "shell/programlinks.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>

using twips::tw;

namespace {

//: Stands in the question box until the user types; selected whole, so typing replaces it.
constexpr const char *prompt
        = QT_TRANSLATE_NOOP("frmCelticOghamOracleMain", "Enter Your Question Here\n");

// Looks strings up in this window's context, the one the QT_TRANSLATE_NOOP marks below use, so
// each lookup finds its translation.
constexpr strings::InContext translated { "frmCelticOghamOracleMain" };

// Positions are in twips: a strip spans the window's 7455-twip width, from `top` down `height`
// twips.
QFrame *strip(QWidget *parent, const char *name, QRgb background, int top, int height)
{
    QFrame *frame = look::strip(parent, name, QColor(background));
    look::place(frame, 0, tw(top), tw(7455), tw(height));
    return frame;
}

} // namespace

frmCelticOghamOracleMain::frmCelticOghamOracleMain()
    : MdiForm("frmCelticOghamOracleMain", captions::oracleCaption(),
              QLatin1String(pictures::oracleIcon), QSize(tw(7440), tw(5295)))
    , m_pictures(pictures::treePictures(oraclecatalogue::pictureSlotOrder()))
{
    QFrame *banner = strip(this, "Frame2", colours::lightCyan, 0, 615);
    programlinks::boardBanner(banner, QRect(tw(120), tw(30), tw(7215), tw(555)));

    QFrame *question = strip(this, "fraName", colours::redBrown, 600, 3885);
    m_question = new QuestionBox("txtQuestion", question);
    // The box starts with the prompt, so its document is not empty until the user clears it.
    m_question->setPlainText(translated(prompt));
    look::place(m_question, tw(360), tw(240), tw(6735), tw(855));
    //: What a screen reader calls the question box.
    look::nameAfter(m_question,
                    translated(QT_TRANSLATE_NOOP("frmCelticOghamOracleMain", "Your question")));

    m_picture = new ClickLabel(question);
    m_picture->setObjectName(QStringLiteral("picMainImage"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setCursor(Qt::PointingHandCursor);
    look::place(m_picture, tw(2640), tw(1200), tw(1905), tw(1965));
    //: What a screen reader calls the picture that asks for a reading when clicked.
    look::nameAfter(m_picture,
                    translated(QT_TRANSLATE_NOOP("frmCelticOghamOracleMain", "Ask the oracle")));
    // The picture is the window's only way to a reading, so the keyboard reaches it too.
    m_picture->setFocusPolicy(Qt::StrongFocus);
    connect(m_picture, &ClickLabel::clicked, this, &frmCelticOghamOracleMain::picMainImage_Click);

    QLabel *instruction = look::label(
            question, "Label4",
            translated(QT_TRANSLATE_NOOP(
                    "frmCelticOghamOracleMain",
                    "Click on the above image to get your Celtic Ogham Oracle Reading")),
            look::verdana(9, true), QColor(colours::paleCyan));
    instruction->setAlignment(Qt::AlignCenter);
    look::place(instruction, tw(480), tw(3360), tw(6585), tw(210));
    look::shrinkToFit(instruction);

    QFrame *promotion = strip(this, "Frame5", colours::lightCyan, 4440, 855);
    programlinks::promotionLabels(
            promotion, QRect(tw(120), tw(160), tw(7185), tw(615)), programlinks::Front::FullBrand,
            captions::shown(captions::treeCoBrandCaption), modHelp::OpenBrandingOffer);

    QMenu *file = menus::fileMenu(this, "nuFile");
    menus::addEntry(file, QCoreApplication::translate("menus", "E&xit"), "mnuExit",
                    [this] { mnuExit_Click(); });
    setMenuBarEntries(menus::menuBar(this, file,
                                     { "mnuFileSep1", "mnuFileSep2", "mnumakemoney",
                                       QT_TRANSLATE_NOOP("menus", "&Check for Software Update") }));
}

void frmCelticOghamOracleMain::load()
{
    // The random value becomes a tree and the tree its picture slot, e.g. 0.5 gives floor(13 ×
    // 0.5) + 1 = 7, the seventh slot.
    m_pictures.show(m_picture,
                    oraclecatalogue::pictureSlot(oghamdraw::drawnTree(modDesktop::nextRandom())));
    placeAtTop();
    focusQuestion();
}

void frmCelticOghamOracleMain::focusQuestion()
{
    // Selected whole, as a click selects it, so that typing replaces the prompt.
    m_question->setFocus();
    m_question->selectAll();
}

bool frmCelticOghamOracleMain::QuestionIsEntered()
{
    // Any text counts, whitespace included; only a document with no characters at all reaches the
    // message.
    if (!m_question->document()->isEmpty()) {
        return true;
    }
    //: Shown when the question box is empty.
    if (modDesktop::showMessage(
                this, QCoreApplication::translate("messages", "Plese Enter Your Question"),
                modDesktop::MessageIcon::Information)
        == modDesktop::MessageOwner::StillThere) {
        // The focus goes back only when showMessage reports the window still there, so a window
        // closed meanwhile is not touched.
        focusQuestion();
    }
    return false;
}

void frmCelticOghamOracleMain::picMainImage_Click()
{
    if (!QuestionIsEntered()) {
        return;
    }
    // The reading window is filled while hidden and then shown, so it appears with all three trees
    // already in place; nextRandom is passed uncalled, as the draw may need more than three
    // values.
    modOghamOracle::FillOghamReading(oghamdraw::DrawOghamTrees(modDesktop::nextRandom));
    frmCelticOghamOracleDisplay::instance()->showInPlaceOf(this);
}

void frmCelticOghamOracleMain::mnuExit_Click()
{
    closeWindow();
}
