// abv, refractometer and sugar as a user runs them: text, JSON, Polish, both separators,
// --explain, the warnings and each kind of bad input. Expected numbers come from the published
// examples the core's tests use.

#include "orvelocalcrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace orvelo::cli;
using namespace orvelo::cli::testing;

class TestWineCommands : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void json_data();
    void json();
    void mustTemperature_data();
    void mustTemperature();
    void explainText_data();
    void explainText();
    void explainJsonKeepsFullPrecision();
    void warnings_data();
    void warnings();
    void secondFit_data();
    void secondFit();
    void badInput_data();
    void badInput();
    void helpShowsEachCommand();
    void realProcess();
};

namespace {} // namespace

void TestWineCommands::text_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("expectedLines");
    // clang-format off
    // 1057 − 1018 = 39 degrees × 0.130 = 5.07 % (the excise table's worked example).
    QTest::newRow("abv") << "abv 1.057 1.018" << false << QStringList{"Alcohol from two readings", "Original gravity (OG): 1.057", "Final gravity (FG): 1.018", u8"Degrees of gravity lost: 39.0 °Oe", "Factor from the excise table: 0.130", "Alcohol: 5.07 %"};
    QTest::newRow("abv on the Oechsle scale") << "abv 57 18 --scale oe" << false << QStringList{u8"Original gravity (OG): 1.0570 (57 °Oe)", "Alcohol: 5.07 %"};
    QTest::newRow("abv, Polish, decimal comma") << "abv 1,057 1,018" << true << QStringList{u8"Alkohol z dwóch odczytów", u8"Ciężar początkowy (OG): 1,057", u8"Utracone stopnie gęstości: 39,0 °Oe", u8"Współczynnik z tabeli akcyzowej: 0,130", "Alkohol: 5,07 %"};
    QTest::newRow("abv, English with a decimal comma") << "abv 1.057 1.018 --decimal-comma" << false << QStringList{"Alcohol: 5,07 %"};
    QTest::newRow("abv, dry wine below 1.000") << "abv 1.095 0.998" << false << QStringList{"Final gravity (FG): 0.998", u8"Degrees of gravity lost: 97.0 °Oe", "Alcohol: 13.10 %"};
    // 12.9 and 6.4 °Bx with the brewers' factor 1.04: specific gravity 1.0118.
    QTest::newRow("refractometer") << "refractometer 12.9 6.4 --factor 1.04" << false << QStringList{"Refractometer during fermentation", u8"Reading before fermentation: 12.9 °Bx", "Refractometer correction factor: 1.04", "Specific gravity now: 1.0118"};
    QTest::newRow("refractometer, Polish") << "refractometer 12,9 6,4 --factor 1,04" << true << QStringList{"Refraktometr w czasie fermentacji", u8"Gęstość teraz: 1,0118"};
    // 100 l from 18 to 22 °Bx: about 5.5 kg of sugar, about 103.4 l after.
    QTest::newRow("sugar") << "sugar --volume 100 --from brix 18 --to brix 22" << false << QStringList{"Sugar to add", "Must: 100 l", "Sugar (sucrose) to add: 5.50 kg", "Volume after the sugar dissolves: 103.4 l", u8"Must weight reached: 22.00 °Bx, 92 °Oe (SG 1.092)"};
    QTest::newRow("sugar, Polish") << "sugar --volume 100 --from brix 18 --to brix 22" << true << QStringList{"Cukier do dodania", "Cukier (sacharoza) do dodania: 5,50 kg", u8"Objętość po rozpuszczeniu cukru: 103,4 l"};
    QTest::newRow("sugar to an alcohol") << "sugar --volume 23 --from oe 74 --to-alcohol 13" << false << QStringList{"Potential alcohol reached: 13.00 %", u8"Must weight now: 17.97 °Bx, 74 °Oe (SG 1.074)"};
    QTest::newRow("sugar, options as name=value") << "sugar --volume=100 --from brix 18 --to-alcohol=12" << false << QStringList{"Potential alcohol reached: 12.00 %"};
    // clang-format on
}

