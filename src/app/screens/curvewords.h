#pragma once

// The curves' words, in the language installed now and with the window's decimal separator:
// the numbers on their axes, and what a screen reader says in place of the picture.

#include "app/screens/curveplan.h"

#include <QString>

namespace CurveWords {

// A tick's number with the axis's decimals ("1.020", "1,020", "15").
QString tick(double value, int decimals, char separator);
// A gravity as the book shows one ("1.085").
QString gravity(double value, char separator);

// What the picture is of, and its figures in words: "Gravity: 1.085 on day 0, 1.010 on day 10;
// free SO₂: 28 mg/l on day 10; additions: KALDA on day 9." Without a curve it says so, and
// names the additions, if any, after that.
QString name();
QString nothingToDraw();
QString description(const CurvePlan::Series& series, char separator);

} // namespace CurveWords
