#include "orvelocalc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace orvelo::cli;

class OrvelocalcTest : public QObject {
    Q_OBJECT

private slots:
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

    void helpAndVersion();
    void badInput_data();
    void badInput();
};

namespace {

const Defaults English{QStringLiteral("en"), '.'};
const Defaults Polish{QStringLiteral("pl"), ','};

QStringList Split(const QString& line) {
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

Outcome RunLine(const QString& line, const Defaults& defaults = English) {
    return Run(Split(line), defaults);
}

QString Out(const Outcome& outcome) {
    return QString::fromStdString(outcome.out);
}

QJsonObject ParseJson(const Outcome& outcome) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not a JSON object: %s\n%s", qPrintable(error.errorString()), outcome.out.c_str());
    return document.object();
}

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

QStringList Lines(const Outcome& outcome) {
    return Out(outcome).split(QLatin1Char('\n'));
}

QString LineStartingWith(const Outcome& outcome, const QString& start) {
    for (const QString& line : Lines(outcome)) {
        if (line.startsWith(start))
            return line;
    }
    return QString();
}

} // namespace

void OrvelocalcTest::so2Json() {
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

void OrvelocalcTest::so2JsonWithBatch() {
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

void OrvelocalcTest::so2JsonWithPh() {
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

void OrvelocalcTest::so2JsonPolish() {
    const Outcome outcome = RunLine("so2 30 --json", Polish);
    QCOMPARE(outcome.status, ExitOk);
    const QJsonArray rows = ParseJson(outcome).value("rows").toArray();
    const QJsonObject first = rows.at(0).toObject();
    QCOMPARE(first.value("agent").toString(), QStringLiteral("KALDA Pirosiarczyn Potasu"));
    QCOMPARE(first.value("mass").toString(), QStringLiteral("5,37 g"));
    QCOMPARE(first.value("cationName").toString(), QStringLiteral("potasu"));
    QCOMPARE(rows.at(5).toObject().value("cationName").toString(), QStringLiteral("amoniaku"));
}

void OrvelocalcTest::mustJson() {
    const Outcome outcome = RunLine("must oe 200 --json");
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject json = ParseJson(outcome);
    QCOMPARE(json.keys().size(), 3);
    QCOMPARE(json.value("scale").toString(), QStringLiteral("oe"));
    QCOMPARE(json.value("entry").toString(), QStringLiteral("150"));
    const QJsonObject results = json.value("results").toObject();
    QCOMPARE(results.keys().size(), 6);
    QCOMPARE(results.value("brix").toString(), QString::fromUtf8(u8"34.29 °Bx"));
    QCOMPARE(results.value("oe").toString(), QString::fromUtf8(u8"150 °Oe"));
    QCOMPARE(results.value("blg").toString(), QString::fromUtf8(u8"34.29 °Blg"));
    QVERIFY(InOrder(Out(outcome),
                    {"scale", "entry", "results", "brix", "cnm", "kmw", "oe", "blg", "alc"}));
}

void OrvelocalcTest::so2Text_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::newRow("English") << "so2 30" << false
                             << QStringList{u8"Dosage of SO₂", u8"to get free SO₂: 30 mg/l"};
    QTest::newRow("clamped target") << "so2 0" << false << QStringList{u8"to get free SO₂: 1 mg/l"};
    QTest::newRow("Polish") << "so2 030" << true
                            << QStringList{u8"Dawkowanie SO₂", u8"wolne SO₂: 030 mg/l"};
}

void OrvelocalcTest::so2Text() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expectedLines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    for (const QString& expected : expectedLines)
        QVERIFY2(lines.contains(expected), qPrintable(expected));
}

void OrvelocalcTest::so2TextColumnsLineUp_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("agents");
    QTest::addColumn<QStringList>("masses");
    QTest::addColumn<QStringList>("cations");
    QTest::newRow("English") << "so2 30" << false << "Agent"
                             << QStringList{"KALDA Potassium Metabisulfite",
                                            "TORVEX",
                                            "MIRASET M 15%",
                                            "MIRASET A 15%",
                                            "QUANTEL 40%",
                                            "VARDIN C 63%"}
                             << QStringList{"5.37 g",  "7.14 g", "23.70 g",
                                            "21.96 g", "9.60 g", "6.60 g"}
                             << QStringList{"potassium", "potassium", "potassium",
                                            "ammonium",  "ammonium",  "ammonium"};
    QTest::newRow("Polish with a batch")
        << "so2 30 --volume 20" << true << "Preparat"
        << QStringList{"KALDA Pirosiarczyn Potasu",
                       "TORVEX",
                       "MIRASET M 15%",
                       "MIRASET A 15%",
                       "QUANTEL 40%",
                       "VARDIN C 63%"}
        << QStringList{"5,37 g", "7,14 g", "23,70 g", "21,96 g", "9,60 g", "6,60 g"}
        << QStringList{"potasu", "potasu", "potasu", "amoniaku", "amoniaku", "amoniaku"};
}

void OrvelocalcTest::so2TextColumnsLineUp() {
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

void OrvelocalcTest::phText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fragments");
    QTest::newRow("addition") << "so2 --ph 3.4 --current 10"
                              << QStringList{"pKa 1.81",
                                             u8"0.80 × (1 + 10^(3.40 − 1.81)) = 31.92 mg/l",
                                             "10.00 mg/l",
                                             u8"31.92 − 10.00 = 21.92 mg/l",
                                             "rounded up to 22 mg/l",
                                             u8"to get free SO₂: 22 mg/l"};
    QTest::newRow("decimal comma")
        << "so2 --ph 3,4 --decimal-comma"
        << QStringList{"pKa 1,81", u8"0,80 × (1 + 10^(3,40 − 1,81)) = 31,92 mg/l",
                       "rounded up to 32 mg/l"};
    QTest::newRow("no addition needed")
        << "so2 --ph 3.0 --current 50"
        << QStringList{"No addition needed", u8"to get free SO₂: 1 mg/l"};
    QTest::newRow("capped") << "so2 --ph 4.5 --molecular 1"
                            << QStringList{"rounded up to 491 mg/l", "capped at 400 mg/l",
                                           u8"to get free SO₂: 400 mg/l"};
}

