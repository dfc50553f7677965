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

class tst_DecimalReference : public QObject {
    Q_OBJECT

private slots:
    void expansionMatchesPrintf_data();
    void expansionMatchesPrintf();
    void eighteenDigitsMatchPrintf();
    void format_data();
    void format();
};

void tst_DecimalReference::expansionMatchesPrintf_data() {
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

void tst_DecimalReference::expansionMatchesPrintf() {
    QFETCH(long double, value);
    // Beyond 80 places printf would round, and the comparison would prove nothing.
    QVERIFY(reference::ExactFractionDigits(value) <= 80);
    QCOMPARE(QString::fromStdString(reference::ExactFixed(value, 80)),
             QString::fromStdString(Printf("%.80Lf", value)));
}

// glibc rounds the exact value with ties to even, which is the first rounding step; exact ties
// are rare among random values, so numbers with a half at the 19th digit are added on purpose.
void tst_DecimalReference::eighteenDigitsMatchPrintf() {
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

void tst_DecimalReference::format_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // Worked by hand from the exact expansions printed in the test above.
    QTest::newRow("9.995 is 9.99499…, 18 digits make it 9.995, then up") << 9.995L << 2 << "10.00";
    QTest::newRow("0.179 is 0.17899…") << 0.179L << 2 << "0.18";
    QTest::newRow("exact half at the shown decimal goes up") << 0.625L << 2 << "0.63";
    QTest::newRow("2.5 goes up, not to even") << 2.5L << 0 << "3";
    QTest::newRow("negative half goes away from zero") << -2.5L << 0 << "-3";
    QTest::newRow("half at the 19th digit, to even below")
        << 12345678901234567.25L << 2 << "12345678901234567.20";
    QTest::newRow("half at the 19th digit, to even above")
        << 12345678901234567.75L << 2 << "12345678901234567.80";
    QTest::newRow("below every shown digit") << 0.0004L << 2 << "0.00";
    QTest::newRow("negative that shows zero") << -0.004L << 2 << "0.00";
    QTest::newRow("carry into a new digit") << 99.5L << 0 << "100";
}

void tst_DecimalReference::format() {
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(reference::Format(value, decimals, "", '.')), expected);
}

QTEST_APPLESS_MAIN(tst_DecimalReference)
#include "tst_decimalreference.moc"
