#include "PseudoTranslator.h"

#include <QHash>

namespace {

QChar accented(QChar letter)
{
    static const QHash<QChar, QChar> marks = [] {
        const QString plain = QStringLiteral("aeiouycdnsAEIOUYCDNS");
        const QString marked
                = QStringLiteral(u"\u00e1\u00e9\u00ef\u00f6\u00fc\u00fd\u00e7\u010f\u00f1\u0161"
                                 u"\u00c1\u00c9\u00cf\u00d6\u00dc\u00dd\u00c7\u010e\u00d1\u0160");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            map.insert(plain.at(i), marked.at(i));
        }
        return map;
    }();
    return marks.value(letter, letter);
}

} // namespace

QString PseudoTranslator::lengthened(const QString &text)
{
    QString result;
    result.reserve(text.size() * 2);
    // Each letter adds four tenths of a letter; a word starts half way, so short words grow too.
    constexpr double wordStart = 0.5;
    double growth = wordStart;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // Place markers (%1, %L1) and access keys (&x, &&) stay as they are.
        if (ch == QLatin1Char('%') && i + 1 < text.size()
            && (text.at(i + 1).isDigit() || text.at(i + 1) == QLatin1Char('L'))) {
            qsizetype end = i + 1;
            if (text.at(end) == QLatin1Char('L')) {
                ++end;
            }
            while (end < text.size() && text.at(end).isDigit()) {
                ++end;
            }
            result += text.mid(i, end - i);
            i = end - 1;
            continue;
        }
        // "&&" shows one "&"; "&" marks the letter after it, which is accented as any other.
        if (ch == QLatin1Char('&') && i + 1 < text.size()) {
            if (text.at(i + 1) == QLatin1Char('&') || !text.at(i + 1).isLetter()) {
                result += text.mid(i, 2);
                ++i;
                growth = wordStart;
            } else {
                result += ch;
            }
            continue;
        }
        if (!ch.isLetter()) {
            result += ch;
            growth = wordStart;
            continue;
        }
        const QChar shown = accented(ch);
        result += shown;
        growth += 0.4;
        // A letter standing alone ("B") is doubled, so that no word stays as it was.
        const bool alone = (i == 0 || !text.at(i - 1).isLetter())
                && (i + 1 == text.size() || !text.at(i + 1).isLetter());
        if (alone) {
            result += shown.toLower();
        } else if (growth >= 1) {
            result += shown.toLower();
            growth -= 1;
        }
    }
    return result;
}

QString PseudoTranslator::translate(const char *context, const char *sourceText,
                                    const char *disambiguation, int n) const
{
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (!context || !sourceText || context[0] == 'Q') {
        return QString();
    }
    const QString source = QString::fromUtf8(sourceText);
    m_lookedUp.insert({ QString::fromUtf8(context), source });
    return lengthened(source);
}
