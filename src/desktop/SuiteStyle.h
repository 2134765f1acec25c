// The suite's look over Qt's Fusion style: buttons and drop-down lists drawn flat in the colours
// their windows give them (with the focus and a pressed button still plain to see), lists that
// open as a short scrolling list, and frames whose edge shows on the suite's dark backgrounds.
#pragma once

#include <QProxyStyle>

class SuiteStyle : public QProxyStyle
{
    Q_OBJECT
public:
    SuiteStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
