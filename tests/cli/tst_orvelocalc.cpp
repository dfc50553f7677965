#include "orvelocalcrun.h"

#include "cli/optionwords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace orvelo::cli;
using namespace orvelo::cli::testing;

class TestOrvelocalc : public QObject {
    Q_OBJECT

private slots:
    void eitherSeparatorIsTaken_data();
    void eitherSeparatorIsTaken();
    void refusalsNameTheScalesThereAre();
    void so2Json();
    void so2JsonWithBatch();
    void so2JsonWithPh();
    void so2JsonPolish();
    void mustJson();

    void so2Text_data();
    void so2Text();
    void so2TextColumnsLineUp_data();
    void so2TextColumnsLineUp();
    void phText_data();
    void phText();
    void mustText_data();
    void mustText();
    void languageFollowsEachRun();

    void explainText_data();
    void explainText();
    void explainCoversEveryShownNumber_data();
    void explainCoversEveryShownNumber();
    void explainJson();
    void explainJsonPolish();
    void gravity_data();
    void gravity();
    void gravityAgreesWithOechsle_data();
    void gravityAgreesWithOechsle();
    void everyFourDecimalGravityAgrees();
    void gravityReference_data();
    void gravityReference();
    void temperature_data();
    void temperature();
    void temperatureJsonAndExplain();

    void helpAndVersion();
    void badInput_data();
    void badInput();
    void everyOptionGivenTwiceIsRefused_data();
    void everyOptionGivenTwiceIsRefused();
};

namespace {

// True when the keys occur in this order in the raw text (a parsed object forgets the order).
bool InOrder(const QString& text, const QStringList& keys, qsizetype from = 0) {
    for (const QString& key : keys) {
        const qsizetype at = text.indexOf(QLatin1Char('"') + key + QLatin1String("\":"), from);
        if (at < 0)
            return false;
        from = at + 1;
    }
    return true;
}

// The last cell of a grid line; cells are two or more blanks apart.
QString LastCell(const QString& line) {
    return line.split(QRegularExpression(QStringLiteral("\\s{2,}"))).last();
}

// Empty when an Oechsle result ("82 °Oe") and a gravity ("1.082") tell the same must, which
// they do when the gravity's three decimals are the Oechsle number; else what went wrong.
QString Disagreement(const QString& oechsle, const QString& gravity, QChar separator) {
    const QString suffix = QStringLiteral(u" °Oe");
    bool whole = false;
    const int number = oechsle.endsWith(suffix) ? oechsle.chopped(suffix.size()).toInt(&whole) : 0;
    if (!whole)
        return QStringLiteral("not a whole Oechsle: ") + oechsle;
    const QString expected =
        QLatin1Char('1') + separator + QString::number(number).rightJustified(3, '0');
    return gravity == expected ? QString() : oechsle + QStringLiteral(" next to ") + gravity;
}

// A value brought into range is said; one left as given is not said to be moved.
void SaysMovedOnlyWhenMoved(const Outcome& outcome, const QStringList& expectedLines) {
    const auto saysMoved = [](const QString& text) {
        return text.contains(QLatin1String(" is outside ")) ||
               text.contains(QString::fromUtf8(" jest poza zakresem "));
    };
    const bool expected = std::any_of(expectedLines.begin(), expectedLines.end(), saysMoved);
    QCOMPARE(saysMoved(Out(outcome)), expected);
}

} // namespace

void TestOrvelocalc::so2Json() {
    const Outcome outcome = RunLine("so2 30 --json");
    QCOMPARE(outcome.status, ExitOk);
    QVERIFY(outcome.err.empty());
    const QJsonObject json = ParseJson(outcome);
    QCOMPARE(json.keys().size(), 2);
    QCOMPARE(json.value("target").toString(), QStringLiteral("30"));
    const QJsonArray rows = json.value("rows").toArray();
    QCOMPARE(rows.size(), 6);
    const char* expected[6][5] = {
        {"KALDA Potassium Metabisulfite", "5.37 g", "------", "18.75 ppm", "potassium"},
        {"TORVEX", "7.14 g", "-------", "25.83 ppm", "potassium"},
        {"MIRASET M 15%", "23.70 g", "20.01 ml", "14.46 ppm", "potassium"},
        {"MIRASET A 15%", "21.96 g", "20.01 ml", "8.40 ppm", "ammonium"},
        {"QUANTEL 40%", "9.60 g", "7.50 ml", "8.40 ppm", "ammonium"},
        {"VARDIN C 63%", "6.60 g", "4.80 ml", "8.40 ppm", "ammonium"},
    };
    const QStringList keys{"agent", "mass", "volume", "cation", "cationName"};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        QCOMPARE(row.keys().size(), keys.size());
        for (qsizetype k = 0; k < keys.size(); ++k)
            QCOMPARE(row.value(keys.at(k)).toString(), QString::fromUtf8(expected[i][k]));
    }
    QVERIFY(InOrder(Out(outcome), {"target", "rows", "agent", "mass", "volume", "cation",
                                   "cationName", "agent"}));
}

void TestOrvelocalc::so2JsonWithBatch() {
    const Outcome outcome = RunLine("so2 30 --volume 20 --json");
    QCOMPARE(outcome.status, ExitOk);
    const QJsonArray rows = ParseJson(outcome).value("rows").toArray();
    QCOMPARE(rows.size(), 6);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        QVERIFY(row.contains("batchMass"));
        // Solids have a dash for volume and no batch volume at all.
        QCOMPARE(row.contains("batchVolume"), i >= 2);
    }
    QCOMPARE(rows.at(0).toObject().value("batchMass").toString(), QStringLiteral("1.07 g"));
    QCOMPARE(rows.at(2).toObject().value("batchVolume").toString(), QStringLiteral("4.00 ml"));
    // Each batch amount follows its per-100-litre dosage.
    const QString text = Out(outcome);
    const qsizetype liquid = text.lastIndexOf(QLatin1Char('{'), text.indexOf("MIRASET M"));
    QVERIFY(InOrder(text, {"agent", "mass", "batchMass", "volume", "cation", "cationName"}));
    QVERIFY(InOrder(text,
                    {"agent", "mass", "batchMass", "volume", "batchVolume", "cation", "cationName"},
                    liquid));
}

void TestOrvelocalc::so2JsonWithPh() {
    const Outcome outcome = RunLine("so2 --ph 3.4 --current 10 --json");
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject json = ParseJson(outcome);
    QVERIFY(json.value("ph").isDouble());
    QCOMPARE(json.value("ph").toDouble(), 3.4);
    QCOMPARE(json.value("molecular").toDouble(), 0.8);
    QCOMPARE(json.value("current").toDouble(), 10.0);
    // 0.8 x (1 + 10^1.59)
    QVERIFY(qAbs(json.value("needed").toDouble() - 31.923611599542440) < 1e-12);
    QCOMPARE(json.value("target").toString(), QStringLiteral("22"));
    QCOMPARE(json.value("rows").toArray().at(0).toObject().value("mass").toString(),
             QStringLiteral("3.94 g"));
    QVERIFY(InOrder(Out(outcome), {"ph", "molecular", "current", "needed", "target", "rows"}));
}

