// A sign or a drawn tree as the command line writes it: what its result window shows (title,
// picture, labelled values, characteristics) as text for a terminal, JSON, or a standalone HTML
// page in the window's colours. The sheets are made from the programs' own catalogues and field
// tables; nothing here knows a sign.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>

#include <utility>
#include <variant>

namespace sheets {

struct Field
{
    QString key; // stable English JSON key, e.g. "rulingPlanet"
    QString caption; // as the window captions it, in the reader's language
    QString value;
};

struct Sheet
{
    QString kind; // what the sign is, the key of its English name: "tree" or "animal"
    QString sign; // the sign's English name, e.g. "Willow"
    QString title; // as the window's title shows it
    QList<Field> fields; // in the window's order
    QString characteristicsCaption;
    QString characteristics;
    QString picture; // resource path of its picture
    QString pictureText; // what the picture shows, for a reader that cannot see it
};

// Where a tree stands in an Ogham reading.
struct Place
{
    QString key; // "past", "present" or "future"
    QString caption; // "The Past", in the reader's language
    Sheet tree;
};

// Pairs written before a sheet's own in JSON (a batch row's line, name and date).
using Pairs = QList<std::pair<QString, std::variant<QString, qint64>>>;

// Laid out for a terminal `width` columns wide: the title, each value after its caption, the
// characteristics as a wrapped paragraph.
QString text(const Sheet &sheet, int width);
QString text(const QList<Place> &reading, int width);

// One JSON object, UTF-8: `head` first, then the sign's English name under its kind ("tree":
// "Willow"), "title", each field under its key and "characteristics". `compact` puts it on one line
// (a batch writes one object a line).
QByteArray json(const Pairs &head, const Sheet &sheet, bool compact);
// A compact object of json() with `head` put in front of its own pairs.
QByteArray jsonWithHead(const Pairs &head, const QByteArray &compactObject);
// {"reading": [...]}: the three places in the order of the draw, each with its place named.
QByteArray json(const QList<Place> &reading, bool compact);

// How a program's window looks, for its page.
struct Look
{
    enum class Layout {
        Columns, // values in two columns either side of the title and picture
        PictureBeside, // values in one column, the title and picture beside them
    };
    Layout layout = Layout::Columns;
    QString caption; // the window's caption, the page's title after the sign's
    QString language; // the page's lang
    QRgb background;
    QRgb title;
    QRgb captionColour;
    QRgb value;
    QRgb box; // the characteristics box, with black text
};

// A standalone page (picture embedded) laid out like the result window, in its colours, with the
// report's credit line linked as the report links it.
QByteArray html(const Sheet &sheet, const Look &look);
QByteArray html(const QList<Place> &reading, const Look &look);

} // namespace sheets
