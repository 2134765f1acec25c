/*
 * Builds one tree panel of the Ogham reading: a framed group holding the tree's name, picture,
 * nine caption-and-value rows and a characteristics box, placed in twips converted to pixels. The
 * constructor lays everything out once from a Setup; showTree only fills in text and the picture,
 * and can be called again for each reading. Every control's name is its designed name with the
 * setup's suffix appended.
 */
#include "oracle/OghamPanel.h"

#include "content/colours.h"
#include "content/strings.h"
#include "desktop/CharacteristicsBox.h"
#include "desktop/ClickLabel.h"
#include "desktop/PictureList.h"
#include "desktop/look.h"
#include "desktop/twips.h"
#include "oracle/oraclecatalogue.h"
#include "shell/modHelp.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

using twips::tw;

namespace {

// The value labels' names, in the card's order (the catalogue has their captions).
constexpr std::array<const char *, 9> valueNames {
    "lblKeywords",   "lblRulingPlanet", "lblRulingAnimal",  "lblOghamTerm",   "lblLuckyColor",
    "lblLuckyMonth", "lblLuckyLetter",  "lblLuckyGemstone", "lblLuckyFlower",
};
// Index into valueNames of the row whose caption can become a link.
constexpr std::size_t rulingAnimalRow = 2;

// Row geometry in twips: rows start 2880 down and repeat every 330, each 195 high; captions start
// at 120 and values at 1800.
constexpr int firstRowTop = 2880;
constexpr int rowStep = 330;
constexpr int rowHeight = 195;
constexpr int captionLeft = 120;
constexpr int valueLeft = 1800;

// One font for every value, so showTree can reset each value to it before shrinking it again.
QFont valueFont()
{
    return look::verdana(8.25, true);
}

constexpr strings::InContext translated { "frmCelticOghamOracleDisplay" };

// Joins a designed control name and the panel's suffix: "lblTreeName" and "One" give
// "lblTreeNameOne".
QByteArray named(const char *name, const char *suffix)
{
    return QByteArray(name) + suffix;
}

// A row caption; the one that is a link looks and points like the others.
QLabel *rowCaption(QWidget *parent, const char *name, const QString &text, bool link)
{
    ClickLabel::LinkLook style { colours::white, std::nullopt };
    style.underline = false;
    style.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    style.wordWrap = false;
    style.pointer = Qt::ArrowCursor;
    // The link is handed modHelp::OpenCoBrandInfo; the other case is a plain label in the same
    // font and colour.
    if (link) {
        return ClickLabel::makeLink(parent, name, text, style, modHelp::OpenCoBrandInfo);
    }
    QLabel *caption
            = look::label(parent, name, text, look::verdana(8.25, true), QColor(colours::white));
    return caption;
}

} // namespace

OghamPanel::OghamPanel(QWidget *parent, const Setup &setup)
    : QGroupBox(oraclecatalogue::placeCaption(setup.place), parent)
{
    setObjectName(QLatin1String(setup.frameName));
    look::nameAsShown(this);
    setFont(look::verdana(12, true));
    look::setTextColour(this, QColor(colours::lightYellow));
    look::setBackground(this, QColor(colours::redBrown));
    // The frame is placed before its children because the name and value widths below read
    // width(), which is this placed width.
    look::place(this, tw(setup.left), tw(480), tw(4455), tw(7095));

    m_name = look::label(this, named("lblTreeName", setup.suffix).constData(), QString(),
                         look::verdana(9.75, true), QColor(colours::lightGreen));
    m_name->setAlignment(Qt::AlignCenter);
    // As wide as the panel allows around the design's centre, so the longest name shows whole.
    const int nameCentre = tw(setup.nameLeft + setup.nameWidth / 2);
    // Half the name's width is the distance to the nearer panel edge less 120 twips (8 px): a
    // centre at 150 px in a 297 px wide panel gives min(150, 147) - 8 = 139.
    const int nameHalfWidth = std::min(nameCentre, width() - nameCentre) - tw(120);
    look::place(m_name, nameCentre - nameHalfWidth, tw(360), 2 * nameHalfWidth, tw(240));

    m_picture = new QLabel(this);
    m_picture->setObjectName(QLatin1String(named("picImage", setup.suffix)));
    m_picture->setAlignment(Qt::AlignCenter);
    look::place(m_picture, tw(setup.pictureLeft), tw(720), tw(1905), tw(1965));
    //: What a screen reader calls the picture.
    look::nameAfter(
            m_picture,
            translated(QT_TRANSLATE_NOOP("frmCelticOghamOracleDisplay", "Picture of the tree")));

    const QStringList captions = oraclecatalogue::valueCaptions();
    for (std::size_t i = 0; i < valueNames.size(); ++i) {
        // Row 3, for example, lies at 2880 + 3 × 330 = 3870 twips, which tw turns into 258 px.
        const int top = tw(firstRowTop + static_cast<int>(i) * rowStep);
        // Only the ruling animal row, and only when the setup names a link, takes that given name
        // instead of the numbered "Caption<suffix><i>".
        const bool link = i == rulingAnimalRow && setup.rulingAnimalLink;
        const QByteArray captionName = link
                ? QByteArray(setup.rulingAnimalLink)
                : named("Caption", setup.suffix) + QByteArray::number(static_cast<int>(i));
        QLabel *caption = rowCaption(this, captionName.constData(),
                                     captions.value(static_cast<qsizetype>(i)), link);
        look::place(caption, tw(captionLeft), top, tw(valueLeft - captionLeft), tw(rowHeight));
        // A caption longer in another language steps its font down rather than lose its end.
        look::shrinkToFit(caption, 0);
        QLabel *value = look::label(this, named(valueNames[i], setup.suffix).constData(), QString(),
                                    valueFont(), QColor(colours::paleYellowValue));
        // The value reaches to the panel's width less 120 twips, mirroring the caption's left
        // margin.
        look::place(value, tw(valueLeft), top, width() - tw(valueLeft) - tw(captionLeft),
                    tw(rowHeight));
        look::nameAfter(value, caption->text());
        m_values[i] = value;
    }

    QLabel *characteristics
            = look::label(this, named("CaptionCharacteristics", setup.suffix).constData(),
                          oraclecatalogue::characteristicsCaption(), look::verdana(8.25, true),
                          QColor(colours::white));
    look::place(characteristics, tw(120), tw(5760), tw(1470), tw(195));
    look::shrinkToFit(characteristics, 0);
    m_characteristics
            = new CharacteristicsBox(this, named("txtCharacteristics", setup.suffix).constData(),
                                     colours::white, colours::black);
    look::place(m_characteristics, tw(120), tw(6000), tw(4215), tw(975));
    look::nameAfter(m_characteristics, characteristics->text());
}

void OghamPanel::showTree(const signcard::Card &card, const PictureList &pictures)
{
    m_name->setText(card.title);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        // Each value starts from the designed size; one too long for its row steps it down.
        m_values[i]->setFont(valueFont());
        // value() gives empty text for a row the card lacks, which clears what a previous tree
        // left there.
        m_values[i]->setText(card.values.value(static_cast<qsizetype>(i)));
        look::shrinkToFit(m_values[i], 0);
    }
    m_characteristics->setPlainText(card.characteristics);
    pictures.show(m_picture, card.pictureSlot);
}
