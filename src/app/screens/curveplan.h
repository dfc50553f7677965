#pragma once

// What a batch's curves show, before anything is painted: the points of its gravity and of its
// free SO2 over the days since it started, its additions, and axes with round steps that hold
// them. Every figure is finite and every range has width, whatever the book holds.

#include "core/cellarbook.h"

#include <string>
#include <vector>

namespace CurvePlan {

struct Point {
    double day = 0;     // days since the batch's start, with the hour as a fraction
    long long date = 0; // the whole day, as the book counts it ("day 10")
    double value = 0;
};

struct Mark {
    double day = 0;
    long long date = 0;
    std::string what;
};

struct Series {
    std::vector<Point> gravity; // specific gravity, 20 °C / 20 °C, whatever the scale read
    std::vector<Point> freeSo2; // mg/l
    std::vector<Mark> additions;
    // Nothing to draw: additions alone make no curve.
    bool empty() const { return gravity.empty() && freeSo2.empty(); }
};

Series seriesOf(const orvelo::Batch& batch, const std::vector<orvelo::BookEntry>& sortedEntries);

struct Axis {
    double low = 0;
    double high = 1;
    double step = 1;
    int decimals = 0;          // what a tick's number shows
    std::vector<double> ticks; // from low to high, by step
};

// Round steps (1, 2 or 5 times a power of ten, at least `leastStep`) over [low, high], about
// `ticks` of them. A range narrower than `leastSpan` is widened to it: from `low` up when
// `anchored`, else around its middle.
struct AxisRule {
    double leastSpan = 1;
    double leastStep = 0;
    int ticks = 5;
    bool anchored = false;
    int leastDecimals = 0; // for steps below 1
};
Axis axisOver(double low, double high, const AxisRule& rule);

// The shared day axis from the start (or the earliest entry before it) to the last point or
// addition; the gravity's axis around its readings; the free SO2's from 0.
Axis dayAxis(const Series& series);
Axis gravityAxis(const Series& series);
Axis so2Axis(const Series& series);

} // namespace CurvePlan
