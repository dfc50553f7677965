#include "numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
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

// Exact for every magnitude, but slow: printf works through a multi-precision expansion.
Decimal ToDecimalByPrintf(Extended magnitude) {
    Decimal d{};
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

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 Wide; // GCC and Clang, MinGW included

// 5^k below 2^64, k = 0 … 27.
constexpr std::array<std::uint64_t, 28> PowersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

constexpr std::uint64_t Smallest18Digits = 100000000000000000;

// The same digits as printf, with integer arithmetic, for 1e-10 ≤ magnitude < 1e18, which
// holds every quantity the program shows. The value is m · 2^e with a 64-bit m, so
// magnitude · 10^s = m · 5^s · 2^(e+s) is exact in 128 bits while s ≤ 27; the bits shifted out
// decide the rounding, exact halves going to even. Returns false outside that range.
bool ToDecimalExact(Extended magnitude, Decimal& d) {
    if (std::numeric_limits<Extended>::digits > 64)
        return false; // quadruple-precision long double: leave it to printf
    int binaryExponent = 0;
    const Extended fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int exponent = binaryExponent - 64;
    // log10(2) gives the decimal exponent or one off it; the loop settles which.
    int decimalExponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.3010299956639812));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = StoredDigits - 1 - decimalExponent;
        if (scale < 0 || scale >= static_cast<int>(PowersOfFive.size()))
            return false;
        const Wide scaled = static_cast<Wide>(mantissa) * PowersOfFive[static_cast<size_t>(scale)];
        const int shift = -(exponent + scale);
        Wide whole = 0;
        Wide dropped = 0;
        Wide half = 0;
        if (shift <= 0) {
            if (shift < -63 || (scaled >> (64 + shift)) != 0) {
                ++decimalExponent; // far too large for 18 digits
                continue;
            }
            whole = scaled << -shift;
        } else if (shift >= 128) {
            --decimalExponent;
            continue;
        } else {
            whole = scaled >> shift;
            dropped = scaled & ((Wide{1} << shift) - 1);
            half = Wide{1} << (shift - 1);
        }
        if (whole >= Wide{Smallest18Digits} * 10) {
            ++decimalExponent;
            continue;
        }
        if (whole < Smallest18Digits) {
            --decimalExponent;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(whole);
        if (dropped > half || (dropped == half && half != 0 && (digits & 1) != 0))
            ++digits;
        if (digits == Smallest18Digits * 10) {
            digits = Smallest18Digits;
            ++decimalExponent;
        }
        for (int i = StoredDigits - 1; i >= 0; --i) {
            d.digits[i] = static_cast<char>('0' + digits % 10);
            digits /= 10;
        }
        d.exponent = decimalExponent;
        return true;
    }
    return false;
}

#else

bool ToDecimalExact(Extended, Decimal&) {
    return false;
}

#endif

Decimal ToDecimal(Extended magnitude) {
    Decimal d{};
    if (magnitude == 0) {
        for (char& c : d.digits)
            c = '0';
        return d;
    }
    if (ToDecimalExact(magnitude, d))
        return d;
    return ToDecimalByPrintf(magnitude);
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
