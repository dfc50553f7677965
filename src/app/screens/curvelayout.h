#pragma once

// Where the curves' parts go in a widget of a given size: a panel for the gravity and one for
// the free SO2, each only when it has readings, sharing the day axis, with a legend at the foot;
// every word and number with the box it is drawn in. Nothing here paints, so the places can be
// checked as they are.

#include "app/screens/curveplan.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

struct CurveText {
    enum Role { Number, Title, Words };
    QRectF rect;
    QString text;
    int flags = 0; // Qt::AlignmentFlag | Qt::TextFlag
    Role role = Number;
};

struct CurvePanel {
    enum Kind { Gravity, FreeSo2 };
    Kind kind = Gravity;
    QRectF plot; // inside the axes
    CurvePlan::Axis values;
};

struct CurveFigure {
    CurvePlan::Series series;
    CurvePlan::Axis days;
    std::vector<CurvePanel> panels; // none when there is nothing to draw
    std::vector<CurveText> texts;
    // The legend's symbols' middles; null when not shown.
    QPointF legendReading;
    QPointF legendAddition;
    qreal unit = 1; // a design pixel at the window's scale

    // Where a point lands in its panel.
    QPointF place(const CurvePanel& panel, double day, double value) const;
    double dayX(const CurvePanel& panel, double day) const;
    const std::vector<CurvePlan::Point>& points(const CurvePanel& panel) const {
        return panel.kind == CurvePanel::Gravity ? series.gravity : series.freeSo2;
    }
};

// The axes' numbers and the legend; the panels' titles; what is said in place of curves.
struct CurveFonts {
    QFont numbers;
    QFont titles;
    QFont words;
    const QFont& of(CurveText::Role role) const {
        return role == CurveText::Title ? titles : role == CurveText::Words ? words : numbers;
    }
};

// The figure of `series` laid out in `area`; `unit` is the window's scale, `separator` the
// decimal separator of the numbers.
CurveFigure layCurves(const CurvePlan::Series& series, const QRectF& area, const CurveFonts& fonts,
                      qreal unit, char separator);
