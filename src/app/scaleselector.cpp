#include "scaleselector.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

constexpr qreal SmallestPointSize = 6.0;
constexpr qreal PointStep = 0.5;

} // namespace

ScaleSelector::ScaleSelector(QWidget* parent) : QComboBox(parent) {}

QRect ScaleSelector::textRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the label one pixel in from each side of the edit field.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

QFont ScaleSelector::fittedFont() const {
    QFont fitted = font();
    const QString text = currentText();
    const int available = textRect().width();
    qreal size = fitted.pointSizeF();
    if (size <= 0) // a pixel-sized font: leave it to the style
        return fitted;
    while (QFontMetrics(fitted).horizontalAdvance(text) > available &&
           size - PointStep >= SmallestPointSize) {
        size -= PointStep;
        fitted.setPointSizeF(size);
    }
    return fitted;
}

void ScaleSelector::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.setFont(fittedFont());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
