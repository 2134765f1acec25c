// A label that reports clicks and pointer movement, for link labels and clickable pictures.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    // A left-button press and release over the label.
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// A link label: pointing-hand pointer, and `open` (when given) runs on a click.
ClickLabel *makeLinkLabel(QWidget *parent, const char *name, const QString &text, void (*open)());
