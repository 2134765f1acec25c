// Turning the suite's constant texts into QStrings, in the reader's language where they are
// marked for translation.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>
#include <string_view>

namespace strings {

// A constant Latin-1 text as a QString.
QString fromView(std::string_view text);

// A stored text marked for translation in `context` (QT_TRANSLATE_NOOP), in the language of the
// run: its translation, or the text itself where there is none (as always in English). An empty
// text stays empty.
QString translated(const char *context, std::string_view text);

// A text stored in pieces joined with nothing between them, in the language of the run. Pieces
// cut from one stored text (views that follow each other in memory) are translated together, as
// the one message they are; the others one by one.
// Why memory: two oracle texts are marked for translation whole and then cut (substr) into the
// pieces of the lengths their design gives; the translator saw only the whole text, so its pieces
// can be looked up only together, and their being adjacent is the one mark a cut leaves on them
// without every table of pieces carrying a "joined to the next" flag for two entries.
QString translatedPieces(const char *context, std::span<const std::string_view> pieces);

// Stored texts marked for translation in `context`, as a list in the language of the run.
QStringList translatedListOf(const char *context, std::initializer_list<std::string_view> texts);

// A table of texts marked for translation in `context`, as a list in the language of the run.
QStringList translatedListOf(const char *context, std::span<const char *const> texts);

// Translation in one fixed context, for a file whose texts share it:
// `constexpr strings::InContext translated { "report" };` then
// `translated(QT_TRANSLATE_NOOP("report", "&Save"))`.
struct InContext
{
    const char *context;
    // The text's translation in the context, or the text itself where there is none.
    QString operator()(const char *text) const;
};

} // namespace strings
