#include "orvelocalcrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace orvelo::cli;
using namespace orvelo::cli::testing;

// orvelocalc for the wine in the tank: the pK from the OIV table by alcohol and temperature,
// and the user's own agent. Expected figures come from the published tables and statements in
// docs/molecular-so2.md and docs/sulphite-agents.md.
class TestTank : public QObject {
    Q_OBJECT

private slots:
    void pKNamedInText_data();
    void pKNamedInText();
    void pKInJson_data();
    void pKInJson();
    void coldWine_data();
    void coldWine();
    void fixedPKKeepsTodaysFigures();
    void tableFreeSO2IsLessForStrongerWine();

    void campdenTabletPerUsGallon();
    void campdenText_data();
    void campdenText();
    void halfTabletsThatMiss_data();
    void halfTabletsThatMiss();
    void solutionText_data();
    void solutionText();
    void agentJson();
    void agentExplained_data();
    void agentExplained();
    void explainJsonKeepsFullPrecision();

    void requests_data();
    void requests();
    void helpShowsEveryNewOption();
    void badInput_data();
    void badInput();
};

namespace {

// The explanation lines after the heading.
QStringList Explained(const Outcome& outcome, const QString& heading) {
    const QStringList lines = Lines(outcome);
    QStringList out = lines.mid(lines.indexOf(heading) + 1);
    out.removeAll(QString());
    return out;
}

} // namespace

void TestTank::pKNamedInText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("fragments");
    // 12.5 %vol at 20 °C is halfway between the table's 1.997 and 2.099: 2.048.
    // clang-format off
    QTest::newRow("fixed pK named") << "so2 --ph 3.4" << false << QStringList{u8"pK 1.81: the usual figure for wine", u8"0.80 × (1 + 10^(3.40 − 1.81)) = 31.92 mg/l"};
    QTest::newRow("table pK named") << "so2 --ph 3.4 --alcohol 12.5" << false << QStringList{u8"pK 2.048: from the OIV table (method OIV-MA-AS323-04C, Table 1) for 12.5 %vol of alcohol at 20 °C", u8"(pKa 2.048)", u8"10^(3.40 − 2.048))"};
    QTest::newRow("table pK, 10 %vol at 25 °C as printed") << "so2 --ph 3.4 --alcohol 10 --temp 25" << false << QStringList{u8"pK 2.198: from the OIV table", u8"for 10 %vol of alcohol at 25 °C"};
    QTest::newRow("decimal comma") << "so2 --ph 3,4 --alcohol 12,5 --temp 22,5 --decimal-comma" << false << QStringList{u8"for 12,5 %vol of alcohol at 22,5 °C"};
    QTest::newRow("Polish fixed") << "so2 --ph 3,4" << true << QStringList{u8"pK 1,81: zwykła wartość dla wina"};
    QTest::newRow("Polish table") << "so2 --ph 3,4 --alcohol 12,5" << true << QStringList{u8"pK 2,048: z tabeli OIV (metoda OIV-MA-AS323-04C, tabela 1) dla 12,5 % obj. alkoholu w 20 °C"};
    // clang-format on
}

void TestTank::pKNamedInText() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, fragments);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    for (const QString& fragment : fragments)
        QVERIFY2(Out(outcome).contains(fragment), qPrintable(fragment + "\n" + Out(outcome)));
}

void TestTank::pKInJson_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("pk");
    QTest::addColumn<QString>("source");
    // clang-format off
    QTest::newRow("fixed") << "so2 --ph 3.4" << 1.81 << "fixed";
    QTest::newRow("a printed entry") << "so2 --ph 3.4 --alcohol 15 --temp 40" << 2.728 << "OIV-MA-AS323-04C Table 1";
    QTest::newRow("between two entries") << "so2 --ph 3.4 --alcohol 5 --temp 32.5" << (2.299 + 2.397) / 2 << "OIV-MA-AS323-04C Table 1";
    QTest::newRow("middle of four entries") << "so2 --ph 3.4 --alcohol 2.5 --temp 22.5" << (1.798 + 2.000 + 1.897 + 2.098) / 4 << "OIV-MA-AS323-04C Table 1";
    // Not reached below the table: a colder wine is read at its first column.
    QTest::newRow("a colder wine at the 20 °C column") << "so2 --ph 3.4 --alcohol 10 --temp 12" << 1.997 << "OIV-MA-AS323-04C Table 1";
    QTest::newRow("a wine at 0 °C") << "so2 --ph 3.4 --alcohol 5 --temp 0" << 1.897 << "OIV-MA-AS323-04C Table 1";
    // clang-format on
}

