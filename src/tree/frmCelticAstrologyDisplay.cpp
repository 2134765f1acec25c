/*
 * Builds the tree result window: a banner, two purple profile columns laid out from the
 * catalogue's field table, the title, the picture and characteristics box, and a bottom strip with
 * the promotion labels, Print and Back. The constructor hands the card's controls to
 * SignResultWindow through setCardControls, and showSign fills them from treecatalogue::card.
 * Print and the menu's report entry both call openReport, which gets its dialog from report().
 */
#include "tree/frmCelticAstrologyDisplay.h"

#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
#include "content/strings.h"
#include "desktop/CharacteristicsBox.h"
#include "desktop/look.h"
#include "shell/modHelp.h"
#include "shell/programlinks.h"
#include "tree/frmCelticAstrologySave.h"
#include "tree/treecatalogue.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The two profile columns share this width; the labels inside are inset 4 pixels on each side,
// hence columnWidth - 8.
constexpr int columnWidth = 270;
constexpr int columnHeight = 313;
// One text line's height; the caption heights, value heights and the running tops in buildProfile
// are all derived from it.
constexpr int lineHeight = 15;

// Each column starts 8 pixels down. With columns at 4 and 464, the gap from 274 to 464 is left for
// the title and picture.
QFrame *column(QWidget *parent, const char *name, int left)
{
    QFrame *frame = look::plainFrame(parent, name, QColor(colours::darkPurple));
    look::place(frame, left, 8, columnWidth, columnHeight);
    return frame;
}

// Captions here are translated in the frmCelticAstrologyDisplay context, the one the field table
// and the buttons below mark them with.
constexpr strings::InContext translated { "frmCelticAstrologyDisplay" };

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left)
{
    QPushButton *push
            = look::button(parent, name, translated(caption), QColor(colours::lightBlueViolet));
    // Each button is 89 by 25 pixels, 16 below the strip's top; Print stands at 544 and Back at
    // 640.
    look::placeAndFitCaption(push, left, 16, 89, 25);
    return push;
}

} // namespace

// The picture list follows pictureSlotOrder, the same order card() uses to number a sign's
// picture, so slot and sign stay matched.
frmCelticAstrologyDisplay::frmCelticAstrologyDisplay()
    : SignResultWindow("frmCelticAstrologyDisplay", captions::treeCaption(),
                       QLatin1String(pictures::treeIcon), QSize(746, 521),
                       pictures::treePictures(treecatalogue::pictureSlotOrder()))
{
    look::setBackground(this, QColor(colours::darkPurple));
    programlinks::boardBanner(this, QRect(0, 0, 746, 31));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // The content frame starts at 32, just under the 31-pixel banner, and 32 + 489 fills the
    // window's 521-pixel height.
    look::place(frame, 0, 32, 746, 489);
    // setCardControls receives the controls that showSign later writes into.
    setCardControls(buildCard(frame));
    buildBottomStrip(frame);

    // The names given are the object names of the two separators and the money entry; the menu's
    // report entry calls the same openReport as Print.
    buildMenus({ "mnuSep1", "mnuSep2", "mnumakemoney" }, [this] { openReport(); });
}

