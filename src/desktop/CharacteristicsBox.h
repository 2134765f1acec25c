// A read-only box for a sign's characteristics: plain Verdana 8.25 point text in one colour on
// another, a vertical scroll bar always shown, and its words kept out of the clipboard.
#pragma once

#include <QColor>
#include <QTextEdit>

class CharacteristicsBox : public QTextEdit
{
    Q_OBJECT
public:
    CharacteristicsBox(QWidget *parent, const char *name, QRgb base, QRgb text);
};
