/*
 * Builds the animal sign result window and fills it for a chosen sign. The constructor lays out a
 * link banner, then a captioned frame holding the profile labels, title, picture and
 * characteristics box, then a bottom strip with promotion links and Print and Back buttons, and
 * hands the card controls to the base window. showSign lets the base window's showCard fill those
 * controls from the sign's card, then resizes the title and the one-line values to their text.
 * report() gives the dialog of the save window for this window.
 */
#include "animal/frmCelticAnimalBirthSignDisplay.h"

#include "animal/animalcatalogue.h"
#include "animal/frmCelticAnimalBirthSignSave.h"
#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
#include "content/strings.h"
#include "desktop/CharacteristicsBox.h"
#include "desktop/look.h"
#include "desktop/twips.h"
#include "shell/modHelp.h"
#include "shell/programlinks.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

using twips::tw;

namespace {

// Translates window strings in the window's own context, the one its captions are marked with.
constexpr strings::InContext translated { "frmCelticAnimalBirthSignDisplay" };

// Captions and values share this yellow Verdana 8.25 look; captions pass underline true, values
// false.
QLabel *yellowLabel(QWidget *parent, const char *name, const QString &text, bool underline)
{
    return look::label(parent, name, text, look::verdana(8.25, true, underline),
                       QColor(colours::lightYellow));
}

// A one-line value takes the width of its text; one too long for its frame wraps below itself
// rather than running under the frame's edge.
void fitToText(QLabel *value)
{
    // Room runs from the label's left edge to 120 twips short of its frame's right edge. Example:
    // in Frame2, 6195 twips wide, a value at 2760 has 6195 - 2760 - 120 = 3315 twips.
    const int room = value->parentWidget()->width() - value->x() - tw(120);
    // Wrapping is switched off first so adjustSize measures the text on one line, not at the width
    // a previous sign's wrap left behind.
    value->setWordWrap(false);
    value->adjustSize();
    if (value->width() > room) {
        value->setWordWrap(true);
        // With wrapping on, heightForWidth gives the height the text needs at exactly that width.
        value->resize(room, value->heightForWidth(room));
    }
}

// Link colours cyan and dark purple at the given size: 9 points for the banner, 8.25 for the
// promotion strip.
ClickLabel::LinkLook purpleLinks(double pointSize)
{
    ClickLabel::LinkLook style { colours::cyan, colours::darkPurple };
    style.pointSize = pointSize;
    return style;
}

} // namespace

frmCelticAnimalBirthSignDisplay::frmCelticAnimalBirthSignDisplay()
    : SignResultWindow("frmCelticAnimalBirthSignDisplay", captions::animalCaption(),
                       QLatin1String(pictures::animalIcon), QSize(tw(8355), tw(6990)),
                       pictures::animalPictures(animalcatalogue::pictureSlotOrder()))
{
    look::setBackground(this, QColor(colours::darkPurple));
    // The banner starts 80 twips left of the window and runs past its right edge, 465 twips tall.
    programlinks::boardBanner(this, QRect(tw(-80), 0, tw(8535), tw(465)), purpleLinks(9));

    QGroupBox *frame = look::captionedFrame(
            this, "Frame1",
            translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay",
                                         "Ardvel Celtic Animal Birth Sign Result")),
            QColor(colours::green), QColor(colours::darkPurple), 9);
    // The frame starts at 480 twips, just below the banner.
    look::place(frame, 0, tw(480), tw(8355), tw(6495));
    const CardControls card = buildCard(frame);
    setCardControls(card);
    // The characteristics box is passed on so the bottom strip can put Back after it in the tab
    // order.
    buildBottomStrip(frame, card.characteristics);

    buildMenus({ "mnuSep1", "mnuSep2", "mnumakemoney" });
}

QList<QLabel *> frmCelticAnimalBirthSignDisplay::buildProfile(QWidget *frame)
{
    QFrame *frame2 = look::plainFrame(frame, "Frame2", QColor(colours::darkPurple));
    look::place(frame2, tw(60), tw(240), tw(6195), tw(2295));
    QFrame *frame3 = look::plainFrame(frame, "Frame3", QColor(colours::darkPurple));
    look::place(frame3, tw(60), tw(2520), tw(8175), tw(1695));

    QList<QLabel *> values;
    for (const animalcatalogue::Field &field : animalcatalogue::fields()) {
        // A field's frame decides both which holder it goes in and whether its value wraps.
        const bool wraps = field.frame == animalcatalogue::Frame::Wrapping;
        QWidget *holder = wraps ? frame3 : frame2;
        QLabel *caption = yellowLabel(holder, field.captionName, translated(field.caption), true);
        caption->move(tw(field.captionLeft), tw(field.top));
        // Sized to its text, ending before the value beside it.
        look::fitBefore(caption, tw(animalcatalogue::valueLeft) - 4);
        // Values start empty; showSign pairs them with fields() by position once a card is shown.
        QLabel *value = yellowLabel(holder, field.valueName, QString(), false);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setWordWrap(wraps);
        // Every value box begins at valueLeft with its row's size; one-line ones are resized again
        // in showSign.
        look::place(value, tw(animalcatalogue::valueLeft), tw(field.top), tw(field.valueWidth),
                    tw(field.valueHeight));
        look::nameAfter(value, caption->text());
        values << value;
    }
    return values;
}

