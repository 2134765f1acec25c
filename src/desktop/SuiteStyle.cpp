#include "desktop/SuiteStyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// A colour that stands out against `background`: darker on light faces, lighter on dark ones.
QColor edgeOn(const QColor &background)
{
    return background.lightness() > 128 ? background.darker(170) : background.lighter(190);
}

// A flat face with a one-pixel edge; sunken when pressed, with an inner line when focused.
void drawFace(QPainter *painter, const QRect &rect, const QColor &face, bool pressed, bool focused)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect, pressed ? face.darker(118) : face);
    painter->setPen(edgeOn(face));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    if (focused) {
        QPen pen(edgeOn(face), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->drawRect(rect.adjusted(2, 2, -3, -3));
    }
    painter->restore();
}

} // namespace

SuiteStyle::SuiteStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void SuiteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        drawFace(painter, option->rect, option->palette.color(QPalette::Button),
                 option->state & (State_Sunken | State_On), option->state & State_HasFocus);
        return;
    case PE_FrameFocusRect:
        // The face draws its own focus line.
        if (qobject_cast<const QAbstractButton *>(widget)) {
            return;
        }
        break;
    case PE_FrameGroupBox: {
        painter->save();
        painter->setPen(edgeOn(option->palette.color(QPalette::Window)));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SuiteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ComboBox) {
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (combo && !combo->editable) {
            // Closed, a list looks like the name boxes beside it.
            QStyleOptionFrame box;
            box.QStyleOption::operator=(*option);
            box.lineWidth = 1;
            box.palette.setColor(QPalette::Base, option->palette.color(QPalette::Button));
            proxy()->drawPrimitive(PE_PanelLineEdit, &box, painter, widget);
            QStyleOption arrow = *option;
            arrow.rect = subControlRect(control, option, SC_ComboBoxArrow, widget);
            arrow.palette.setColor(QPalette::ButtonText,
                                   option->palette.color(QPalette::ButtonText));
            proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect SuiteStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                 SubControl subControl, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    // A frame's caption stands a little in from its edge.
    if (control == CC_GroupBox && subControl == SC_GroupBoxLabel) {
        rect.translate(4, 0);
    }
    return rect;
}

int SuiteStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    // Lists open as a scrolling list of at most their maximum rows, not a screen-high menu.
    if (hint == SH_ComboBox_Popup) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
