#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace orvelo {

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid floating point value"), m_text(text) {}

Extended ParseNumber(std::string_view text, char decimalSeparator) {
    // Checked by hand first: from_chars alone would accept signs, exponents, "inf" and "nan".
    std::string plain;
    plain.reserve(text.size());
    bool seenSeparator = false;
    bool seenDigit = false;
    bool wholePartNonZero = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (!seenSeparator && c != '0')
                wholePartNonZero = true;
            plain.push_back(c);
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
            plain.push_back('.');
        } else {
            throw ConversionError(std::string(text));
        }
    }
    if (!seenDigit)
        throw ConversionError(std::string(text));

    Extended value = 0;
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return wholePartNonZero ? HUGE_VALL : 0.0L;
    if (error != std::errc() || end != plain.data() + plain.size())
        throw ConversionError(std::string(text));
    return value;
}

namespace {

constexpr int StoredDigits = 18;

// |value| as 18 significant decimal digits, correctly rounded with halves to even,
// and the decimal exponent of the first digit. Zero gives all zeros and exponent 0.
struct Decimal {
    char digits[StoredDigits];
    int exponent;
};

Decimal ToDecimal(Extended magnitude) {
    Decimal d{};
    if (magnitude == 0) {
        for (char& c : d.digits)
            c = '0';
        return d;
    }
    // printf rounds the exact binary value in the current rounding mode, to-nearest-even.
    // Only digits and the exponent are read, so the C locale's decimal point does not matter.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*Le", StoredDigits - 1, magnitude);
    int count = 0;
    int i = 0;
    for (; i < length && buffer[i] != 'e'; ++i) {
        if (buffer[i] >= '0' && buffer[i] <= '9' && count < StoredDigits)
            d.digits[count++] = buffer[i];
    }
    d.exponent = std::atoi(buffer + i + 1);
    return d;
}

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
    const int wholeDigits = d.exponent + 1; // may be zero or negative
    const int kept = wholeDigits + decimals;  // digits of d that survive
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

std::string FormatGeneral(Extended value, char decimalSeparator) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return "0";
    constexpr int Precision = 15;
    Decimal d = ToDecimal(std::fabs(value));
    // Second step as for patterns: half-up at the 15th significant digit.
    std::string digits(d.digits, Precision);
    if (d.digits[Precision] >= '5') {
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
    const size_t last = digits.find_last_not_of('0');
    digits.resize(last + 1);

    std::string out;
    if (value < 0)
        out.push_back('-');
    const int exponent = d.exponent;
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

} // namespace orvelo
