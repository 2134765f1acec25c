/*
 * Sets up a read-only plain-text box in Verdana 8.25 with the given colours, then fits its
 * clipboard guard.
 */
#include "desktop/CharacteristicsBox.h"

#include "desktop/CopyBarrier.h"
#include "desktop/look.h"

CharacteristicsBox::CharacteristicsBox(QWidget *parent, const char *name, QRgb base, QRgb text)
    : QTextEdit(parent)
{
    setObjectName(QLatin1String(name));
    setReadOnly(true);
    setAcceptRichText(false);
    setFont(look::verdana(8.25));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    look::setEditColours(this, QColor(base), QColor(text));
    CopyBarrier::install(this);
}
