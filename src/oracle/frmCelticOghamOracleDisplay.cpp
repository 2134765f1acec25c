/*
 * Builds the reading window: a banner, three OghamPanel instances made from the table above, and a
 * bottom strip with promotion labels and a Back button. The table's order fixes which panel each
 * Panel value reaches: m_panels[0] is the Past at left 0, m_panels[1] the Present at left 8880 and
 * m_panels[2] the Future at left 4440. The tree pictures are loaded once, at construction, and
 * lent to a panel on each showTree call.
 */
#include "oracle/frmCelticOghamOracleDisplay.h"

#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
#include "desktop/look.h"
#include "desktop/twips.h"
#include "oracle/OghamPanel.h"
#include "oracle/oraclecatalogue.h"
#include "shell/modHelp.h"
#include "shell/programlinks.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>

using twips::tw;

namespace {

// Listed in the order of the draw; left to right the window reads the past, the future and the
// present.
constexpr std::array<OghamPanel::Setup, 3> panels { {
        { .frameName = "Frame1",
          .place = oraclecatalogue::Place::Past,
          .suffix = "One",
          .left = 0,
          .nameLeft = 1132,
          .nameWidth = 1800,
          .pictureLeft = 1080,
          .rulingAnimalLink = nullptr },
        { .frameName = "Frame3",
          .place = oraclecatalogue::Place::Present,
          .suffix = "Two",
          .left = 8880,
          .nameLeft = 1132,
          .nameWidth = 1800,
          .pictureLeft = 1080,
          .rulingAnimalLink = "Label19" },
        { .frameName = "Frame4",
          .place = oraclecatalogue::Place::Future,
          .suffix = "Three",
          .left = 4440,
          .nameLeft = 1162,
          .nameWidth = 1980,
          .pictureLeft = 1200,
          .rulingAnimalLink = nullptr },
} };

} // namespace

frmCelticOghamOracleDisplay::frmCelticOghamOracleDisplay()
    : ResultWindow("frmCelticOghamOracleDisplay", captions::oracleCaption(),
                   QLatin1String(pictures::oracleIcon), QSize(tw(13350), tw(8190)))
    , m_pictures(pictures::treePictures(oraclecatalogue::pictureSlotOrder()))
{
    look::setBackground(this, QColor(colours::lightCyan));
    programlinks::boardBanner(this, QRect(tw(555), 0, tw(12240), tw(465)));
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Index i is also the Panel value's number, so the table's order is the order in which
        // showTree addresses the panels.
        m_panels[i] = new OghamPanel(this, panels[i]);
    }

    QFrame *bottom = look::strip(this, "Frame5", QColor(colours::lightCyan));
    look::place(bottom, 0, tw(7560), tw(13335), tw(615));
    programlinks::promotionLabels(
            bottom, QRect(tw(120), tw(120), tw(10545), tw(405)), programlinks::Front::FullBrand,
            captions::shown(captions::treeCoBrandCaption), modHelp::OpenBrandingOffer);
    QPushButton *back = look::button(
            bottom, "cmdBack", QCoreApplication::translate("frmCelticOghamOracleDisplay", "&Back"),
            QColor(colours::midGrey));
    look::placeAndFitCaption(back, tw(11880), tw(160), tw(1215), tw(375));
    wireBackButton(back);
    keepInView(bottom);

    buildMenus({ "mnuSep1", "mnuSep2", "mnumakemoney" });
}

void frmCelticOghamOracleDisplay::load()
{
    // Only placement happens here; the panels stay as they were until showTree fills them.
    placeAtTop();
}

void frmCelticOghamOracleDisplay::showTree(Panel panel, trees::TreeSign tree)
{
    // The enum's number picks the panel, e.g. Panel::Two gives index 1, the Present panel at the
    // right; the three Panel values match the three entries of m_panels.
    m_panels[static_cast<std::size_t>(panel)]->showTree(oraclecatalogue::card(tree), m_pictures);
}