void TestOrvelocalc::so2JsonPolish() {
    const Outcome outcome = RunLine("so2 30 --json", Polish);
    QCOMPARE(outcome.status, ExitOk);
    const QJsonArray rows = ParseJson(outcome).value("rows").toArray();
    const QJsonObject first = rows.at(0).toObject();
    QCOMPARE(first.value("agent").toString(), QStringLiteral("KALDA Pirosiarczyn Potasu"));
    QCOMPARE(first.value("mass").toString(), QStringLiteral("5,37 g"));
    QCOMPARE(first.value("cationName").toString(), QStringLiteral("potasu"));
    QCOMPARE(rows.at(5).toObject().value("cationName").toString(), QStringLiteral("amoniaku"));
}

void TestOrvelocalc::mustJson() {
    const Outcome outcome = RunLine("must oe 200 --json");
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject json = ParseJson(outcome);
    QCOMPARE(json.keys().size(), 4);
    QCOMPARE(json.value("scale").toString(), QStringLiteral("oe"));
    QCOMPARE(json.value("entry").toString(), QStringLiteral("150"));
    QCOMPARE(json.value("given").toString(), QStringLiteral("200"));
    const QJsonObject results = json.value("results").toObject();
    QCOMPARE(results.keys().size(), 7);
    QCOMPARE(results.value("brix").toString(), QString::fromUtf8(u8"34.29 °Bx"));
    QCOMPARE(results.value("oe").toString(), QString::fromUtf8(u8"150 °Oe"));
    QCOMPARE(results.value("blg").toString(), QString::fromUtf8(u8"34.29 °Blg"));
    QCOMPARE(results.value("sg").toString(), QStringLiteral("1.150"));
    QVERIFY(InOrder(Out(outcome),
                    {"scale", "entry", "results", "brix", "cnm", "kmw", "oe", "blg", "alc", "sg"}));
    // Without --explain there is no explanation.
    QVERIFY(!json.contains("explain"));
}

void TestOrvelocalc::so2Text_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("expectedLines");
    // clang-format off
    QTest::newRow("English") << "so2 30" << false << QStringList{u8"Dosage of SO₂", u8"to get free SO₂: 30 mg/l"};
    QTest::newRow("clamped target") << "so2 0" << false << QStringList{u8"to get free SO₂: 1 mg/l", "The target 0 mg/l is outside 1 to 400 mg/l; the table is for 1 mg/l."};
    QTest::newRow("target above the range") << "so2 401" << false << QStringList{u8"to get free SO₂: 400 mg/l", "The target 401 mg/l is outside 1 to 400 mg/l; the table is for 400 mg/l."};
    QTest::newRow("the largest batch") << "so2 30 --volume 10000" << false << QStringList{u8"to get free SO₂: 30 mg/l"};
    QTest::newRow("twenty nines") << "so2 99999999999999999999" << false << QStringList{u8"to get free SO₂: 400 mg/l", "The target 99999999999999999999 mg/l is outside 1 to 400 mg/l; the table is for 400 mg/l."};
    QTest::newRow("Polish") << "so2 030" << true << QStringList{u8"Dawkowanie SO₂", u8"wolne SO₂: 030 mg/l"};
    QTest::newRow("Polish, above the range") << "so2 500" << true << QStringList{u8"wolne SO₂: 400 mg/l", u8"Wartość 500 mg/l jest poza zakresem od 1 do 400 mg/l; tabela jest dla 400 mg/l."};
    // clang-format on
}

void TestOrvelocalc::so2Text() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expectedLines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    for (const QString& expected : expectedLines)
        QVERIFY2(lines.contains(expected), qPrintable(expected));
    SaysMovedOnlyWhenMoved(outcome, expectedLines);
}

void TestOrvelocalc::so2TextColumnsLineUp_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("agents");
    QTest::addColumn<QStringList>("masses");
    QTest::addColumn<QStringList>("cations");
    // clang-format off
    QTest::newRow("English") << "so2 30" << false << "Agent" << QStringList{"KALDA Potassium Metabisulfite", "TORVEX", "MIRASET M 15%", "MIRASET A 15%", "QUANTEL 40%", "VARDIN C 63%"} << QStringList{"5.37 g",  "7.14 g", "23.70 g", "21.96 g", "9.60 g", "6.60 g"} << QStringList{"potassium", "potassium", "potassium", "ammonium",  "ammonium",  "ammonium"};
    QTest::newRow("Polish with a batch") << "so2 30 --volume 20" << true << "Preparat" << QStringList{"KALDA Pirosiarczyn Potasu", "TORVEX", "MIRASET M 15%", "MIRASET A 15%", "QUANTEL 40%", "VARDIN C 63%"} << QStringList{"5,37 g", "7,14 g", "23,70 g", "21,96 g", "9,60 g", "6,60 g"} << QStringList{"potasu", "potasu", "potasu", "amoniaku", "amoniaku", "amoniaku"};
    // clang-format on
}

void TestOrvelocalc::so2TextColumnsLineUp() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QString, heading);
    QFETCH(QStringList, agents);
    QFETCH(QStringList, masses);
    QFETCH(QStringList, cations);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QString headingLine = LineStartingWith(outcome, heading);
    QVERIFY(!headingLine.isEmpty());
    const qsizetype massEnd = headingLine.indexOf(polish ? "dawka na 100l" : "dosage per 100l") +
                              qsizetype(polish ? 13 : 15);
    qsizetype cationStart = -1;
    for (qsizetype i = 0; i < agents.size(); ++i) {
        const QString row = LineStartingWith(outcome, agents.at(i) + QLatin1Char(' '));
        QVERIFY2(!row.isEmpty(), qPrintable(agents.at(i)));
        // Numbers are right-aligned under their heading; cation words start in one column.
        const qsizetype mass = row.indexOf(QLatin1Char(' ') + masses.at(i) + QLatin1Char(' '));
        QVERIFY2(mass > 0, qPrintable(row));
        QCOMPARE(mass + 1 + masses.at(i).size(), massEnd);
        QVERIFY(row.endsWith(QLatin1Char(' ') + cations.at(i)));
        const qsizetype cation = row.size() - cations.at(i).size();
        if (cationStart < 0)
            cationStart = cation;
        QCOMPARE(cation, cationStart);
    }
}

