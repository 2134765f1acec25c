// A name box that takes letters only and turns them into capitals. Every other character, typed
// or pasted, is refused with a message and never reaches the box.
#pragma once

#include <QLineEdit>

class NameLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    NameLineEdit(const char *name, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Handles one typed character code.
    void txtName_KeyPress(char32_t code, QKeyEvent *event);
    void pasteFiltered(const QString &text);
    void refuse();
};
