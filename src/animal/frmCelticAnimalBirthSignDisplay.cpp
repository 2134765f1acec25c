#include "animal/frmCelticAnimalBirthSignDisplay.h"

#include "animal/animalcatalogue.h"
#include "animal/frmCelticAnimalBirthSignSave.h"
#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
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

enum class Fit { TextWidth, Wrap };

struct Field
{
    const char *captionName;
    const char *caption; // translated in the context "frmCelticAnimalBirthSignDisplay"
    const char *valueName;
    int captionLeft; // twips, in the field's frame
    int top;
    int valueWidth;
    int valueHeight;
    Fit fit;
    bool inFrame3;
};

constexpr int valueLeft = 2760;

// Profile order, the order in which the catalogue fills them.
constexpr std::array<Field, 7> fields { {
        { "Label1",
          QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Celtic Birth Animal Sign"),
          "lblCelticBirthAnimalSign", 240, 240, 2340, 195, Fit::TextWidth, false },
        //: The sign's name in Scottish Gaelic.
        { "Label2", QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Gaelic Name"),
          "lblGaelicName", 240, 600, 1395, 195, Fit::TextWidth, false },
        { "Label3", QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Birth stone"),
          "lblBirthstone", 240, 960, 1245, 195, Fit::TextWidth, false },
        { "Label4", QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "The Ruling Planet"),
          "lblRulingPlanet", 240, 1320, 1455, 195, Fit::TextWidth, false },
        { "Label5", QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Keywords"), "lblKeywords",
          120, 240, 5265, 435, Fit::Wrap, true },
        //: Which other signs suit this one.
        { "Label6", QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Compatibility"),
          "lblCompatibility", 120, 720, 5250, 795, Fit::Wrap, true },
        { "Label7", QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Magickal Abilties"),
          "lblMagickalAbilties", 240, 1680, 1830, 195, Fit::TextWidth, false },
} };

// Report order: sign, Gaelic name, birth stone, ruling planet, magickal abilities, keywords,
// compatibility.
constexpr std::array<std::size_t, 7> reportOrder { 0, 1, 2, 3, 6, 4, 5 };

QString translated(const char *text)
{
    return QCoreApplication::translate("frmCelticAnimalBirthSignDisplay", text);
}

QLabel *yellowLabel(QWidget *parent, const char *name, const QString &text, bool underline)
{
    return look::label(parent, name, text, look::verdana(8.25, true, underline),
                       QColor(colours::lightYellow));
}

// A one-line value takes the width of its text; one too long for its frame wraps below itself
// rather than running under the frame's edge.
void fitToText(QLabel *value)
{
    const int room = value->parentWidget()->width() - value->x() - tw(120);
    value->setWordWrap(false);
    value->adjustSize();
    if (value->width() > room) {
        value->setWordWrap(true);
        value->resize(room, value->heightForWidth(room));
    }
}

ClickLabel::LinkLook purpleLinks(double pointSize)
{
    ClickLabel::LinkLook style { colours::cyan, colours::darkPurple };
    style.pointSize = pointSize;
    return style;
}

} // namespace

frmCelticAnimalBirthSignDisplay::frmCelticAnimalBirthSignDisplay()
    : ResultWindow("frmCelticAnimalBirthSignDisplay", captions::animalCaption(),
                   QLatin1String(pictures::animalIcon), QSize(tw(8355), tw(6990)))
    , m_pictures(pictures::animalPictures(animalcatalogue::pictureSlotOrder()))
{
    look::setBackground(this, QColor(colours::darkPurple));
    programlinks::boardBanner(this, QRect(tw(-80), 0, tw(8535), tw(465)), purpleLinks(9));

    QGroupBox *frame = look::captionedFrame(
            this, "Frame1",
            translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay",
                                         "Ardvel Celtic Animal Birth Sign Result")),
            QColor(colours::green), QColor(colours::darkPurple), 9);
    look::place(frame, 0, tw(480), tw(8355), tw(6495));
    buildProfile(frame);
    buildBottomStrip(frame);

    buildMenus({ "mnuSep1", "mnuSep2", "mnumakemoney" });
}

