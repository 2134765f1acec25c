// RTF output for reports. Every run restates its font, size, weight and colour, so a reader needs
// no knowledge of the runs before it; text outside code page 1252 goes out as UTF-16 escapes.
#include "report/rtfwriter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <array>

namespace rtfwriter {

namespace {

// Characters of code page 1252 at bytes 0x80 to 0x9F; 0 marks the five bytes it leaves unused.
// Bytes 0xA0 to 0xFF are the same as Latin-1.
// clang-format off
constexpr std::array<char16_t, 32> cp1252From0x80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 0x98
};
// clang-format on

// The code page 1252 byte above 0x7F for `unit`, or 0 when the code page has no such character.
int cp1252HighByte(char16_t unit)
{
    if (unit >= 0xA0 && unit <= 0xFF) {
        return unit;
    }
    for (std::size_t i = 0; i < cp1252From0x80.size(); ++i) {
        if (cp1252From0x80[i] != 0 && cp1252From0x80[i] == unit) {
            return 0x80 + int(i);
        }
    }
    return 0;
}

void appendText(QByteArray &out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += char(unit);
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit == QChar::LineSeparator) {
            out += "\\line ";
        } else if (unit >= 0x20 && unit < 0x7F) {
            out += char(unit);
        } else if (const int byte = cp1252HighByte(unit)) {
            out += "\\'";
            out += QByteArray::number(byte, 16);
        } else {
            // Readers want the value as a signed 16-bit number; the fallback byte is a '?'
            // spelt as an escape because some readers misread a literal one.
            out += "\\u";
            out += QByteArray::number(qint16(unit));
            out += "\\'3f";
        }
    }
}

// A family class only guides a reader that must substitute the font; the suite's texts are
// sans-serif, so that is the guess when the format gives no hint.
const char *familyClass(const QFont &font)
{
    switch (font.styleHint()) {
    case QFont::Serif:
        return "\\froman";
    case QFont::TypeWriter:
    case QFont::Monospace:
        return "\\fmodern";
    case QFont::Cursive:
        return "\\fscript";
    case QFont::Decorative:
    case QFont::Fantasy:
        return "\\fdecor";
    default:
        return "\\fswiss";
    }
}

// A run of text as it looks once the document's default font has filled the gaps in its format.
struct Run
{
    QString text;
    QFont font;
    QColor colour; // invalid when the run keeps the reader's automatic colour
};

Run runOf(const QString &text, const QTextCharFormat &format, const QFont &defaultFont)
{
    Run run { text, format.font().resolve(defaultFont), QColor() };
    if (format.hasProperty(QTextFormat::ForegroundBrush)
        && format.foreground().style() != Qt::NoBrush) {
        run.colour = format.foreground().color();
    }
    return run;
}

// An empty block still gets one run, without text, so its paragraph mark keeps the block's font
// and size (the height of the empty line); unrtf also drops a leading \par that has none.
QList<Run> runsOf(const QTextBlock &block, const QFont &defaultFont)
{
    QList<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        runs.append(runOf(it.fragment().text(), it.fragment().charFormat(), defaultFont));
    }
    if (runs.isEmpty()) {
        runs.append(runOf(QString(), block.charFormat(), defaultFont));
    }
    return runs;
}

int halfPoints(const QFont &font, const QFont &defaultFont)
{
    qreal points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0) {
        points = font.pixelSize() * 0.75; // a pixel is 1/96 inch
    }
    if (points <= 0) {
        points = defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF() : 12.0;
    }
    return qMax(1, qRound(points * 2));
}

} // namespace

QByteArray toRtf(const QTextDocument &document)
{
    const QFont defaultFont = document.defaultFont();

    // Tables first: RTF declares every font and colour before the text refers to them.
    QStringList families { defaultFont.family() };
    QList<QFont> familyFonts { defaultFont };
    QList<QRgb> colours;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const Run &run : runsOf(block, defaultFont)) {
            if (!families.contains(run.font.family())) {
                families.append(run.font.family());
                familyFonts.append(run.font);
            }
            if (run.colour.isValid() && !colours.contains(run.colour.rgb())) {
                colours.append(run.colour.rgb());
            }
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < families.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + familyClass(familyFonts.at(i)) + "\\fcharset0 ";
        appendText(out, families.at(i));
        out += ";}";
    }
    out += "}\n{\\colortbl ;";
    for (const QRgb rgb : colours) {
        out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb))
                + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
    }
    out += "}\n";

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const Run &run : runsOf(block, defaultFont)) {
            const QByteArray font = QByteArray::number(families.indexOf(run.font.family()));
            const QByteArray size = QByteArray::number(halfPoints(run.font, defaultFont));
            const int colour = run.colour.isValid() ? colours.indexOf(run.colour.rgb()) + 1 : 0;
            // Word processors keep separate fonts for complex scripts (\rtlch ... \ltrch), for
            // letters above 0x7F (\hich) and for East Asian text (\dbch); stating them all keeps
            // such text in the run's font.
            out += "\\rtlch\\af" + font + "\\afs" + size + (run.font.bold() ? "\\ab" : "\\ab0");
            out += "\\ltrch\\hich\\af" + font + "\\dbch\\af" + font + "\\loch";
            out += "\\f" + font + "\\fs" + size + (run.font.bold() ? "\\b" : "\\b0");
            out += "\\cf" + QByteArray::number(colour) + ' ';
            appendText(out, run.text);
        }
        // A reader closes a paragraph at \par and drops a last one that is empty and unclosed,
        // so the last block gets its own \par only when it is empty.
        const bool last = !block.next().isValid();
        if (!last || (block.length() == 1 && block != document.begin())) {
            out += "\\par\n";
        }
    }
    out += "}\n";
    return out;
}

} // namespace rtfwriter
