// The formatting tests trust decimalreference.cpp, so it is checked here against glibc's
// printf, which prints the exact binary value of a long double when asked for enough places.

#include "decimalreference.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

std::string Printf(const char* format, long double value) {
    std::string buffer(6000, '\0');
    const int length = std::snprintf(buffer.data(), buffer.size(), format, value);
    buffer.resize(static_cast<size_t>(length));
    return buffer;
}

// "1" with exponent -3 gives "0.001": decimal text for literals too long to write out.
std::string Scaled(const std::string& digits, int exponent) {
    reference::ExactDecimal d;
    d.digits = digits;
    d.pointPosition = static_cast<int>(digits.size()) + exponent;
    return reference::ToText(d);
}

std::string ExactText(long double value) {
    return reference::ToText(reference::Expand(value));
}

// 18 significant digits and the exponent, as "%.17Le" would print them.
std::string ScientificFromReference(long double value) {
    const reference::ExactDecimal d = reference::RoundTo18Digits(reference::Expand(value));
    std::string digits = d.digits;
    digits.resize(18, '0');
    const int exponent = d.pointPosition - 1;
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return std::string(d.negative ? "-" : "") + digits[0] + "." + digits.substr(1) + tail;
}

} // namespace

class TestDecimalReference : public QObject {
    Q_OBJECT

private slots:
    void expansionMatchesPrintf_data();
    void expansionMatchesPrintf();
    void eighteenDigitsMatchPrintf();
    void format_data();
    void format();

    void compare_data();
    void compare();
    void halfwayIsExact_data();
    void halfwayIsExact();
    void nearestAgreesWithTheCompiler_data();
    void nearestAgreesWithTheCompiler();
    void nearestAtTies_data();
    void nearestAtTies();
    void nearestOfExactExpansions();
};

void TestDecimalReference::expansionMatchesPrintf_data() {
    QTest::addColumn<long double>("value");
    QTest::newRow("zero") << 0.0L;
    QTest::newRow("one tenth") << 0.1L;
    QTest::newRow("one third") << 1.0L / 3.0L;
    QTest::newRow("30 x 0.179") << 30.0L * 0.179L;
    QTest::newRow("9.995") << 9.995L;
    QTest::newRow("negative half") << -2.5L;
    QTest::newRow("two to the -70") << std::ldexp(1.0L, -70);
    QTest::newRow("1e20") << 1e20L;
    QTest::newRow("1e30, not exact in binary") << 1e30L;
    QTest::newRow("full 64-bit mantissa") << 18446744073709551615.0L;
    QTest::newRow("largest finite") << LDBL_MAX;
}

void TestDecimalReference::expansionMatchesPrintf() {
    QFETCH(long double, value);
    // Beyond 80 places printf would round, and the comparison would prove nothing.
    QVERIFY(reference::ExactFractionDigits(value) <= 80);
    QCOMPARE(QString::fromStdString(reference::ExactFixed(value, 80)),
             QString::fromStdString(Printf("%.80Lf", value)));
}

// glibc rounds the exact value with ties to even, which is the first rounding step; exact ties
// are rare among random values, so numbers with a half at the 19th digit are added on purpose.
void TestDecimalReference::eighteenDigitsMatchPrintf() {
    std::mt19937_64 random(20261215);
    std::vector<long double> values;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const int exponent = static_cast<int>(random() % 400) - 264;
        values.push_back(std::ldexp(static_cast<long double>(mantissa), exponent));
    }
    for (std::uint64_t whole = 100000000000000000; whole < 100000000000000000 + 40; ++whole)
        values.push_back(static_cast<long double>(whole) + 0.5L);
    for (std::uint64_t n = 1000000000000000000; n < 1000000000000000000 + 100; n += 5)
        values.push_back(static_cast<long double>(n));
    values.push_back(12345678901234567.25L);
    values.push_back(12345678901234567.75L);

    for (const long double value : values) {
        QCOMPARE(QString::fromStdString(ScientificFromReference(value)),
                 QString::fromStdString(Printf("%.17Le", value)));
    }
}

