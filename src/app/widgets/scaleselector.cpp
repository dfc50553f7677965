#include "scaleselector.h"

#include "palette.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace {

constexpr qreal SmallestPointSize = 6.0;
constexpr qreal PointStep = 0.5;
constexpr int SmallestPixelSize = 8;
constexpr int ArrowSide = 16;
constexpr int ArrowRightMargin = 10;
// The text keeps clear of the arrow by the same width on both sides, so it stays centred.
constexpr int SideRoom = ArrowSide + ArrowRightMargin + 4;
constexpr qreal Radius = 8;

QString hex(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

} // namespace

ScaleSelector::ScaleSelector(QWidget* parent) : QComboBox(parent) {
    setCursor(Qt::PointingHandCursor);
    // The styled delegate draws the list's items by the style sheet below and honours their
    // alignment; the desktop style's menu-like items would do neither.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->setStyleSheet(
        QStringLiteral("QAbstractItemView { background: %1; color: %2; border: 1px solid %2;"
                       " outline: 0; selection-background-color: %3; selection-color: black; }"
                       "QAbstractItemView::item { min-height: 32px; }")
            .arg(hex(OrveloPalette::seaGreen()), hex(OrveloPalette::whiteSmoke()),
                 hex(OrveloPalette::yellowGreen())));
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { centreItems(first, last); });
    centreItems(0, count() - 1);
}

void ScaleSelector::centreItems(int first, int last) {
    for (int i = first; i <= last; ++i)
        setItemData(i, int(Qt::AlignCenter), Qt::TextAlignmentRole);
}

QRect ScaleSelector::textRect() const {
    return rect().adjusted(SideRoom, 0, -SideRoom, 0);
}

QFont ScaleSelector::fittedFont() const {
    QFont fitted = font();
    const QString text = currentText();
    const int available = textRect().width();
    const auto tooWide = [&] {
        return QFontMetrics(fitted).horizontalAdvance(text) > available;
    };
    if (fitted.pixelSize() > 0) {
        for (int size = fitted.pixelSize(); tooWide() && size > SmallestPixelSize;)
            fitted.setPixelSize(--size);
        return fitted;
    }
    for (qreal size = fitted.pointSizeF(); tooWide() && size - PointStep >= SmallestPointSize;) {
        size -= PointStep;
        fitted.setPointSizeF(size);
    }
    return fitted;
}

void ScaleSelector::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, Radius, Radius);
    painter.fillPath(shape, OrveloPalette::seaGreen());
    if (hasFocus()) {
        painter.setPen(QPen(OrveloPalette::yellowGreen(), 2));
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), Radius - 1, Radius - 1);
    } else {
        QColor edge = OrveloPalette::whiteSmoke();
        edge.setAlpha(110);
        painter.setPen(QPen(edge, 1));
        painter.drawPath(shape);
    }

    // A chevron, not the stepper's arrow: this opens a list, it does not count down.
    const QPointF tip(width() - ArrowRightMargin - ArrowSide / 2.0, height() / 2.0 + 3);
    QPainterPath chevron;
    chevron.moveTo(tip + QPointF(-ArrowSide / 2.0 + 2, -6));
    chevron.lineTo(tip);
    chevron.lineTo(tip + QPointF(ArrowSide / 2.0 - 2, -6));
    painter.setPen(
        QPen(OrveloPalette::whiteSmoke(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);

    const QFont fitted = fittedFont();
    painter.setFont(fitted);
    painter.setPen(OrveloPalette::whiteSmoke());
    const QRect area = textRect();
    painter.drawText(area, Qt::AlignCenter,
                     QFontMetrics(fitted).elidedText(currentText(), Qt::ElideRight, area.width()));
}