void TestWineCommands::text() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expectedLines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    QVERIFY2(outcome.err.empty(), outcome.err.c_str());
    const QStringList lines = Lines(outcome);
    for (const QString& expected : expectedLines)
        QVERIFY2(lines.contains(expected),
                 qPrintable(expected + "\n" + QString::fromStdString(outcome.out)));
    // Without --explain there is no working.
    QVERIFY(!QString::fromStdString(outcome.out).contains(QStringLiteral(" → ")));
}

void TestWineCommands::json_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("abv") << "abv 1.057 1.018 --json" << false << QStringList{"og", "fg", "drop", "factor", "alcohol", "method"} << "alcohol" << "5.07 %";
    QTest::newRow("refractometer") << "refractometer 12.9 6.4 --factor 1.04 --json" << false << QStringList{"original", "current", "factor", "og", "sg", "attenuation", "alcohol", "method"} << "sg" << "1.0118";
    QTest::newRow("sugar, Polish") << "sugar --volume 100 --from brix 18 --to brix 22 --json" << true << QStringList{"volume", "from", "alcoholFrom", "sugar", "volumeAfter", "reached", "alcoholReached", "method"} << "sugar" << "5,50 kg";
    // A must reading away from 20 °C: the reading as taken gets a key of its own.
    QTest::newRow("abv, OG read at 14 °C") << "abv 1.0925 1.000 --temp 14 --json" << false << QStringList{"ogRead", "og", "fg", "drop", "factor", "alcohol", "method"} << "ogRead" << u8"1.0925 (14 °C)";
    QTest::newRow("sugar, must read at 14 °C, Polish") << "sugar --volume 23 --from brix 20 --to brix 24 --temp 14 --json" << true << QStringList{"volume", "from", "fromRead", "alcoholFrom", "sugar", "volumeAfter", "reached", "alcoholReached", "method"} << "fromRead" << u8"20 °Bx (14 °C)";
    // clang-format on
}

void TestWineCommands::json() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, keys);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject json = ParseJson(outcome);
    QStringList sorted = keys;
    sorted.sort();
    QCOMPARE(json.keys(), sorted);
    QCOMPARE(json.value(key).toString(), value);
    // The keys in the order the text shows its lines.
    const QString raw = QString::fromStdString(outcome.out);
    qsizetype from = 0;
    for (const QString& name : keys) {
        const qsizetype at = raw.indexOf(QLatin1Char('"') + name + QLatin1String("\":"), from);
        QVERIFY2(at >= from, qPrintable(name));
        from = at + 1;
    }
}

