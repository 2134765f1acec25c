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

} // namespace strings
