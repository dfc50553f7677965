#include "cli/calculation.h"

#include "core/numbertext.h"

#include <QTest>

#include <cmath>

using namespace orvelo;
using namespace orvelo::cli;

// Expected texts below come from the dosage and converter tables worked by hand
// (e.g. 30 mg/l x 0.179 = 5.37 g), not from running this code.
class TestCalculation : public QObject {
    Q_OBJECT

private slots:
    void so2Target_data();
    void so2Target();
    void so2TargetRefused_data();
    void so2TargetRefused();
    void so2GridRows();
    void so2DecimalComma();

    void phAdditionGoesThroughTheEntry_data();
    void phAdditionGoesThroughTheEntry();

    void batch_data();
    void batch();
    void batchOfHundredLitresIsTheGrid();

    void mustValue_data();
    void mustValue();
    void mustValueRefused_data();
    void mustValueRefused();
    void mustConversionError_data();
    void mustConversionError();
    void mustStartValueResults();
};

namespace {

Request So2(const std::string& target, char separator = '.') {
    Request request;
    request.command = Command::So2;
    request.target = target;
    request.hasTarget = true;
    request.decimalSeparator = separator;
    return request;
}

Request Must(int scale, const std::string& value, char separator = '.') {
    Request request;
    request.command = Command::Must;
    request.scale = orvelo::Scale(scale);
    request.value = value;
    request.decimalSeparator = separator;
    return request;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void TestCalculation::so2Target_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kaldaMass");     // row 1, x * 0.179
    QTest::addColumn<QString>("mirasetVolume"); // row 3, x * 0.667

    // clang-format off
    QTest::newRow("default 30") << "30" << "30" << "5.37 g" << "20.01 ml";
    QTest::newRow("0 raised to 1") << "0" << "1" << "0.18 g" << "0.67 ml";
    QTest::newRow("00 raised to 1") << "00" << "1" << "0.18 g" << "0.67 ml";
    QTest::newRow("lowest kept") << "1" << "1" << "0.18 g" << "0.67 ml";
    QTest::newRow("leading zero kept as typed") << "030" << "030" << "5.37 g" << "20.01 ml";
    QTest::newRow("highest kept") << "400" << "400" << "71.60 g" << "266.80 ml";
    QTest::newRow("401 lowered") << "401" << "400" << "71.60 g" << "266.80 ml";
    QTest::newRow("500 lowered") << "500" << "400" << "71.60 g" << "266.80 ml";
    QTest::newRow("twenty nines") << QString(20, QLatin1Char('9')) << "400" << "71.60 g" << "266.80 ml";
    QTest::newRow("digits beyond long double") << QString(6000, QLatin1Char('9')) << "400" << "71.60 g" << "266.80 ml";
    // clang-format on
}

void TestCalculation::so2Target() {
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(QString, kaldaMass);
    QFETCH(QString, mirasetVolume);
    const So2Report report = ComputeSo2(So2(typed.toStdString()));
    QCOMPARE(Q(report.entry.text), entry);
    QCOMPARE(Q(report.rows[0].mass), kaldaMass);
    QCOMPARE(Q(report.rows[2].volume), mirasetVolume);
    // What was given is kept to be said when the table is for another target.
    QCOMPARE(Q(report.given), entry == typed ? QString() : typed);
}

void TestCalculation::so2TargetRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("minus sign") << "-5";
    QTest::newRow("plus sign") << "+5";
    QTest::newRow("decimal point") << "3.5";
    QTest::newRow("decimal comma") << "3,5";
    QTest::newRow("blank") << "30 ";
    QTest::newRow("other script's digit") << u8"3٣";
}

void TestCalculation::so2TargetRefused() {
    QFETCH(QString, typed);
    QVERIFY_THROWS_EXCEPTION(BadInput, ComputeSo2(So2(typed.toStdString())));
}

void TestCalculation::so2GridRows() {
    const So2Report report = ComputeSo2(So2("30"));
    const char* expected[AgentCount][5] = {
        {"KALDA Potassium Metabisulfite", "5.37 g", "------", "18.75 ppm", "potassium"},
        {"TORVEX", "7.14 g", "-------", "25.83 ppm", "potassium"},
        {"MIRASET M 15%", "23.70 g", "20.01 ml", "14.46 ppm", "potassium"},
        {"MIRASET A 15%", "21.96 g", "20.01 ml", "8.40 ppm", "ammonium"},
        {"QUANTEL 40%", "9.60 g", "7.50 ml", "8.40 ppm", "ammonium"},
        {"VARDIN C 63%", "6.60 g", "4.80 ml", "8.40 ppm", "ammonium"},
    };
    for (size_t i = 0; i < report.rows.size(); ++i) {
        const So2Row& row = report.rows[i];
        QCOMPARE(QString::fromUtf8(row.agent), QString::fromUtf8(expected[i][0]));
        QCOMPARE(Q(row.mass), QString::fromUtf8(expected[i][1]));
        QCOMPARE(Q(row.volume), QString::fromUtf8(expected[i][2]));
        QCOMPARE(Q(row.cation), QString::fromUtf8(expected[i][3]));
        QCOMPARE(QString::fromUtf8(row.cationName), QString::fromUtf8(expected[i][4]));
        QCOMPARE(row.liquid, i >= 2);
        QVERIFY(row.batchMass.empty());
    }
}

