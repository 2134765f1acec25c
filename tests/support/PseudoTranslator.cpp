#include "PseudoTranslator.h"

#include <QHash>

namespace {

QChar accented(QChar letter)
{
    static const QHash<QChar, QChar> marks = [] {
        const QString plain = QStringLiteral("aeiouycnsAEIOUYCNS");
        const QString marked
                = QString::fromUtf8("\xc3\xa1\xc3\xa9\xc3\xaf\xc3\xb6\xc3\xbc\xc3\xbd"
                                    "\xc3\xa7\xc3\xb1\xc5\xa1\xc3\x81\xc3\x89\xc3\x8f"
                                    "\xc3\x96\xc3\x9c\xc3\x9d\xc3\x87\xc3\x91\xc5\xa0");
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
    double growth = 0.5;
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
        if (ch == QLatin1Char('&') && i + 1 < text.size()) {
            result += text.mid(i, 2);
            ++i;
            growth = 0.5;
            continue;
        }
        if (!ch.isLetter()) {
            result += ch;
            growth = 0.5;
            continue;
        }
        const QChar shown = accented(ch);
        result += shown;
        growth += 0.4;
        if (growth >= 1) {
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