void TestWineCommands::mustTemperature_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("fragments"); // in the report, in this order
    // Cells of NBS C440, Table 110: 20 °Bx read at 14 °C is 19.66 °Bx; read at 25 °C on a
    // hydrometer calibrated at 15 °C, 20.60; 25 °Bx at 26 °C, 25.40. A gravity of 1.0925 read
    // at 14 °C is about 21.78 °Bx.
    // clang-format off
    QTest::newRow("abv, Brix OG at 14 °C") << "abv 20 0 --scale brix --temp 14" << false << QStringList{u8"OG as read, before the temperature correction: 20 °Bx (14 °C)\n", "Original gravity (OG): ", u8"(19.66 °Bx)\n", u8"Final gravity (FG): 1.0000 (0 °Bx)\n"};
    QTest::newRow("abv, Polish") << "abv 20 0 --scale brix --temp 14" << true << QStringList{u8"OG odczytany, przed korektą temperatury: 20 °Bx (14 °C)\n", u8"Ciężar początkowy (OG): ", u8"(19,66 °Bx)\n"};
    QTest::newRow("abv, English with a decimal comma") << "abv 20 0 --scale brix --temp 14 --decimal-comma" << false << QStringList{u8"(19,66 °Bx)\n"};
    QTest::newRow("abv, calibrated at 15 °C") << "abv 20 0 --scale brix --temp 25 --calibrated 15" << false << QStringList{u8"20 °Bx (25 °C)\n", u8"(20.60 °Bx)\n"};
    QTest::newRow("abv, gravity, Polish with commas") << "abv 1,0925 1,000 --temp 14" << true << QStringList{u8"OG odczytany, przed korektą temperatury: 1,0925 (14 °C)\n", u8"Ciężar końcowy (FG): 1,000\n"};
    // Between the cells the corrected reading is rounded as its scale shows it, not printed whole.
    QTest::newRow("abv, Oechsle between cells") << "abv 80 0 --scale oe --temp 14.5" << false << QStringList{u8"OG as read, before the temperature correction: 80 °Oe (14.5 °C)\n", u8" °Oe)\n"};
    QTest::newRow("abv, Brix between cells, Polish") << "abv 20 0 --scale brix --temp 14,3" << true << QStringList{u8"20 °Bx (14,3 °C)\n", u8" °Bx)\n"};
    QTest::newRow("abv, --temp=") << "abv 20 0 --scale brix --temp=14" << false << QStringList{u8"(19.66 °Bx)\n"};
    QTest::newRow("sugar, Brix at 14 °C") << "sugar --volume 23 --from brix 20 --to brix 24 --temp 14" << false << QStringList{u8"Must weight now: 19.66 °Bx, ", u8"Must weight as read, before the temperature correction: 20 °Bx (14 °C)\n", u8"Must weight reached: 24.00 °Bx"};
    QTest::newRow("sugar, gravity at 14 °C") << "sugar --volume 23 --from sg 1.0925 --to-alcohol 14 --temp 14" << false << QStringList{u8"Must weight now: 21.78 °Bx, ", u8"Must weight as read, before the temperature correction: 1.0925 (14 °C)\n"};
    QTest::newRow("sugar, gravity, Polish with a comma") << "sugar --volume 23 --from sg 1,0925 --to brix 24 --temp 14" << true << QStringList{u8"Ekstrakt teraz: 21,78 °Bx, ", u8"Cukrowość moszczu odczytana, przed korektą temperatury: 1,0925 (14 °C)\n"};
    QTest::newRow("sugar, Polish with points typed") << "sugar --volume 23 --from sg 1.0925 --to brix 24 --temp 14.0" << true << QStringList{u8"Ekstrakt teraz: 21,78 °Bx, ", u8"1,0925 (14 °C)\n"};
    QTest::newRow("sugar, Balling at 26 °C") << "sugar --volume 23 --from blg 25 --to brix 28 --temp 26" << false << QStringList{u8"Must weight now: 25.40 °Bx, ", u8"25 °Blg (26 °C)\n"};
    QTest::newRow("sugar, calibrated at 15 °C, Polish") << "sugar --volume 23 --from brix 20 --to brix 24 --temp 25 --calibrated 15" << true << QStringList{u8"Ekstrakt teraz: 20,60 °Bx, ", u8"20 °Bx (25 °C)\n"};
    // clang-format on
}

void TestWineCommands::mustTemperature() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, fragments);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    QVERIFY2(outcome.err.empty(), outcome.err.c_str());
    const QString out = Out(outcome);
    qsizetype from = 0;
    for (const QString& fragment : fragments) {
        const qsizetype at = out.indexOf(fragment, from);
        QVERIFY2(at >= 0, qPrintable(fragment + QLatin1String("\n---\n") + out));
        from = at + fragment.size();
    }
    // No result has more decimals than a gravity's four (the method's constants may).
    const QString results = out.section(QStringLiteral("\n\n"), 1, 1);
    QVERIFY2(!results.isEmpty(), qPrintable(out));
    const QRegularExpressionMatch overlong =
        QRegularExpression(QStringLiteral("\\d[.,]\\d{5,}")).match(results);
    QVERIFY2(!overlong.hasMatch(), qPrintable(out));
    // --explain starts with the correction.
    const Outcome explained =
        RunLine(line + QStringLiteral(" --explain"), polish ? Polish : English);
    QCOMPARE(explained.status, ExitOk);
    const QString working =
        Out(explained).section(polish ? QStringLiteral("Jak powstają te liczby:\n")
                                      : QStringLiteral("How the numbers are made:\n"),
                               1);
    QVERIFY2(working.startsWith(polish ? QString::fromUtf8(u8"odczyt w ")
                                       : QStringLiteral("the reading at ")),
             qPrintable(Out(explained)));
}

