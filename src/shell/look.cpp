/*
 * Small helpers for the look of widgets: a Verdana font of a given size, weight and underline,
 * palette colours for text, background, button faces and edit fields, and placement by rectangle.
 * Each colour helper copies the widget's current palette, changes only its own roles and sets it
 * back, so any role it doesn't touch keeps the colour it had.
 */
#include "shell/look.h"

#include <QWidget>

namespace look {

QFont verdana(double pointSize, bool bold, bool underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setTextColour(QWidget *widget, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, QColor background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    // Without auto-fill the Window colour set above is not painted behind the widget, and a
    // parent's background shows through.
    widget->setAutoFillBackground(true);
}

void setButtonFace(QWidget *widget, QColor face, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
}

void setEditColours(QWidget *widget, QColor base, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, base);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
}

} // namespace look
