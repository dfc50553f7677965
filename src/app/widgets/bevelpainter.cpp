#include "app/widgets/bevelpainter.h"

#include <QConicalGradient>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

constexpr int LightAlpha = 170; // strongest highlight, at the edge facing the light
constexpr int ShadeAlpha = 120; // strongest shadow, at the edge facing away

// How much an edge whose outward normal points at normalDegrees (counter-clockwise from the
// right, y up) faces the light: 1 towards it, -1 away from it.
qreal facing(qreal normalDegrees, qreal lightDegrees) {
    return std::cos(qDegreesToRadians(normalDegrees - lightDegrees));
}

// Light (white) where the edge faces the light, shade (black) where it faces away; both fade
// with the depth into the bevel.
QColor edgeColour(qreal facingLight, qreal fade) {
    if (facingLight >= 0)
        return QColor(255, 255, 255, int(std::lround(LightAlpha * facingLight * fade)));
    return QColor(0, 0, 0, int(std::lround(ShadeAlpha * -facingLight * fade)));
}

// Blending through the rounded clip costs several times the blending itself, and only the
// outer bands reach the pixels the clip cuts. A stroke whose every touched device pixel lies
// wholly inside the shape is drawn unclipped: the clip would leave those pixels' coverage as
// it is, so the pixels come out the same.
class ShapeInterior {
public:
    ShapeInterior(const QPainter& painter, const QRectF& area, qreal radius)
        : m_inner(area.adjusted(radius, radius, -radius, -radius)), m_radius(radius),
          m_scale(
              qMin(qAbs(painter.deviceTransform().m11()), qAbs(painter.deviceTransform().m22()))),
          m_exact(painter.deviceTransform().type() <= QTransform::TxScale) {}

    // A straight stroke of width 1 from `from` to `to`.
    bool holdsLine(QPointF from, QPointF to) const {
        const qreal reach = 0.5 + PixelReach / m_scale;
        const QRectF box = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
        // The shape is convex: holding the corners holds the box.
        return holds(box.topLeft(), 0) && holds(box.topRight(), 0) && holds(box.bottomLeft(), 0) &&
               holds(box.bottomRight(), 0);
    }
    // A circular stroke of width 1 and radius r about centre.
    bool holdsArc(QPointF centre, qreal r) const {
        return holds(centre, r + 0.5 + PixelReach / m_scale);
    }

private:
    // A touched pixel lies within one device pixel's diagonal of the stroke, with a margin for
    // the curves standing in for the arcs.
    static constexpr qreal PixelReach = 1.5;

    // The disc of radius `reach` about p lies inside the shape.
    bool holds(QPointF p, qreal reach) const {
        if (!m_exact)
            return false;
        const qreal dx = p.x() - qBound(m_inner.left(), p.x(), m_inner.right());
        const qreal dy = p.y() - qBound(m_inner.top(), p.y(), m_inner.bottom());
        return std::hypot(dx, dy) + reach <= m_radius;
    }

    QRectF m_inner;
    qreal m_radius;
    qreal m_scale;
    bool m_exact;
};

} // namespace

// Every point of the band is lit by how much the edge there faces the light: the straight
// edges evenly, the rounded corners turning from light to shade. At direction 45 the light
// comes from the upper left, so the button stands out; at -45 from the lower right, so it looks
// pressed in.
void BevelPainter::paint(QPainter& painter, const QRectF& area, qreal shapeRadius, int depth,
                         qreal cornerRadius, int direction) {
    const qreal light = direction >= 0 ? 135 : -45;
    const ShapeInterior interior(painter, area, shapeRadius);
    const bool wasClipping = painter.hasClipping();
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < depth; ++i) {
        const qreal fade = std::pow(1.0 - qreal(i) / depth, 1.6);
        const QRectF band = area.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5);
        const qreal r = qMax(cornerRadius - i, 0.5);
        const qreal rx = qMin(r, band.width() / 2);
        const qreal ry = qMin(r, band.height() / 2);

        const auto edge = [&](qreal normal, QPointF from, QPointF to) {
            painter.setClipping(wasClipping && !interior.holdsLine(from, to));
            painter.setPen(
                QPen(edgeColour(facing(normal, light), fade), 1.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(from, to);
        };
        edge(90, QPointF(band.left() + rx, band.top()), QPointF(band.right() - rx, band.top()));
        edge(270, QPointF(band.left() + rx, band.bottom()),
             QPointF(band.right() - rx, band.bottom()));
        edge(180, QPointF(band.left(), band.top() + ry), QPointF(band.left(), band.bottom() - ry));
        edge(0, QPointF(band.right(), band.top() + ry), QPointF(band.right(), band.bottom() - ry));

        // A conical gradient about a corner's centre gives each point of its arc the colour of
        // its own normal; the band's four corners differ only in the centre.
        QConicalGradient gradient(QPointF(), 0);
        for (int step = 0; step <= 24; ++step) {
            const qreal degrees = step * 15.0;
            gradient.setColorAt(degrees / 360.0, edgeColour(facing(degrees, light), fade));
        }
        const auto corner = [&](QPointF centre, int startDegrees) {
            gradient.setCenter(centre);
            painter.setClipping(wasClipping && !interior.holdsArc(centre, qMax(rx, ry)));
            painter.setPen(QPen(QBrush(gradient), 1.0, Qt::SolidLine, Qt::FlatCap));
            const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
            painter.drawArc(box, startDegrees * 16, 90 * 16);
        };
        corner(QPointF(band.right() - rx, band.top() + ry), 0);
        corner(QPointF(band.left() + rx, band.top() + ry), 90);
        corner(QPointF(band.left() + rx, band.bottom() - ry), 180);
        corner(QPointF(band.right() - rx, band.bottom() - ry), 270);
    }
    painter.setClipping(wasClipping);
}