void TestWineCommands::explainText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("expectedLines");
    // clang-format off
    QTest::newRow("abv") << "abv 1.057 1.018 --explain" << false << QStringList{"How the numbers are made:", u8"gravity lost = (OG − FG) × 1000 = (1.057 − 1.018) × 1000 = 39 → 39.0 °Oe", u8"alcohol by the excise table = gravity lost × the table's factor = 39 × 0.130 = 5.07 → 5.07 %", u8"alcohol by the common formula = (OG − FG) × the common factor 131.25 = (1.057 − 1.018) × 131.25 = 5.11875 → 5.12 %"};
    QTest::newRow("abv, Polish with its decimal comma") << "abv 1,057 1,018 --explain" << true << QStringList{u8"Jak powstają te liczby:", u8"alkohol według popularnego wzoru = (OG − FG) × popularny współczynnik 131,25 = (1,057 − 1,018) × 131,25 = 5,11875 → 5,12 %"};
    QTest::newRow("abv, Polish with a decimal point") << "abv 1.057 1.018 --explain --decimal-point" << true << QStringList{u8"alkohol według popularnego wzoru = (OG − FG) × popularny współczynnik 131.25 = (1.057 − 1.018) × 131.25 = 5.11875 → 5.12 %"};
    QTest::newRow("refractometer, six significant digits") << "refractometer 12.9 6.4 --factor 1.04 --explain" << false << QStringList{u8"reading before fermentation, for sucrose = 12.9 °Bx / correction factor 1.04 = 12.4038 → 12.40 °Bx", u8"specific gravity now = Terrill's fit, 1 − 0.0044993 × 12.4038 + 0.011774 × 6.15385 + 0.00027581 × 12.4038² − 0.0012717 × 6.15385² − 0.00000728 × 12.4038³ + 0.000063293 × 6.15385³ = 1.01178 → 1.0118"};
    QTest::newRow("sugar, the rule of thumb beside") << "sugar --volume 100 --from brix 18 --to brix 22 --explain" << false << QStringList{u8"sugar to add = the must's mass × (°Bx wanted − °Bx now) / (100 − °Bx wanted) = 107.221 kg × (22 − 18) / (100 − 22) = 5.49853 → 5.50 kg", u8"a litre of must now weighs = SG × a litre of water at 20 °C = 1.07414 × 0.998207 kg = 1.07221 → 1.0722 kg", u8"sugar by the rule of thumb = 17 g a litre for each 1 % of alcohol × litres × (alcohol wanted − alcohol now) = 17 g × 100 × (12.548 − 9.76645) = 4.72869 → 4.73 kg"};
    QTest::newRow("sugar, Polish") << "sugar --volume 100 --from brix 18 --to brix 22 --explain" << true << QStringList{u8"litr moszczu waży teraz = SG × waga litra wody w 20 °C = 1,07414 × 0,998207 kg = 1,07221 → 1,0722 kg", u8"objętość, o którą kilogram cukru powiększa moszcz = (litry po − litry przed) / cukier = (103,415 − 100) / 5,49853 = 0,621158 → 0,62 l/kg"};
    // clang-format on
}