QList<QLabel *> frmCelticAstrologyDisplay::buildProfile(QWidget *frame)
{
    QFrame *columns[2] = { column(frame, "Frame2", 4), column(frame, "Frame3", 464) };
    // Each column tracks its own next top, starting 10 pixels in, so the fields of both sides
    // stack independently in table order.
    int top[2] = { 10, 10 };
    QList<QLabel *> values;
    for (const treecatalogue::Field &field : treecatalogue::fields()) {
        // Left fields go to column 0 and every other field to column 1.
        const std::size_t side = field.column == treecatalogue::Column::Left ? 0 : 1;
        QLabel *caption
                = look::label(columns[side], field.captionName, translated(field.caption),
                              look::verdana(8.25, false, true), QColor(colours::lightYellow));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // A caption is one line plus one pixel tall, 16 pixels.
        look::place(caption, 4, top[side], columnWidth - 8, lineHeight + 1);
        // A caption longer in another language steps its font down rather than lose its end.
        look::shrinkToFit(caption, 0);

        QLabel *value = look::label(columns[side], field.valueName, QString(),
                                    look::verdana(8.25, true), QColor(colours::cyan));
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        look::place(value, 4, top[side] + lineHeight + 2, columnWidth - 8,
                    field.lines * lineHeight);
        // The value's accessible name is the caption as shown, so it follows the translation.
        look::nameAfter(value, caption->text());
        // values keeps table order, the same order card() builds its values in, so the nth label
        // and the nth card value belong to the same field.
        values << value;
        // Left column: Ruling Planet's caption sits at 10 and its one-line value at 27, so the
        // next caption sits at 10 + 17 + 15 + 9 = 51; the two-line Ruling Deity then moves the
        // next caption to 51 + 17 + 30 + 9 = 107.
        top[side] += lineHeight + 2 + field.lines * lineHeight + 9;
    }
    return values;
}

SignResultWindow::CardControls frmCelticAstrologyDisplay::buildCard(QWidget *frame)
{
    const QList<QLabel *> values = buildProfile(frame);

    QLabel *title = look::label(frame, "lblName", QString(), look::verdana(12, true),
                                QColor(colours::green));
    title->setAlignment(Qt::AlignCenter);
    // Wider than the design's 169 pixels so the longest title is never cut.
    look::place(title, 276, 14, 186, 22);

    auto *picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("picCeltic"));
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignCenter);
    look::place(picture, 304, 48, 127, 131);
    //: What a screen reader calls the picture.
    look::nameAfter(
            picture,
            translated(QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "Picture of the tree")));

    QLabel *characteristicsCaption
            = look::label(frame, "Label13", translated(treecatalogue::characteristicsCaption),
                          look::verdana(8.25, false, true), QColor(colours::lightYellow));
    // The caption keeps its natural size at 320, just above the characteristics box at 336.
    characteristicsCaption->move(8, 320);
    characteristicsCaption->adjustSize();

    auto *characteristics = new CharacteristicsBox(frame, "txtCharacterstic", colours::paleYellow,
                                                   colours::black);
    look::place(characteristics, 4, 336, 736, 89);
    look::nameAfter(characteristics, characteristicsCaption->text());
    return { title, picture, values, characteristics };
}

void frmCelticAstrologyDisplay::buildBottomStrip(QWidget *frame)
{
    QFrame *bottom = look::plainFrame(frame, "Frame4", QColor(colours::darkPurple));
    look::place(bottom, 4, 427, 736, 57);
    // With FullBrand in front, the business label is the live one and opens the home page, while
    // the tree co-branding caption lies covered beneath it.
    programlinks::promotionLabels(bottom, QRect(8, 8, 520, 41), programlinks::Front::FullBrand,
                                  captions::shown(captions::treeCoBrandCaption),
                                  modHelp::OpenHomePage);
    //: Opens the report of the sign.
    connect(button(bottom, "Command1", QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "&Print"),
                   544),
            &QPushButton::clicked, this, &frmCelticAstrologyDisplay::openReport);
    wireBackButton(button(bottom, "cmdBack",
                          QT_TRANSLATE_NOOP("frmCelticAstrologyDisplay", "&Back"), 640));
    keepInView(bottom);
}

void frmCelticAstrologyDisplay::showSign(trees::TreeSign sign)
{
    // The card holds the translated title, the picture slot, one value per catalogue field and the
    // characteristics pieces.
    showCard(treecatalogue::card(sign));
}

QDialog *frmCelticAstrologyDisplay::report()
{
    // The save window is created with this window as the one it reports on, so the report reads
    // this window's shown card.
    return frmCelticAstrologySave::instance(this);
}
