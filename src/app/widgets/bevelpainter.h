#pragma once

#include <QRectF>

class QPainter;

// The bevel of a soft button: a band along the rounded edge of `area`, `depth` pixels deep,
// lit from the upper left at direction 45 and from the lower right at -45. The painter is
// clipped to the button's rounded shape (`area` rounded by `shapeRadius`) by the caller.
namespace BevelPainter {

void paint(QPainter& painter, const QRectF& area, qreal shapeRadius, int depth, qreal cornerRadius,
           int direction);

} // namespace BevelPainter
