// Independent readers for the RTF the suite writes: unrtf and LibreOffice, each asked for HTML,
// and what that HTML shows, character by character; and pdftotext for what it prints.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace testsupport {

// How a reader shows one character.
struct Look
{
    bool bold = false;
    QString colour;
    QString family;
    qreal points = 0;

    bool operator==(const Look &) const = default;
};

// What a reader's HTML shows: the text, with paragraphs ended by newlines and line breaks as
// U+2028, and the look of each character.
struct Shown
{
    QString text;
    QList<Look> looks;

    void append(QChar ch, const Look &look)
    {
        text += ch;
        looks.append(look);
    }
    // A break closing a paragraph or the body makes no line of its own.
    void dropClosingBreak()
    {
        if (text.endsWith(QChar::LineSeparator)) {
            text.chop(1);
            looks.removeLast();
        }
    }
};

// unrtf's HTML for an RTF file, with its tabs put back as tabs. Fails the running test when unrtf
// is missing or fails, so check QTest::currentTestFailed() afterwards.
void readWithUnrtf(const QString &rtfPath, QString *html);

// LibreOffice's HTML for an RTF file, converted headless with the given private profile folder
// and written to "lo" beside the file. Fails the running test when LibreOffice is missing or
// writes nothing, so check QTest::currentTestFailed() afterwards.
void readWithLibreOffice(const QString &rtfPath, const QString &profileDir, QString *html);

// LibreOffice's plain text for an RTF file (UTF-8, paragraphs ended by newlines), every blank
// kept; otherwise as readWithLibreOffice.
void readTextWithLibreOffice(const QString &rtfPath, const QString &profileDir, QString *text);

// What the body of the HTML shows. White space collapses as a browser would.
Shown parseHtml(const QString &html);

// A look in words, for failure messages, e.g. "bold #800000 Verdana 14pt".
QString describe(const Look &look);

// Text with white space collapsed and typographic ligatures (as a PDF has them) spelt out.
QString normalised(const QString &text);

// Text of a PDF as pdftotext reads it, and its page count. Fails the running test when pdftotext
// is missing or fails, so check QTest::currentTestFailed() afterwards.
void readPdf(const QString &path, QString *text, int *pages);

} // namespace testsupport
