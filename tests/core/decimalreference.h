#pragma once

// A slow, obviously exact model of how numbers are shown, kept apart from the code under test:
// it works on the full decimal expansion of a long double, built with big-integer arithmetic
// from the binary mantissa and exponent, and never calls printf or the core.

#include <string>
#include <string_view>

namespace reference {

// |value| = 0.d₁d₂d₃… × 10^pointPosition exactly: `digits` has no leading or trailing zeros.
// Zero has empty digits. Only finite values.
struct ExactDecimal {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

ExactDecimal Expand(long double value);

// The exact expansion written as printf's %.*Lf would, `decimals` places, truncated
// (the comparison with printf is only meaningful where nothing is cut off).
std::string ExactFixed(long double value, int decimals);

// Number of digits after the point in the exact expansion.
int ExactFractionDigits(long double value);

// The expansion taken to 18 significant digits, exact halves to the even neighbour.
ExactDecimal RoundTo18Digits(const ExactDecimal& exact);

// The text a pattern of `decimals` places followed by `literal` should show: first 18
// significant digits (halves to even), then at the last shown decimal a first dropped digit of
// 5 or more rounds the magnitude up. A value that shows as zero has no minus sign.
std::string Format(long double value, int decimals, std::string_view literal, char separator);

} // namespace reference
