#include "tree/frmCelticAstrologyDisplay.h"

#include "content/captions.h"
#include "shell/CommonMenus.h"
#include "shell/CopyBarrier.h"
#include "shell/ProgramLinks.h"
#include "shell/appinfo.h"
#include "shell/colours.h"
#include "shell/frmMDI.h"
#include "shell/look.h"
#include "shell/modHelp.h"
#include "tree/frmCelticAstrologyMain.h"
#include "tree/frmCelticAstrologySave.h"
#include "tree/treecatalogue.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace {

struct Field
{
    const char *captionName;
    const char *caption;
    const char *valueName;
    int lines;
};

// Profile order; the first six stand in the left column, the rest in the right.
constexpr std::array<Field, 12> fields { {
        { "Label1", "The Ruling Planet", "lblRullingPlanet", 1 },
        { "Label2", "The Ruling Deity", "lblRullingDeity", 2 },
        { "Label3", "The Ruling Animal", "lblRullingAnimal", 3 },
        { "Label4", "Ogham Term", "lblOghamTerm", 1 },
        { "Label5", "Lucky Color", "lblLuckyColor", 1 },
        { "Label6", "Lucky Month", "lblLuckyMonth", 1 },
        { "Label7", "Lucky Letter", "lblLuckyLetter", 1 },
        { "Label8", "Lucky Gemstone", "lblLuckyGemStone", 1 },
        { "Label9", "Lucky Flower", "lblLuckyFlower", 1 },
        { "Label10", "Class", "lblClass", 1 },
        { "Label11", "Polarity", "lblPolarity", 1 },
        { "Label12", "Some Famous People born under this Sign", "lblFamousPersonBorn", 2 },
} };

constexpr int columnWidth = 270;
constexpr int columnHeight = 313;
constexpr int lineHeight = 15;

// The picture slots of the trees: alphabetical, then the Elder.
QStringList treePicturePaths()
{
    QStringList paths;
    for (const char *name : { "Alder", "Ash", "Birch", "Hawthorn", "Hazel", "Holly", "Ivy", "Oak",
                              "Reed", "Rowan", "Vine", "Willow", "Elder" }) {
        paths << QStringLiteral(":/pictures/trees/%1.jpg").arg(QLatin1String(name));
    }
    return paths;
}

QFrame *column(QWidget *parent, const char *name, int left)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    look::setBackground(frame, QColor(colours::darkPurple));
    look::place(frame, left, 8, columnWidth, columnHeight);
    return frame;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left)
{
    QPushButton *push
            = look::button(parent, name, QLatin1String(caption), QColor(colours::lightBlueViolet));
    look::place(push, left, 16, 89, 25);
    return push;
}

} // namespace