SignResultWindow::CardControls frmCelticAnimalBirthSignDisplay::buildCard(QWidget *frame)
{
    const QList<QLabel *> values = buildProfile(frame);

    QLabel *title = look::label(frame, "lblName", QString(), look::verdana(12, true),
                                QColor(colours::green));
    title->setAlignment(Qt::AlignCenter);
    look::place(title, tw(6555), tw(165), tw(1425), tw(270));

    auto *picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("picCelticAnimal"));
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAutoFillBackground(true);
    look::place(picture, tw(6345), tw(600), tw(1890), tw(1935));
    //: What a screen reader calls the picture.
    look::nameAfter(picture,
                    translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay",
                                                 "Picture of the animal")));

    QLabel *characteristicsCaption = yellowLabel(
            frame, "Label13", translated(animalcatalogue::characteristicsCaption), true);
    characteristicsCaption->move(tw(120), tw(4200));
    characteristicsCaption->adjustSize();

    auto *characteristics
            = new CharacteristicsBox(frame, "txtCharacterstic", colours::lightCyan, colours::black);
    look::place(characteristics, tw(60), tw(4440), tw(8175), tw(1335));
    look::nameAfter(characteristics, characteristicsCaption->text());
    // Handed back in the base window's card order: title, picture, values, characteristics box.
    return { title, picture, values, characteristics };
}

void frmCelticAnimalBirthSignDisplay::buildBottomStrip(QWidget *frame, QWidget *characteristics)
{
    // Drawn by nothing of its own: the frame's edges show through it.
    auto *bottom = new QFrame(frame);
    bottom->setObjectName(QStringLiteral("Frame4"));
    // The strip runs from 5805 twips to the frame's bottom at 6495, 690 twips tall; positions
    // inside it are offset by 5805, so the buttons at 5880 sit 75 twips down.
    look::place(bottom, 0, tw(5805), tw(8355), tw(6495 - 5805));
    programlinks::promotionLabels(bottom, QRect(tw(120), 0, tw(5745), tw(615)),
                                  programlinks::Front::FullBrand,
                                  captions::shown(captions::animalCoBrandCaption),
                                  modHelp::OpenBrandingOffer, purpleLinks(8.25));
    //: Opens the report of the sign.
    QPushButton *print = look::button(
            bottom, "cmdPrint",
            translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "&Print")),
            QColor(colours::lightBlueViolet));
    look::placeAndFitCaption(print, tw(6000), tw(5880 - 5805), tw(1095), tw(375));
    connect(print, &QPushButton::clicked, this, &frmCelticAnimalBirthSignDisplay::openReport);
    QPushButton *back = look::button(
            bottom, "cmdBack",
            translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "&Back")),
            QColor(colours::lightBlueViolet));
    look::placeAndFitCaption(back, tw(7170), tw(5880 - 5805), tw(1095), tw(375));
    wireBackButton(back);

    // Tab goes from the characteristics box to Back, then to Print.
    setTabOrder(characteristics, back);
    setTabOrder(back, print);
    keepInView(bottom);
}

void frmCelticAnimalBirthSignDisplay::showSign(animalcalendar::AnimalSign sign)
{
    const CardControls &card = cardControls();
    // The name is sized to its text, centred where the design puts it.
    const int centre = card.title->geometry().center().x();
    showCard(animalcatalogue::card(sign));
    card.title->adjustSize();
    card.title->move(centre - card.title->width() / 2, card.title->y());
    qsizetype at = 0;
    for (const animalcatalogue::Field &field : animalcatalogue::fields()) {
        // values was built in fields() order, so the running index pairs each label with its
        // field.
        QLabel *value = card.values[at++];
        if (field.frame == animalcatalogue::Frame::OneLine) {
            fitToText(value);
        }
    }
}

QDialog *frmCelticAnimalBirthSignDisplay::report()
{
    // Hands back the save window's dialog for this result window.
    return frmCelticAnimalBirthSignSave::instance(this);
}