void TestDecimalReference::format_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // clang-format off
    // Worked by hand from the exact expansions printed in the test above.
    QTest::newRow("9.995 is 9.99499…, 18 digits make it 9.995, then up") << 9.995L << 2 << "10.00";
    QTest::newRow("0.179 is 0.17899…") << 0.179L << 2 << "0.18";
    QTest::newRow("exact half at the shown decimal goes up") << 0.625L << 2 << "0.63";
    QTest::newRow("2.5 goes up, not to even") << 2.5L << 0 << "3";
    QTest::newRow("negative half goes away from zero") << -2.5L << 0 << "-3";
    QTest::newRow("half at the 19th digit, to even below") << 12345678901234567.25L << 2 << "12345678901234567.20";
    QTest::newRow("half at the 19th digit, to even above") << 12345678901234567.75L << 2 << "12345678901234567.80";
    QTest::newRow("below every shown digit") << 0.0004L << 2 << "0.00";
    QTest::newRow("negative that shows zero") << -0.004L << 2 << "0.00";
    QTest::newRow("carry into a new digit") << 99.5L << 0 << "100";
    // clang-format on
}

void TestDecimalReference::format() {
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(reference::Format(value, decimals, "", '.')), expected);
}

void TestDecimalReference::compare_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    // clang-format off
    QTest::newRow("longer fraction, smaller") << "1.25" << "1.5" << -1;
    QTest::newRow("fewer places, larger") << "0.001" << "0.0009" << 1;
    QTest::newRow("more whole digits") << "10" << "9.99" << 1;
    QTest::newRow("trailing zeros") << "2" << "2.000" << 0;
    QTest::newRow("leading zeros") << "007.5" << "7.5" << 0;
    QTest::newRow("zero") << "0" << "0.0001" << -1;
    QTest::newRow("both zero") << "0.0" << "0" << 0;
    QTest::newRow("one digit further") << "123" << "123.000000000000000000001" << -1;
    // clang-format on
}

void TestDecimalReference::compare() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const reference::ExactDecimal x = reference::FromText(a.toStdString());
    const reference::ExactDecimal y = reference::FromText(b.toStdString());
    QCOMPARE(reference::Compare(x, y), sign);
    QCOMPARE(reference::Compare(y, x), -sign);
}

void TestDecimalReference::halfwayIsExact_data() {
    QTest::addColumn<long double>("low");
    QTest::addColumn<long double>("high");
    QTest::addColumn<long double>("halfway");
    // clang-format off
    QTest::newRow("quarters") << 0.5L << 0.75L << 0.625L;
    QTest::newRow("carry into a new digit") << 7.5L << 12.5L << 10.0L;
    QTest::newRow("two steps above 1") << 1.0L << 1.0L + 0x1p-62L << 1.0L + 0x1p-63L;
    QTest::newRow("whole numbers") << 18446744073709551616.0L << 18446744073709551620.0L << 18446744073709551618.0L;
    QTest::newRow("zero and two smallest subnormals") << 0.0L << 2 * std::numeric_limits<long double>::denorm_min() << std::numeric_limits<long double>::denorm_min();
    const long double step = LDBL_MAX - std::nextafter(LDBL_MAX, 0.0L);
    QTest::newRow("two steps below the largest") << LDBL_MAX - 2 * step << LDBL_MAX << LDBL_MAX - step;
    // clang-format on
}

// Expansions of long doubles are checked against printf above; a halfway that is itself a
// long double must give its expansion.
void TestDecimalReference::halfwayIsExact() {
    QFETCH(long double, low);
    QFETCH(long double, high);
    QFETCH(long double, halfway);
    const reference::ExactDecimal mid =
        reference::Halfway(reference::Expand(low), reference::Expand(high));
    QCOMPARE(QString::fromStdString(reference::ToText(mid)),
             QString::fromStdString(ExactText(halfway)));
    if (reference::ExactFractionDigits(halfway) <= 80) {
        const int places = reference::ExactFractionDigits(halfway);
        QCOMPARE(QString::fromStdString(ExactText(halfway)),
                 QString::fromStdString(places == 0 ? Printf("%.0Lf", halfway)
                                                    : reference::ExactFixed(halfway, places)));
    }
}

void TestDecimalReference::nearestAgreesWithTheCompiler_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<long double>("value");
    // The compiler reads literals correctly rounded, on every platform alike.
    QTest::newRow("0.1") << "0.1" << 0.1L;
    QTest::newRow("14.825") << "14.825" << 14.825L;
    QTest::newRow("17.325") << "17.325" << 17.325L;
    QTest::newRow("28.865") << "28.865" << 28.865L;
    QTest::newRow("18.777633") << "18.777633" << 18.777633L;
    QTest::newRow("exact") << "2.5" << 2.5L;
    QTest::newRow("zero") << "0" << 0.0L;
    QTest::newRow("1e4932") << QString::fromStdString(Scaled("1", 4932)) << 1e4932L;
    QTest::newRow("1e-4940, subnormal") << QString::fromStdString(Scaled("1", -4940)) << 1e-4940L;
}

