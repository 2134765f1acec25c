/*
 * Renders a tree sheet, or a reading of several places each holding a tree sheet, as wrapped
 * terminal text, as JSON or as a standalone HTML page. Text goes through terminal::wrapped, each
 * value following its caption as a lead. JSON is built by a small writer whose depth, first-member
 * and after-key flags decide where commas, line breaks and indentation go. HTML assembles field
 * lists and the picture, then wraps them in one page with shared styles and the report's credit
 * line. jsonWithHead splices extra head pairs into an object that is already compact.
 */
#include "cli/sheets.h"

#include "cli/terminal.h"
#include "content/colours.h"
#include "content/webpages.h"
#include "report/reportcomposition.h"

#include <QFile>

namespace sheets {

namespace {

// A caption as the head of its value on one line: "The Ruling Planet: Moon".
QString lead(QString caption)
{
    // Trimming before and after each chop lets spaced endings go too: "The Ruling Planet :- "
    // becomes "The Ruling Planet", and ":" then no longer matches.
    caption = caption.trimmed();
    for (const char *ending : { ":-", ":" }) {
        if (caption.endsWith(QLatin1String(ending))) {
            caption.chop(qstrlen(ending));
            caption = caption.trimmed();
        }
    }
    return caption + QLatin1String(": ");
}

// Passed to terminal::wrapped together with each lead, for the lines of a value.
constexpr int valueIndent = 4;

// Each field as caption lead plus wrapped value, then the characteristics caption on its own line
// and the characteristics wrapped without a lead.
QString body(const Sheet &sheet, int width)
{
    QString out;
    for (const Field &field : sheet.fields) {
        out += terminal::wrapped(field.value, width, valueIndent, lead(field.caption));
    }
    out += QLatin1Char('\n') + sheet.characteristicsCaption.trimmed() + QLatin1Char('\n');
    out += terminal::wrapped(sheet.characteristics, width);
    return out;
}

// JSON, written by hand so that the keys keep the order a reader expects.
class Json
{
public:
    // Compact only drops the line breaks, the indentation and the space after a colon; commas and
    // escaping are the same either way.
    explicit Json(bool compact)
        : m_compact(compact)
    {
    }

    // separate() runs before the depth rises, so a nested container gets its comma and indent at
    // the parent's level; after a key nothing is added.
    void open(char bracket)
    {
        separate();
        m_out += bracket;
        m_first = true;
        ++m_depth;
    }
    // Depth drops before newline() so the bracket lines up with its opener; an empty container
    // closes on the same line, giving "{}" or "[]".
    void close(char bracket)
    {
        --m_depth;
        if (!m_first) {
            newline();
        }
        m_out += bracket;
        m_first = false;
    }
    // m_afterKey makes the following value or opened container skip its comma and line break.
    void key(const QString &name)
    {
        separate();
        string(name);
        m_out += m_compact ? ":" : ": ";
        m_afterKey = true;
    }
    void value(const QString &text)
    {
        separate();
        string(text);
    }
    void pair(const QString &name, const QString &text)
    {
        key(name);
        value(text);
    }
    // The number bypasses value(), so separate() is called here to consume the after-key flag.
    void pair(const QString &name, qint64 number)
    {
        key(name);
        separate();
        m_out += QByteArray::number(number);
    }
    QByteArray bytes() const { return m_out; }

private:
    // The after-key check must come first: a value after a key never gets a comma, whatever
    // m_first says. At depth zero the top-level container gets no separator.
    void separate()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (m_depth == 0) {
            return;
        }
        if (!m_first) {
            m_out += ',';
        }
        m_first = false;
        newline();
    }
    // Two spaces per level. In a reading, a place object opens at depth 2 on a line indented 4,
    // and its pairs sit at depth 3, indented 6.
    void newline()
    {
        if (!m_compact) {
            m_out += '\n';
            m_out += QByteArray(2 * m_depth, ' ');
        }
    }
    void string(const QString &text)
    {
        m_out += '"';
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            switch (unit) {
            case u'"':
                m_out += "\\\"";
                break;
            case u'\\':
                m_out += "\\\\";
                break;
            case u'\n':
                m_out += "\\n";
                break;
            case u'\r':
                m_out += "\\r";
                break;
            case u'\t':
                m_out += "\\t";
                break;
            default:
                if (unit < 0x20) {
                    m_out += QByteArray("\\u00")
                            + QByteArray::number(unit, 16).rightJustified(2, '0');
                } else {
                    m_out += QString(c).toUtf8();
                }
            }
        }
        m_out += '"';
    }

    QByteArray m_out;
    bool m_compact;
    bool m_first = true;
    bool m_afterKey = false;
    int m_depth = 0;
};

