#include "desktop/look.h"

#include "content/colours.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace look {

const QString &family()
{
    // Asked for by a name that is not installed, Qt searches every font on the machine for a
    // stand-in once for each style and script a text is shown in, even where the application
    // named one (QFont::insertSubstitutions), which it then takes first. Asking for the first of
    // Verdana and its named stand-ins that is installed gives the same font without the search.
    // Where none is installed the request stays Verdana, and Qt's search decides as before.
    static const QString chosen = [] {
        const QString verdana = QStringLiteral("Verdana");
        const QStringList installed = QFontDatabase::families();
        const QStringList wanted = QStringList(verdana) + QFont::substitutes(verdana);
        // Qt lists the generic families of the desktop's font configuration beside the fonts;
        // asked for, they are searched for as a missing family is.
        const QStringList generic { QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                    QStringLiteral("Monospace") };
        for (const QString &name : wanted) {
            if (generic.contains(name, Qt::CaseInsensitive)) {
                continue;
            }
            // Qt keeps substitutes in lower case: the family goes by its own spelling.
            const auto found = std::find_if(installed.cbegin(), installed.cend(),
                                            [&](const QString &family) {
                                                return family.compare(name, Qt::CaseInsensitive)
                                                        == 0;
                                            });
            if (found != installed.cend()) {
                return *found;
            }
        }
        return verdana;
    }();
    return chosen;
}

QFont verdana(double pointSize, bool bold, bool underline)
{
    QFont font(family());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    // The suite's own texts are Latin, which reads the same without OpenType shaping; Qt then
    // maps characters to glyphs directly (a fifth of the cost of showing a window). Scripts
    // that need shaping are still shaped.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

namespace {

// Relative luminance of an sRGB colour.
double luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(QColor system, QColor fixed, QColor fallback)
{
    return contrast(system, fixed) >= readableContrast ? system : fallback;
}

void setTextColour(QWidget *widget, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, QColor background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setButtonFace(QWidget *widget, QColor face, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
}

void setEditColours(QWidget *widget, QColor base, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, base);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, QColor face)
{
    auto *push = new QPushButton(caption, parent);
    push->setObjectName(QLatin1String(name));
    push->setFont(verdana(8.25, true));
    // Enter presses the button the keyboard is on, in every window, as on the desktops people
    // come from; a dialog's own default button still answers Enter elsewhere in it.
    push->setAutoDefault(true);
    setButtonFace(push, face, QColor(colours::black));
    return push;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font,
              QColor colour)
{
    auto *caption = new QLabel(text, parent);
    caption->setObjectName(QLatin1String(name));
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(font);
    setTextColour(caption, colour);
    return caption;
}

QGroupBox *captionedFrame(QWidget *parent, const char *name, const QString &caption,
                          QColor captionColour, QColor background, double pointSize)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    nameAsShown(frame);
    frame->setFont(verdana(pointSize, true));
    setTextColour(frame, captionColour);
    setBackground(frame, background);
    return frame;
}

QFrame *strip(QWidget *parent, const char *name, QColor background)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    setBackground(frame, background);
    return frame;
}

