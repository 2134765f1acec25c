/*
 * Measures standard output and lays text out for it: width() asks the terminal for its columns,
 * and wrapped() fills lines word by word, starting with a lead and indenting the rest.
 */
#include "cli/terminal.h"

#include <QStringList>

#include <sys/ioctl.h>
#include <unistd.h>

namespace terminal {

namespace {
constexpr int defaultWidth = 80;
constexpr int narrowest = 20; // below it a wrapped text is no longer readable
} // namespace

bool isTerminal()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

int width()
{
    winsize size = {};
    // A column count of 0, which a terminal may report when its size is unknown, falls back to 80
    // as a pipe does; any real count is raised to at least 20.
    if (isTerminal() && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return qMax(narrowest, int(size.ws_col));
    }
    return defaultWidth;
}

QString wrapped(const QString &text, int width, int indent, const QString &lead)
{
    const QString margin(indent, QLatin1Char(' '));
    QString out;
    QString line = lead;
    bool lineHasWord = false;
    const auto endLine = [&] {
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        out += line + QLatin1Char('\n');
        line = margin;
        lineHasWord = false;
    };
    // A lead wider than the indent takes the first line for itself.
    if (lead.size() > indent && lead.size() >= width - narrowest / 2) {
        endLine();
    } else if (lead.size() < indent) {
        line = lead.leftJustified(indent);
    }
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        while (!word.isEmpty()) {
            const qsizetype room = width - line.size() - (lineHasWord ? 1 : 0);
            if (word.size() <= room) {
                if (lineHasWord) {
                    line += QLatin1Char(' ');
                }
                line += word;
                lineHasWord = true;
                break;
            }
            if (lineHasWord) {
                endLine();
                continue;
            }
            // Longer than a whole line: cut it.
            const qsizetype cut = qMax<qsizetype>(1, width - line.size());
            line += word.left(cut);
            word = word.mid(cut);
            lineHasWord = true;
            endLine();
        }
    }
    // Empty text still yields one line, holding the lead.
    if (lineHasWord || out.isEmpty()) {
        endLine();
    }
    return out;
}

} // namespace terminal