// Key order is fixed: the sheet's kind as a key holding its sign, then title, each field under its
// own key, then characteristics. Duplicate keys are written as given.
void sheetPairs(Json &json, const Sheet &sheet)
{
    json.pair(sheet.kind, sheet.sign);
    json.pair(QStringLiteral("title"), sheet.title);
    for (const Field &field : sheet.fields) {
        json.pair(field.key, field.value);
    }
    json.pair(QStringLiteral("characteristics"), sheet.characteristics);
}

QString css(QRgb rgb)
{
    return QColor(rgb).name();
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// An unopenable picture yields an empty string, so the page simply has no image. The data is
// labelled JPEG whatever the file holds.
QString pictureTag(const Sheet &sheet)
{
    QFile file(sheet.picture);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QStringLiteral("<img src=\"data:image/jpeg;base64,%1\" alt=\"%2\">")
            .arg(QString::fromLatin1(file.readAll().toBase64()), escaped(sheet.pictureText));
}

// Captions are trimmed but keep any trailing ":" or ":-", unlike lead().
QString fieldTags(const QList<Field> &fields)
{
    QString out;
    for (const Field &field : fields) {
        out += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n")
                       .arg(escaped(field.caption.trimmed()), escaped(field.value));
    }
    return out;
}

// The report's credit line, its address a link as the report shows it.
QString creditTag()
{
    // As many trailing characters as the address has are removed, and the address comes back as a
    // link. The text and the address are escaped separately.
    QString credit = reportcomposition::creditLine();
    const QString address = QLatin1String(webpages::home);
    credit.chop(address.size());
    return QStringLiteral("<p class=\"credit\">%1<a href=\"%2\">%2</a></p>\n")
            .arg(escaped(credit), escaped(address));
}

// The title reads "sheet title - caption", or the caption alone when the title is empty. The
// shared style is written first, then the caller's, then the content and the credit line.
QByteArray page(const QString &title, const Look &look, const QString &style,
                const QString &content)
{
    QString out
            = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n"
                             "<meta charset=\"utf-8\">\n"
                             "<meta name=\"viewport\" content=\"width=device-width, "
                             "initial-scale=1\">\n<title>%2</title>\n<style>\n")
                      .arg(look.language,
                           escaped(title.isEmpty() ? look.caption
                                                   : title + QLatin1String(" - ") + look.caption));
    out += QStringLiteral(
                   "body { margin: 0; padding: 16px; background: #e8e8e8; }\n"
                   "main { max-width: 760px; margin: 0 auto; padding: 12px; background: %1; "
                   "font: 11px Verdana, 'DejaVu Sans', sans-serif; }\n"
                   ".box { background: %2; color: #000; padding: 6px 8px; font-size: 12px; "
                   "line-height: 1.4; margin: 4px 0 8px; }\n"
                   ".credit { background: #fff; color: #000; padding: 4px 8px; margin: 8px 0 0; "
                   "font-size: 12px; }\n"
                   ".credit a { color: %3; text-decoration: underline; }\n"
                   "img { display: block; margin: 0 auto; border: 1px solid #000; }\n")
                   .arg(css(look.background), css(look.box), css(colours::linkBlue));
    out += style;
    out += QStringLiteral("</style>\n</head>\n<body>\n<main>\n");
    out += content;
    out += creditTag();
    out += QStringLiteral("</main>\n</body>\n</html>\n");
    return out.toUtf8();
}

} // namespace

QString text(const Sheet &sheet, int width)
{
    // The title is wrapped on its own, then the body follows.
    return terminal::wrapped(sheet.title, width) + QLatin1Char('\n') + body(sheet, width);
}

// A blank line goes between places only, never before the first one. Each place's tree title is
// led by the place's caption.
QString text(const QList<Place> &reading, int width)
{
    QString out;
    for (const Place &place : reading) {
        if (!out.isEmpty()) {
            out += QLatin1Char('\n');
        }
        out += terminal::wrapped(place.tree.title, width, valueIndent, lead(place.caption));
        out += QLatin1Char('\n') + body(place.tree, width);
    }
    return out;
}

// Each head value is visited into the pair overload for its held type (text or number); the head
// pairs come before the sheet's pairs. The output ends in a newline.
QByteArray json(const Pairs &head, const Sheet &sheet, bool compact)
{
    Json out(compact);
    out.open('{');
    for (const auto &[name, value] : head) {
        std::visit([&out, &name](const auto &held) { out.pair(name, held); }, value);
    }
    sheetPairs(out, sheet);
    out.close('}');
    return out.bytes() + '\n';
}

// The head is written compact and left open. The object's leading "{" is dropped and the two are
// joined by a comma: a head holding "date" and an object {"a":1} give {"date":"…","a":1}. An empty
// head returns the object unchanged.
QByteArray jsonWithHead(const Pairs &head, const QByteArray &compactObject)
{
    Json out(true);
    out.open('{');
    for (const auto &[name, value] : head) {
        std::visit([&out, &name](const auto &held) { out.pair(name, held); }, value);
    }
    QByteArray joined = out.bytes();
    if (head.isEmpty()) {
        return compactObject;
    }
    return joined + ',' + compactObject.mid(1);
}

