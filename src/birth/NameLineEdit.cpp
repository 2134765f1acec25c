#include "birth/NameLineEdit.h"

#include "birth/birthdetails.h"
#include "desktop/modDesktop.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <functional>

namespace {

// The character codes a key press types: none for keys that type nothing (navigation, Tab,
// Delete, function keys). Control with a letter types the control code of that letter.
QList<char32_t> typedCodes(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (control && !alt && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        return { static_cast<char32_t>(event->key() - Qt::Key_A + 1) };
    }
    QList<char32_t> codes;
    for (uint code : event->text().toUcs4()) {
        codes << static_cast<char32_t>(code);
    }
    return codes;
}

} // namespace

NameLineEdit::NameLineEdit(const char *name, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QLatin1String(name));
    // Every character must pass the filter: no input-method composition, no drops.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
}

void NameLineEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)) {
        // Menu access keys type nothing here.
        event->ignore();
        return;
    }
    const QList<char32_t> codes = typedCodes(event);
    if (codes.isEmpty() && event->matches(QKeySequence::Paste)) {
        // Shift+Insert: a paste by key that types no character of its own.
        pasteFiltered(modDesktop::clipboardText(false));
        event->accept();
        return;
    }
    if (codes.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (char32_t code : codes) {
        txtName_KeyPress(code, event, codes.size() == 1);
    }
}

void NameLineEdit::txtName_KeyPress(char32_t code, QKeyEvent *event, bool alone)
{
    const std::optional<char32_t> accepted = birthdetails::filterNameKey(code);
    if (!accepted) {
        refuse();
        event->accept();
        return;
    }
    switch (*accepted) {
    case U'\b':
        backspace();
        break;
    case U'\r':
        // Return ends the entry as usual; a carriage return inside a longer text types nothing.
        if (alone) {
            QLineEdit::keyPressEvent(event);
        }
        break;
    default:
        insert(QString(QChar(static_cast<char16_t>(*accepted))));
        break;
    }
    event->accept();
}

void NameLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = editMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *NameLineEdit::editMenu()
{
    // Built here rather than taken from QLineEdit, whose Paste would skip the filter.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("nameEditMenu"));
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    auto add = [menu](const QString &caption, QKeySequence::StandardKey key, bool enabled,
                      const std::function<void()> &run) {
        QAction *action = menu->addAction(caption);
        action->setShortcut(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, menu, run);
        return action;
    };
    add(tr("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(), [this] { undo(); });
    add(tr("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, editable && selected, [this] { cut(); });
    add(tr("&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
    add(tr("&Paste"), QKeySequence::Paste, editable && !modDesktop::clipboardText(false).isEmpty(),
        [this] { pasteFiltered(modDesktop::clipboardText(false)); });
    add(tr("Delete"), QKeySequence::Delete, editable && selected, [this] { del(); });
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(),
        [this] { selectAll(); });
    return menu;
}

void NameLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        // The X11 selection paste goes through the filter too.
        pasteFiltered(modDesktop::clipboardText(true));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composition is not shown; only committed text counts, as if it had been pasted.
    const QString committed = event->commitString();
    event->accept();
    if (!committed.isEmpty()) {
        pasteFiltered(committed);
    }
}

QVariant NameLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

void NameLineEdit::pasteFiltered(const QString &text)
{
    if (isReadOnly() || text.isEmpty()) {
        return;
    }
    if (const std::optional<QString> accepted = birthdetails::filterPastedName(text)) {
        insert(*accepted);
    } else {
        refuse();
    }
}

void NameLineEdit::refuse()
{
    modDesktop::showMessage(this, QLatin1String(birthdetails::onlyAlphabetMessage),
                            appinfo::MessageIcon::Information);
}