void TestOrvelocalc::phText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("fragments");
    // clang-format off
    QTest::newRow("addition") << "so2 --ph 3.4 --current 10" << false << QStringList{"pKa 1.81", u8"0.80 × (1 + 10^(3.40 − 1.81)) = 31.92 mg/l", "10.00 mg/l", u8"31.92 − 10.00 = 21.92 mg/l", "rounded up to 22 mg/l", u8"to get free SO₂: 22 mg/l"};
    QTest::newRow("decimal comma") << "so2 --ph 3,4 --decimal-comma" << false << QStringList{"pKa 1,81", u8"0,80 × (1 + 10^(3,40 − 1,81)) = 31,92 mg/l", "rounded up to 32 mg/l"};
    QTest::newRow("no addition needed") << "so2 --ph 3.0 --current 50" << false << QStringList{"No addition needed", u8"to get free SO₂: 1 mg/l"};
    QTest::newRow("capped") << "so2 --ph 4.5 --molecular 1" << false << QStringList{"rounded up to 491 mg/l", "capped at 400 mg/l", u8"to get free SO₂: 400 mg/l"};
    QTest::newRow("Polish addition") << "so2 --ph 3,4 --current 10" << true << QStringList{u8"Pożądane SO₂ cząsteczkowe: 0,80 mg/l przy pH 3,40 (pKa 1,81)", u8"Potrzebne wolne SO₂: 0,80 × (1 + 10^(3,40 − 1,81)) = 31,92 mg/l", u8"Wolne SO₂ już obecne w winie: 10,00 mg/l", u8"Dodatek: 31,92 − 10,00 = 21,92 mg/l, zaokrąglony w górę do 22 mg/l."};
    QTest::newRow("Polish none needed") << "so2 --ph 3,0 --current 50" << true << QStringList{u8"Dodatek niepotrzebny", u8"najmniejszego celu, 1 mg/l."};
    QTest::newRow("Polish capped") << "so2 --ph 4,5 --molecular 1" << true << QStringList{u8"zaokrąglony w górę do 491 mg/l; więcej, niż przyjmuje pole, więc ograniczony do 400 mg/l."};
    // clang-format on
}

void TestOrvelocalc::phText() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, fragments);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QString text = Out(outcome);
    for (const QString& fragment : fragments)
        QVERIFY2(text.contains(fragment), qPrintable(fragment + "\n" + text));
}

void TestOrvelocalc::mustText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("expectedLines");
    // clang-format off
    QTest::newRow("English oe") << "must oe 200" << false << QStringList{"Sugar and alcohol", u8"Oechsle (°Oe): 150", "The must weight 200 is outside 40 to 150 on this scale; the results are for 150."};
    QTest::newRow("gravity below the range") << "must sg 1.030" << false << QStringList{"SG: 1.040", "The must weight 1.030 is outside 1.040 to 1.150 on this scale; the results are for 1.040."};
    QTest::newRow("Polish brix") << "must brix 5" << true << QStringList{"Cukier i alkohol", u8"Skala Brix (°Bx): 10,00", u8"Wartość 5 jest poza zakresem tej skali (od 10,00 do 35,00); wyniki są dla 10,00."};
    QTest::newRow("Polish brix in range, a point typed") << "must brix 21.5" << true << QStringList{u8"Skala Brix (°Bx): 21,5"};
    QTest::newRow("English cnm selector text") << "must cnm 20" << false << QStringList{u8"Normalizovany mostomer  (°CNM / °NM): 20", u8"* - values are calculated for grapes must at 20°C"};
    // clang-format on
}

void TestOrvelocalc::mustText() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expectedLines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    for (const QString& expected : expectedLines)
        QVERIFY2(lines.contains(expected), qPrintable(expected + "\n" + Out(outcome)));
    SaysMovedOnlyWhenMoved(outcome, expectedLines);

    // The grid: heading, then the six rows in grid order, each label then its result.
    const QStringList labels = polish ? QStringList{"Skala",
                                                    "Skala Brix",
                                                    "Normalizowany Moszczomierz",
                                                    "Klosterneuburger Mostwaage",
                                                    "Moszczomierz Oechslego",
                                                    "Moszczomierz Balinga",
                                                    "Potencjalny Alkohol",
                                                    u8"Ciężar właściwy (20/20 °C)"}
                                      : QStringList{"Scale",
                                                    "Brix Scale",
                                                    "Normalizovany mostomer",
                                                    "Klosterneuburger Mostwaage",
                                                    "Oechsle",
                                                    "Balling",
                                                    "Potential Alcohol",
                                                    u8"Specific gravity (20/20 °C)"};
    const qsizetype first = lines.indexOf(LineStartingWith(outcome, labels.first() + "  "));
    QVERIFY(first > 0);
    for (qsizetype i = 0; i < labels.size(); ++i)
        QVERIFY2(lines.at(first + i).startsWith(labels.at(i) + "  "),
                 qPrintable(lines.at(first + i)));
    QVERIFY(lines.at(first).endsWith("Result *"));
    QVERIFY(lines.at(first + 4).contains(u8" °Oe"));
}

void TestOrvelocalc::languageFollowsEachRun() {
    QVERIFY(Out(RunLine("so2 30", Polish)).contains("Preparat"));
    const QString english = Out(RunLine("so2 30", English));
    QVERIFY(english.contains("Agent"));
    QVERIFY(!english.contains("Preparat"));
}

void TestOrvelocalc::explainText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("expectedLines");
    // clang-format off
    QTest::newRow("so2 English") << "so2 30 --explain" << false << QStringList{"How the numbers are made:", u8"MIRASET M 15%, dosage per 100 l = 30 mg/l of SO₂ × 0.79 g for each mg/l = 23.7 g → 23.70 g", u8"KALDA Potassium Metabisulfite, potassium added = 30 mg/l of SO₂ × 0.625 ppm for each mg/l = 18.75 ppm → " u8"18.75 ppm", u8"VARDIN C 63%, volume dosage per 100 l = 30 mg/l of SO₂ × 0.16 ml for each mg/l = 4.8 ml → 4.80 ml"};
    QTest::newRow("so2 Polish, decimal comma") << "so2 30 --explain" << true << QStringList{u8"Jak powstają te liczby:", u8"MIRASET M 15%, dawka na 100 l = 30 mg/l SO₂ × 0,79 g na każdy mg/l = 23,7 g → 23,70 g", u8"QUANTEL 40%, dodany amon = 30 mg/l SO₂ × 0,28 ppm na każdy mg/l = 8,4 ppm → 8,40 ppm"};
    QTest::newRow("pH and batch") << "so2 --ph 3.4 --current 10 --volume 23 --explain" << false << QStringList{u8"free SO₂ needed = 0.8 mg/l of molecular SO₂ × (1 + 10^(pH 3.4 − pKa of SO₂ 1.81)) = 31.9236 mg/l → " u8"31.92 mg/l", u8"addition of free SO₂ = 31.9236 mg/l needed − 10 mg/l already in the wine = 21.9236 mg/l " u8"→ 21.92 mg/l", u8"free SO₂ to add, whole mg/l from 1 to 400 = " u8"21.9236 mg/l rounded up to a whole mg/l: 22 mg/l, kept within 1 to 400 mg/l: 22 mg/l → 22 mg/l", u8"KALDA Potassium Metabisulfite, dosage for 23 l = 3.938 g per 100 l × 23 l / 100 l = " u8"0.90574 g → 0.91 g", u8"MIRASET A 15%, volume dosage for 23 l = 14.674 ml per 100 l × 23 l / 100 l = 3.37502 ml → " u8"3.38 ml"};
    QTest::newRow("pH and batch, Polish") << "so2 --ph 3,4 --current 10 --volume 23 --explain" << true << QStringList{u8"potrzebne wolne SO₂ = 0,8 mg/l SO₂ cząsteczkowego × (1 + 10^(pH 3,4 − pKa SO₂ 1,81)) = 31,9236 mg/l → 31,92 mg/l", u8"dodatek wolnego SO₂ = 31,9236 mg/l potrzebne − 10 mg/l już w winie = 21,9236 mg/l → 21,92 mg/l", u8"wolne SO₂ do dodania, pełne mg/l od 1 do 400 = 21,9236 mg/l zaokrąglone w górę do pełnych mg/l: 22 mg/l; w granicach od 1 do 400 mg/l: 22 mg/l → 22 mg/l", u8"KALDA Pirosiarczyn Potasu, dawka na 23 l = 3,938 g na 100 l × 23 l / 100 l = 0,90574 g → 0,91 g"};
    QTest::newRow("pH beyond the entry") << "so2 --ph 4.5 --molecular 2 --explain" << false << QStringList{u8"free SO₂ to add, whole mg/l from 1 to 400 = " u8"981.558 mg/l rounded up to a whole mg/l: 982 mg/l, kept within 1 to 400 mg/l: 400 mg/l → 400 mg/l"};
    QTest::newRow("pH beyond the entry, decimal comma") << "so2 --ph 4.5 --molecular 2 --explain --decimal-comma" << false << QStringList{u8"free SO₂ to add, whole mg/l from 1 to 400 = " u8"981,558 mg/l rounded up to a whole mg/l: 982 mg/l; kept within 1 to 400 mg/l: 400 mg/l → 400 mg/l"};
    QTest::newRow("must from Brix") << "must brix 20 --explain" << false << QStringList{u8"Brix = 20 °Bx (as entered) → 20.00 °Bx", u8"Oechsle = thousandths above water: (specific gravity 1.08297 − 1) × 1000 = 82.9704 °Oe, rounded to a whole degree (halves to even): 83 °Oe → 83 °Oe", u8"potential alcohol = 18.7776 kg of sugar in 100 l (°CNM) / 1.683 kg for each % vol = 11.1572 % vol " u8"→ 11.16 %", u8"specific gravity = 20 °Bx by the curve for grape must at 20 °C = 1.08297 → 1.083"};
    QTest::newRow("must moved into range, Polish") << "must oe 200 --explain" << true << QStringList{u8"Oechsle = 150 °Oe (przesunięte na bliższy koniec zakresu) → 150 °Oe", u8"ciężar właściwy = 1 (woda) + 150 °Oe / 1000 = 1,15 → 1,150"};
    // clang-format on
}