// Layout: {"reading": [ {place, placeName, then the sheet pairs}, … ]}, with one object per place
// in order.
QByteArray json(const QList<Place> &reading, bool compact)
{
    Json out(compact);
    out.open('{');
    out.key(QStringLiteral("reading"));
    out.open('[');
    for (const Place &place : reading) {
        out.open('{');
        out.pair(QStringLiteral("place"), place.key);
        out.pair(QStringLiteral("placeName"), place.caption);
        sheetPairs(out, place.tree);
        out.close('}');
    }
    out.close(']');
    out.close('}');
    return out.bytes() + '\n';
}

QByteArray html(const Sheet &sheet, const Look &look)
{
    const QString style
            = QStringLiteral(
                      "h1 { color: %1; font-size: 16px; text-align: center; margin: 4px 0 8px; }\n"
                      "dl { margin: 0; }\n"
                      "dt { color: %2; text-decoration: underline; margin-top: 8px; }\n"
                      "dd { color: %3; font-weight: bold; margin: 2px 0 0; }\n"
                      ".sheet { display: flex; flex-wrap: wrap; gap: 12px; "
                      "justify-content: space-between; }\n"
                      ".sheet > * { flex: 1 1 200px; }\n"
                      ".middle { flex: 0 1 190px; }\n"
                      ".caption { color: %2; text-decoration: underline; margin: 12px 0 0; }\n")
                      .arg(css(look.title), css(look.captionColour), css(look.value));
    QString content;
    // Rounds up so the first column takes the odd field: with 7 fields, 4 go left and 3 go right.
    const qsizetype half = (sheet.fields.size() + 1) / 2;
    const QString middle = QStringLiteral("<div class=\"middle\"><h1>%1</h1>%2</div>\n")
                                   .arg(escaped(sheet.title), pictureTag(sheet));
    // Columns put the title and picture between the two halves of the fields; otherwise a single
    // list of fields comes before them.
    if (look.layout == Look::Layout::Columns) {
        content = QStringLiteral("<div class=\"sheet\">\n<dl class=\"columns\">\n%1</dl>\n%2"
                                 "<dl class=\"columns\">\n%3</dl>\n</div>\n")
                          .arg(fieldTags(sheet.fields.mid(0, half)), middle,
                               fieldTags(sheet.fields.mid(half)));
    } else {
        content = QStringLiteral("<div class=\"sheet\">\n<dl>\n%1</dl>\n%2</div>\n")
                          .arg(fieldTags(sheet.fields), middle);
    }
    content += QStringLiteral("<p class=\"caption\">%1</p>\n<div class=\"box\">%2</div>\n")
                       .arg(escaped(sheet.characteristicsCaption.trimmed()),
                            escaped(sheet.characteristics));
    return page(sheet.title, look, style, content);
}

QByteArray html(const QList<Place> &reading, const Look &look)
{
    // Section colours are fixed; only the heading, caption and value colours come from the look.
    const QString style
            = QStringLiteral(
                      ".reading { display: flex; flex-wrap: wrap; gap: 8px; }\n"
                      "section { flex: 1 1 220px; background: %1; color: %2; padding: 8px; "
                      "border: 1px solid #000; }\n"
                      "h2 { font-size: 15px; margin: 0 0 6px; color: %2; }\n"
                      "h3 { color: %3; font-size: 13px; text-align: center; margin: 4px 0 8px; }\n"
                      "dl { display: grid; grid-template-columns: auto 1fr; gap: 4px 8px; "
                      "margin: 10px 0; }\n"
                      "dt { color: %4; font-weight: bold; }\n"
                      "dd { color: %5; font-weight: bold; margin: 0; }\n"
                      ".caption { color: %4; font-weight: bold; margin: 6px 0 0; }\n")
                      .arg(css(colours::redBrown), css(colours::lightYellow), css(look.title),
                           css(look.captionColour), css(look.value));
    QString content = QStringLiteral("<div class=\"reading\">\n");
    for (const Place &place : reading) {
        const Sheet &tree = place.tree;
        // The tree title is trimmed here, but field and characteristics captions are escaped as
        // they stand.
        content += QStringLiteral("<section>\n<h2>%1</h2>\n<h3>%2</h3>\n%3\n<dl>\n")
                           .arg(escaped(place.caption), escaped(tree.title.trimmed()),
                                pictureTag(tree));
        for (const Field &field : tree.fields) {
            content += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n")
                               .arg(escaped(field.caption), escaped(field.value));
        }
        content += QStringLiteral(
                           "</dl>\n<p class=\"caption\">%1</p>\n<div class=\"box\">%2</div>\n"
                           "</section>\n")
                           .arg(escaped(tree.characteristicsCaption),
                                escaped(tree.characteristics));
    }
    content += QStringLiteral("</div>\n");
    // An empty title makes the page's title the look's caption alone.
    return page(QString(), look, style, content);
}

} // namespace sheets
