#include "desktop/ClickLabel.h"

#include "desktop/look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
    // A click belongs to this label alone, not to the strip or picture it lies on.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (click) {
        emit clicked();
    }
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        // A key held down opens one page, not one for every repeat.
        if (!event->isAutoRepeat()) {
            emit clicked();
        }
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // A solid ring in the desktop's highlight colour with a white edge inside it: it shows on a
    // picture of any colours, where a dotted line gets lost in the picture's own edge.
    QPainter painter(this);
    constexpr int ring = 3;
    painter.setPen(QPen(palette().color(QPalette::Highlight), ring, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(ring / 2.0, ring / 2.0, -ring / 2.0, -ring / 2.0));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect().adjusted(ring, ring, -ring - 1, -ring - 1));
}

void ClickLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Laying the text out again is costly; only a new size or a new text needs it.
    if (m_fitted && wordWrap() && (size() != m_fittedSize || text() != m_fittedText)) {
        look::fitWrapped(this);
        m_fittedSize = size();
        m_fittedText = text();
    }
}

ClickLabel *ClickLabel::makeLink(QWidget *parent, const char *name, const QString &text,
                                 const LinkLook &style, std::function<void()> open)
{
    auto *label = new ClickLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(look::verdana(style.pointSize, style.bold, style.underline));
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    look::setTextColour(label, QColor(style.text));
    if (style.background) {
        look::setBackground(label, QColor(*style.background));
    }
    label->setCursor(style.pointer);
    if (open) {
        QObject::connect(label, &ClickLabel::clicked, label, std::move(open));
    }
    return label;
}
