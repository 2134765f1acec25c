// The oracle's question box: several lines with a scroll bar, and every click selects all of it,
// so typing replaces the prompt or the previous question. Like a classic text box it holds at
// most 32767 characters: laying out one unbroken run of many more takes Qt minutes, so whatever
// would add text (typing, a key or input method that delivers a long text at once, paste, drop)
// is cut to what still fits, before it reaches the box. Its text is Verdana 8.25 point, shaped in
// full, since a question may be in any script.
#pragma once

#include <QPlainTextEdit>

class QuestionBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    static constexpr int maxLength = 32767;

    QuestionBox(const char *name, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Characters that may still be added once `removed` characters (the selection, or what an
    // input method replaces) have gone.
    int room(int removed) const;
};
