#include "decimalreference.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace reference {

namespace {

// Non-negative integer in base 10⁹, least significant limb first.
class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t value) {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % Base));
            value /= Base;
        } while (value != 0);
    }

    // factor < 2³²: a limb times the factor plus the carry stays below 2⁶⁴.
    void Multiply(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t product = limb * factor + carry;
            limb = static_cast<std::uint32_t>(product % Base);
            carry = product / Base;
        }
        while (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
    }

    void MultiplyByPower(std::uint64_t base, int exponent, int chunk) {
        std::uint64_t chunkFactor = 1;
        for (int i = 0; i < chunk; ++i)
            chunkFactor *= base;
        for (; exponent >= chunk; exponent -= chunk)
            Multiply(chunkFactor);
        for (; exponent > 0; --exponent)
            Multiply(base);
    }

    std::string ToString() const {
        std::string text = std::to_string(m_limbs.back());
        for (auto it = m_limbs.rbegin() + 1; it != m_limbs.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            text.append(9 - limb.size(), '0');
            text += limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t Base = 1000000000;
    std::vector<std::uint32_t> m_limbs;
};

void Normalise(ExactDecimal& d) {
    const size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.pointPosition = 0;
        return;
    }
    d.digits.erase(0, first);
    d.pointPosition -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Adds one unit in the last place of a digit string; "999" becomes "1000".
void Increment(std::string& digits) {
    size_t pos = digits.size();
    while (pos > 0 && digits[pos - 1] == '9')
        digits[--pos] = '0';
    if (pos == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[pos - 1];
}

} // namespace

ExactDecimal Sum(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.digits.empty() || b.digits.empty())
        return a.digits.empty() ? b : a;
    // Both as whole numbers of units 10^lowest, added digit by digit.
    auto lowestPlace = [](const ExactDecimal& d) {
        return d.pointPosition - static_cast<int>(d.digits.size());
    };
    const int lowest = std::min(lowestPlace(a), lowestPlace(b));
    std::string x = a.digits + std::string(static_cast<size_t>(lowestPlace(a) - lowest), '0');
    std::string y = b.digits + std::string(static_cast<size_t>(lowestPlace(b) - lowest), '0');
    if (x.size() < y.size())
        std::swap(x, y);
    y.insert(0, x.size() - y.size(), '0');
    int carry = 0;
    for (size_t i = x.size(); i-- > 0;) {
        const int digit = (x[i] - '0') + (y[i] - '0') + carry;
        x[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    if (carry != 0)
        x.insert(x.begin(), '1');
    ExactDecimal d;
    d.digits = x;
    d.pointPosition = static_cast<int>(x.size()) + lowest;
    Normalise(d);
    return d;
}

ExactDecimal Expand(long double value) {
    ExactDecimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    int binaryExponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &binaryExponent);
    // The x87 format has a 64-bit mantissa, so this is the mantissa exactly.
    std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    int exponent = binaryExponent - 64;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    BigDecimal number(mantissa);
    int fractionDigits = 0;
    if (exponent >= 0) {
        number.MultiplyByPower(2, exponent, 31);
    } else {
        // m / 2ᵏ = m · 5ᵏ / 10ᵏ
        number.MultiplyByPower(5, -exponent, 13);
        fractionDigits = -exponent;
    }
    d.digits = number.ToString();
    d.pointPosition = static_cast<int>(d.digits.size()) - fractionDigits;
    Normalise(d);
    return d;
}

std::string ExactFixed(long double value, int decimals) {
    const ExactDecimal d = Expand(value);
    std::string whole;
    std::string fraction;
    for (int position = std::max(d.pointPosition, 1) - 1; position >= -decimals; --position) {
        // Digit of weight 10^position.
        const int index = d.pointPosition - 1 - position;
        const char digit = index >= 0 && index < static_cast<int>(d.digits.size())
                               ? d.digits[static_cast<size_t>(index)]
                               : '0';
        (position >= 0 ? whole : fraction).push_back(digit);
    }
    std::string text = d.negative ? "-" : "";
    text += whole;
    if (decimals > 0)
        text += "." + fraction;
    return text;
}

int ExactFractionDigits(long double value) {
    const ExactDecimal d = Expand(value);
    return std::max(0, static_cast<int>(d.digits.size()) - d.pointPosition);
}

ExactDecimal RoundTo18Digits(const ExactDecimal& exact) {
    constexpr size_t Kept = 18;
    ExactDecimal d = exact;
    if (d.digits.size() <= Kept)
        return d;
    const std::string dropped = d.digits.substr(Kept);
    d.digits.resize(Kept);
    // Trailing zeros were stripped, so a dropped part of exactly "5" is an exact half.
    bool up = dropped[0] > '5' || (dropped[0] == '5' && dropped.size() > 1);
    if (dropped == "5")
        up = (d.digits.back() - '0') % 2 == 1;
    if (up) {
        const size_t before = d.digits.size();
        Increment(d.digits);
        d.pointPosition += static_cast<int>(d.digits.size() - before);
    }
    Normalise(d);
    return d;
}

std::string Format(long double value, int decimals, std::string_view literal, char separator) {
    const ExactDecimal d = RoundTo18Digits(Expand(value));
    // Integer of the shown digits: the value times 10^decimals, cut off.
    const int shown = d.pointPosition + decimals;
    std::string units;
    for (int i = 0; i < shown; ++i)
        units.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)]
                                                              : '0');
    char firstDropped = '0';
    if (shown >= 0 && shown < static_cast<int>(d.digits.size()))
        firstDropped = d.digits[static_cast<size_t>(shown)];
    if (firstDropped >= '5')
        Increment(units);
    if (units.size() < static_cast<size_t>(decimals) + 1)
        units.insert(0, static_cast<size_t>(decimals) + 1 - units.size(), '0');

    const size_t wholeLength = units.size() - static_cast<size_t>(decimals);
    const size_t firstNonZero = units.find_first_not_of('0');
    std::string text;
    if (d.negative && firstNonZero != std::string::npos)
        text.push_back('-');
    const size_t wholeStart = std::min(firstNonZero, wholeLength - 1);
    text.append(units, wholeStart, wholeLength - wholeStart);
    if (decimals > 0) {
        text.push_back(separator);
        text.append(units, wholeLength, std::string::npos);
    }
    text += literal;
    return text;
}

