// A pseudo language for the window tests: every text of the suite comes back about 40 % longer,
// its letters accented, its %1 place markers and & access key marks as they were. A caption that
// cannot grow, or a text that never passes through the translation system, shows in it before a
// translator sees it.
#pragma once

#include <QPair>
#include <QSet>
#include <QTranslator>

class PseudoTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // The pseudo text of an English text.
    static QString lengthened(const QString &text);

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    // Every context and source text asked for since the translator was made; Qt's own texts
    // (its contexts begin with "Q") are left to Qt and not counted.
    QSet<QPair<QString, QString>> lookedUp() const { return m_lookedUp; }

private:
    mutable QSet<QPair<QString, QString>> m_lookedUp;
};
