// A label that reports clicks and pointer movement: link labels, clickable captions and pictures.
#pragma once

#include <QLabel>

#include <functional>
#include <optional>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // How a link label looks. Links differ from window to window, so every part can be set.
    struct LinkLook
    {
        QRgb text;
        std::optional<QRgb> background; // none: the label lets its container show through
        double pointSize = 8.25;
        bool bold = true;
        bool underline = true;
        Qt::Alignment alignment = Qt::AlignCenter;
        bool wordWrap = true;
        Qt::CursorShape pointer = Qt::PointingHandCursor;
    };

    // A plain-text link label; `open` (when given) runs on a click.
    static ClickLabel *makeLink(QWidget *parent, const char *name, const QString &text,
                                const LinkLook &style, std::function<void()> open);

    // Whether a wrapped text is fitted to the label (see resizeEvent); on unless turned off. A
    // label that another lies over for good keeps its font and margins: nobody sees its text,
    // so it is not laid out again and again to fit.
    void setFitted(bool fitted) { m_fitted = fitted; }

signals:
    // A left-button press and release over the label.
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // A wrapped text is kept inside the label with room to spare and in even lines.
    void resizeEvent(QResizeEvent *event) override;
    // A label that takes the focus answers Enter and Space as a click and shows a focus ring.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
    bool m_fitted = true;
    QSize m_fittedSize;
    QString m_fittedText;
};