void frmCelticAnimalBirthSignDisplay::buildProfile(QWidget *frame)
{
    QFrame *frame2 = look::plainFrame(frame, "Frame2", QColor(colours::darkPurple));
    look::place(frame2, tw(60), tw(240), tw(6195), tw(2295));
    QFrame *frame3 = look::plainFrame(frame, "Frame3", QColor(colours::darkPurple));
    look::place(frame3, tw(60), tw(2520), tw(8175), tw(1695));

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field &field = fields[i];
        QWidget *holder = field.inFrame3 ? frame3 : frame2;
        QLabel *caption = yellowLabel(holder, field.captionName, translated(field.caption), true);
        caption->move(tw(field.captionLeft), tw(field.top));
        // Sized to its text, ending before the value beside it.
        look::fitBefore(caption, tw(valueLeft) - 4);
        QLabel *value = yellowLabel(holder, field.valueName, QString(), false);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setWordWrap(field.fit == Fit::Wrap);
        look::place(value, tw(valueLeft), tw(field.top), tw(field.valueWidth),
                    tw(field.valueHeight));
        look::nameAfter(value, caption->text());
        m_values[i] = value;
    }

    m_title = look::label(frame, "lblName", QString(), look::verdana(12, true),
                          QColor(colours::green));
    m_title->setAlignment(Qt::AlignCenter);
    look::place(m_title, tw(6555), tw(165), tw(1425), tw(270));

    m_picture = new QLabel(frame);
    m_picture->setObjectName(QStringLiteral("picCelticAnimal"));
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setAutoFillBackground(true);
    look::place(m_picture, tw(6345), tw(600), tw(1890), tw(1935));
    //: What a screen reader calls the picture.
    look::nameAfter(m_picture,
                    translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay",
                                                 "Picture of the animal")));

    QLabel *characteristicsCaption = yellowLabel(
            frame, "Label13",
            translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "Characteristics :-")),
            true);
    characteristicsCaption->move(tw(120), tw(4200));
    characteristicsCaption->adjustSize();

    m_characteristics
            = new CharacteristicsBox(frame, "txtCharacterstic", colours::lightCyan, colours::black);
    look::place(m_characteristics, tw(60), tw(4440), tw(8175), tw(1335));
    look::nameAfter(m_characteristics, characteristicsCaption->text());
}

void frmCelticAnimalBirthSignDisplay::buildBottomStrip(QWidget *frame)
{
    programlinks::promotionLabels(frame, QRect(tw(120), tw(5805), tw(5745), tw(615)),
                                  programlinks::Front::FullBrand,
                                  captions::shown(captions::animalCoBrandCaption),
                                  modHelp::OpenBrandingOffer, purpleLinks(8.25));
    //: Opens the report of the sign.
    QPushButton *print = look::button(
            frame, "cmdPrint",
            translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "&Print")),
            QColor(colours::lightBlueViolet));
    look::place(print, tw(6000), tw(5880), tw(1095), tw(375));
    connect(print, &QPushButton::clicked, this, &frmCelticAnimalBirthSignDisplay::openReport);
    QPushButton *back = look::button(
            frame, "cmdBack",
            translated(QT_TRANSLATE_NOOP("frmCelticAnimalBirthSignDisplay", "&Back")),
            QColor(colours::lightBlueViolet));
    look::place(back, tw(7170), tw(5880), tw(1095), tw(375));
    wireBackButton(back);

    setTabOrder(m_characteristics, back);
    setTabOrder(back, print);
}

void frmCelticAnimalBirthSignDisplay::load()
{
    placeAtTop();
}

void frmCelticAnimalBirthSignDisplay::showSign(animalcalendar::AnimalSign sign)
{
    // The name is sized to its text, centred where the design puts it.
    const int centre = m_title->geometry().center().x();
    m_title->setText(animalcatalogue::shownSignName(sign));
    m_title->adjustSize();
    m_title->move(centre - m_title->width() / 2, m_title->y());
    m_pictures.show(m_picture, animalcatalogue::pictureSlot(sign));
    FillAnimalProfile(sign);
}

void frmCelticAnimalBirthSignDisplay::FillAnimalProfile(animalcalendar::AnimalSign sign)
{
    const QStringList values = animalcatalogue::profileValues(sign);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        QLabel *value = m_values[i];
        value->setText(values.value(static_cast<qsizetype>(i)));
        if (fields[i].fit == Fit::TextWidth) {
            fitToText(value);
        }
    }
    m_characteristics->setPlainText(values.value(static_cast<qsizetype>(fields.size())));
}

QStringList frmCelticAnimalBirthSignDisplay::reportValues() const
{
    QList<const QLabel *> fields;
    for (std::size_t field : reportOrder) {
        fields << m_values[field];
    }
    return shownValues(fields, m_characteristics);
}

void frmCelticAnimalBirthSignDisplay::openReport()
{
    frmCelticAnimalBirthSignSave::instance(this)->exec();
}
