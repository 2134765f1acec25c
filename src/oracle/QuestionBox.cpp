#include "oracle/QuestionBox.h"

#include "desktop/look.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

#include <algorithm>

namespace {

// The first `room` characters of `text`, never splitting a surrogate pair; reads no further.
QString fitted(const QString &text, int room)
{
    if (text.size() <= room) {
        return text;
    }
    if (room > 0 && text.at(room - 1).isHighSurrogate()) {
        --room;
    }
    return text.left(room);
}

} // namespace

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

int QuestionBox::room(int removed) const
{
    const int length = document()->characterCount() - 1;
    return std::max(0, maxLength - (length - std::min(removed, length)));
}

void QuestionBox::keyPressEvent(QKeyEvent *event)
{
    const QTextCursor cursor = textCursor();
    const int free = room(cursor.selectionEnd() - cursor.selectionStart());
    // A line break is one more character.
    if ((event->matches(QKeySequence::InsertParagraphSeparator)
         || event->matches(QKeySequence::InsertLineSeparator))
        && free == 0) {
        event->accept();
        return;
    }
    const QString text = event->text();
    if (text.size() <= free) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // The same key with only the text that fits. Keys that edit or move (Backspace, Delete, the
    // arrows, shortcuts) are known by their key, not their text, and still work.
    QKeyEvent shorter(event->type(), event->key(), event->modifiers(), fitted(text, free),
                      event->isAutoRepeat());
    QPlainTextEdit::keyPressEvent(&shorter);
    event->setAccepted(shorter.isAccepted());
}

void QuestionBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The committed text replaces the selection and the characters the event names.
    const QTextCursor cursor = textCursor();
    const int at = cursor.selectionStart();
    const int length = document()->characterCount() - 1 - (cursor.selectionEnd() - at);
    const int from = std::clamp(at + event->replacementStart(), 0, length);
    const int to = std::clamp(from + event->replacementLength(), from, length);
    const int free = room(cursor.selectionEnd() - at + (to - from));
    if (committed.size() <= free) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent shorter(event->preeditString(), event->attributes());
    shorter.setCommitString(fitted(committed, free), event->replacementStart(),
                            event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&shorter);
    event->setAccepted(shorter.isAccepted());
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
    cursor.insertText(
            fitted(source->text(), room(cursor.selectionEnd() - cursor.selectionStart())));
    setTextCursor(cursor);
    ensureCursorVisible();
}
