#include "core/numbertext.h"

#include "core/decimaldigits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvelo {

namespace {

using numbertext::Decimal;
using numbertext::StoredDigits;
using numbertext::ToDecimal;

struct PatternParts {
    int decimals = 0;
    std::string_view literal;
};

PatternParts SplitPattern(std::string_view pattern) {
    PatternParts parts;
    size_t i = 0;
    while (i < pattern.size() && pattern[i] == '0')
        ++i;
    if (i < pattern.size() && pattern[i] == '.') {
        size_t j = i + 1;
        while (j < pattern.size() && pattern[j] == '0')
            ++j;
        parts.decimals = static_cast<int>(j - i - 1);
        i = j;
    }
    parts.literal = pattern.substr(i);
    return parts;
}

std::string NonFinite(Extended value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Digits of |value| rounded half-up at `decimals` places after the point, as a digit string
// whose last `decimals` digits are the fraction (at least one whole digit).
std::string RoundedFixedDigits(Extended magnitude, int decimals) {
    const Decimal d = ToDecimal(magnitude);
    const int wholeDigits = d.exponent + 1;  // may be zero or negative
    const int kept = wholeDigits + decimals; // digits of d that survive
    std::string out;
    if (kept <= 0) {
        // Everything shown is zero; the first dropped digit decides, when it is the leading one.
        const bool up = kept == 0 && d.digits[0] >= '5';
        out.assign(static_cast<size_t>(decimals) + 1, '0');
        if (up)
            out.back() = '1';
        return out;
    }
    if (kept >= StoredDigits) {
        out.assign(d.digits, StoredDigits);
        out.append(static_cast<size_t>(kept - StoredDigits), '0');
    } else {
        out.assign(d.digits, static_cast<size_t>(kept));
        if (d.digits[kept] >= '5') {
            size_t pos = out.size();
            while (pos > 0 && out[pos - 1] == '9')
                out[--pos] = '0';
            if (pos == 0)
                out.insert(out.begin(), '1');
            else
                ++out[pos - 1];
        }
    }
    if (wholeDigits <= 0)
        out.insert(0, static_cast<size_t>(1 - wholeDigits), '0');
    return out;
}

} // namespace

std::string FormatNumber(Extended value, std::string_view pattern, char decimalSeparator) {
    const PatternParts parts = SplitPattern(pattern);
    if (!std::isfinite(value))
        return NonFinite(value) + std::string(parts.literal);

    std::string digits = RoundedFixedDigits(std::fabs(value), parts.decimals);
    const size_t whole = digits.size() - static_cast<size_t>(parts.decimals);
    size_t firstSignificant = 0;
    while (firstSignificant + 1 < whole && digits[firstSignificant] == '0')
        ++firstSignificant;

    std::string out;
    out.reserve(digits.size() + parts.literal.size() + 2);
    const bool showsZero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !showsZero)
        out.push_back('-');
    out.append(digits, firstSignificant, whole - firstSignificant);
    if (parts.decimals > 0) {
        out.push_back(decimalSeparator);
        out.append(digits, whole, std::string::npos);
    }
    out.append(parts.literal);
    return out;
}

namespace {

// `precision` significant digits (at most 18) of |value|, without trailing zeros, and the
// decimal exponent of the first: the value taken to 18 digits, then half-up at the last kept.
std::string SignificantDigits(Extended magnitude, int precision, int& exponent) {
    Decimal d = ToDecimal(magnitude);
    std::string digits(d.digits, static_cast<size_t>(precision));
    if (precision < StoredDigits && d.digits[precision] >= '5') {
        size_t pos = digits.size();
        while (pos > 0 && digits[pos - 1] == '9')
            digits[--pos] = '0';
        if (pos == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++d.exponent;
        } else {
            ++digits[pos - 1];
        }
    }
    digits.resize(digits.find_last_not_of('0') + 1);
    exponent = d.exponent;
    return digits;
}

// Plain decimal text of `digits` (no trailing zeros) with the first at 10^exponent.
std::string PlainText(const std::string& digits, int exponent, char decimalSeparator) {
    std::string out;
    if (exponent < 0) {
        out.push_back('0');
        out.push_back(decimalSeparator);
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
    } else {
        out.append(digits, 0, whole);
        out.push_back(decimalSeparator);
        out.append(digits, whole, std::string::npos);
    }
    return out;
}

} // namespace

std::string FormatGeneral(Extended value, char decimalSeparator) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return "0";
    constexpr int Precision = 15;
    int exponent = 0;
    const std::string digits = SignificantDigits(std::fabs(value), Precision, exponent);
    std::string out;
    if (value < 0)
        out.push_back('-');
    if (exponent >= Precision || exponent < -5) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(decimalSeparator);
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out += std::to_string(exponent);
        return out;
    }
    return out + PlainText(digits, exponent, decimalSeparator);
}

std::string FormatSignificant(Extended value, int digits, char decimalSeparator) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return "0";
    int exponent = 0;
    const std::string kept =
        SignificantDigits(std::fabs(value), std::clamp(digits, 1, StoredDigits), exponent);
    return (value < 0 ? "-" : "") + PlainText(kept, exponent, decimalSeparator);
}

std::string FormatGravity(Extended gravity, char decimalSeparator) {
    const std::string three = FormatNumber(gravity, "0.000", decimalSeparator);
    const std::string general = FormatGeneral(gravity, decimalSeparator);
    return general.size() > three.size() ? general : three;
}

} // namespace orvelo