QFrame *plainFrame(QWidget *parent, const char *name, QColor background)
{
    QFrame *frame = strip(parent, name, background);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

namespace {

// `font` stepped down half a point at a time, to smallestFitted at the smallest, until `fits`
// says the text fits: the size found, and whether the text fits at it. Each size is measured
// once and no size below the one found is measured, so a text that fits as designed costs one
// measure.
template<class Fits>
std::pair<QFont, bool> firstFitting(QFont font, Fits fits)
{
    bool fitting = fits(font);
    while (!fitting && font.pointSizeF() > smallestFitted) {
        font.setPointSizeF(std::max(smallestFitted, font.pointSizeF() - 0.5));
        fitting = fits(font);
    }
    return { font, fitting };
}

// The widget's font stepped down (firstFitting) and given to the widget; whether its text fits.
// `fits` may rely on the widget having the font it is given.
template<class Fits>
bool stepFontDown(QWidget *widget, Fits fits)
{
    const auto [font, fitting] = firstFitting(widget->font(), fits);
    if (font != widget->font()) {
        widget->setFont(font);
    }
    return fitting;
}

// The height a word-wrapped label's text takes at `width` in `font`, laid out as the label lays it
// out: the label takes the font to measure it.
int wrappedHeight(QLabel *label, const QFont &font, int width)
{
    if (font != label->font()) {
        label->setFont(font);
    }
    return label->heightForWidth(width);
}

// The point size the suite's buttons show their captions at, whose fonts every window loads.
constexpr double standardSize = 8.25;

// The pixel size Qt gives `points` at `dpi` dots per inch when it loads the font.
int pixelsOf(double points, int dpi)
{
    return qRound(std::floor(points * dpi / 72 * 100 + 0.5) / 100);
}

// The suite's standard font of `font`'s weight, which is loaded already, to draw `text` at
// other sizes of `font` from copies of it (probedHeight); nothing where it cannot stand in for
// `font` (another family or style, or a letter it lacks, which Qt would take from another font).
std::optional<QRawFont> standIn(const QFont &font, const QString &text)
{
    if (font.family() != family() || font.style() != QFont::StyleNormal
        || (font.weight() != QFont::Normal && font.weight() != QFont::Bold)) {
        return std::nullopt;
    }
    QRawFont raw = QRawFont::fromFont(verdana(standardSize, font.bold()));
    if (!raw.isValid()) {
        return std::nullopt;
    }
    const QList<uint> letters = text.toUcs4();
    if (std::any_of(letters.cbegin(), letters.cend(),
                    [&](uint letter) { return !raw.supportsCharacter(letter); })) {
        return std::nullopt;
    }
    // A layout in a raw font takes a reference to a font of Qt's for each run of a script in the
    // text and gives back only the last one's, so the others would live on to the end: a text
    // in more than one script is measured in its own font instead.
    QChar::Script script = QChar::Script_Common;
    for (const uint letter : letters) {
        const QChar::Script own = QChar::script(letter);
        if (own <= QChar::Script_Common || own == script) {
            continue;
        }
        if (script != QChar::Script_Common) {
            return std::nullopt;
        }
        script = own;
    }
    return raw;
}

// Whether `label` measures its text as WrappedText does: plain word-wrapped text without tabs
// or line breaks of its own, and no margin, indent, frame, minimum width or alignment to the
// right or the bottom, which QLabel::heightForWidth adds on or treats apart.
bool wrapsLikeWrappedText(const QLabel *label)
{
    const QString text = label->text();
    return label->textFormat() == Qt::PlainText && label->wordWrap() && label->margin() == 0
            && label->indent() < 0 && label->frameWidth() == 0 && label->minimumWidth() <= 0
            && !(label->alignment() & (Qt::AlignRight | Qt::AlignBottom))
            && label->contentsMargins() == QMargins() && !text.isEmpty()
            && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\t'))
            && !text.contains(QChar(0x9c));
}

// A label's text laid out once and then wrapped at any width, each costing only the breaking
// into lines: QLabel::heightForWidth lays the whole text out again (QFontMetrics::boundingRect)
// for every width asked. Heights are those QFontMetrics::boundingRect gives, lines stacked on
// whole pixels. Laid out in `raw` where that is valid: a stand-in (standIn) for a size the text
// may never be shown at, which Qt would otherwise load a font for, asking the desktop's font
// configuration how to draw it, at several times the cost of the layout.
class WrappedText
{
public:
    WrappedText(const QLabel *label, const QFont &font, const QRawFont &raw)
        : m_layout(label->text(), font),
          m_leading(raw.isValid() ? raw.leading() : QFontMetricsF(font).leading()),
          m_minimumHeight(label->minimumHeight())
    {
        if (raw.isValid()) {
            m_layout.setRawFont(raw);
            // The font's own settings (no OpenType shaping, kerning) for the stand-in too.
            QTextCharFormat settings;
            settings.setFont(font);
            m_layout.setFormats({ { 0, static_cast<int>(label->text().size()), settings } });
        }
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
    }
    ~WrappedText() { m_layout.endLayout(); }
    WrappedText(const WrappedText &) = delete;
    WrappedText &operator=(const WrappedText &) = delete;

    int height(int width)
    {
        m_layout.clearLayout();
        qreal height = -m_leading;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(std::max(0, width));
            height = std::ceil(height + m_leading);
            height += line.ascent() + line.descent();
        }
        return std::max(static_cast<int>(std::ceil(height)), m_minimumHeight);
    }

private:
    QTextLayout m_layout;
    qreal m_leading;
    int m_minimumHeight;
};

// The height of `label`'s text wrapped at `width` in `font`, measured on a copy of `standard`
// (standIn) at `font`'s size.
int probedHeight(const QLabel *label, const QFont &font, const QRawFont &standard, int width)
{
    QRawFont sized = standard;
    sized.setPixelSize(pixelsOf(font.pointSizeF(), label->logicalDpiY()));
    return WrappedText(label, font, sized).height(width);
}

// Whether one line of `text` in `font` is wider than `room`.
bool wider(const QFont &font, const QString &text, int room)
{
    return QFontMetrics(font).horizontalAdvance(text) > room;
}

} // namespace

void shrinkToFit(QLabel *label, int room)
{
    stepFontDown(label, [&](const QFont &font) {
        return !wider(font, label->text(), label->width() - room);
    });
}

void fitBefore(QLabel *label, int right)
{
    label->adjustSize();
    if (label->x() + label->width() <= right) {
        return;
    }
    label->resize(std::max(1, right - label->x()), label->height());
    shrinkToFit(label, 0);
}

void shrinkWrapped(QLabel *label)
{
    stepFontDown(label, [&](const QFont &font) {
        return wrappedHeight(label, font, label->width()) <= label->height();
    });
}