void TestOrvelocalc::explainText() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expectedLines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    for (const QString& expected : expectedLines)
        QVERIFY2(lines.contains(expected), qPrintable(expected + "\n" + Out(outcome)));
}

void TestOrvelocalc::explainCoversEveryShownNumber_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");
    // 6 masses, 4 volumes, 6 cations; with a batch 6 + 4 more; with --ph 3 more; a must shows
    // six results and its gravity, and a corrected reading adds its correction.
    QTest::newRow("so2") << "so2 30 --explain" << 16;
    QTest::newRow("so2 batch") << "so2 30 --volume 5 --explain" << 26;
    QTest::newRow("so2 pH batch") << "so2 --ph 3.2 --volume 5 --explain" << 29;
    QTest::newRow("must") << "must kmw 16 --explain" << 7;
    QTest::newRow("must corrected") << "must sg 1.09 --temp 30 --explain" << 9;
    QTest::newRow("must corrected on brix") << "must brix 20 --temp 30 --explain" << 9;
}

void TestOrvelocalc::explainCoversEveryShownNumber() {
    QFETCH(QString, line);
    QFETCH(int, count);
    const Outcome outcome = RunLine(line);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    const qsizetype heading = lines.indexOf(QStringLiteral("How the numbers are made:"));
    QVERIFY(heading > 0);
    QStringList explained = lines.mid(heading + 1);
    explained.removeAll(QString());
    QCOMPARE(explained.size(), count);
    for (const QString& explanation : explained)
        QVERIFY2(explanation.contains(u8" → "), qPrintable(explanation));
    // Without --explain, nothing of it.
    line.remove(QStringLiteral(" --explain"));
    QVERIFY(!Out(RunLine(line)).contains(QStringLiteral(" → ")));
}

void TestOrvelocalc::explainJson() {
    const Outcome outcome = RunLine("so2 30 --volume 10 --explain --json");
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject json = ParseJson(outcome);
    const QJsonArray explain = json.value("explain").toArray();
    QCOMPARE(explain.size(), 26);
    for (const QJsonValue& item : explain) {
        const QJsonObject object = item.toObject();
        QCOMPARE(object.keys(), (QStringList{"formula", "inputs", "quantity", "shown", "value"}));
    }
    QVERIFY(InOrder(Out(outcome), {"quantity", "formula", "inputs", "value", "shown"},
                    Out(outcome).indexOf("\"explain\"")));
    // MIRASET M 15%: mass, its batch, volume, its batch, potassium; after two rows of three.
    const QJsonObject mass = explain.at(6).toObject();
    QCOMPARE(mass.value("quantity").toString(), QStringLiteral("MIRASET M 15%, dosage per 100 l"));
    QCOMPARE(mass.value("formula").toString(),
             QString::fromUtf8(u8"30 mg/l of SO₂ × 0.79 g for each mg/l = 23.7 g"));
    QCOMPARE(mass.value("inputs").toObject().value("x").toDouble(), 30.0);
    QCOMPARE(mass.value("value").toDouble(), 23.7);
    QCOMPARE(mass.value("shown").toString(), QStringLiteral("23.70 g"));
    const QJsonObject batch = explain.at(7).toObject();
    QCOMPARE(batch.value("quantity").toString(), QStringLiteral("MIRASET M 15%, dosage for 10 l"));
    QCOMPARE(batch.value("formula").toString(),
             QString::fromUtf8(u8"23.7 g per 100 l × 10 l / 100 l = 2.37 g"));
    QCOMPARE(batch.value("inputs").toObject().value("litres").toDouble(), 10.0);
    QCOMPARE(batch.value("shown").toString(), QStringLiteral("2.37 g"));
    QCOMPARE(explain.at(8).toObject().value("shown").toString(), QStringLiteral("20.01 ml"));

    const QJsonObject must = ParseJson(RunLine("must oe 83 --explain --json"));
    const QJsonArray mustExplain = must.value("explain").toArray();
    QCOMPARE(mustExplain.size(), 7);
    const QJsonObject kmw = mustExplain.at(2).toObject();
    QCOMPARE(kmw.value("quantity").toString(), QStringLiteral("KMW"));
    QCOMPARE(kmw.value("formula").toString(),
             QString::fromUtf8(u8"on the Baumé scale (modulus 145): 145 − 145 / specific gravity "
                               u8"1.083 = 11.1127 °Bé, 11.1127 °Bé × 1.53 °KMW for each °Bé = "
                               u8"17.0024 °KMW"));
    QCOMPARE(kmw.value("inputs").toObject().value("SG").toDouble(), 1.083);
    QCOMPARE(kmw.value("shown").toString(), QString::fromUtf8(u8"17.00 °KMW"));
    QCOMPARE(mustExplain.at(3).toObject().value("formula").toString(),
             QString::fromUtf8(u8"83 °Oe (as entered)"));
    // The worded formula rounds to six digits; the value keeps all the JSON number holds.
    const QJsonObject alcohol = mustExplain.at(5).toObject();
    QCOMPARE(alcohol.value("formula").toString(),
             QString::fromUtf8(u8"18.7776 kg of sugar in 100 l (°CNM) / 1.683 kg for each % vol = "
                               u8"11.1572 % vol"));
    QCOMPARE(alcohol.value("inputs").toObject().value("CNM").toDouble(),
             static_cast<double>((83.0L - 10.8L) / 3.845L));
    QCOMPARE(alcohol.value("value").toDouble(),
             static_cast<double>((83.0L - 10.8L) / 3.845L / 1.683L));
    QVERIFY(Out(RunLine("must oe 83 --explain --json")).contains(QStringLiteral("11.15723903148")));
}

