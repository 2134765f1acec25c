/*
 * Turns stored Latin-1 texts and translation-marked constant texts into QStrings, translating
 * through QCoreApplication::translate, which returns the source text when no translation is
 * loaded.
 */
#include "content/strings.h"

#include <QByteArray>
#include <QCoreApplication>

namespace strings {

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString translated(const char *context, std::string_view text)
{
    if (text.empty()) {
        return QString();
    }
    // A view need not end where its characters do; the lookup wants a terminated text.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

QString translatedPieces(const char *context, std::span<const std::string_view> pieces)
{
    QString text;
    std::string_view run;
    for (std::string_view piece : pieces) {
        // Views cut from one text meet end to start, so "Oak " then "tree", both taken from "Oak
        // tree", merge into one run that is looked up whole. Any other piece flushes the run.
        if (!run.empty() && run.data() + run.size() == piece.data()) {
            run = std::string_view(run.data(), run.size() + piece.size());
            continue;
        }
        // On the first piece the run is still empty, so this adds nothing.
        text += translated(context, run);
        run = piece;
    }
    return text + translated(context, run);
}

QStringList translatedListOf(const char *context, std::initializer_list<std::string_view> texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (std::string_view text : texts) {
        list << translated(context, text);
    }
    return list;
}

QStringList translatedListOf(const char *context, std::span<const char *const> texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    // Table entries are terminated literals, so they go to translate() without a copy.
    for (const char *text : texts) {
        list << QCoreApplication::translate(context, text);
    }
    return list;
}

QString InContext::operator()(const char *text) const
{
    return QCoreApplication::translate(context, text);
}

} // namespace strings
