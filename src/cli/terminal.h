// Text laid out for a terminal: paragraphs wrapped at blanks to the terminal's width.
#pragma once

#include <QString>

namespace terminal {

// The width of the terminal on standard output, or 80 columns when it is not a terminal.
int width();

// Whether standard output is a terminal.
bool isTerminal();

// `text` wrapped at blanks into lines of at most `width` characters, each ending in a line feed;
// a word longer than a line is cut. The first line starts with `lead` (padded or not), the others
// with `indent` blanks. Blanks at the ends of lines are dropped.
QString wrapped(const QString &text, int width, int indent = 0, const QString &lead = QString());

} // namespace terminal
