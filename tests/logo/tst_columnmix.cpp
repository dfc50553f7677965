// The logo's pixel arithmetic: worked examples, and the SSE2 form against the portable one, which
// must give the same pixels, since a build for another processor takes the portable form.
#include "app/logo/columnmix.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

namespace {

// Two picture columns mixed at `across`, optionally tinted towards the background by `part`,
// then resampled down `count` screen rows from v by step: the frame's whole path for one column.
template <typename Mix>
std::vector<quint32> drawColumn(const std::vector<quint32>& a, const std::vector<quint32>& b,
                                std::size_t from, std::size_t to, quint32 across, int part,
                                quint32 background, int count, qint64 v, qint64 step) {
    std::vector<quint64> mixed(a.size() + 1, 0);
    Mix::mixColumns(a.data(), b.data(), mixed.data(), from, to, across);
    if (part >= 0)
        Mix::tintColumn(mixed.data(), from, to, background, quint32(part));
    std::vector<quint32> out(std::size_t(count) * 3, 0xDEADBEEF);
    Mix::resampleColumn(mixed.data(), out.data(), 3, count, v, step);
    return out;
}

} // namespace

class TestColumnMix : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void bothFormsGiveTheSamePixels();
};

void TestColumnMix::workedExamples_data() {
    QTest::addColumn<quint32>("upper");  // column a, row 0 (column b holds the other colour)
    QTest::addColumn<quint32>("other");  // column b, row 0
    QTest::addColumn<quint32>("across"); // out of 256 of column b
    QTest::addColumn<int>("part");       // out of 256 of the picture over the background, or -1
    QTest::addColumn<quint32>("expected");

    // Each channel is (a * (256 - t) + b * t) >> 8: 255 * 128 >> 8 = 127.
    QTest::newRow("black and white, half")
        << 0xFF000000u << 0xFFFFFFFFu << 128u << -1 << 0xFF7F7F7Fu;
    QTest::newRow("all of the first") << 0xFF123456u << 0xFFFFFFFFu << 0u << -1 << 0xFF123456u;
    // 255 of 256 of the second still leaves a trace of the first: 0x40 * 1 + 0xC0 * 255 >> 8.
    QTest::newRow("almost all of the second")
        << 0xFF404040u << 0xFFC0C0C0u << 255u << -1 << 0xFFBFBFBFu;
    // Channels do not bleed into each other: a full red and a full blue, mixed a quarter.
    QTest::newRow("channels apart") << 0xFFFF0000u << 0xFF0000FFu << 64u << -1 << 0xFFBF003Fu;
    // White over the forest background 0x228B22, a quarter of it: red (0x22 * 192 + 255 * 64)
    // >> 8 = 89, green (0x8B * 192 + 255 * 64) >> 8 = 168.
    QTest::newRow("tinted a quarter") << 0xFFFFFFFFu << 0xFFFFFFFFu << 0u << 64 << 0xFF59A859u;
    QTest::newRow("tinted whole") << 0xFF808080u << 0xFF808080u << 0u << 256 << 0xFF808080u;
    QTest::newRow("tinted none") << 0xFF808080u << 0xFF808080u << 0u << 0 << 0xFF228B22u;
}

void TestColumnMix::workedExamples() {
    QFETCH(quint32, upper);
    QFETCH(quint32, other);
    QFETCH(quint32, across);
    QFETCH(int, part);
    QFETCH(quint32, expected);
    const quint32 background = 0xFF228B22u;
    const std::vector<quint32> a = {upper, upper, upper};
    const std::vector<quint32> b = {other, other, other};
    // One row, exactly at entry 0, so no mixing down the column.
    const auto portable =
        drawColumn<PortableColumnMix>(a, b, 0, 2, across, part, background, 1, 0, 65536);
    QCOMPARE(QString::number(portable[0], 16), QString::number(expected, 16));
#if defined(__SSE2__)
    const auto sse2 = drawColumn<Sse2ColumnMix>(a, b, 0, 2, across, part, background, 1, 0, 65536);
    QCOMPARE(QString::number(sse2[0], 16), QString::number(expected, 16));
#endif
}

// Random columns, weights, ranges of odd and even length and steps shrinking and magnifying:
// every pixel must agree, and the pixels between the rows written stay untouched.
void TestColumnMix::bothFormsGiveTheSamePixels() {
#if !defined(__SSE2__)
    QSKIP("this processor has no SSE2: only the portable form is built");
#else
    QRandomGenerator random(20261216);
    for (int round = 0; round < 2000; ++round) {
        const int length = 2 + int(random.bounded(60));
        const auto size = static_cast<std::size_t>(length);
        std::vector<quint32> a(size), b(size);
        for (int i = 0; i < length; ++i) {
            a[std::size_t(i)] = random.generate();
            b[std::size_t(i)] = random.generate();
        }
        const auto from = std::size_t(random.bounded(length / 2));
        const auto to = std::size_t(length - 1 - int(random.bounded(length / 2)));
        const auto across = quint32(random.bounded(256));
        const int part = round % 3 == 0 ? int(random.bounded(257)) : -1;
        const quint32 background = random.generate() | 0xFF000000u;
        const auto step = qint64(random.bounded(1 << 14, 3 << 16));
        const auto v = qint64(from) * 65536 + qint64(random.bounded(65536));
        // As many rows as stay within the mixed entries, the last reading entry `to`.
        const int count = int((qint64(to) * 65536 - v) / step);
        if (count <= 0)
            continue;
        const auto portable =
            drawColumn<PortableColumnMix>(a, b, from, to, across, part, background, count, v, step);
        const auto sse2 =
            drawColumn<Sse2ColumnMix>(a, b, from, to, across, part, background, count, v, step);
        if (portable != sse2) {
            for (std::size_t i = 0; i < portable.size(); ++i)
                QVERIFY2(portable[i] == sse2[i],
                         qPrintable(QStringLiteral("round %1, pixel %2: %3 and %4")
                                        .arg(round)
                                        .arg(i)
                                        .arg(portable[i], 8, 16)
                                        .arg(sse2[i], 8, 16)));
        }
        for (std::size_t i = 0; i < portable.size(); ++i)
            if (i % 3 != 0)
                QCOMPARE(portable[i], 0xDEADBEEFu);
    }
#endif
}

QTEST_APPLESS_MAIN(TestColumnMix)
#include "tst_columnmix.moc"