void TestTank::pKInJson() {
    QFETCH(QString, line);
    QFETCH(double, pk);
    QFETCH(QString, source);
    const Outcome outcome = RunLine(line + " --json");
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject json = ParseJson(outcome);
    QVERIFY2(std::fabs(json.value("pK").toDouble() - pk) < 1e-12, qPrintable(Out(outcome)));
    QCOMPARE(json.value("pKSource").toString(), source);
    QCOMPARE(json.contains("alcohol"), source != "fixed");
    QCOMPARE(json.contains("temp"), source != "fixed");
}

void TestTank::coldWine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("note"); // empty: no word of the cold
    // clang-format off
    QTest::newRow("given colder") << "so2 --ph 3.4 --alcohol 12 --temp 12" << false << u8"The wine at 12 °C is taken at 20 °C, where the OIV table starts; no published table for wine goes colder. In the cold the pK is lower (Goldberg and Parker, 1985, for water), so a colder wine needs more free SO₂ than shown: about an eighth more at 15 °C, about a quarter more at 10 °C.";
    QTest::newRow("given colder, Polish") << "so2 --ph 3,4 --alcohol 12 --temp 12,5" << true << u8"Wino o temperaturze 12,5 °C liczone jest jak w 20 °C, od której zaczyna się tabela OIV; żadna opublikowana tabela dla wina nie sięga niżej. W chłodzie pK jest niższe (Goldberg i Parker, 1985, dla wody), więc chłodniejsze wino potrzebuje więcej wolnego SO₂, niż tu podano: około jednej ósmej więcej w 15 °C i około jednej czwartej więcej w 10 °C.";
    QTest::newRow("at the table's 20 °C") << "so2 --ph 3.4 --alcohol 12" << false << u8"The OIV table starts at 20 °C; for a colder wine the pK is lower (Goldberg and Parker, 1985, for water), so it needs more free SO₂ than shown: about an eighth more at 15 °C, about a quarter more at 10 °C.";
    QTest::newRow("warmer") << "so2 --ph 3.4 --alcohol 12 --temp 20.5" << false << QString();
    QTest::newRow("the fixed pK") << "so2 --ph 3.4" << false << QString();
    // clang-format on
}

void TestTank::coldWine() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QString, note);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QString cold = polish ? u8"Goldberg i Parker" : u8"Goldberg and Parker";
    if (note.isEmpty()) {
        QVERIFY2(!Out(outcome).contains(cold), qPrintable(Out(outcome)));
        return;
    }
    QVERIFY2(Lines(outcome).contains(note), qPrintable(Out(outcome)));
    // Under the pK line it explains, and no second time.
    const QStringList lines = Lines(outcome);
    QVERIFY(lines.at(lines.indexOf(note) - 1).startsWith(QLatin1String("pK ")));
    QCOMPARE(Out(outcome).count(cold), 1);
    const QJsonObject json = ParseJson(RunLine(line + " --json", polish ? Polish : English));
    QCOMPARE(json.value("temp").toDouble(), 20.0);
}

void TestTank::fixedPKKeepsTodaysFigures() {
    // Without --alcohol the pH working is the one the program always gave: the free SO2 for
    // 0.8 mg/l molecular at pH 3.4 is 32 mg/l in the UC table; 31.92 as shown.
    const Outcome outcome = RunLine("so2 --ph 3.4 --current 10 --json");
    const QJsonObject json = ParseJson(outcome);
    QCOMPARE(std::round(json.value("needed").toDouble()), 32.0);
    QCOMPARE(json.value("target").toString(), QStringLiteral("22"));
    QVERIFY(!json.contains("agent"));
    // The pK line is the only line the text gains.
    const Outcome text = RunLine("so2 --ph 3.4 --current 10");
    QVERIFY(Lines(text).contains(u8"Molecular SO₂ wanted: 0.80 mg/l at pH 3.40 (pKa 1.81)"));
    QCOMPARE(Lines(text).filter(QStringLiteral("pK")).size(), 2);
}

