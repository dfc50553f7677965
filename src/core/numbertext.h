#pragma once

#include "core/decimaldigits.h"
#include "core/extended.h"

#include <string>
#include <string_view>

namespace orvelo {

// Formats with a pattern such as "0", "0.00", "0.00 g" or "0 °Oe": a run of '0', optionally
// '.' and a run of '0' (the number of decimals), then literal text copied as it stands.
// Rounding in two steps: the value is first taken to 18 significant digits (exact halves to
// even), then rounded at the last shown decimal, a first dropped digit of 5 or more rounding
// the magnitude up. Negative values keep their sign unless they show as zero.
// Infinities and NaN print as "INF", "-INF" and "NAN" followed by the literal text.
std::string FormatNumber(Extended value, std::string_view pattern, char decimalSeparator);

// Up to 15 significant digits without trailing zeros; whole numbers have no separator.
// Magnitudes from 1e15 up, or below 1e-5 (zero aside), use the form "1.5E20" / "1E-6".
std::string FormatGeneral(Extended value, char decimalSeparator);

// At most `digits` significant digits (1 to 18), rounded as the patterns round, without
// trailing zeros, always in plain decimal form: 6 digits give "82.9704", "0.90574", "998.207",
// "2370000". Whole numbers have no separator.
std::string FormatSignificant(Extended value, int digits, char decimalSeparator);

// A specific gravity as a reading is written: at least the three decimals a hydrometer shows
// ("1.090"), more where the value has them ("1.0925").
std::string FormatGravity(Extended gravity, char decimalSeparator);

} // namespace orvelo