void TestWineCommands::explainText() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expectedLines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QString out = QString::fromStdString(outcome.out);
    const QStringList lines = Lines(outcome);
    for (const QString& expected : expectedLines)
        QVERIFY2(lines.contains(expected), qPrintable(expected + "\n" + out));
    // Each command says why its two figures differ.
    QVERIFY2(out.contains(polish ? QString::fromUtf8(u8"Skąd różnica")
                                 : QStringLiteral("Why the two differ")) ||
                 out.contains(polish ? QStringLiteral("Dlaczego prosta zasada")
                                     : QStringLiteral("Why the rule of thumb")),
             qPrintable(out));
    // No number in a working carries more than six significant digits.
    const QRegularExpression long7(QStringLiteral("\\d(?:[.,]?\\d){6}"));
    for (const QString& text : lines) {
        if (!text.contains(QStringLiteral(" → ")))
            continue;
        QRegularExpressionMatchIterator it = long7.globalMatch(text);
        while (it.hasNext()) {
            const QString number = it.next().captured();
            QString digits = number;
            digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
            while (digits.startsWith(QLatin1Char('0')))
                digits.remove(0, 1);
            // Terrill's and the converter's own constants are written as published.
            const bool constant = text.contains(QStringLiteral("0.000063293")) ||
                                  text.contains(QStringLiteral("0,000063293")) ||
                                  text.contains(QStringLiteral("0.0044993")) ||
                                  text.contains(QStringLiteral("0,0044993"));
            QVERIFY2(digits.size() <= 6 || constant, qPrintable(text));
        }
    }
}

void TestWineCommands::explainJsonKeepsFullPrecision() {
    const Outcome outcome =
        RunLine("sugar --volume 100 --from brix 18 --to brix 22 --explain --json");
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject report = ParseJson(outcome);
    const QJsonArray explain = report.value("explain").toArray();
    QCOMPARE(explain.size(), 8);
    // The last line makes the potential alcohol reached, as the report shows it.
    QCOMPARE(explain.at(7).toObject().value("shown"), report.value("alcoholReached"));
    for (const QJsonValue& item : explain)
        QCOMPARE(item.toObject().keys(),
                 (QStringList{"formula", "inputs", "quantity", "shown", "value"}));
    const QJsonObject sugar = explain.at(2).toObject();
    QCOMPARE(sugar.value("quantity").toString(), QStringLiteral("sugar to add"));
    QCOMPARE(sugar.value("formula").toString(),
             QString::fromUtf8(u8"mass × (BrixTo − BrixFrom) / (100 − BrixTo)"));
    QCOMPARE(sugar.value("shown").toString(), QStringLiteral("5.50 kg"));
    // More digits than the text's six: the whole double.
    const QString raw = QString::fromStdString(outcome.out);
    const double value = sugar.value("value").toDouble();
    QVERIFY(std::abs(value - 5.49853) < 5e-6);
    QVERIFY2(!raw.contains(QStringLiteral("\"value\": 5.49853}")), qPrintable(raw));
    QCOMPARE(sugar.value("inputs").toObject().value("BrixTo").toDouble(), 22.0);
}

void TestWineCommands::warnings_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("fragments");
    // clang-format off
    QTest::newRow("fermentation a third through") << "refractometer 24 16" << false << QStringList{"orvelocalc: warning: the must is ", " % fermented (apparent attenuation)", "at least 61 %"};
    QTest::newRow("fermentation a third through, Polish") << "refractometer 24 16" << true << QStringList{u8"orvelocalc: ostrzeżenie: moszcz jest odfermentowany w ", u8"co najmniej w 61 %"};
    QTest::newRow("a must beyond the beers") << "refractometer 28 8" << false << QStringList{"28.00 °Bx for sucrose, is above the 25 °Bx"};
    QTest::newRow("a must beyond the beers, comma") << "refractometer 28 8 --decimal-comma" << false << QStringList{"28,00 °Bx for sucrose, is above the 25 °Bx"};
    QTest::newRow("past the excise table") << "abv 1.140 0.995" << false << QStringList{u8"the gravity lost, 145.0 °Oe, is past the excise table's last row (100.7 °Oe, 13.6 %)"};
    // Terrill's twelve beers: OG 1.036 to 1.106, FG 1.007 to 1.022, 73 to 91 % fermented.
    QTest::newRow("a wine fermented dry") << "refractometer 20 6" << false << QStringList{"orvelocalc: warning: Terrill fitted his formula on twelve beers of original gravity 1.036 to 1.106, final gravity 1.007 to 1.022, 73 to 91 % fermented; these readings (OG 1.083, SG 1.001, 99 % fermented) lie outside them"};
    QTest::newRow("a wine fermented dry, Polish") << "refractometer 20 6" << true << QStringList{u8"orvelocalc: ostrzeżenie: Terrill dopasował swój wzór do dwunastu piw o ciężarze początkowym od 1,036 do 1,106", u8"(OG 1,083, SG 1,001, odfermentowanie 99 %)"};
    QTest::newRow("too weak a wort for the fit") << "refractometer 8 3" << false << QStringList{"(OG 1.032, SG "};
    // clang-format on
}