void TestCalculation::so2DecimalComma() {
    const So2Report report = ComputeSo2(So2("30", ','));
    QCOMPARE(Q(report.rows[0].mass), QStringLiteral("5,37 g"));
    QCOMPARE(Q(report.rows[2].volume), QStringLiteral("20,01 ml"));
    QCOMPARE(Q(report.rows[3].cation), QStringLiteral("8,40 ppm"));
}

void TestCalculation::phAdditionGoesThroughTheEntry_data() {
    QTest::addColumn<QString>("ph");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kaldaMass");
    // clang-format off
    QTest::newRow("22 mg/l") << "3.4" << "10" << "22" << "3.94 g"; // 22 x 0.179 = 3.938
    QTest::newRow("none needed: entry's lowest") << "3.0" << "50" << "1" << "0.18 g";
    QTest::newRow("capped at 400") << "4.5" << "0" << "400" << "71.60 g";
    // clang-format on
}

void TestCalculation::phAdditionGoesThroughTheEntry() {
    QFETCH(QString, ph);
    QFETCH(QString, current);
    QFETCH(QString, entry);
    QFETCH(QString, kaldaMass);
    Request request;
    request.command = Command::So2;
    request.hasPh = true;
    request.ph = ParseNumber(ph.toStdString(), '.');
    request.molecular = ph == QLatin1String("4.5") ? 1 : DefaultMolecularSO2;
    request.current = ParseNumber(current.toStdString(), '.');
    const So2Report report = ComputeSo2(request);
    QVERIFY(report.ph.has_value());
    QCOMPARE(Q(report.entry.text), entry);
    QCOMPARE(Q(report.rows[0].mass), kaldaMass);
}

void TestCalculation::batch_data() {
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("kaldaMass");     // 30 x 0.179 x litres / 100
    QTest::addColumn<QString>("torvexMass");    // 30 x 0.238 x litres / 100
    QTest::addColumn<QString>("mirasetMass");   // 30 x 0.79 x litres / 100
    QTest::addColumn<QString>("mirasetVolume"); // 30 x 0.667 x litres / 100
    QTest::addColumn<QString>("vardinVolume");  // 30 x 0.16 x litres / 100
    // clang-format off
    QTest::newRow("5 l") << "5" << "0.27 g" << "0.36 g" << "1.19 g" << "1.00 ml" << "0.24 ml";
    QTest::newRow("20 l") << "20" << "1.07 g" << "1.43 g" << "4.74 g" << "4.00 ml" << "0.96 ml";
    QTest::newRow("2.5 l") << "2.5" << "0.13 g" << "0.18 g" << "0.59 g" << "0.50 ml" << "0.12 ml";
    QTest::newRow("1000 l") << "1000" << "53.70 g" << "71.40 g" << "237.00 g" << "200.10 ml" << "48.00 ml";
    // clang-format on
}

void TestCalculation::batch() {
    QFETCH(QString, litres);
    QFETCH(QString, kaldaMass);
    QFETCH(QString, torvexMass);
    QFETCH(QString, mirasetMass);
    QFETCH(QString, mirasetVolume);
    QFETCH(QString, vardinVolume);
    Request request = So2("30");
    request.hasVolume = true;
    request.litres = ParseNumber(litres.toStdString(), '.');
    const So2Report report = ComputeSo2(request);
    QCOMPARE(Q(report.rows[0].batchMass), kaldaMass);
    QVERIFY(report.rows[0].batchVolume.empty());
    QCOMPARE(Q(report.rows[1].batchMass), torvexMass);
    QVERIFY(report.rows[1].batchVolume.empty());
    QCOMPARE(Q(report.rows[2].batchMass), mirasetMass);
    QCOMPARE(Q(report.rows[2].batchVolume), mirasetVolume);
    QCOMPARE(Q(report.rows[5].batchVolume), vardinVolume);
    // The per-100-litre cells do not change with the batch.
    QCOMPARE(Q(report.rows[0].mass), QStringLiteral("5.37 g"));
}

void TestCalculation::batchOfHundredLitresIsTheGrid() {
    for (const char* target : {"1", "30", "77", "400"}) {
        Request request = So2(target, ',');
        request.hasVolume = true;
        request.litres = 100;
        const So2Report report = ComputeSo2(request);
        for (const So2Row& row : report.rows) {
            QCOMPARE(Q(row.batchMass), Q(row.mass));
            if (row.liquid)
                QCOMPARE(Q(row.batchVolume), Q(row.volume));
        }
    }
}