frmCelticAstrologyDisplay::frmCelticAstrologyDisplay()
    : MdiForm("frmCelticAstrologyDisplay", QLatin1String(app::treeCaption),
              QStringLiteral(":/icons/tree.png"), QSize(746, 521))
    , m_IMGList(treePicturePaths())
{
    look::setBackground(this, QColor(colours::darkPurple));
    links::boardBanner(this, QRect(0, 0, 746, 31));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    look::place(frame, 0, 32, 746, 489);

    QFrame *columns[2] = { column(frame, "Frame2", 4), column(frame, "Frame3", 464) };
    int top[2] = { 10, 10 };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field &field = fields[i];
        const int side = i < 6 ? 0 : 1;
        auto *caption = new QLabel(QLatin1String(field.caption), columns[side]);
        caption->setObjectName(QLatin1String(field.captionName));
        caption->setTextFormat(Qt::PlainText);
        caption->setFont(look::verdana(8.25, false, true));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        look::setTextColour(caption, QColor(colours::lightYellow));
        look::place(caption, 4, top[side], columnWidth - 8, lineHeight + 1);

        auto *value = new QLabel(columns[side]);
        value->setObjectName(QLatin1String(field.valueName));
        value->setTextFormat(Qt::PlainText);
        value->setFont(look::verdana(8.25, true));
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        look::setTextColour(value, QColor(colours::cyan));
        look::place(value, 4, top[side] + lineHeight + 2, columnWidth - 8,
                    field.lines * lineHeight);
        m_values[i] = value;
        top[side] += lineHeight + 2 + field.lines * lineHeight + 9;
    }

    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("lblName"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(look::verdana(12, true));
    m_title->setAlignment(Qt::AlignCenter);
    look::setTextColour(m_title, QColor(colours::green));
    // Wider than the design's 169 pixels so the longest title is never cut.
    look::place(m_title, 276, 14, 186, 22);

    m_picture = new QLabel(frame);
    m_picture->setObjectName(QStringLiteral("picCeltic"));
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setAlignment(Qt::AlignCenter);
    look::place(m_picture, 304, 48, 127, 131);

    auto *characteristicsCaption = new QLabel(QStringLiteral("Characteristics :-"), frame);
    characteristicsCaption->setObjectName(QStringLiteral("Label13"));
    characteristicsCaption->setFont(look::verdana(8.25, false, true));
    look::setTextColour(characteristicsCaption, QColor(colours::lightYellow));
    characteristicsCaption->move(8, 320);
    characteristicsCaption->adjustSize();

    m_characteristics = new QTextEdit(frame);
    m_characteristics->setObjectName(QStringLiteral("txtCharacterstic"));
    m_characteristics->setReadOnly(true);
    m_characteristics->setAcceptRichText(false);
    m_characteristics->setFont(look::verdana(8.25));
    m_characteristics->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    look::setEditColours(m_characteristics, QColor(colours::paleYellow), QColor(colours::black));
    look::place(m_characteristics, 4, 336, 736, 89);
    CopyBarrier::install(m_characteristics);

    auto *bottom = new QFrame(frame);
    bottom->setObjectName(QStringLiteral("Frame4"));
    bottom->setFrameShape(QFrame::Box);
    bottom->setFrameShadow(QFrame::Sunken);
    look::place(bottom, 4, 427, 736, 57);
    links::promotionLabels(bottom, QRect(8, 8, 520, 41), links::Front::FullBrand,
                           content::text(content::treeCoBrandCaption), modHelp::OpenHomePage);

    QPushButton *print = button(bottom, "Command1", "&Print", 544);
    connect(print, &QPushButton::clicked, this, &frmCelticAstrologyDisplay::Command1_Click);
    QPushButton *back = button(bottom, "cmdBack", "&Back", 640);
    connect(back, &QPushButton::clicked, this, &frmCelticAstrologyDisplay::cmdBack_Click);

    QMenu *file = menus::fileMenu(this);
    menus::addEntry(file, QStringLiteral("&Print"), "mnuPrint", [this] { mnuPrint_Click(); });
    menus::addEntry(file, QStringLiteral("Back"), "mnuBack", [this] { mnuBack_Click(); });
    menus::addEntry(file, QStringLiteral("E&xit"), "mnuExit", [this] { mnuExit_Click(); });
    setMenuBarEntries(menus::menuBar(this, file, { "mnuSep1", "mnuSep2", "mnumakemoney" }));
}

void frmCelticAstrologyDisplay::load()
{
    placeAtTop();
}

void frmCelticAstrologyDisplay::showSign(tree::TreeSign sign)
{
    m_title->setText(tree::treeTitle(sign));
    m_picture->setPixmap(m_IMGList.picture(tree::pictureSlot(sign)));

    const QStringList values = tree::profileValues(sign);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_values[i]->setText(values.value(static_cast<qsizetype>(i)));
    }
    m_characteristics->setPlainText(tree::characteristics(sign));
}

void frmCelticAstrologyDisplay::cmdBack_Click()
{
    goBack();
}

void frmCelticAstrologyDisplay::mnuBack_Click()
{
    goBack();
}

void frmCelticAstrologyDisplay::goBack()
{
    closeWindow();
    frmCelticAstrologyMain::instance()->showInFrame();
    frmMDI::instance()->setWelcomeVisible(false);
}

void frmCelticAstrologyDisplay::Command1_Click()
{
    openReport();
}

void frmCelticAstrologyDisplay::mnuPrint_Click()
{
    openReport();
}

void frmCelticAstrologyDisplay::openReport()
{
    frmCelticAstrologySave::showReport();
}

void frmCelticAstrologyDisplay::mnuExit_Click()
{
    closeWindow();
}

void frmCelticAstrologyDisplay::unload()
{
    if (frmMDI::exists()) {
        frmMDI::instance()->setWelcomeVisible(true);
    }
}
