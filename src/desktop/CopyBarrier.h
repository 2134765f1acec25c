// Keeps a text box's words out of the clipboard: every change of its text and every click,
// button press, button release and pointer movement over it empties the system clipboard.
#pragma once

#include <QObject>

class QTextEdit;

class CopyBarrier : public QObject
{
    Q_OBJECT
public:
    // Guards `box` for as long as it exists.
    static void install(QTextEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CopyBarrier(QTextEdit *box);
};