void TestWineCommands::secondFit_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("expected"); // the comparison line; empty where there is none
    // 20 and 6 °Bx: about 1.0006 by Terrill's cubic, 0.9914 by Novotný's quadratic.
    // clang-format off
    QTest::newRow("grape must fermented dry") << "refractometer 20 6" << false << u8"By P. Novotný's fit (2017), for comparison: 0.9914, 0.0092 below Terrill's";
    QTest::newRow("grape must fermented dry, Polish") << "refractometer 20 6" << true << u8"Według wzoru P. Novotnego (2017), dla porównania: 0,9914, o 0,0092 mniej niż według Terrilla";
    QTest::newRow("within Terrill's beers") << "refractometer 12.9 6.4 --factor 1.04" << false << QString();
    // clang-format on
}

void TestWineCommands::secondFit() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QString, expected);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QString out = QString::fromStdString(outcome.out);
    if (expected.isEmpty()) {
        QVERIFY2(!out.contains(u8"Novotn"), qPrintable(out));
        QVERIFY(outcome.err.empty());
        return;
    }
    QVERIFY2(Lines(outcome).contains(expected), qPrintable(out));
    // In JSON too, and its working under --explain.
    const Outcome json = RunLine(line + " --json --explain", polish ? Polish : English);
    QVERIFY(QString::fromStdString(json.out).contains(u8"\"sgSecondFit\": "));
    QVERIFY(QString::fromStdString(json.out).contains(u8"0.00001335 × I² − 0.00003239 × I × F"));
}

void TestWineCommands::warnings() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, fragments);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk); // warned, not refused
    QVERIFY(!outcome.out.empty());
    const QString err = QString::fromStdString(outcome.err);
    for (const QString& fragment : fragments)
        QVERIFY2(err.contains(fragment), qPrintable(err));
    QVERIFY(err.endsWith(QLatin1Char('\n')));
    QVERIFY(!err.contains(QStringLiteral("--help")));
}