void TestOrvelocalc::explainJsonPolish() {
    const QJsonObject json = ParseJson(RunLine("so2 30 --explain --json", Polish));
    const QJsonObject first = json.value("explain").toArray().at(0).toObject();
    QCOMPARE(first.value("quantity").toString(),
             QStringLiteral("KALDA Pirosiarczyn Potasu, dawka na 100 l"));
    // The formula reads as the text report does: Polish words, the decimal comma in use.
    QCOMPARE(first.value("formula").toString(),
             QString::fromUtf8(u8"30 mg/l SO₂ × 0,179 g na każdy mg/l = 5,37 g"));
    QCOMPARE(first.value("inputs").toObject().value("x").toDouble(), 30.0);
    QCOMPARE(first.value("shown").toString(), QStringLiteral("5,37 g"));
}

void TestOrvelocalc::gravity_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("oe");
    QTest::addColumn<QString>("brix");
    QTest::addColumn<QString>("sg");
    // clang-format off
    QTest::newRow("1.083") << "must sg 1.083" << false << "1.083" << u8"83 °Oe" << u8"20.01 °Bx" << "1.083";
    QTest::newRow("Polish comma") << "must sg 1,083" << true << "1,083" << u8"83 °Oe" << u8"20,01 °Bx" << "1,083";
    QTest::newRow("above the range") << "must sg 1.2" << false << "1.150" << u8"150 °Oe" << u8"34.29 °Bx" << "1.150";
    QTest::newRow("below the range") << "must sg 1.01" << false << "1.040" << u8"40 °Oe" << u8"9.99 °Bx" << "1.040";
    QTest::newRow("82.5 °Oe rounds down to even") << "must sg 1.0825" << false << "1.0825" << u8"82 °Oe" << u8"19.89 °Bx" << "1.082";
    QTest::newRow("83.5 °Oe rounds up to even") << "must sg 1.0835" << false << "1.0835" << u8"84 °Oe" << u8"20.12 °Bx" << "1.084";
    QTest::newRow("gravity shown for a Brix entry") << "must brix 20" << false << "20" << u8"83 °Oe" << u8"20.00 °Bx" << "1.083";
    // clang-format on
}

void TestOrvelocalc::gravity() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QString, entry);
    QFETCH(QString, oe);
    QFETCH(QString, brix);
    QFETCH(QString, sg);
    const Defaults& defaults = polish ? Polish : English;
    const QJsonObject json = ParseJson(RunLine(line + " --json", defaults));
    QCOMPARE(json.value("entry").toString(), entry);
    const QJsonObject results = json.value("results").toObject();
    QCOMPARE(results.value("oe").toString(), oe);
    QCOMPARE(results.value("brix").toString(), brix);
    QCOMPARE(results.value("sg").toString(), sg);
    const Outcome text = RunLine(line, defaults);
    QVERIFY(LineStartingWith(text, polish ? u8"Ciężar właściwy (20/20 °C)"
                                          : u8"Specific gravity (20/20 °C)")
                .endsWith(QStringLiteral("  ") + sg));
}

void TestOrvelocalc::gravityAgreesWithOechsle_data() {
    // The four-decimal gravities from 1.0405 to 1.1495 whose gravity, rounded at its third
    // decimal, used to show another must than the Oechsle line beside it ("82 °Oe" next to
    // "1.083" for 1.0825).
    QTest::addColumn<QString>("entry");
    const char* const entries[] = {
        "1.0405", "1.0415", "1.0445", "1.0455", "1.0465", "1.0495", "1.0505", "1.0515", "1.0555",
        "1.0565", "1.0605", "1.0615", "1.0625", "1.0655", "1.0665", "1.0675", "1.0705", "1.0715",
        "1.0725", "1.0765", "1.0775", "1.0815", "1.0825", "1.0865", "1.0875", "1.0885", "1.0915",
        "1.0925", "1.0935", "1.0965", "1.0975", "1.0985", "1.1025", "1.1035", "1.1075", "1.1085",
        "1.1125", "1.1135", "1.1145", "1.1175", "1.1185", "1.1195", "1.1225", "1.1235", "1.1245",
        "1.1285", "1.1295", "1.1305", "1.1335", "1.1345", "1.1385", "1.1395", "1.1405", "1.1435",
        "1.1445", "1.1485", "1.1495"};
    for (const char* entry : entries)
        QTest::newRow(entry) << QString::fromLatin1(entry);
}

void TestOrvelocalc::gravityAgreesWithOechsle() {
    QFETCH(QString, entry);
    for (const Defaults* defaults : {&English, &Polish}) {
        const QChar separator = QLatin1Char(defaults->decimalSeparator);
        const QString typed = QString(entry).replace(QLatin1Char('.'), separator);

        const QJsonObject results = ParseJson(RunLine("must sg " + typed + " --json", *defaults))
                                        .value("results")
                                        .toObject();
        const QString json =
            Disagreement(results.value("oe").toString(), results.value("sg").toString(), separator);
        QVERIFY2(json.isEmpty(), qPrintable(typed + ": " + json));

        const Outcome text = RunLine("must sg " + typed, *defaults);
        const bool polish = defaults == &Polish;
        const QString oechsle =
            LastCell(LineStartingWith(text, polish ? "Moszczomierz Oechslego  " : "Oechsle  "));
        const QString gravity = LastCell(LineStartingWith(
            text, polish ? u8"Ciężar właściwy (20/20 °C)  " : u8"Specific gravity (20/20 °C)  "));
        const QString lines = Disagreement(oechsle, gravity, separator);
        QVERIFY2(lines.isEmpty(), qPrintable(typed + ": " + lines + "\n" + Out(text)));
    }
}

