#include "oracle/QuestionBox.h"

#include "desktop/look.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

#include <algorithm>

QuestionBox::QuestionBox(const char *name, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QLatin1String(name));
    // A question may be written in any script, with marks and emoji that need full shaping.
    QFont font = look::verdana(8.25);
    font.setStyleStrategy(QFont::PreferDefault);
    setFont(font);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the picture, so the keyboard alone can ask for a reading.
    setTabChangesFocus(true);
}

void QuestionBox::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    selectAll();
}

void QuestionBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText()) {
        return;
    }
    QTextCursor cursor = textCursor();
    const int kept
            = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    const int room = std::max(0, maxLength - kept);
    cursor.insertText(source->text().left(room));
    setTextCursor(cursor);
    ensureCursorVisible();
}
