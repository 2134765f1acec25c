// How the cost of an action grows with its input: composing a report and writing its RTF with a
// characteristics text 1, 10 and 100 times the longest real one, the name filter with a pasted
// megabyte, and the Ogham draw under a source that repeats the same tree a thousand times.
#include "birth/birthdetails.h"
#include "measure.h"
#include "oracle/oghamdraw.h"
#include "report/reportcomposition.h"
#include "report/rtfwriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList headings { "Heading one:", "Heading two:", "Characteristics :-" };
    // The longest characteristics text of the suite is about 1,300 characters.
    const QString longest
            = QString("A sentence of the kind a characteristics text holds. ").repeated(25);
    for (int times : { 1, 10, 100 }) {
        const QStringList values { "One", "Two", longest.repeated(times) };
        QList<reportcomposition::Section> sections;
        for (qsizetype i = 0; i < headings.size(); ++i) {
            sections.append({ headings[i], values[i] });
        }
        QList<reportcomposition::Run> runs;
        measure(qPrintable(QStringLiteral("compose report, text x%1").arg(times)),
                [&] { runs = reportcomposition::compose(sections); });
        QTextDocument document;
        QTextCursor cursor(&document);
        for (const reportcomposition::Run &run : runs) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            cursor.insertText(run.text, format);
        }
        measure(qPrintable(QStringLiteral("write RTF, text x%1").arg(times)),
                [&] { rtfwriter::toRtf(document); });
    }
    const QString megabyte(1 << 20, QLatin1Char('A'));
    measure("name filter, 1 MB paste", [&] { birthdetails::filterPastedName(megabyte); });
    measure("name filter, 1 KB paste",
            [&] { birthdetails::filterPastedName(megabyte.left(1024)); });
    int calls = 0;
    measure("Ogham draw, 1000 repeats", [&] {
        // The first tree, then the same tree a thousand times for each of the other two places.
        oghamdraw::DrawOghamTrees([&] {
            ++calls;
            return calls <= 1001 ? 0.0 : calls == 1002 ? 0.99 : calls <= 2002 ? 0.0 : 0.5;
        });
    });
    measure("Ogham draw, no repeats", [&] {
        double next = 0.0;
        oghamdraw::DrawOghamTrees([&] { return next += 0.3; });
    });
    return 0;
}
