#include "report/webaddresses.h"

#include <QRegularExpression>

namespace webaddresses {

QList<WebAddress> find(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("\\b(?:https?://|www\\.)[^\\s<>\"]+"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<WebAddress> found;
    QRegularExpressionMatchIterator matches = address.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString word = match.captured();
        // A full stop or bracket after an address ends the sentence, not the address.
        while (!word.isEmpty() && QStringLiteral(".,;:!?)]}'").contains(word.back())) {
            word.chop(1);
        }
        const bool bare = word.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
        if (bare ? word.size() <= 4 : !word.contains(QLatin1String("://")) || word.endsWith("//")) {
            continue;
        }
        const QUrl url(bare ? QStringLiteral("http://") + word : word, QUrl::StrictMode);
        if (url.isValid() && !url.host().isEmpty()) {
            // Only the end of a match is ever trimmed, so the match's start is still right and
            // only the length shrinks.
            found.append({ static_cast<int>(match.capturedStart()), static_cast<int>(word.size()),
                           url });
        }
    }
    return found;
}

} // namespace webaddresses
