#include "app/screens/curveplan.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace CurvePlan {

namespace {

// Past this a figure is clamped: a range between two such stays finite, and so do its ticks.
constexpr double Largest = 1e12;
// Slack for a bound that lands on a step up to rounding.
constexpr double OnStep = 1e-9;

std::optional<double> finite(orvelo::Extended value) {
    const auto shown = static_cast<double>(value);
    if (!std::isfinite(shown))
        return std::nullopt;
    return std::clamp(shown, -Largest, Largest);
}

template <class Item> Item at(const orvelo::Batch& batch, const orvelo::BookEntry& entry) {
    Item item;
    const long long minutes = entry.at - batch.started * orvelo::MinutesPerDay;
    item.day = static_cast<double>(minutes) / orvelo::MinutesPerDay;
    // Whole days down, before the start too: 23:00 the day before is day -1.
    const long long whole = entry.at >= 0 ? entry.at / orvelo::MinutesPerDay
                                          : -((-entry.at - 1) / orvelo::MinutesPerDay) - 1;
    item.date = orvelo::DaysSinceStart(batch, whole);
    return item;
}

void widen(double& low, double& high, double value) {
    low = std::min(low, value);
    high = std::max(high, value);
}

} // namespace

Series seriesOf(const orvelo::Batch& batch, const std::vector<orvelo::BookEntry>& sortedEntries) {
    Series series;
    for (const orvelo::BookEntry& entry : sortedEntries) {
        if (entry.kind == orvelo::EntryKind::Addition) {
            Mark mark = at<Mark>(batch, entry);
            mark.what = entry.what;
            series.additions.push_back(mark);
        }
        if (entry.kind != orvelo::EntryKind::Reading)
            continue;
        const std::optional<orvelo::Extended> gravity = orvelo::ReadingGravity(entry);
        if (const auto value = gravity ? finite(*gravity) : std::nullopt) {
            Point point = at<Point>(batch, entry);
            point.value = *value;
            series.gravity.push_back(point);
        }
        if (const auto value = entry.freeSo2 ? finite(*entry.freeSo2) : std::nullopt) {
            Point point = at<Point>(batch, entry);
            point.value = *value;
            series.freeSo2.push_back(point);
        }
    }
    return series;
}

Axis axisOver(double low, double high, const AxisRule& rule) {
    if (!std::isfinite(low) || !std::isfinite(high))
        low = high = 0;
    if (low > high)
        std::swap(low, high);
    if (high - low < rule.leastSpan) {
        if (rule.anchored) {
            high = low + rule.leastSpan;
        } else {
            const double middle = low / 2 + high / 2;
            low = middle - rule.leastSpan / 2;
            high = middle + rule.leastSpan / 2;
        }
    }
    const double raw = (high - low) / std::max(rule.ticks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double round = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    Axis axis;
    axis.step = std::max(round * power, rule.leastStep);
    axis.low = std::floor(low / axis.step + OnStep) * axis.step;
    axis.high = std::ceil(high / axis.step - OnStep) * axis.step;
    if (axis.high <= axis.low)
        axis.high = axis.low + axis.step;
    const long long count = std::llround((axis.high - axis.low) / axis.step);
    for (long long i = 0; i <= count; ++i)
        axis.ticks.push_back(axis.low + static_cast<double>(i) * axis.step);
    if (axis.step < 1) {
        const int shown = static_cast<int>(std::ceil(-std::log10(axis.step) - OnStep));
        axis.decimals = std::clamp(std::max(shown, rule.leastDecimals), 0, 12);
    }
    return axis;
}

Axis dayAxis(const Series& series) {
    double low = 0;
    double high = 0;
    for (const auto* points : {&series.gravity, &series.freeSo2})
        for (const Point& point : *points)
            widen(low, high, point.day);
    for (const Mark& mark : series.additions)
        widen(low, high, mark.day);
    return axisOver(low, high, {1, 1, 6, true, 0});
}

Axis gravityAxis(const Series& series) {
    if (series.gravity.empty())
        return axisOver(1, 1, {0.01, 0.001, 5, false, 3});
    double low = series.gravity.front().value;
    double high = low;
    for (const Point& point : series.gravity)
        widen(low, high, point.value);
    return axisOver(low, high, {0.01, 0.001, 5, false, 3});
}

Axis so2Axis(const Series& series) {
    double low = 0;
    double high = 0;
    for (const Point& point : series.freeSo2)
        widen(low, high, point.value);
    return axisOver(low, high, {10, 1, 5, true, 0});
}

} // namespace CurvePlan