void TestOrvelocalc::everyFourDecimalGravityAgrees() {
    // Every gravity the sg entry takes with four decimals, and each of them once more with a
    // fifth decimal just below and just above.
    QStringList wrong;
    for (int tenThousandths = 400; tenThousandths <= 1500; ++tenThousandths) {
        const QString entry = QStringLiteral("1.%1").arg(tenThousandths, 4, 10, QLatin1Char('0'));
        for (const QString& typed : {entry, entry + '1', entry + '9'}) {
            const QJsonObject results =
                ParseJson(RunLine("must sg " + typed + " --json")).value("results").toObject();
            const QString disagreement =
                Disagreement(results.value("oe").toString(), results.value("sg").toString(), '.');
            if (!disagreement.isEmpty())
                wrong << typed + ": " + disagreement;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TestOrvelocalc::gravityReference_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("label");
    // clang-format off
    QTest::newRow("entered gravity") << "must sg 1.083" << false << u8"Specific gravity (20/20 °C)";
    QTest::newRow("entered gravity, Polish") << "must sg 1,083" << true << u8"Ciężar właściwy (20/20 °C)";
    QTest::newRow("Brix entry") << "must brix 20" << false << u8"Specific gravity (20/20 °C)";
    QTest::newRow("read on a 20 °C hydrometer") << "must oe 80 --temp 28" << false << u8"Specific gravity (20/20 °C)";
    QTest::newRow("--calibrated 20") << "must sg 1.080 --temp 25 --calibrated 20" << false << u8"Specific gravity (20/20 °C)";
    QTest::newRow("--calibrated 20, Polish") << "must sg 1,080 --temp 25 --calibrated 20" << true << u8"Ciężar właściwy (20/20 °C)";
    QTest::newRow("--calibrated 15") << "must sg 1.080 --temp 25 --calibrated 15" << false << u8"Specific gravity (15/15 °C)";
    QTest::newRow("--calibrated 15, Polish") << "must sg 1,080 --temp 25 --calibrated 15" << true << u8"Ciężar właściwy (15/15 °C)";
    QTest::newRow("--calibrated 15 on oe") << "must oe 80 --temp 10 --calibrated 15" << false << u8"Specific gravity (15/15 °C)";
    QTest::newRow("--calibrated 12,5, Polish") << "must oe 80 --temp 10 --calibrated 12,5" << true << u8"Ciężar właściwy (12,5/12,5 °C)";
    // clang-format on
}

void TestOrvelocalc::gravityReference() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QString, label);
    const Defaults& defaults = polish ? Polish : English;
    const Outcome text = RunLine(line, defaults);
    QCOMPARE(text.status, ExitOk);
    const QString gravityLine = LineStartingWith(text, label + "  ");
    QVERIFY2(!gravityLine.isEmpty(), qPrintable(Out(text)));
    // The one gravity line, with the value the JSON report gives.
    const QString anyLabel = polish ? u8"Ciężar właściwy (" : u8"Specific gravity (";
    QCOMPARE(Out(text).count(anyLabel), 1);
    const QJsonObject json = ParseJson(RunLine(line + " --json", defaults));
    QCOMPARE(LastCell(gravityLine), json.value("results").toObject().value("sg").toString());
}

void TestOrvelocalc::temperature_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("expected"); // lines of the report, in this order
    // Readings on the table's own cells (NBS C440, Table 110) and halfway between them, where
    // the correction is the mean of the cells around.
    // clang-format off
    QTest::newRow("cold, a cell") << "must brix 20 --temp 14" << false << QStringList{u8"Read at 14 °C on a hydrometer calibrated at 20 °C: 20", u8"At 20 °C by the table for sugar solutions: 19.66", u8"Brix Scale (°Bx): 19.66"};
    QTest::newRow("warm, a cell, Balling") << "must blg 25 --temp 26" << false << QStringList{u8"At 20 °C by the table for sugar solutions: 25.40", u8"Balling (°Blg): 25.40"};
    QTest::newRow("the 17.5 °C row") << "must brix 15 --temp 17.5" << false << QStringList{u8"At 20 °C by the table for sugar solutions: 14.86"};
    QTest::newRow("halfway between four cells") << "must brix 22.5 --temp 14.5" << false << QStringList{u8"At 20 °C by the table for sugar solutions: 22.18"};
    QTest::newRow("the corner 35 °Bx at 10 °C") << "must brix 35 --temp 10" << false << QStringList{u8"At 20 °C by the table for sugar solutions: 34.36"};
    QTest::newRow("at 20 °C nothing changes") << "must brix 18.3 --temp 20" << false << QStringList{u8"At 20 °C by the table for sugar solutions: 18.30"};
    // A hydrometer calibrated at 15 °C: the table's correction at the reading less its own.
    QTest::newRow("calibrated at 15 °C") << "must brix 20 --temp 25 --calibrated 15" << false << QStringList{u8"Read at 25 °C on a hydrometer calibrated at 15 °C: 20", u8"At 15 °C by the table for sugar solutions: 20.60"};
    QTest::newRow("Polish, a point typed") << "must sg 1.0925 --temp 14" << true << QStringList{u8"Odczyt w 14 °C areometrem kalibrowanym w 20 °C: 1,0925"};
    QTest::newRow("Polish, comma") << "must brix 20 --temp 14" << true << QStringList{u8"Odczyt w 14 °C areometrem kalibrowanym w 20 °C: 20", u8"W 20 °C według tabeli dla roztworów cukru: 19,66"};
    // The worked figure: 1.0925 read at 14 °C is about 21.78 °Bx.
    QTest::newRow("gravity, cold") << "must sg 1.0925 --temp 14" << false << QStringList{u8"Brix Scale                   21.78 °Bx"};
    // A corrected reading the converter cannot take is said so before the results.
    QTest::newRow("below the converter") << "must brix 10 --temp 17.5" << false << QStringList{u8"At 20 °C by the table for sugar solutions: 9.88", u8"The converter takes 10.00 to 35.00 only, so the results below are for 10.00, not for the corrected reading.", u8"Brix Scale (°Bx): 10.00"};
    QTest::newRow("above the converter") << "must brix 35 --temp 35" << false << QStringList{u8"At 20 °C by the table for sugar solutions: 36.18", u8"The converter takes 10.00 to 35.00 only, so the results below are for 35.00, not for the corrected reading."};
    QTest::newRow("gravity below the converter") << "must sg 1.040 --temp 10" << false << QStringList{u8"At 20 °C by the table for sugar solutions: 1.038", u8"The converter takes 1.040 to 1.150 only, so the results below are for 1.040, not for the corrected reading."};
    QTest::newRow("below the converter, Polish") << "must sg 1,040 --temp 10" << true << QStringList{u8"W 20 °C według tabeli dla roztworów cukru: 1,038", u8"Przelicznik przyjmuje tylko od 1,040 do 1,150, więc wyniki poniżej są dla 1,040, a nie dla skorygowanego odczytu."};
    // clang-format on
}

void TestOrvelocalc::temperature() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expected);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    qsizetype from = 0;
    for (const QString& want : expected) {
        const qsizetype at = lines.indexOf(want, from);
        QVERIFY2(at >= 0, qPrintable(want + QLatin1String("\n---\n") + Out(outcome)));
        from = at + 1;
    }
    // Said only where it applies, and always before the results.
    const bool outside =
        Out(outcome).contains(polish ? u8"Przelicznik przyjmuje" : "The converter takes");
    QCOMPARE(outside, expected.join('\n').contains(polish ? u8"Przelicznik przyjmuje"
                                                          : "The converter takes"));
}

