#include "content/strings.h"

namespace strings {

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList listOf(std::initializer_list<std::string_view> texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (std::string_view text : texts) {
        list << fromView(text);
    }
    return list;
}

QString joined(std::span<const std::string_view> pieces)
{
    QString text;
    for (std::string_view piece : pieces) {
        text += fromView(piece);
    }
    return text;
}

} // namespace strings
