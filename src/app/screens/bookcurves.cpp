/*
 * Draws a batch's readings and additions as curves on panels with axes, a legend and words.
 * showBatch turns the entries into a series, which the description for screen readers and the
 * drawing both use. The layout is not kept: figure() works it out from the widget's present size
 * and scale, and paintEvent asks for it at each paint. The functions ahead of the class's methods
 * only draw at the places that figure gives them.
 */
#include "app/screens/bookcurves.h"

#include "app/screens/curvewords.h"
#include "app/widgets/focusring.h"
#include "app/widgets/palette.h"
#include "app/widgets/windowscale.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The curves in wheat, the axes and words in white smoke: both stand out on forest green, and
// the dots and triangles differ in shape, not only in colour.
QColor curveColour() {
    return OrveloPalette::wheat();
}

// The colour comes in as a copy, so the caller's stays opaque. Alpha runs from 0, invisible, to
// 255, opaque.
QColor faint(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Points up, since y grows downwards in a widget. A size of 12 around (50, 94) gives the tip (50,
// 88) and a base from (44, 100) to (56, 100).
QPolygonF triangle(QPointF middle, qreal size) {
    const qreal half = size / 2;
    return QPolygonF({QPointF(middle.x(), middle.y() - half),
                      QPointF(middle.x() + half, middle.y() + half),
                      QPointF(middle.x() - half, middle.y() + half)});
}

void drawAxes(QPainter& painter, const CurveFigure& figure, const CurvePanel& panel) {
    const qreal unit = figure.unit;
    const QRectF& plot = panel.plot;
    painter.setPen(QPen(faint(OrveloPalette::whiteSmoke(), 60), unit));
    // The faint grid goes first, so that the axes and curves lie over it. Only the height is taken
    // from place(), so any day would do for its second argument.
    for (const double value : panel.values.ticks) {
        const qreal y = figure.place(panel, figure.days.low, value).y();
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(OrveloPalette::whiteSmoke(), unit));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The ticks stick out of the plot by 3 units, to the left for values and downwards for days,
    // and so stay clear of the curve.
    for (const double value : panel.values.ticks) {
        const qreal y = figure.place(panel, figure.days.low, value).y();
        painter.drawLine(QPointF(plot.left() - 3 * unit, y), QPointF(plot.left(), y));
    }
    for (const double day : figure.days.ticks) {
        const qreal x = figure.dayX(panel, day);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3 * unit));
    }
}

void drawAdditions(QPainter& painter, const CurveFigure& figure, const CurvePanel& panel) {
    const qreal unit = figure.unit;
    QPen dashed(faint(OrveloPalette::whiteSmoke(), 170), unit, Qt::DashLine);
    for (const CurvePlan::Mark& mark : figure.series.additions) {
        const qreal x = figure.dayX(panel, mark.day);
        // Set again for each addition, because the triangle drawn below leaves its own solid pen
        // behind.
        painter.setPen(dashed);
        painter.drawLine(QPointF(x, panel.plot.top()), QPointF(x, panel.plot.bottom()));
        painter.setPen(QPen(OrveloPalette::forestGreen(), unit));
        painter.setBrush(OrveloPalette::whiteSmoke());
        // The middle is half the triangle's size above the axis, so its base rests on it: with a
        // unit of 1 and the axis at 200, the middle is at 194, the tip at 188 and the base at 200.
        painter.drawPolygon(triangle(QPointF(x, panel.plot.bottom() - 6 * unit), 12 * unit));
    }
}

void drawCurve(QPainter& painter, const CurveFigure& figure, const CurvePanel& panel) {
    const qreal unit = figure.unit;
    QPolygonF line;
    for (const CurvePlan::Point& point : figure.points(panel))
        line << figure.place(panel, point.day, point.value);
    painter.setPen(QPen(curveColour(), 2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(curveColour());
    // The dots use the very points of the line. A single reading makes no line, and its dot is
    // then all that shows.
    for (const QPointF& at : line)
        painter.drawEllipse(at, 3.5 * unit, 3.5 * unit);
}

void drawLegend(QPainter& painter, const CurveFigure& figure) {
    const qreal unit = figure.unit;
    painter.setPen(Qt::NoPen);
    painter.setBrush(curveColour());
    painter.drawEllipse(figure.legendReading, 3.5 * unit, 3.5 * unit);
    // The key for additions is drawn only where the layout gave it a place; a null point, (0, 0),
    // means there is none.
    if (!figure.legendAddition.isNull()) {
        painter.setPen(QPen(OrveloPalette::forestGreen(), unit));
        painter.setBrush(OrveloPalette::whiteSmoke());
        painter.drawPolygon(triangle(figure.legendAddition, 12 * unit));
    }
}

} // namespace

BookCurves::BookCurves(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wdgCurves"));
    OrveloPalette::paintWindow(this);
    // Reached by Tab, so a screen reader reads its figures.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The entries must come in sorted. The series and separator are stored before retranslate, which
// describes them in words and asks for the repaint.
void BookCurves::showBatch(const orvelo::Batch& batch,
                           const std::vector<orvelo::BookEntry>& sortedEntries, char separator) {
    m_series = CurvePlan::seriesOf(batch, sortedEntries);
    m_separator = separator;
    retranslate();
}

void BookCurves::retranslate() {
    setAccessibleName(CurveWords::name());
    setAccessibleDescription(CurveWords::description(m_series, m_separator));
    update();
}

QSize BookCurves::sizeHint() const {
    return QSize(WindowScale::scaled(this, 355), WindowScale::scaled(this, 420));
}

// Used both to lay the figure out and to paint it. The two must agree, or words would not fit the
// rectangles measured for them.
CurveFonts BookCurves::fonts() const {
    CurveFonts chosen{OrveloPalette::fontOfSize(font(), WindowScale::scaled(this, 12)),
                      OrveloPalette::fontOfSize(font(), WindowScale::scaled(this, 14)),
                      OrveloPalette::fontOfSize(font(), WindowScale::scaled(this, 14))};
    chosen.titles.setBold(true);
    return chosen;
}

CurveFigure BookCurves::figure() const {
    const qreal unit = WindowScale::factor(this);
    // Keeps a margin on all four sides, so the focus ring has room around the curves.
    const qreal room = FocusRingRoom * unit;
    return layCurves(m_series, QRectF(rect()).adjusted(room, room, -room, -room), fonts(), unit,
                     m_separator);
}

void BookCurves::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const CurveFigure drawn = figure();
    // Within a panel the later layers cover the earlier ones: axes, then additions, then the curve
    // on top.
    for (const CurvePanel& panel : drawn.panels) {
        drawAxes(painter, drawn, panel);
        drawAdditions(painter, drawn, panel);
        drawCurve(painter, drawn, panel);
    }
    if (!drawn.panels.empty())
        drawLegend(painter, drawn);
    const CurveFonts chosen = fonts();
    // The drawing above leaves behind no pen or a green one, so the pen for the words has to be
    // set here.
    painter.setPen(OrveloPalette::whiteSmoke());
    for (const CurveText& text : drawn.texts) {
        painter.setFont(chosen.of(text.role));
        painter.drawText(text.rect, text.flags, text.text);
    }
    if (showsFocusRing(this)) {
        painter.setPen(QPen(OrveloPalette::whiteSmoke(), WindowScale::factor(this), Qt::DotLine));
        // Without this the rectangle would be filled with the brush the legend left, and would
        // cover the whole figure.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