void TestOrvelocalc::temperatureJsonAndExplain() {
    // At the calibration temperature nothing changes.
    const QJsonObject same = ParseJson(RunLine("must oe 80 --temp 20 --json"));
    QCOMPARE(same.value("results"), ParseJson(RunLine("must oe 80 --json")).value("results"));
    QCOMPARE(same.value("reading").toString(), QStringLiteral("80"));
    QCOMPARE(same.value("temp").toDouble(), 20.0);
    QCOMPARE(same.value("calibrated").toDouble(), 20.0);
    QCOMPARE(same.value("corrected").toString(), QStringLiteral("80"));
    QVERIFY(same.value("correctedInRange").toBool());

    // The table's working, and beside it the water-density figure, which is not used.
    const Outcome warm = RunLine("must brix 20 --temp 28 --explain");
    QCOMPARE(warm.status, ExitOk);
    const QStringList lines = Lines(warm);
    QVERIFY2(lines.contains(u8"the reading at 28 °C brought to 20 °C by the table for sugar "
                            u8"solutions (NBS C440, Table 110) = 20 °Bx + the table's "
                            u8"correction at 28 °C, 0.54 °Bx = 20.54 → 20.54"),
             qPrintable(Out(warm)));
    QVERIFY2(Out(warm).contains(u8"the same by the density of water alone, not used"),
             qPrintable(Out(warm)));
    QVERIFY(
        lines.contains(u8"Brix = 20.54 °Bx (the reading corrected for temperature) → 20.54 °Bx"));
    // Water's densities are those of Tanaka et al. (CRC Handbook: 998.207 and 996.235 kg/m³).
    QVERIFY2(Out(warm).contains(u8"density of water at 20 °C (998.207 kg/m³) / density of water "
                                u8"at 28 °C (996.235 kg/m³)"),
             qPrintable(Out(warm)));

    // The corrected value is shown even where the converter takes the nearer end.
    const QJsonObject high = ParseJson(RunLine("must brix 35 --temp 35 --json"));
    QCOMPARE(high.value("entry").toString(), QStringLiteral("35.00"));
    QCOMPARE(high.value("reading").toString(), QStringLiteral("35"));
    QCOMPARE(high.value("corrected").toString(), QStringLiteral("36.18"));
    QVERIFY(!high.value("correctedInRange").toBool());

    // Polish, with a calibration of 15 °C and a cold reading.
    const Outcome polish = RunLine("must sg 1,090 --temp 10 --calibrated 15", Polish);
    QVERIFY2(Lines(polish).contains(u8"Odczyt w 10 °C areometrem kalibrowanym w 15 °C: 1,090"),
             qPrintable(Out(polish)));
}

void TestOrvelocalc::helpAndVersion() {
    const Outcome help = RunLine("--help");
    QCOMPARE(help.status, ExitOk);
    QVERIFY(Out(help).startsWith("Usage:"));
    QVERIFY(Out(help).contains("orvelocalc must SCALE VALUE"));
    for (const char* option : {"--explain", "--temp CELSIUS", "--calibrated CELSIUS", "sg"})
        QVERIFY2(Out(help).contains(QLatin1String(option)), option);
    QVERIFY(help.err.empty());

    const Outcome version = RunLine("--version");
    QCOMPARE(version.status, ExitOk);
    QCOMPARE(Out(version), QStringLiteral("orvelocalc " ORVELO_VERSION "\n"));
}

void TestOrvelocalc::badInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("fragment");
    // clang-format off
    QTest::newRow("no command") << QStringList() << false << "missing command";
    QTest::newRow("letters as target") << Split("so2 abc") << false << "'abc'";
    QTest::newRow("negative target") << Split("so2 -5") << false << "'-5'";
    QTest::newRow("missing target") << Split("so2") << false << "TARGET";
    QTest::newRow("empty target") << QStringList{"so2", ""} << false << "SO2 target is empty";
    // The pH addition's figures as the batch page takes them.
    QTest::newRow("no molecular SO2") << Split("so2 --ph 3.4 --molecular 0") << false << "--molecular 0 mg/l is outside 0.1 to 3 mg/l, the figures the window takes";
    QTest::newRow("molecular SO2 no wine holds") << Split("so2 --ph 3.4 --molecular 50") << false << "--molecular 50 mg/l is outside 0.1 to 3 mg/l";
    QTest::newRow("more free SO2 in the wine than the page takes") << Split("so2 --ph 3.4 --current 401") << false << "--current 401 mg/l is outside 0 to 400 mg/l";
    QTest::newRow("molecular SO2, Polish") << Split("so2 --ph 3,4 --molecular 3,5") << true << u8"--molecular 3.5 mg/l jest poza zakresem od 0.1 do 3 mg/l";
    // The volumes the window's pages take for a batch, 0.1 to 10000 l, on every command.
    QTest::newRow("a volume above the window's") << Split("so2 30 --volume 10001") << false << "--volume 10001 l is outside 0.1 to 10000 l, the volumes the window takes";
    QTest::newRow("thirty-five digits of volume") << Split("so2 30 --volume 99999999999999999999999999999999999") << false << "is outside 0.1 to 10000 l";
    QTest::newRow("a volume below the window's") << Split("sugar --volume 0.05 --from brix 18 --to brix 22") << false << "--volume 0.05 l is outside 0.1 to 10000 l";
    QTest::newRow("a cellar volume above the window's") << Split("acid raise --volume 20000 --ta 5 --to 6") << false << "--volume 20000 l is outside";
    QTest::newRow("a volume above the window's, Polish") << Split("so2 30 --volume 12000") << true << u8"--volume 12000 l jest poza zakresem od 0.1 do 10000 l";
    // Both separators: the same figures would read differently under each.
    QTest::newRow("both separators, so2") << Split("so2 30 --volume 2,5 --decimal-comma --decimal-point") << false << "--decimal-comma and --decimal-point are two separators; give one of them";
    QTest::newRow("both separators, abv") << Split("abv 1.05 1.01 --decimal-point --decimal-comma") << false << "two separators";
    QTest::newRow("both separators, acid") << Split("acid convert 4 --decimal-comma --decimal-point") << false << "two separators";
    QTest::newRow("both separators, book") << Split("book batches --decimal-comma --decimal-point") << false << "two separators";
    QTest::newRow("both separators, Polish") << Split("must brix 20 --decimal-point --decimal-comma") << true << u8"--decimal-comma i --decimal-point to dwa różne separatory";
    QTest::newRow("empty must value") << QStringList{"must", "sg", ""} << false << "must value is empty";
    QTest::newRow("empty must value, Polish") << QStringList{"must", "brix", ""} << true << u8"wartość moszczu jest pusta";
    QTest::newRow("pH out of range") << Split("so2 --ph 5") << false << "2.5 to 4.5";
    QTest::newRow("zero volume") << Split("so2 30 --volume 0") << false << "0 litres";
    QTest::newRow("unknown option") << Split("must oe 80 --fast") << false << "'--fast'";
    QTest::newRow("unknown scale") << Split("must plato 12") << false << "'plato'";
    QTest::newRow("missing value") << Split("must oe") << false << "VALUE";
    // The message of text that is not a number is in the language of the run.
    QTest::newRow("two points on a comma locale") << Split("must brix 1.5.1") << true << u8"'1.5.1' nie jest poprawną liczbą.";
    QTest::newRow("two points on a comma locale, English") << Split("must brix 1.5.1 --lang en") << true << "'1.5.1' is not a valid floating point value.";
    QTest::newRow("comma and point, Polish with a decimal point") << Split("must kmw 12,5.1 --decimal-point") << true << u8"'12,5.1' nie jest poprawną liczbą.";
    QTest::newRow("two separators, Polish") << Split("must oe 8,,0") << true << u8"'8,,0' nie jest poprawną liczbą.";
    QTest::newRow("comma forced on") << Split("must brix 1.5,1 --decimal-comma") << false << "'1.5,1' is not a valid floating point value.";
    QTest::newRow("comma where a point is in use") << Split("so2 30 --volume 23,5") << false << "--volume takes a number with a decimal point, not '23,5' (with --decimal-comma it takes a comma).";
    QTest::newRow("lone separator") << Split("must kmw .") << false << "'.' is not a valid floating point value.";
    QTest::newRow("letters as value") << Split("must brix 2O") << false << "'2O'";
    QTest::newRow("--temp above the table, JSON") << Split("must sg 1.08 --temp 45 --json") << false << "outside 10 to 35 °C";
    QTest::newRow("--temp below the table") << Split("must blg 20 --temp 8 --explain") << false << "outside 10 to 35 °C";
    QTest::newRow("--temp below the table, Polish") << Split("must blg 20 --temp 8,5") << true << u8"--temp 8,5 °C jest poza zakresem od 10 do 35 °C";
    QTest::newRow("Brix above the table") << Split("must brix 35.01 --temp 20") << false << "outside 0 to 35 °Bx";
    QTest::newRow("gravity above the table") << Split("must sg 1.160 --temp 25") << false << "is 36.30 °Bx, which is outside 0 to 35 °Bx";
    QTest::newRow("gravity below water") << Split("must sg 0.990 --temp 25 --json") << false << "outside 0 to 35 °Bx";
    // abv's and sugar's must readings: a comma only where it is the separator in use.
    QTest::newRow("abv, a comma in --temp, English") << Split("abv 1.0925 1.000 --temp 14,5") << false << "--temp takes a number with a decimal point, not '14,5' (with --decimal-comma it takes a comma).";
    QTest::newRow("sugar, a comma in --calibrated, English") << Split("sugar --volume 23 --from brix 20 --to brix 24 --temp 14 --calibrated 15,5") << false << "--calibrated takes a number with a decimal point, not '15,5' (with --decimal-comma it takes a comma).";
    QTest::newRow("abv, a comma in --temp, Polish with a point") << Split("abv 1.0925 1.000 --temp 14,5 --decimal-point") << true << u8"--temp przyjmuje liczbę z kropką dziesiętną, nie '14,5' (z --decimal-comma przyjmuje przecinek).";
    QTest::newRow("gravity with two points on a comma locale") << Split("must sg 1.08.3 --explain") << true << u8"'1.08.3' nie jest poprawną liczbą.";
    // clang-format on
}

