#include "birth/NameLineEdit.h"

#include "birth/birthdetails.h"
#include "desktop/modDesktop.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <functional>
#include <optional>

namespace {

// The text a key press types: none for keys that type nothing (navigation, Tab, Delete, function
// keys). Control with a letter types the control code of that letter.
QString typedText(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return QString();
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (control && !alt && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        return QString(QChar(static_cast<char16_t>(event->key() - Qt::Key_A + 1)));
    }
    return event->text();
}

// The character code of `text` when it is a single character.
std::optional<char32_t> singleCode(const QString &text)
{
    if (text.size() == 1 && !text.at(0).isSurrogate()) {
        return text.at(0).unicode();
    }
    if (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) {
        return QChar::surrogateToUcs4(text.at(0), text.at(1));
    }
    return std::nullopt;
}

// The key the edit menu shows beside an entry: the first of the desktop's keys for it that the
// box carries out itself. Control with a letter types a control character, which the box refuses
// with a message, so "Ctrl+V" beside Paste would promise what the box refuses; Shift+Insert,
// which types nothing, does paste. None where the box takes no key for the entry, and never a key
// most keyboards lack (F13 and up).
QKeySequence shownKey(QKeySequence::StandardKey entry)
{
    for (const QKeySequence &binding : QKeySequence::keyBindings(entry)) {
        if (binding.count() != 1) {
            continue;
        }
        const QKeyCombination key = binding[0];
        const QKeyEvent probe(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        const bool rareKey = key.key() >= Qt::Key_F13 && key.key() <= Qt::Key_F35;
        if (!rareKey && !key.keyboardModifiers().testFlag(Qt::AltModifier)
            && typedText(&probe).isEmpty()) {
            return binding;
        }
    }
    return QKeySequence();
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
    const QString typed = typedText(event);
    if (typed.isEmpty() && event->matches(QKeySequence::Paste)) {
        // Shift+Insert: a paste by key that types no character of its own.
        pasteFiltered(modDesktop::clipboardText(false));
        event->accept();
        return;
    }
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (const std::optional<char32_t> code = singleCode(typed)) {
        txtName_KeyPress(*code, event);
        return;
    }
    // A key that delivers a whole text at once is still one keystroke: the text is filtered in
    // one pass, as a paste is, and refused whole, with one message, when any of it is refused.
    pasteFiltered(typed);
    event->accept();
}

void NameLineEdit::txtName_KeyPress(char32_t code, QKeyEvent *event)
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
        // Return ends the entry as usual.
        QLineEdit::keyPressEvent(event);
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
    // Built here rather than taken from QLineEdit, whose Paste would skip the filter. The entries
    // are worded as Qt's own edit menus are.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("nameEditMenu"));
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    auto add = [menu](const QString &caption, QKeySequence::StandardKey key, bool enabled,
                      const std::function<void()> &run) {
        QAction *action = menu->addAction(caption);
        action->setShortcut(shownKey(key));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, menu, run);
        return action;
    };
    add(QCoreApplication::translate("editmenu", "&Undo"), QKeySequence::Undo,
        editable && isUndoAvailable(), [this] { undo(); });
    add(QCoreApplication::translate("editmenu", "&Redo"), QKeySequence::Redo,
        editable && isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add(QCoreApplication::translate("editmenu", "Cu&t"), QKeySequence::Cut, editable && selected,
        [this] { cut(); });
    add(QCoreApplication::translate("editmenu", "&Copy"), QKeySequence::Copy, selected,
        [this] { copy(); });
    add(QCoreApplication::translate("editmenu", "&Paste"), QKeySequence::Paste,
        editable && !modDesktop::clipboardText(false).isEmpty(),
        [this] { pasteFiltered(modDesktop::clipboardText(false)); });
    add(QCoreApplication::translate("editmenu", "Delete"), QKeySequence::Delete,
        editable && selected, [this] { del(); });
    menu->addSeparator();
    add(QCoreApplication::translate("editmenu", "Select All"), QKeySequence::SelectAll,
        !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });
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
        // The box keeps at most its maximum length; the rest is never handed to it.
        insert(accepted->left(maxLength()));
    } else {
        refuse();
    }
}

void NameLineEdit::refuse()
{
    modDesktop::showMessage(
            this, QCoreApplication::translate("messages", birthdetails::onlyAlphabetMessage),
            modDesktop::MessageIcon::Information);
}
