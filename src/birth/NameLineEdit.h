// A name box that takes letters only and turns them into capitals. Every other character, typed,
// pasted (by key, from its context menu or with the middle button) or committed by an input
// method, is refused with a message and never reaches the box.
#pragma once

#include <QLineEdit>

class NameLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    NameLineEdit(const char *name, QWidget *parent);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // Handles one typed character code.
    void txtName_KeyPress(char32_t code, QKeyEvent *event);
    // The standard edit menu, its Paste going through the filter.
    QMenu *editMenu();
    void pasteFiltered(const QString &text);
    void refuse();
};