void TestOrvelocalc::badInput() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, polish);
    QFETCH(QString, fragment);
    const Outcome outcome = Run(arguments, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitBadInput);
    QVERIFY2(outcome.out.empty(), outcome.out.c_str()); // nothing half-printed
    const QString err = QString::fromStdString(outcome.err);
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    const bool english =
        !polish || arguments.join(QLatin1Char(' ')).contains(QLatin1String("--lang en"));
    QVERIFY2(err.endsWith(english ? QStringLiteral("Try 'orvelocalc --help'.\n")
                                  : QStringLiteral("Pomoc: 'orvelocalc --help'.\n")),
             qPrintable(err));
    QVERIFY(err.startsWith(QLatin1String("orvelocalc: ")));
    QVERIFY2(err.contains(fragment), qPrintable(err));
}

void TestOrvelocalc::everyOptionGivenTwiceIsRefused_data() {
    // Every option --help names, so an option added later is covered as soon as it is described.
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("takesValue");
    const QString usage = QString::fromStdString(Usage());
    QStringList names;
    QRegularExpressionMatchIterator found =
        QRegularExpression(QStringLiteral("--[a-z][a-z-]*")).globalMatch(usage);
    while (found.hasNext()) {
        const QString name = found.next().captured();
        if (!names.contains(name) && name != QLatin1String("--help") &&
            name != QLatin1String("--version"))
            names << name;
    }
    for (const QString& name : names) {
        // Described with its value somewhere: "--temp CELSIUS", "--alcohol %VOL", "--lang en|pl".
        const QRegularExpression withValue(QRegularExpression::escape(name) +
                                           QStringLiteral(" ([A-Z%]|en\\|pl)"));
        QTest::newRow(qPrintable(name)) << name << withValue.match(usage).hasMatch();
    }
    for (const char* known : {"--temp", "--calibrated", "--lang", "--volume", "--ph", "--molecular",
                              "--current", "--explain", "--json", "--decimal-comma"})
        QVERIFY2(names.contains(QLatin1String(known)), known);
}

void TestOrvelocalc::everyOptionGivenTwiceIsRefused() {
    QFETCH(QString, option);
    QFETCH(bool, takesValue);
    for (const QString& command : {QStringLiteral("so2 30"), QStringLiteral("must oe 80")}) {
        const QString once = takesValue ? option + QStringLiteral(" 1") : option;
        const Outcome outcome = RunLine(command + ' ' + once + ' ' + once);
        QCOMPARE(outcome.status, ExitBadInput);
        QVERIFY2(outcome.out.empty(), outcome.out.c_str());
        const QString err = QString::fromStdString(outcome.err);
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY2(err.contains(QStringLiteral("option '%1' is given twice").arg(option)),
                 qPrintable(err));
    }
}

// Every number on the line takes a point or a comma, in either language: the README's own
// examples in a Polish locale, printed with the comma in use.
void TestOrvelocalc::eitherSeparatorIsTaken_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("printed");
    QTest::newRow("must sg 1.083") << "must sg 1.083"
                                   << "SG: 1,083";
    QTest::newRow("must brix 22.5") << "must brix 22.5"
                                    << "Skala Brix (°Bx): 22,5";
    QTest::newRow("must brix 22,5") << "must brix 22,5"
                                    << "Skala Brix (°Bx): 22,5";
    QTest::newRow("abv 1.090 0.995") << "abv 1.090 0.995" << u8"Ciężar początkowy (OG): 1,090";
}

void TestOrvelocalc::eitherSeparatorIsTaken() {
    QFETCH(QString, line);
    QFETCH(QString, printed);
    const Outcome outcome = RunLine(line, Polish);
    QCOMPARE(outcome.status, ExitOk);
    QVERIFY2(Lines(outcome).contains(printed), outcome.out.c_str());
}

// The refusals spell the scales out for the dictionary; they are the ones the line takes.
void TestOrvelocalc::refusalsNameTheScalesThereAre() {
    const QString scales = QString::fromStdString(ScaleKeywords());
    QVERIFY2(QString::fromUtf8(UnknownScale).contains(scales), qPrintable(scales));
    const Outcome outcome = RunLine(QStringLiteral("must"));
    QVERIFY2(QString::fromStdString(outcome.err).contains(scales), outcome.err.c_str());
}

QTEST_GUILESS_MAIN(TestOrvelocalc)
#include "tst_orvelocalc.moc"