void TestDecimalReference::nearestAgreesWithTheCompiler() {
    QFETCH(QString, text);
    QFETCH(long double, value);
    const std::string t = text.toStdString();
    QVERIFY(reference::IsNearest(t, value));
    QVERIFY(!reference::IsNearest(t, std::nextafter(value, static_cast<long double>(INFINITY))));
    if (value > 0)
        QVERIFY(!reference::IsNearest(t, std::nextafter(value, 0.0L)));
}

void TestDecimalReference::nearestAtTies_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<long double>("nearest");
    QTest::addColumn<long double>("other");
    const long double smallest = std::numeric_limits<long double>::denorm_min();
    // clang-format off
    // 2^-64 = 5.42101086242752217003726400434970855712890625e-20, worked by hand.
    QTest::newRow("1 + 2^-64, down to 1") << "1.0000000000000000000542101086242752217003726400434970855712890625" << 1.0L << 1.0L + 0x1p-63L;
    QTest::newRow("1 + 3 * 2^-64, up to 1 + 2^-62") << "1.0000000000000000001626303258728256651011179201304912567138671875" << 1.0L + 0x1p-62L << 1.0L + 0x1p-63L;
    QTest::newRow("2^64 + 1, down to 2^64") << "18446744073709551617" << 18446744073709551616.0L << 18446744073709551618.0L;
    QTest::newRow("2^64 + 3, up to 2^64 + 4") << "18446744073709551619" << 18446744073709551620.0L << 18446744073709551618.0L;
    QTest::newRow("half the smallest subnormal, down to 0") << QString::fromStdString(reference::ToText( reference::Halfway(reference::Expand(0.0L), reference::Expand(smallest)))) << 0.0L << smallest;
    QTest::newRow("three halves of it, up to two") << QString::fromStdString(reference::ToText( reference::Halfway(reference::Expand(smallest), reference::Expand(2 * smallest)))) << 2 * smallest << smallest;
    const reference::ExactDecimal power = reference::Expand(std::ldexp(1.0L, LDBL_MAX_EXP - 1));
    const reference::ExactDecimal beyond = reference::Sum(power, power); // 2^16384
    QTest::newRow("largest and a half step, up to infinity") << QString::fromStdString( reference::ToText(reference::Halfway(reference::Expand(LDBL_MAX), beyond))) << static_cast<long double>(INFINITY) << LDBL_MAX;
    // clang-format on
}

void TestDecimalReference::nearestAtTies() {
    QFETCH(QString, text);
    QFETCH(long double, nearest);
    QFETCH(long double, other);
    QVERIFY(reference::IsNearest(text.toStdString(), nearest));
    QVERIFY(!reference::IsNearest(text.toStdString(), other));
}

// The exact expansion of a long double is nearest to itself, never to a neighbour; a halfway
// text belongs to exactly one of its two neighbours.
void TestDecimalReference::nearestOfExactExpansions() {
    std::mt19937_64 random(16445);
    std::vector<long double> values{std::numeric_limits<long double>::denorm_min(), LDBL_MIN,
                                    LDBL_MAX, std::nextafter(LDBL_MIN, 0.0L), 1.0L};
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const int exponent = i < 150 ? static_cast<int>(random() % 300) - 150
                                     : static_cast<int>(random() % 32700) - 16445 - 64;
        values.push_back(std::ldexp(static_cast<long double>(mantissa), exponent));
    }
    for (const long double value : values) {
        const std::string text = ExactText(value);
        const long double next = std::nextafter(value, static_cast<long double>(INFINITY));
        const long double previous = std::nextafter(value, 0.0L);
        QVERIFY2(reference::IsNearest(text, value), text.substr(0, 60).c_str());
        QVERIFY2(!reference::IsNearest(text, next), text.substr(0, 60).c_str());
        QVERIFY2(!reference::IsNearest(text, previous), text.substr(0, 60).c_str());
        if (std::isinf(next))
            continue;
        const std::string halfway = reference::ToText(
            reference::Halfway(reference::Expand(value), reference::Expand(next)));
        QVERIFY2(reference::IsNearest(halfway, value) != reference::IsNearest(halfway, next),
                 halfway.substr(0, 60).c_str());
    }
}

QTEST_APPLESS_MAIN(TestDecimalReference)
#include "tst_decimalreference.moc"