void TestTank::tableFreeSO2IsLessForStrongerWine() {
    // The table's pK is higher than 1.81 for any wine with alcohol, so less free SO2 is needed.
    const double fixed = ParseJson(RunLine("so2 --ph 3.5 --json")).value("needed").toDouble();
    const double wine =
        ParseJson(RunLine("so2 --ph 3.5 --alcohol 12 --json")).value("needed").toDouble();
    const double water =
        ParseJson(RunLine("so2 --ph 3.5 --alcohol 0 --json")).value("needed").toDouble();
    QVERIFY(wine < fixed);
    // Water at 20 °C: the table's 1.798 against 1.81, within a twentieth of a pH unit's effect.
    QVERIFY(std::fabs(water / fixed - 1) < 0.05);
}

void TestTank::campdenTabletPerUsGallon() {
    // One 0.44 g potassium tablet per US gallon contributes 67 ppm (Wikipedia, Campden tablet).
    const Outcome outcome = RunLine("so2 67 --campden 0.44 --volume 3.785411784 --json");
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject batch =
        ParseJson(outcome).value("agent").toObject().value("batch").toObject();
    QCOMPARE(batch.value("tablets").toString(), QStringLiteral("1"));
    QCOMPARE(batch.value("freeSO2").toString(), QStringLiteral("67.0 mg/l"));
}

void TestTank::campdenText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("lines");
    // Potassium metabisulphite is 57.6 % SO2, sodium metabisulphite 67.4 %.
    // clang-format off
    QTest::newRow("potassium, per 100 l only") << "so2 30 --campden 0.44" << false << QStringList{u8"Your own agent: Campden tablets of 0.44 g, potassium metabisulphite (57.6 % of it SO₂)"};
    QTest::newRow("sodium") << "so2 30 --campden 0.5:na" << false << QStringList{u8"Your own agent: Campden tablets of 0.5 g, sodium metabisulphite (67.4 % of it SO₂)"};
    QTest::newRow("salt in capitals") << "so2 30 --campden 0.5:NA" << false << QStringList{u8"Your own agent: Campden tablets of 0.5 g, sodium metabisulphite (67.4 % of it SO₂)"};
    QTest::newRow("Polish, decimal comma") << "so2 30 --campden 0,44 --volume 23" << true << QStringList{u8"Twój środek: tabletki Campden po 0,44 g, pirosiarczyn potasu (57,6 % to SO₂)"};
    // clang-format on
}

void TestTank::campdenText() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, lines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    for (const QString& expected : lines)
        QVERIFY2(Lines(outcome).contains(expected), qPrintable(expected + "\n" + Out(outcome)));
    // A batch gives whole or half tablets, and says what they give.
    const QString batch = LineStartingWith(outcome, polish ? "na 23 l:" : "for 23 l:");
    QCOMPARE(batch.isEmpty(), !line.contains("--volume"));
    if (!batch.isEmpty()) {
        static const QRegularExpression count(polish ? u8"tabletek do dodania (\\d+(,5)?) "
                                                     : u8"tablets to add (\\d+(\\.5)?) ");
        QVERIFY2(count.match(batch).hasMatch(), qPrintable(batch));
        QVERIFY(batch.contains(polish ? u8"wolnego SO₂" : u8"of free SO₂"));
    }
}