void TestCalculation::mustValue_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("resultRow"); // grid order: Brix, CNM, KMW, Oe, Blg, Alc
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("oe 200 lowered to 150") << 2 << "200" << '.' << "150" << 0 << u8"34.29 °Bx";
    QTest::newRow("oe 200 shows 150 °Oe") << 2 << "200" << '.' << "150" << 3 << u8"150 °Oe";
    QTest::newRow("brix 5 raised to 10.00") << 0 << "5" << '.' << "10.00" << 3 << u8"40 °Oe";
    QTest::newRow("brix 5: CNM") << 0 << "5" << '.' << "10.00" << 1 << u8"7.59 °CNM";
    QTest::newRow("brix 5: alcohol") << 0 << "5" << '.' << "10.00" << 5 << "4.51 %";
    QTest::newRow("brix in range kept as typed") << 0 << "20" << '.' << "20" << 3 << u8"83 °Oe";
    QTest::newRow("oe 83 kept") << 2 << "83" << '.' << "83" << 0 << u8"20.01 °Bx";
    QTest::newRow("brix highest kept") << 0 << "35" << '.' << "35" << 0 << u8"35.00 °Bx";
    QTest::newRow("brix 36 lowered") << 0 << "36" << '.' << "35.00" << 0 << u8"35.00 °Bx";
    QTest::newRow("cnm 3 raised to 7.00") << 1 << "3" << '.' << "7.00" << 1 << u8"7.00 °CNM";
    QTest::newRow("cnm 40 lowered") << 1 << "40" << '.' << "35.00" << 1 << u8"35.00 °CNM";
    QTest::newRow("kmw 30 lowered") << 3 << "30" << '.' << "28.00" << 2 << u8"28.00 °KMW";
    QTest::newRow("blg reads as brix") << 4 << "5" << '.' << "10.00" << 4 << u8"10.00 °Blg";
    QTest::newRow("trailing separator") << 0 << "12." << '.' << "12." << 0 << u8"12.00 °Bx";
    QTest::newRow("leading separator raised") << 0 << ".5" << '.' << "10.00" << 0 << u8"10.00 °Bx";
    QTest::newRow("twenty nines lowered") << 2 << QString(20, QLatin1Char('9')) << '.' << "150" << 3 << u8"150 °Oe";
    QTest::newRow("comma kept as typed") << 0 << "12,5" << ',' << "12,5" << 0 << u8"12,50 °Bx";
    QTest::newRow("comma: raised in comma format") << 0 << "5" << ',' << "10,00" << 1 << u8"7,59 °CNM";
    // clang-format on
}

void TestCalculation::mustValue() {
    QFETCH(int, scale);
    QFETCH(QString, typed);
    QFETCH(char, separator);
    QFETCH(QString, entry);
    QFETCH(int, resultRow);
    QFETCH(QString, result);
    const MustReport report = ComputeMust(Must(scale, typed.toStdString(), separator));
    QCOMPARE(Q(report.entry.text), entry);
    QCOMPARE(Q(report.results[static_cast<size_t>(resultRow)]), result);
    QCOMPARE(report.given.empty(), !report.entry.moved);
}

void TestCalculation::mustValueRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("minus sign") << "-5";
    QTest::newRow("exponent") << "1e2";
    QTest::newRow("blank") << "1 2";
    QTest::newRow("degree sign") << u8"20°";
}

void TestCalculation::mustValueRefused() {
    QFETCH(QString, typed);
    QVERIFY_THROWS_EXCEPTION(BadInput, ComputeMust(Must(0, typed.toStdString())));
}

void TestCalculation::mustConversionError_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<char>("separator");
    QTest::newRow("point and comma on a comma locale") << "1.2,5" << ',';
    QTest::newRow("comma and point on a point locale") << "1,2.5" << '.';
    QTest::newRow("two separators") << "1.2.3" << '.';
    QTest::newRow("lone separator") << "." << '.';
}

void TestCalculation::mustConversionError() {
    QFETCH(QString, typed);
    QFETCH(char, separator);
    try {
        ComputeMust(Must(0, typed.toStdString(), separator));
        QFAIL("accepted");
    } catch (const ConversionError& error) {
        QCOMPARE(QString::fromStdString(error.what()),
                 QStringLiteral("'%1' is not a valid floating point value").arg(typed));
    }
}

void TestCalculation::mustStartValueResults() {
    const MustReport report = ComputeMust(Must(0, "20.00"));
    QCOMPARE(Q(report.entry.text), QStringLiteral("20.00"));
    const QStringList expected{u8"20.00 °Bx", u8"18.78 °CNM", u8"17.00 °KMW",
                               u8"83 °Oe",    u8"20.00 °Blg", "11.16 %"};
    for (size_t i = 0; i < report.results.size(); ++i)
        QCOMPARE(Q(report.results[i]), expected.at(static_cast<qsizetype>(i)));
}

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