void TestWineCommands::badInput_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fragment");
    // clang-format off
    QTest::newRow("FG above OG") << "abv 1.010 1.050" << "is not below OG";
    QTest::newRow("FG equal to OG") << "abv 1.050 1.050 --json" << "is not below OG";
    QTest::newRow("OG outside the gravities") << "abv 1.2 1.0" << "outside 0.980 to 1.150";
    QTest::newRow("FG outside the gravities") << "abv 1.05 0.9" << "FG 0.9 is outside";
    QTest::newRow("reading outside its scale") << "abv 60 -1 --scale brix" << "OG 60 °Bx is a gravity of";
    QTest::newRow("unknown scale") << "abv 12 3 --scale plato" << "unknown scale 'plato'";
    QTest::newRow("one reading") << "abv 1.050" << "needs two readings";
    QTest::newRow("letters") << "abv 1.05 x" << "FG takes a number, not 'x'";
    QTest::newRow("--scale twice") << "abv 57 18 --scale oe --scale sg" << "'--scale' is given twice";
    QTest::newRow("--factor on abv") << "abv 1.05 1.01 --factor 1.04" << "--factor applies to refractometer only";
    QTest::newRow("refractometer reading outside") << "refractometer 40 10" << "ORIGINAL_BRIX 40 is outside 1 to 35";
    QTest::newRow("refractometer reading negative") << "refractometer 20 -2" << "CURRENT_BRIX -2 is outside 0 to 35";
    QTest::newRow("refractometer reading rises") << "refractometer 10 12" << "reads lower as the must ferments";
    QTest::newRow("fermentation barely begun") << "refractometer 22 20" << "gives no sensible gravity";
    QTest::newRow("factor out of range") << "refractometer 20 8 --factor 2" << "outside 0.8 to 1.2";
    QTest::newRow("negative volume") << "sugar --volume -5 --from brix 18 --to brix 22" << "--volume must not be negative";
    QTest::newRow("zero volume") << "sugar --volume 0 --from brix 18 --to brix 22" << "more than 0 litres";
    QTest::newRow("no volume") << "sugar --from brix 18 --to brix 22" << "needs --volume";
    QTest::newRow("target below the must") << "sugar --volume 100 --from brix 22 --to brix 18" << "is below the must's weight now";
    QTest::newRow("alcohol below the must") << "sugar --volume 100 --from brix 22 --to-alcohol 10" << "is below the must's weight now";
    QTest::newRow("must outside its scale") << "sugar --volume 100 --from brix 50 --to brix 52" << "--from brix 50 is outside 10 to 35";
    QTest::newRow("target outside its scale") << "sugar --volume 100 --from oe 80 --to oe 180" << "--to oe 180 is outside 40 to 150";
    QTest::newRow("alcohol beyond the converter") << "sugar --volume 100 --from oe 80 --to-alcohol 25" << "outside 4.51 to 21.51";
    QTest::newRow("unknown scale in --from") << "sugar --volume 100 --from plato 12 --to brix 20" << "unknown scale 'plato'";
    QTest::newRow("two targets") << "sugar --volume 100 --from brix 18 --to brix 22 --to-alcohol 12" << "one target";
    QTest::newRow("no target") << "sugar --volume 100 --from brix 18" << "one target";
    QTest::newRow("--from without its value") << "sugar --volume 100 --to brix 22 --from brix" << "needs a SCALE and a VALUE";
    // A must reading's temperature: within the table for sugar solutions, on must only.
    QTest::newRow("abv, --temp above the table") << "abv 1.0925 1.000 --temp 36" << u8"--temp 36 °C is outside 10 to 35 °C";
    QTest::newRow("abv, --temp below the table") << "abv 20 0 --scale brix --temp 9.9" << u8"--temp 9.9 °C is outside 10 to 35 °C";
    QTest::newRow("abv, --calibrated outside") << "abv 1.0925 1.000 --temp 14 --calibrated 40" << u8"--calibrated 40 °C is outside 10 to 35 °C";
    QTest::newRow("abv, --calibrated alone") << "abv 1.0925 1.000 --calibrated 15" << "--calibrated needs --temp";
    QTest::newRow("abv, OG below water at 14 °C") << "abv 0.99 0.98 --temp 14" << u8"is -2.60 °Bx, outside 0 to 35 °Bx";
    QTest::newRow("abv, --temp twice") << "abv 1.0925 1.000 --temp 14 --temp 15" << "option '--temp' is given twice";
    QTest::newRow("sugar, --temp above the table") << "sugar --volume 23 --from brix 20 --to brix 24 --temp 40" << u8"--temp 40 °C is outside 10 to 35 °C";
    QTest::newRow("sugar, --temp below zero") << "sugar --volume 23 --from brix 20 --to brix 24 --temp -5" << u8"--temp -5 °C is outside 10 to 35 °C";
    QTest::newRow("sugar, --calibrated alone") << "sugar --volume 23 --from brix 20 --to brix 24 --calibrated 15" << "--calibrated needs --temp";
    QTest::newRow("sugar, --temp not a number") << "sugar --volume 23 --from brix 20 --to brix 24 --temp warm" << "--temp takes a number, not 'warm'";
    QTest::newRow("refractometer, --temp") << "refractometer 20 6 --temp 25" << "option '--temp' does not apply to refractometer";
    QTest::newRow("refractometer, --calibrated") << "refractometer 20 6 --calibrated 15" << "option '--calibrated' does not apply to refractometer";
    QTest::newRow("so2's option on sugar") << "sugar --volume 100 --from brix 18 --to brix 22 --ph 3.4" << "does not apply to sugar";
    // clang-format on
}

