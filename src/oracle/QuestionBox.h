// The oracle's question box: several lines with a scroll bar, and every click selects all of it,
// so typing replaces the prompt or the previous question. Like a classic text box it holds at
// most 32767 characters: laying out one unbroken run of many more takes Qt minutes, so a pasted
// or dropped text is cut to what still fits. Its text is Verdana 8.25 point, shaped in full,
// since a question may be in any script.
#pragma once

#include <QPlainTextEdit>

class QuestionBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    static constexpr int maxLength = 32767;

    QuestionBox(const char *name, QWidget *parent);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};
