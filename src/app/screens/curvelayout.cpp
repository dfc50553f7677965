#include "app/screens/curvelayout.h"

#include "app/screens/curvewords.h"
#include "text/windowtexts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using orvelo::WindowText;

namespace {

struct Metrics {
    QFontMetricsF numbers;
    QFontMetricsF titles;
    qreal unit;
    char separator;
    qreal line() const { return numbers.height(); }
};

void addText(CurveFigure& figure, const QRectF& rect, const QString& text, int flags,
             CurveText::Role role = CurveText::Number) {
    figure.texts.push_back({rect, text, flags, role});
}

QRectF atLeastOne(QRectF rect) {
    rect.setWidth(std::max<qreal>(rect.width(), 1));
    rect.setHeight(std::max<qreal>(rect.height(), 1));
    return rect;
}

// Left of the plot: the widest value's number, but never more than a third of the panel.
qreal valueColumn(const CurvePlan::Axis& values, const Metrics& m, qreal room) {
    qreal widest = 0;
    for (const double value : values.ticks)
        widest = std::max(widest, m.numbers.horizontalAdvance(
                                      CurveWords::tick(value, values.decimals, m.separator)));
    return std::min(std::ceil(widest), std::floor(room / 3));
}

void layValues(CurveFigure& figure, const CurvePanel& panel, const QRectF& room, qreal column,
               const Metrics& m) {
    for (const double value : panel.values.ticks) {
        const qreal y = figure.place(panel, figure.days.low, value).y();
        const QString text = m.numbers.elidedText(
            CurveWords::tick(value, panel.values.decimals, m.separator), Qt::ElideRight, column);
        addText(figure, QRectF(room.left(), y - m.line() / 2, column, m.line()), text,
                Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Every tick's day, or every second or fifth where their numbers would touch.
void layDays(CurveFigure& figure, const CurvePanel& panel, const QRectF& room, const Metrics& m) {
    const CurvePlan::Axis& days = figure.days;
    qreal widest = 0;
    for (const double day : days.ticks)
        widest =
            std::max(widest, m.numbers.horizontalAdvance(CurveWords::tick(day, 0, m.separator)));
    const qreal apart = panel.plot.width() * days.step / (days.high - days.low);
    const auto stride =
        static_cast<std::size_t>(std::max(1.0, std::ceil((widest + 6 * m.unit) / apart)));
    const qreal top = panel.plot.bottom() + 3 * m.unit;
    for (std::size_t i = 0; i < days.ticks.size(); i += stride) {
        const QString text = CurveWords::tick(days.ticks[i], 0, m.separator);
        const qreal width = std::ceil(m.numbers.horizontalAdvance(text));
        const qreal x = figure.dayX(panel, days.ticks[i]) - width / 2;
        const qreal left = std::clamp(x, room.left(), std::max(room.left(), room.right() - width));
        addText(figure, QRectF(left, top, width, m.line()), text, Qt::AlignCenter);
    }
    addText(figure, QRectF(panel.plot.left(), top + m.line(), panel.plot.width(), m.line()),
            WindowText::tr("days"), Qt::AlignRight | Qt::AlignVCenter);
}

// The same column for both panels, so their day axes stand one above the other.
void layPanel(CurveFigure& figure, CurvePanel panel, const QRectF& room, qreal column,
              const Metrics& m) {
    const QString title = panel.kind == CurvePanel::Gravity ? WindowText::tr("Gravity, SG")
                                                            : WindowText::tr("Free SO₂, mg/l");
    const qreal titleHeight = m.titles.height();
    addText(figure, QRectF(room.left(), room.top(), room.width(), titleHeight),
            m.titles.elidedText(title, Qt::ElideRight, room.width()),
            Qt::AlignLeft | Qt::AlignVCenter, CurveText::Title);
    const auto dayWidth = [&](double day) {
        return m.numbers.horizontalAdvance(CurveWords::tick(day, 0, m.separator));
    };
    const qreal tick = 3 * m.unit;
    // The first and last day's numbers stand centred under the axis's ends.
    const qreal left = room.left() + column + tick +
                       std::max(4 * m.unit, dayWidth(figure.days.ticks.front()) / 2 + m.unit);
    const qreal right =
        room.right() - std::max(4 * m.unit, dayWidth(figure.days.ticks.back()) / 2 + m.unit);
    const qreal top = room.top() + titleHeight + m.line() / 2;
    const qreal bottom = room.bottom() - tick - 2 * m.line();
    panel.plot = atLeastOne(QRectF(QPointF(left, top), QPointF(right, bottom)));
    layValues(figure, panel, room, column, m);
    layDays(figure, panel, room, m);
    figure.panels.push_back(panel);
}

void layLegend(CurveFigure& figure, const QRectF& row, const Metrics& m) {
    const qreal symbol = 12 * m.unit;
    qreal x = row.left() + 4 * m.unit;
    const auto entry = [&](QPointF& middle, const QString& word) {
        middle = QPointF(x + symbol / 2, row.center().y());
        x += symbol + 4 * m.unit;
        const qreal width = std::ceil(m.numbers.horizontalAdvance(word));
        addText(figure, QRectF(x, row.top(), width, row.height()), word,
                Qt::AlignLeft | Qt::AlignVCenter);
        x += width + 14 * m.unit;
    };
    entry(figure.legendReading, WindowText::tr("reading"));
    if (!figure.series.additions.empty())
        entry(figure.legendAddition, WindowText::tr("addition"));
}

} // namespace

double CurveFigure::dayX(const CurvePanel& panel, double day) const {
    return panel.plot.left() + (day - days.low) / (days.high - days.low) * panel.plot.width();
}

QPointF CurveFigure::place(const CurvePanel& panel, double day, double value) const {
    const CurvePlan::Axis& values = panel.values;
    return {dayX(panel, day), panel.plot.bottom() - (value - values.low) /
                                                        (values.high - values.low) *
                                                        panel.plot.height()};
}

CurveFigure layCurves(const CurvePlan::Series& series, const QRectF& area, const CurveFonts& fonts,
                      qreal unit, char separator) {
    CurveFigure figure;
    figure.series = series;
    figure.unit = unit;
    if (series.empty()) {
        addText(figure, area, CurveWords::nothingToDraw(), Qt::AlignCenter | Qt::TextWordWrap,
                CurveText::Words);
        return figure;
    }
    const Metrics m{QFontMetricsF(fonts.numbers), QFontMetricsF(fonts.titles), unit, separator};
    figure.days = CurvePlan::dayAxis(series);
    std::vector<CurvePanel> panels;
    if (!series.gravity.empty())
        panels.push_back({CurvePanel::Gravity, {}, CurvePlan::gravityAxis(series)});
    if (!series.freeSo2.empty())
        panels.push_back({CurvePanel::FreeSo2, {}, CurvePlan::so2Axis(series)});
    const qreal gap = m.line() / 2;
    const qreal legend = m.line() + 2 * unit;
    const auto count = static_cast<qreal>(panels.size());
    const qreal height = (area.height() - legend - gap * count) / count;
    qreal column = 0;
    for (const CurvePanel& panel : panels)
        column = std::max(column, valueColumn(panel.values, m, area.width()));
    qreal top = area.top();
    for (const CurvePanel& panel : panels) {
        layPanel(figure, panel, QRectF(area.left(), top, area.width(), height), column, m);
        top += height + gap;
    }
    layLegend(figure, QRectF(area.left(), area.bottom() - legend, area.width(), legend), m);
    return figure;
}