void fitWrapped(QLabel *label)
{
    constexpr int side = 3;
    label->setContentsMargins(0, 0, 0, 0);
    const int room = label->width() - 2 * side;
    if (room <= 0 || label->text().isEmpty()) {
        return;
    }
    // Each measure lays the whole text out again, so none is taken twice.
    int height = 0;
    const auto fits = [&](const QFont &font) {
        height = wrappedHeight(label, font, room);
        return height <= label->height();
    };
    // A size other than the standard one is tried on a copy of the standard font first, down to
    // the size whose text fits there; measured for real at that size, which the label is about
    // to show, the same height confirms the sizes skipped. Otherwise every size is measured.
    const QFont designed = label->font();
    const bool laysOutAlike = wrapsLikeWrappedText(label);
    const std::optional<QRawFont> standard = laysOutAlike
                    && pixelsOf(designed.pointSizeF(), label->logicalDpiY())
                            != pixelsOf(standardSize, label->logicalDpiY())
            ? standIn(designed, label->text())
            : std::nullopt;
    bool fitted = false;
    if (standard) {
        int probed = 0;
        const QFont found = firstFitting(designed, [&](const QFont &font) {
                                probed = probedHeight(label, font, *standard, room);
                                return probed <= label->height();
                            }).first;
        fits(found);
        fitted = height == probed;
        if (!fitted) {
            label->setFont(designed);
        }
    }
    if (!fitted) {
        stepFontDown(label, fits);
    }
    // The narrowest width that keeps the number of lines: from the width the text would take
    // in even lines, widened a little at a time until it does.
    const QFontMetrics metrics(label->font());
    const int lines = std::max(1, height / std::max(1, metrics.lineSpacing()));
    const int natural = metrics.horizontalAdvance(label->text());
    const int start = std::clamp(natural / lines, room / 2, room);
    // The text laid out once for all the widths tried, where that measures as the label does.
    std::unique_ptr<WrappedText> laidOut;
    if (laysOutAlike) {
        laidOut = std::make_unique<WrappedText>(label, label->font(), QRawFont());
        if (laidOut->height(room) != height) {
            laidOut.reset();
        }
    }
    const auto heightAt = [&](int width) {
        return laidOut ? laidOut->height(width) : label->heightForWidth(width);
    };
    int wide = start;
    while (wide < room && heightAt(wide) > height) {
        wide = std::min(room, wide + std::max(4, room / 40));
    }
    const int spare = label->width() - wide;
    if (label->alignment() & Qt::AlignHCenter) {
        label->setContentsMargins(spare / 2, 0, spare - spare / 2, 0);
    } else {
        label->setContentsMargins(side, 0, spare - side, 0);
    }
}

void nameAfter(QWidget *control, const QString &caption)
{
    QString name = QString(caption).remove(QLatin1Char('&')).trimmed();
    while (name.endsWith(QLatin1Char('-')) || name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
        name = name.trimmed();
    }
    control->setAccessibleName(name);
}

void nameAsShown(QGroupBox *frame)
{
    const QString caption = frame->title();
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 >= caption.size() || caption[i + 1] != QLatin1Char('&')) {
                continue;
            }
            ++i;
        }
        shown += caption[i];
    }
    frame->setAccessibleName(shown);
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
}

void placeAndFitCaption(QPushButton *button, int left, int top, int width, int height)
{
    button->setGeometry(left, top, width, height);
    fitCaption(button);
}

namespace {

// `caption` broken into two lines at the blank that leaves the longer line shortest in `font`;
// unchanged when it has no blank.
QString inTwoLines(const QString &caption, const QFont &font)
{
    const QFontMetrics metrics(font);
    const auto width = [&](const QString &line) {
        return metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&')));
    };
    qsizetype best = -1;
    int bestWidth = 0;
    for (qsizetype at = caption.indexOf(QLatin1Char(' ')); at >= 0;
         at = caption.indexOf(QLatin1Char(' '), at + 1)) {
        const int longer = std::max(width(caption.left(at)), width(caption.mid(at + 1)));
        if (best < 0 || longer < bestWidth) {
            best = at;
            bestWidth = longer;
        }
    }
    if (best < 0) {
        return caption;
    }
    return caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

} // namespace

void fitCaption(QPushButton *button)
{
    // A caption put on two lines before is measured as the one line it is.
    const QString oneLine = QString(button->text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (oneLine != button->text()) {
        button->setText(oneLine);
    }
    const QFont designed = button->font();
    const int room = button->width() - 2 * captionRoom;
    const QString caption = QString(oneLine).remove(QLatin1Char('&'));
    if (stepFontDown(button, [&](const QFont &font) { return !wider(font, caption, room); })) {
        return;
    }
    // Even the smallest size is too wide for one line: two lines, from the designed size down.
    const QString lines = inTwoLines(oneLine, designed);
    button->setText(lines);
    button->setFont(designed);
    const QStringList parts = QString(lines).remove(QLatin1Char('&')).split(QLatin1Char('\n'));
    stepFontDown(button, [&](const QFont &font) {
        return std::none_of(parts.cbegin(), parts.cend(),
                            [&](const QString &part) { return wider(font, part, room); })
                && QFontMetrics(font).lineSpacing() * parts.size() <= button->height() - 4;
    });
}

} // namespace look
