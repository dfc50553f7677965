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

// The other direction, decimal text to long double, decided by exact decimal comparison.

// Digits with at most one '.' ("14.825", ".5", "030") as an exact decimal.
ExactDecimal FromText(std::string_view text);

// Plain decimal text of a non-negative exact decimal: "0.00125", "1230", "1.5", "0".
std::string ToText(const ExactDecimal& d);

// Sign of a − b for non-negative decimals.
int Compare(const ExactDecimal& a, const ExactDecimal& b);

// a + b and (a + b) / 2 exactly, for non-negative decimals.
ExactDecimal Sum(const ExactDecimal& a, const ExactDecimal& b);
ExactDecimal Halfway(const ExactDecimal& a, const ExactDecimal& b);

// Whether `value` is the long double nearest to the non-negative decimal text: the text lies
// within half a step of it on either side, and a text exactly halfway between two long doubles
// belongs to the one whose last mantissa bit is 0. Above the largest finite value the steps go
// on as if the exponent did, so infinity is nearest from half a step above it on.
bool IsNearest(std::string_view text, long double value);

} // namespace reference