ExactDecimal FromText(std::string_view text) {
    ExactDecimal d;
    const size_t point = text.find('.');
    for (const char c : text) {
        if (c != '.')
            d.digits.push_back(c);
    }
    d.pointPosition = static_cast<int>(point == std::string_view::npos ? text.size() : point);
    Normalise(d);
    return d;
}

std::string ToText(const ExactDecimal& d) {
    if (d.digits.empty())
        return "0";
    const int length = static_cast<int>(d.digits.size());
    if (d.pointPosition <= 0)
        return "0." + std::string(static_cast<size_t>(-d.pointPosition), '0') + d.digits;
    if (d.pointPosition >= length)
        return d.digits + std::string(static_cast<size_t>(d.pointPosition - length), '0');
    std::string text = d.digits;
    text.insert(static_cast<size_t>(d.pointPosition), ".");
    return text;
}

int Compare(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.digits.empty() || b.digits.empty())
        return a.digits.empty() ? (b.digits.empty() ? 0 : -1) : 1;
    if (a.pointPosition != b.pointPosition)
        return a.pointPosition < b.pointPosition ? -1 : 1;
    // Same magnitude, no trailing zeros: plain string order is numeric order.
    const int order = a.digits.compare(b.digits);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

ExactDecimal Halfway(const ExactDecimal& a, const ExactDecimal& b) {
    // (a + b) · 5, one place further down.
    ExactDecimal d = Sum(a, b);
    std::string times5(d.digits.size(), '0');
    int carry = 0;
    for (size_t i = d.digits.size(); i-- > 0;) {
        const int digit = (d.digits[i] - '0') * 5 + carry;
        times5[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    if (carry != 0)
        times5.insert(times5.begin(), static_cast<char>('0' + carry));
    else
        --d.pointPosition;
    d.digits = times5;
    Normalise(d);
    return d;
}

bool IsNearest(std::string_view text, long double value) {
    if (std::isnan(value) || std::signbit(value))
        return false;
    const ExactDecimal x = FromText(text);
    if (std::isinf(value)) {
        // The largest value's last mantissa bit is 1, so the tie goes up as well.
        const ExactDecimal power = Expand(std::ldexp(1.0L, LDBL_MAX_EXP - 1));
        return Compare(x, Halfway(Expand(LDBL_MAX), Sum(power, power))) >= 0;
    }
    int exponent = 0;
    std::frexp(value, &exponent);
    const int lastBit = std::max(exponent, LDBL_MIN_EXP) - LDBL_MANT_DIG;
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(value, -lastBit));
    const bool even = mantissa % 2 == 0;

    const ExactDecimal here = Expand(value);
    if (value > 0) {
        const int below = Compare(x, Halfway(Expand(std::nextafter(value, 0.0L)), here));
        if (below < 0 || (below == 0 && !even))
            return false;
    }
    const long double next = std::nextafter(value, static_cast<long double>(INFINITY));
    if (std::isinf(next)) {
        const ExactDecimal power = Expand(std::ldexp(1.0L, LDBL_MAX_EXP - 1));
        const int above = Compare(x, Halfway(here, Sum(power, power)));
        return above < 0; // at the tie the largest value, odd, gives way to infinity
    }
    const int above = Compare(x, Halfway(here, Expand(next)));
    return above < 0 || (above == 0 && even);
}

} // namespace reference