// Worked from the published yields: a 0.44 g tablet holds 0.44 × 576 = 253.4 mg of SO2 as
// potassium metabisulphite, 0.44 × 674 = 296.6 mg as sodium metabisulphite.
void TestTank::halfTabletsThatMiss_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("lines"); // empty: no such lines
    // clang-format off
    // 50 mg in 5 l: 0.197 of a tablet, none when rounded.
    QTest::newRow("none of a tablet") << "so2 10 --campden 0.44 --volume 5" << false << QStringList{u8"half tablets miss: with the tablets rounded to 0 the wine reaches 0.0 mg/l of free SO₂, not 10.0 mg/l", u8"instead: dissolve one tablet in 100 ml of water and add 19.7 ml of it; the wine then reaches 10.0 mg/l"};
    // 470 mg in 23.5 l: 1.585 tablets; 1.5 give 18.9 mg/l.
    QTest::newRow("short, Polish") << "so2 20 --campden 0,44:na --volume 23,5" << true << QStringList{u8"połówki tabletek chybiają: z tabletkami zaokrąglonymi do 1,5 wino osiąga 18,9 mg/l wolnego SO₂, a nie 20,0 mg/l", u8"zamiast tego: dodaj całe tabletki (1), a jeszcze jedną rozpuść w 100 ml wody i dodaj 58,5 ml tego roztworu; wino osiągnie wtedy 20,0 mg/l"};
    // With 10 mg/l in the wine already: 0.8 × (1 + 10^(3.6 − 1.81)) = 50.1, 51 mg/l in all; the
    // 41 added are 3.72 tablets of 0.44 g × 57.6 % in 23 l, and 3.5 bring 38.6: 48.6 in all;
    // their potassium, 351.7 mg a gram of the salt (2 × 39.098 / 222.32), is 23.55 ppm.
    QTest::newRow("short, with what the wine holds") << "so2 --ph 3.6 --current 10 --campden 0.44 --volume 23" << false << QStringList{u8"for 23 l: tablets to add 3.5 (exactly 3.72, taken to the nearest half); they give 38.6 mg/l of free SO₂ and bring 23.55 ppm of potassium", u8"half tablets miss: with the tablets rounded to 3.5 the wine reaches 48.6 mg/l of free SO₂, not 51.0 mg/l"};
    QTest::newRow("a tablet per US gallon") << "so2 67 --campden 0.44 --volume 3.785411784" << false << QStringList{};
    // clang-format on
}

void TestTank::halfTabletsThatMiss() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, lines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    for (const QString& expected : lines)
        QVERIFY2(Lines(outcome).contains(expected), qPrintable(expected + "\n" + Out(outcome)));
    if (lines.isEmpty()) {
        QVERIFY2(!Out(outcome).contains(u8"half tablets miss"), qPrintable(Out(outcome)));
        QVERIFY(!Out(outcome).contains(u8"instead:"));
    }
}

void TestTank::solutionText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("per100l");
    QTest::addColumn<double>("shopFigure");
    // The shop's 15 % solution: 30 × 0.667 = 20.01 ml per 100 l, its factor rounded to three
    // digits; 40 %: 30 × 0.25 = 7.50 ml.
    // clang-format off
    QTest::newRow("15 %") << "so2 30 --solution 15" << false << "per 100 l: " << 20.01;
    QTest::newRow("40 %, Polish") << "so2 30 --solution 40" << true << "na 100 l: " << 7.50;
    // clang-format on
}

void TestTank::solutionText() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QString, per100l);
    QFETCH(double, shopFigure);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    QVERIFY(Out(outcome).contains(polish ? u8"Twój środek: roztwór siarczynu o stężeniu"
                                         : u8"Your own agent: a sulphite solution of"));
    QString shown = LineStartingWith(outcome, per100l).mid(per100l.size());
    QVERIFY2(shown.endsWith(" ml"), qPrintable(Out(outcome)));
    shown.chop(3);
    shown.replace(QLatin1Char(','), QLatin1Char('.'));
    QVERIFY2(std::fabs(shown.toDouble() - shopFigure) <= 0.01 + 1e-9, qPrintable(shown));
}