void OrvelocalcTest::phText() {
    QFETCH(QString, line);
    QFETCH(QStringList, fragments);
    const Outcome outcome = RunLine(line);
    QCOMPARE(outcome.status, ExitOk);
    const QString text = Out(outcome);
    for (const QString& fragment : fragments)
        QVERIFY2(text.contains(fragment), qPrintable(fragment + "\n" + text));
}

void OrvelocalcTest::mustText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::newRow("English oe") << "must oe 200" << false
                                << QStringList{"Sugar and alcohol", u8"Oechsle (°Oe): 150"};
    QTest::newRow("Polish brix") << "must brix 5" << true
                                 << QStringList{"Cukier i alkohol", u8"Skala Brix (°Bx): 10,00"};
    QTest::newRow("English cnm selector text")
        << "must cnm 20" << false
        << QStringList{u8"Normalizovany mostomer  (°CNM / °NM): 20",
                       u8"* - values are calculated for grapes must at 20°C"};
}

void OrvelocalcTest::mustText() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expectedLines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    for (const QString& expected : expectedLines)
        QVERIFY2(lines.contains(expected), qPrintable(expected + "\n" + Out(outcome)));

    // The grid: heading, then the six rows in grid order, each label then its result.
    const QStringList labels =
        polish
            ? QStringList{"Skala",
                          "Skala Brix",
                          "Normalizowany Moszczomierz",
                          "Klosterneuburger Mostwaage",
                          "Moszczomierz Oechslego",
                          "Moszczomierz Balinga",
                          "Potencjalny Alkohol"}
            : QStringList{
                  "Scale",   "Brix Scale", "Normalizovany mostomer", "Klosterneuburger Mostwaage",
                  "Oechsle", "Balling",    "Potential Alcohol"};
    const qsizetype first = lines.indexOf(LineStartingWith(outcome, labels.first() + "  "));
    QVERIFY(first > 0);
    for (qsizetype i = 0; i < labels.size(); ++i)
        QVERIFY2(lines.at(first + i).startsWith(labels.at(i) + "  "),
                 qPrintable(lines.at(first + i)));
    QVERIFY(lines.at(first).endsWith("Result *"));
    QVERIFY(lines.at(first + 4).contains(u8" °Oe"));
}

void OrvelocalcTest::languageFollowsEachRun() {
    QVERIFY(Out(RunLine("so2 30", Polish)).contains("Preparat"));
    const QString english = Out(RunLine("so2 30", English));
    QVERIFY(english.contains("Agent"));
    QVERIFY(!english.contains("Preparat"));
}

void OrvelocalcTest::helpAndVersion() {
    const Outcome help = RunLine("--help");
    QCOMPARE(help.status, ExitOk);
    QVERIFY(Out(help).startsWith("Usage:"));
    QVERIFY(Out(help).contains("orvelocalc must SCALE VALUE"));
    QVERIFY(help.err.empty());

    const Outcome version = RunLine("--version");
    QCOMPARE(version.status, ExitOk);
    QCOMPARE(Out(version), QStringLiteral("orvelocalc " ORVELO_VERSION "\n"));
}

void OrvelocalcTest::badInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("no command") << QStringList() << false << "missing command";
    QTest::newRow("letters as target") << Split("so2 abc") << false << "'abc'";
    QTest::newRow("negative target") << Split("so2 -5") << false << "'-5'";
    QTest::newRow("missing target") << Split("so2") << false << "TARGET";
    QTest::newRow("pH out of range") << Split("so2 --ph 5") << false << "2.5 to 4.5";
    QTest::newRow("zero volume") << Split("so2 30 --volume 0") << false << "0 litres";
    QTest::newRow("unknown option") << Split("must oe 80 --fast") << false << "'--fast'";
    QTest::newRow("unknown scale") << Split("must plato 12") << false << "'plato'";
    QTest::newRow("missing value") << Split("must oe") << false << "VALUE";
    QTest::newRow("point on a comma locale")
        << Split("must brix 1.5") << true << "'1.5' is not a valid floating point value.";
    QTest::newRow("comma forced on") << Split("must brix 1.5 --decimal-comma") << false
                                     << "'1.5' is not a valid floating point value.";
    QTest::newRow("lone separator")
        << Split("must kmw .") << false << "'.' is not a valid floating point value.";
    QTest::newRow("letters as value") << Split("must brix 2O") << false << "'2O'";
}

void OrvelocalcTest::badInput() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, polish);
    QFETCH(QString, fragment);
    const Outcome outcome = Run(arguments, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitBadInput);
    QVERIFY2(outcome.out.empty(), outcome.out.c_str()); // nothing half-printed
    const QString err = QString::fromStdString(outcome.err);
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY(err.endsWith(QLatin1String("Try 'orvelocalc --help'.\n")));
    QVERIFY(err.startsWith(QLatin1String("orvelocalc: ")));
    QVERIFY2(err.contains(fragment), qPrintable(err));
}

QTEST_GUILESS_MAIN(OrvelocalcTest)
#include "tst_orvelocalc.moc"
