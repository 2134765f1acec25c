/*
 * Turns a birth date or a random draw into the command line's sheets, reports and window looks,
 * using the tree, animal and oracle catalogues. tree() and animal() map the date to a sign through
 * its calendar, take the sign's card and split its report fields into a sheet with sheetOf(), then
 * add the sign's English name, picture and look. oracle() builds its three sheets field by field
 * and, in the same loop, gathers the sections that reportcomposition::compose() turns into the
 * reading's report. key() only asks the calendar, building nothing.
 */
#include "cli/signs.h"

#include "animal/animalcalendar.h"
#include "animal/animalcatalogue.h"
#include "animal/animalreport.h"
#include "content/captions.h"
#include "content/colours.h"
#include "content/pictures.h"
#include "oracle/oghamdraw.h"
#include "oracle/oraclecatalogue.h"
#include "tree/treecalendar.h"
#include "tree/treecatalogue.h"
#include "tree/treereport.h"

namespace signs {

namespace {

// The sheet of a card from the fields its report is made of; the characteristics, which come
// last there, stand apart on a sheet.
sheets::Sheet sheetOf(const signcard::Card &card, QList<reportcomposition::Field> fields)
{
    // Kind, sign and picture stay empty here; tree() and animal() fill them in afterwards.
    sheets::Sheet sheet;
    sheet.title = card.title;
    // The list is taken by value, so removing its last entry leaves the caller's list untouched;
    // it must hold at least the characteristics, or takeLast() has nothing to take.
    const reportcomposition::Field characteristics = fields.takeLast();
    for (const reportcomposition::Field &field : std::as_const(fields)) {
        sheet.fields.append({ field.key, field.caption, field.section.value });
    }
    sheet.characteristicsCaption = characteristics.caption;
    sheet.characteristics = characteristics.section.value;
    return sheet;
}

// The values follow Look's declaration order: dark purple ground, green title, light yellow
// captions. The tree and animal windows share these and differ only in layout, value colour and
// box colour.
sheets::Look signLook(sheets::Look::Layout layout, const QString &caption, const QString &language,
                      QRgb value, QRgb box)
{
    return { layout, caption, language, colours::darkPurple, colours::green, colours::lightYellow,
             value,  box };
}

} // namespace

// Month and day are passed counting from zero, so 1 January becomes (0, 0). The calendar's answer
// is used at once, so the date must be one the calendar has. The tree's number is its enum value,
// the animal's the calendar's ordinal.
int key(bool animal, QDate date)
{
    if (animal) {
        return animalcalendar::ordinal(
                *animalcalendar::AnimalSignForDate(date.month() - 1, date.day() - 1));
    }
    return static_cast<int>(*treecalendar::treeSignFor(date.month() - 1, date.day() - 1));
}

Sign tree(QDate date, const QString &language)
{
    const trees::TreeSign sign = *treecalendar::treeSignFor(date.month() - 1, date.day() - 1);
    const signcard::Card card = treecatalogue::card(sign);
    Sign answer;
    answer.sheet = sheetOf(card, treereport::fields(card));
    answer.sheet.kind = QStringLiteral("tree");
    answer.sheet.sign = treecatalogue::treeName(sign);
    // Picture slots count from 1, so slot 1 picks entry 0 of the list in the catalogue's slot
    // order; QList::value() gives an empty path for a slot outside the list.
    answer.sheet.picture
            = pictures::treePictures(treecatalogue::pictureSlotOrder()).value(card.pictureSlot - 1);
    // The picture's description is looked up by the English name set just above, so that name must
    // be assigned first.
    answer.sheet.pictureText = pictures::shows(answer.sheet.sign);
    answer.report = treereport::report(card);
    answer.documentName = treereport::documentName();
    answer.look = signLook(sheets::Look::Layout::Columns, captions::treeCaption(), language,
                           colours::cyan, colours::paleYellow);
    return answer;
}

Sign animal(QDate date, const QString &language)
{
    const animalcalendar::AnimalSign sign
            = *animalcalendar::AnimalSignForDate(date.month() - 1, date.day() - 1);
    const signcard::Card card = animalcatalogue::card(sign);
    Sign answer;
    answer.sheet = sheetOf(card, animalreport::fields(card));
    answer.sheet.kind = QStringLiteral("animal");
    // Unlike the tree, the animal's English name is read from the catalogue's slot order at the
    // card's slot, the same index that picks its picture next.
    answer.sheet.sign = animalcatalogue::pictureSlotOrder().value(card.pictureSlot - 1);
    answer.sheet.picture = pictures::animalPictures(animalcatalogue::pictureSlotOrder())
                                   .value(card.pictureSlot - 1);
    answer.sheet.pictureText = pictures::shows(answer.sheet.sign);
    answer.report = animalreport::report(card);
    answer.documentName = animalreport::documentName();
    answer.look = signLook(sheets::Look::Layout::PictureBeside, captions::animalCaption(), language,
                           colours::lightYellow, colours::lightCyan);
    return answer;
}

Reading oracle(const std::function<double()> &random, const QString &language)
{
    const oghamdraw::Draw draw = oghamdraw::DrawOghamTrees(random);
    const trees::TreeSign drawn[] = { draw.TreeIndexOne, draw.TreeIndexTwo, draw.TreeIndexThree };
    // keys, oraclecatalogue::places and drawn are indexed by the same i, so keys and places need
    // at least three entries, in draw order.
    static constexpr const char *keys[] = { "past", "present", "future" };
    const QStringList captionsOfValues = oraclecatalogue::valueCaptions();
    Reading reading;
    QList<reportcomposition::Section> sections;
    for (std::size_t i = 0; i < std::size(drawn); ++i) {
        const signcard::Card card = oraclecatalogue::card(drawn[i]);
        sheets::Sheet tree;
        tree.kind = QStringLiteral("tree");
        tree.sign = oraclecatalogue::pictureSlotOrder().value(card.pictureSlot - 1);
        tree.title = card.title;
        // Each card value is paired by position with a key from valueKeys and a caption. valueKeys
        // needs an entry for every value, while a missing caption becomes an empty string through
        // value().
        for (qsizetype v = 0; v < card.values.size(); ++v) {
            tree.fields.append({ QLatin1String(oraclecatalogue::valueKeys[v]),
                                 captionsOfValues.value(v), card.values.at(v) });
        }
        tree.characteristicsCaption = oraclecatalogue::characteristicsCaption();
        tree.characteristics = card.characteristics;
        tree.picture = pictures::treePictures(oraclecatalogue::pictureSlotOrder())
                               .value(card.pictureSlot - 1);
        tree.pictureText = pictures::shows(tree.sign);
        const oraclecatalogue::Place place = oraclecatalogue::places[i];
        reading.places.append(
                { QLatin1String(keys[i]), oraclecatalogue::placeCaption(place), tree });

        // The reading in the report's manner: each heading bold and dark red, its value after it.
        sections.append({ oraclecatalogue::placeCaption(place) + QLatin1String(": "),
                          card.title.trimmed() });
        // After the place heading come the fields in sheet order, then the characteristics, so
        // each tree's part of the report reads place and title, values, characteristics.
        for (const sheets::Field &field : std::as_const(tree.fields)) {
            sections.append({ field.caption + QLatin1String(": "), field.value });
        }
        sections.append(
                { tree.characteristicsCaption + QLatin1String(": "), tree.characteristics });
    }
    reading.report = reportcomposition::compose(sections);
    // The report is named after the oracle's window caption, which also captions its page.
    reading.documentName = captions::oracleCaption();
    // The oracle keeps the two-column layout, on light cyan, with a light green title, white
    // captions, pale yellow values and a white box.
    reading.look = { sheets::Look::Layout::Columns,
                     captions::oracleCaption(),
                     language,
                     colours::lightCyan,
                     colours::lightGreen,
                     colours::white,
                     colours::paleYellowValue,
                     colours::white };
    return reading;
}

} // namespace signs