void TestTank::agentJson() {
    const QJsonObject json = ParseJson(RunLine("so2 --ph 3.4 --campden 0.44 --volume 23 --json"));
    const QJsonObject agent = json.value("agent").toObject();
    QCOMPARE(agent.value("kind").toString(), QStringLiteral("campden"));
    QCOMPARE(agent.value("salt").toString(), QStringLiteral("potassium"));
    QCOMPARE(agent.value("tablet").toDouble(), 0.44);
    QCOMPARE(std::round(agent.value("so2Share").toDouble() * 1000) / 10, 57.6);
    const QJsonObject batch = agent.value("batch").toObject();
    QCOMPARE(batch.value("litres").toDouble(), 23.0);
    const double exact = batch.value("exactTablets").toDouble();
    QCOMPARE(batch.value("tablets").toString().toDouble(), std::floor(exact * 2 + 0.5) / 2);
    // The agent comes after the shop's rows.
    const QString text = Out(RunLine("so2 30 --solution 8 --json"));
    QVERIFY(text.indexOf("\"agent\"") > text.indexOf("\"rows\""));
    QCOMPARE(
        ParseJson(RunLine("so2 30 --solution 8 --json")).value("agent").toObject().value("kind"),
        QJsonValue("solution"));
}

void TestTank::agentExplained_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("fragments");
    // clang-format off
    QTest::newRow("tablets with a batch") << "so2 30 --campden 0.44 --volume 23 --explain" << false << 7 << QStringList{u8"mg of SO₂ in each gram of potassium metabisulphite", u8"g a tablet", u8"taken to the nearest half tablet"};
    QTest::newRow("tablets per 100 l") << "so2 30 --campden 0.5:na --explain" << false << 3 << QStringList{u8"mg of SO₂ in each gram of sodium metabisulphite", u8"mg of sodium in each gram"};
    QTest::newRow("solution, Polish") << "so2 30 --solution 8 --volume 23 --explain" << true << 2 << QStringList{u8"twój roztwór, mililitry na 100 l = 30 mg/l × 100 l ÷ 80 mg SO₂ w każdym mililitrze (8 % w/v) = 37,5 → 37,50 ml"};
    QTest::newRow("tablets, Polish, pK from the table") << "so2 --ph 3,4 --alcohol 12,5 --campden 0,44 --explain" << true << 5 << QStringList{u8"pK SO₂ przy 12,5 % obj. i 20 °C = odczytane z tabeli OIV między 10 a 15 % obj. oraz między 20 a 25 °C = 2,048 → 2,048", u8"w każdym gramie pirosiarczynu potasu"};
    // clang-format on
}

void TestTank::agentExplained() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(int, count);
    QFETCH(QStringList, fragments);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList explained =
        Explained(outcome, polish ? u8"Jak powstają te liczby:" : "How the numbers are made:");
    // The worded lines: the user's agent after the grid's 16 (26 with a batch), the pK and
    // free SO2 before the pH working.
    QStringList worded;
    for (const QString& explanation : explained) {
        if (explanation.contains(u8"tablet") || explanation.contains(u8"solution") ||
            explanation.contains(u8"twój roztwór") || explanation.contains(u8"pK of SO₂") ||
            explanation.contains(u8"pK SO₂") || explanation.startsWith(u8"free SO₂ needed =") ||
            explanation.startsWith(u8"potrzebne wolne SO₂ ="))
            worded << explanation;
    }
    QCOMPARE(worded.size(), count);
    for (const QString& fragment : fragments)
        QVERIFY2(Out(outcome).contains(fragment), qPrintable(fragment + "\n" + Out(outcome)));
    // Every number in them has at most six significant digits, written with the separator in
    // use; none is written with the other one.
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    for (const QString& explanation : worded) {
        QVERIFY2(explanation.contains(u8" → "), qPrintable(explanation));
        auto it = number.globalMatch(explanation.section(u8" → ", 0, 0));
        while (it.hasNext()) {
            QString digits = it.next().captured();
            QVERIFY2(!digits.contains(polish ? QLatin1Char('.') : QLatin1Char(',')),
                     qPrintable(explanation));
            digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
            while (digits.startsWith(QLatin1Char('0')) && digits.size() > 1)
                digits.remove(0, 1);
            QVERIFY2(digits.size() <= 6, qPrintable(explanation));
        }
    }
}