void TestWineCommands::badInput() {
    QFETCH(QString, line);
    QFETCH(QString, fragment);
    for (const bool polish : {false, true}) {
        const Outcome outcome = RunLine(line, polish ? Polish : English);
        QCOMPARE(outcome.status, ExitBadInput);
        QVERIFY2(outcome.out.empty(), outcome.out.c_str()); // nothing half-printed
        const QString err = QString::fromStdString(outcome.err);
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(err.startsWith(QLatin1String("orvelocalc: ")));
        // In Polish the whole line is Polish: none of the English message is left.
        QVERIFY2(err.contains(fragment) != polish, qPrintable(err));
        QVERIFY2(err.endsWith(polish ? QStringLiteral("Pomoc: 'orvelocalc --help'.\n")
                                     : QStringLiteral("Try 'orvelocalc --help'.\n")),
                 qPrintable(err));
    }
}

void TestWineCommands::helpShowsEachCommand() {
    const QString help = QString::fromStdString(RunLine("--help").out);
    for (const char* usage :
         {"orvelocalc abv OG FG", "orvelocalc refractometer ORIGINAL_BRIX CURRENT_BRIX",
          "orvelocalc sugar --volume LITRES --from SCALE VALUE", "orvelocalc abv 1.090 0.995",
          "orvelocalc refractometer 12.9 6.4 --factor 1.04",
          "orvelocalc sugar --volume 100 --from brix 18 --to brix 22",
          "orvelocalc abv OG FG [--scale SCALE] [--temp CELSIUS [--calibrated CELSIUS]]",
          "orvelocalc abv 1.0925 1.000 --temp 14",
          "orvelocalc sugar --volume 23 --from brix 20 --to brix 24 --temp 14"})
        QVERIFY2(help.contains(QLatin1String(usage)), usage);
}

void TestWineCommands::realProcess() {
    // The built program: a warning on stderr with exit status 0, and a refusal with status 2.
    QProcess warned;
    warned.start(QStringLiteral(ORVELOCALC_PATH),
                 {QStringLiteral("refractometer"), QStringLiteral("24"), QStringLiteral("16"),
                  QStringLiteral("--lang"), QStringLiteral("en"),
                  QStringLiteral("--decimal-point")});
    QVERIFY(warned.waitForFinished(30000));
    QCOMPARE(warned.exitCode(), 0);
    QVERIFY(warned.readAllStandardOutput().contains("Specific gravity now: "));
    QVERIFY(warned.readAllStandardError().startsWith("orvelocalc: warning: "));

    QProcess refused;
    refused.start(QStringLiteral(ORVELOCALC_PATH),
                  {QStringLiteral("sugar"), QStringLiteral("--volume"), QStringLiteral("-5"),
                   QStringLiteral("--from"), QStringLiteral("brix"), QStringLiteral("18"),
                   QStringLiteral("--to"), QStringLiteral("brix"), QStringLiteral("22")});
    QVERIFY(refused.waitForFinished(30000));
    QCOMPARE(refused.exitCode(), 2);
    QVERIFY(refused.readAllStandardOutput().isEmpty());
    QVERIFY(refused.readAllStandardError().contains("--volume must not be negative"));
}

QTEST_GUILESS_MAIN(TestWineCommands)
#include "tst_winecommands.moc"