void TestTank::explainJsonKeepsFullPrecision() {
    const QJsonArray explain =
        ParseJson(RunLine("so2 --ph 3.4 --alcohol 12.5 --temp 22 --campden 0.44 --explain --json"))
            .value("explain")
            .toArray();
    const QJsonObject pk = explain.at(0).toObject();
    QCOMPARE(pk.keys(), (QStringList{"formula", "inputs", "quantity", "shown", "value"}));
    QCOMPARE(pk.value("quantity").toString(),
             QString::fromUtf8(u8"pK of SO₂ at 12.5 %vol and 22 °C"));
    // 12.5 %vol at 22 °C: between the table's 20 and 25 °C columns and 10 and 15 %vol rows.
    const double at20 = (1.997 + 2.099) / 2;
    const double at25 = (2.198 + 2.301) / 2;
    QVERIFY(std::fabs(pk.value("value").toDouble() - (at20 + (at25 - at20) * 2 / 5)) < 1e-12);
    QCOMPARE(pk.value("shown").toString(), QStringLiteral("2.129"));
    QCOMPARE(explain.at(1).toObject().value("quantity").toString(),
             QString::fromUtf8(u8"free SO₂ needed"));
    // The tablets' three lines close the array; the grams per 100 l keep every digit of the SO2
    // in a gram of metabisulphite in their inputs, while the readable formula has six.
    QCOMPARE(explain.at(explain.size() - 2).toObject().value("quantity").toString(),
             QStringLiteral("Campden tablets per 100 l"));
    const QJsonObject so2 = explain.at(explain.size() - 3).toObject();
    QCOMPARE(so2.value("quantity").toString(), QStringLiteral("Campden tablets, grams per 100 l"));
    const double perGram = so2.value("inputs").toObject().value("SO2 mg per g").toDouble();
    QVERIFY(perGram > 576.3112 && perGram < 576.3113);
    QVERIFY2(so2.value("formula").toString().contains(u8"÷ 576.311 mg of SO₂"),
             qPrintable(so2.value("formula").toString()));
}

void TestTank::requests_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hasAlcohol");
    QTest::addColumn<double>("alcohol");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<int>("agent"); // 0 none, 1 potassium tablets, 2 sodium tablets, 3 solution
    QTest::addColumn<double>("amount");
    // clang-format off
    QTest::newRow("no alcohol") << "so2 --ph 3.4" << false << 0.0 << 20.0 << 0 << 0.0;
    QTest::newRow("alcohol, 20 °C by default") << "so2 --ph 3.4 --alcohol 12" << true << 12.0 << 20.0 << 0 << 0.0;
    QTest::newRow("alcohol and temperature with =, comma") << "so2 --ph=3,4 --alcohol=12,5 --temp=22,5 --decimal-comma" << true << 12.5 << 22.5 << 0 << 0.0;
    QTest::newRow("tablets, potassium by default") << "so2 30 --campden 0.44" << false << 0.0 << 20.0 << 1 << 0.44;
    QTest::newRow("tablets, potassium named") << "so2 30 --campden 0.44:k" << false << 0.0 << 20.0 << 1 << 0.44;
    QTest::newRow("tablets, sodium") << "so2 30 --campden=0,5:na --decimal-comma" << false << 0.0 << 20.0 << 2 << 0.5;
    QTest::newRow("solution with pH and alcohol") << "so2 --ph 3.4 --alcohol 11 --solution 8" << true << 11.0 << 20.0 << 3 << 8.0;
    // clang-format on
}

void TestTank::requests() {
    QFETCH(QString, line);
    QFETCH(bool, hasAlcohol);
    QFETCH(double, alcohol);
    QFETCH(double, celsius);
    QFETCH(int, agent);
    QFETCH(double, amount);
    const Request request = ParseArguments(Split(line), English);
    QCOMPARE(request.hasAlcohol, hasAlcohol);
    QCOMPARE(double(request.alcohol), alcohol);
    QCOMPARE(double(request.wineCelsius), celsius);
    QCOMPARE(request.userAgent.has_value(), agent != 0);
    if (!request.userAgent)
        return;
    QCOMPARE(request.userAgent->campden, agent != 3);
    if (agent == 3) {
        QCOMPARE(double(request.userAgent->solutionPercent), amount);
    } else {
        QCOMPARE(double(request.userAgent->tabletGrams), amount);
        QCOMPARE(request.userAgent->salt == orvelo::CampdenSalt::Sodium, agent == 2);
    }
}

void TestTank::helpShowsEveryNewOption() {
    const QString help = Out(RunLine("--help"));
    for (const char* example :
         {"orvelocalc so2 --ph 3.4 --alcohol 12.5 ", "--alcohol 12.5 --temp 25",
          "orvelocalc so2 30 --campden 0.44 --volume 23", "orvelocalc so2 30 --solution 8"})
        QVERIFY2(help.contains(QLatin1String(example)), example);
    for (const char* option : {"--alcohol %VOL", "--campden GRAMS[:k|:na]", "--solution PERCENT"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

void TestTank::badInput_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("fragment");
    // clang-format off
    QTest::newRow("pH below 2.5") << "so2 --ph 2.4 --alcohol 12" << false << "outside 2.5 to 4.5";
    QTest::newRow("pH above 4.5") << "so2 --ph 4,6 --alcohol 12" << true << "poza zakresem od 2.5 do 4.5";
    QTest::newRow("alcohol above the table") << "so2 --ph 3.4 --alcohol 15.5" << false << "outside 0 to 15 %vol, the range of the OIV table";
    QTest::newRow("alcohol negative") << "so2 --ph 3.4 --alcohol -1" << false << "--alcohol must not be negative";
    QTest::newRow("alcohol not a number") << "so2 --ph 3.4 --alcohol strong" << false << "--alcohol takes a number";
    QTest::newRow("temperature above the table, JSON") << "so2 --ph 3.4 --alcohol 12 --temp 41 --json" << false << "--temp 41 °C is outside 0 to 40 °C";
    QTest::newRow("temperature below zero") << "so2 --ph 3.4 --alcohol 12 --temp -3" << false << "outside 0 to 40 °C; the OIV table of the pK of SO2 holds from 20 to 40 °C";
    QTest::newRow("alcohol without pH") << "so2 30 --alcohol 12" << false << "--alcohol needs --ph";
    QTest::newRow("temperature without alcohol") << "so2 --ph 3.4 --temp 25" << false << "--temp applies to so2 only with --ph and --alcohol";
    QTest::newRow("alcohol on must") << "must oe 80 --alcohol 12" << false << "--alcohol does not apply to must";
    QTest::newRow("Campden with a solution") << "so2 30 --campden 0.44 --solution 8" << false << "give one of them";
    QTest::newRow("solution with Campden") << "so2 --ph 3.4 --solution 8 --campden 0.44 --explain" << false << "give one of them";
    QTest::newRow("tablet of no mass") << "so2 30 --campden 0" << false << "more than 0 g";
    QTest::newRow("tablet of negative mass") << "so2 30 --campden -0.44" << false << "--campden must not be negative";
    QTest::newRow("unknown salt") << "so2 30 --campden 0.44:ca" << false << "unknown salt 'ca'";
    QTest::newRow("tablet without a mass") << "so2 30 --campden :k" << false << "--campden takes a number";
    QTest::newRow("solution of no strength") << "so2 30 --solution 0,0" << true << u8"większe niż 0 %";
    QTest::newRow("solution negative") << "so2 30 --solution -8" << false << "--solution must not be negative";
    QTest::newRow("solution above 100 %") << "so2 30 --solution 120" << false << "more than 100 g of SO2 in 100 ml";
    QTest::newRow("Campden on must") << "must oe 80 --campden 0.44" << false << "--campden does not apply to must";
    QTest::newRow("solution without a value") << "so2 30 --solution" << false << "needs a value";
    // clang-format on
}

void TestTank::badInput() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QString, fragment);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitBadInput);
    QVERIFY2(outcome.out.empty(), outcome.out.c_str());
    const QString err = QString::fromStdString(outcome.err);
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY(err.startsWith(QLatin1String("orvelocalc: ")));
    QVERIFY2(err.contains(fragment), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestTank)
#include "tst_tank.moc"
