#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTest>

// Runs of the built orvelocalc: what only a real process shows.
class TestProcess : public QObject {
    Q_OBJECT

private slots:
    void so2JsonAsTheWindowShows();
    void mustJsonAsTheWindowShows();
    void explainOnAPolishSystem();
    void systemLocaleSetsLanguageAndSeparator_data();
    void systemLocaleSetsLanguageAndSeparator();
    void exitStatus_data();
    void exitStatus();
    void notANumberInTheSystemLanguage_data();
    void notANumberInTheSystemLanguage();
};

namespace {

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// `locale` goes into the variable `variable`; every other locale variable is cleared so the
// machine running the test does not decide.
Result RunOrvelocalc(const QStringList& arguments, const QString& variable = "LC_ALL",
                     const QString& locale = "C.UTF-8") {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // The locale is the user's setting there; the variables decide nothing.
    Q_UNUSED(variable);
    Q_UNUSED(locale);
#else
    for (const QString& name : environment.keys()) {
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG") ||
            name == QLatin1String("LANGUAGE"))
            environment.remove(name);
    }
    environment.insert(variable, locale);
#endif
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVELOCALC_PATH), arguments);
    Result result;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QJsonObject Json(const Result& result) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("%s\n%s", qPrintable(error.errorString()), result.out.constData());
    return document.object();
}

} // namespace

void TestProcess::so2JsonAsTheWindowShows() {
    const Result result = RunOrvelocalc({"so2", "30", "--json"});
    QCOMPARE(result.status, 0);
    QVERIFY(result.err.isEmpty());
    const QJsonObject json = Json(result);
    QCOMPARE(json.value("target").toString(), QStringLiteral("30"));
    const QJsonArray rows = json.value("rows").toArray();
    QCOMPARE(rows.size(), 6);
    const QJsonObject kalda = rows.at(0).toObject();
    QCOMPARE(kalda.value("agent").toString(), QStringLiteral("KALDA Potassium Metabisulfite"));
    QCOMPARE(kalda.value("mass").toString(), QStringLiteral("5.37 g"));
    QCOMPARE(kalda.value("volume").toString(), QStringLiteral("------"));
    QCOMPARE(kalda.value("cation").toString(), QStringLiteral("18.75 ppm"));
    QCOMPARE(rows.at(5).toObject().value("volume").toString(), QStringLiteral("4.80 ml"));
}

void TestProcess::mustJsonAsTheWindowShows() {
    const Result result = RunOrvelocalc({"must", "oe", "200", "--json"});
    QCOMPARE(result.status, 0);
    const QJsonObject json = Json(result);
    QCOMPARE(json.value("entry").toString(), QStringLiteral("150"));
    // The degree sign arrives as UTF-8 whatever the locale's character set.
    QVERIFY(result.out.contains(u8"\"34.29 °Bx\""));
    QCOMPARE(json.value("results").toObject().value("brix").toString(),
             QString::fromUtf8(u8"34.29 °Bx"));
}

void TestProcess::explainOnAPolishSystem() {
#ifdef Q_OS_WIN
    // A child takes the user's locale there: only the run as a Polish user can check this.
    if (qgetenv("ORVELO_USER_LOCALE") != "pl_PL")
        QSKIP("the Windows user's locale is not Polish in this run");
#endif
    // UTF-8 on stdout whatever the locale's name, words and separator from the system.
    const Result result = RunOrvelocalc({"so2", "30", "--explain"}, "LANG", "pl_PL.UTF-8");
    QCOMPARE(result.status, 0);
    QVERIFY(result.err.isEmpty());
    const QString text = QString::fromUtf8(result.out);
    QVERIFY2(
        text.contains(QString::fromUtf8(
            u8"\nMIRASET M 15%, dawka na 100 l = 30 mg/l SO₂ × 0,79 g na każdy mg/l = 23,7 g → "
            u8"23,70 g\n")),
        qPrintable(text));
}

void TestProcess::systemLocaleSetsLanguageAndSeparator_data() {
    // Qt reads these variables itself, so the Polish locale need not be generated here.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("kaldaMass");
    // clang-format off
#ifdef Q_OS_WIN
    // On Windows a child has the user's locale, whatever its environment says. CTest runs this
    // once per user locale (ORVELO_USER_LOCALE, with Wine started in it); a run without one
    // expects what this process's own locale gives.
    const QByteArray user = qgetenv("ORVELO_USER_LOCALE");
    if (user == "pl_PL") {
        QTest::newRow("Polish user") << "" << "" << QStringList() << u8"Dawkowanie SO₂" << "5,37 g";
        QTest::newRow("Polish user, overridden") << "" << "" << QStringList{"--lang", "en", "--decimal-point"} << u8"Dosage of SO₂" << "5.37 g";
    } else if (user == "de_DE") {
        QTest::newRow("German user: English, comma") << "" << "" << QStringList() << u8"Dosage of SO₂" << "5,37 g";
    } else if (user.isEmpty()) {
        const QLocale system = QLocale::system();
        const bool polish = system.language() == QLocale::Polish;
        QTest::newRow("this user") << "" << "" << QStringList() << (polish ? u8"Dawkowanie SO₂" : u8"Dosage of SO₂") << (system.decimalPoint() == QStringLiteral(",") ? "5,37 g" : "5.37 g");
    } else {
        QTest::newRow("English user") << "" << "" << QStringList() << u8"Dosage of SO₂" << "5.37 g";
    }
    return;
#endif
    QTest::newRow("LANG Polish") << "LANG" << "pl_PL.UTF-8" << QStringList() << u8"Dawkowanie SO₂" << "5,37 g";
    QTest::newRow("LC_ALL Polish") << "LC_ALL" << "pl_PL.UTF-8" << QStringList() << u8"Dawkowanie SO₂" << "5,37 g";
    QTest::newRow("Polish, overridden") << "LC_ALL" << "pl_PL.UTF-8" << QStringList{"--lang", "en", "--decimal-point"} << u8"Dosage of SO₂" << "5.37 g";
    QTest::newRow("German: English, comma") << "LANG" << "de_DE.UTF-8" << QStringList() << u8"Dosage of SO₂" << "5,37 g";
    QTest::newRow("C") << "LC_ALL" << "C" << QStringList() << u8"Dosage of SO₂" << "5.37 g";
    // clang-format on
}

void TestProcess::systemLocaleSetsLanguageAndSeparator() {
    QFETCH(QString, variable);
    QFETCH(QString, locale);
    QFETCH(QStringList, extra);
    QFETCH(QString, tab);
    QFETCH(QString, kaldaMass);
    const Result result = RunOrvelocalc(QStringList{"so2", "30"} + extra, variable, locale);
    QCOMPARE(result.status, 0);
    const QString text = QString::fromUtf8(result.out);
    QVERIFY2(text.startsWith(tab + QLatin1Char('\n')), qPrintable(text));
    QVERIFY2(text.contains(QLatin1Char(' ') + kaldaMass + QLatin1Char(' ')), qPrintable(text));
}

void TestProcess::exitStatus_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outStart");
    // clang-format off
    QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage:");
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("orvelocalc " ORVELO_VERSION "\n");
    QTest::newRow("no arguments") << QStringList() << 2 << QByteArray();
    QTest::newRow("bad target") << QStringList{"so2", "abc"} << 2 << QByteArray();
    QTest::newRow("bad number") << QStringList{"must", "brix", "1,5,1"} << 2 << QByteArray();
    QTest::newRow("unknown option") << QStringList{"so2", "30", "--nope"} << 2 << QByteArray();
    QTest::newRow("empty target") << QStringList{"so2", ""} << 2 << QByteArray();
    QTest::newRow("temperature out of range") << QStringList{"must", "oe", "80", "--temp", "45", "--explain"} << 2 << QByteArray();
    QTest::newRow("temperature below the table") << QStringList{"must", "brix", "20", "--temp", "5"} << 2 << QByteArray();
    QTest::newRow("temperature on brix") << QStringList{"must", "brix", "20", "--temp", "25"} << 0 << QByteArray("Sugar and alcohol\nRead at 25");
    QTest::newRow("reading beyond the table") << QStringList{"must", "brix", "35,5", "--temp", "25"} << 2 << QByteArray();
    QTest::newRow("gravity") << QStringList{"must", "sg", "1.083"} << 0 << QByteArray("Sugar and alcohol\nSG: 1.083\n");
    // abv's and sugar's must readings, in English with a point whatever the system's locale.
    QTest::newRow("abv, OG read at 14 °C") << QStringList{"abv", "20", "0", "--scale", "brix", "--temp", "14", "--lang", "en", "--decimal-point"} << 0 << QByteArray(u8"Alcohol from two readings\n\nOG as read, before the temperature correction: 20 °Bx (14 °C)\nOriginal gravity (OG): 1.0815 (19.66 °Bx)\n");
    QTest::newRow("sugar, must read at 14 °C") << QStringList{"sugar", "--volume", "23", "--from", "sg", "1.0925", "--to", "brix", "24", "--temp", "14", "--lang", "en", "--decimal-point"} << 0 << QByteArray(u8"Sugar to add\n\nMust: 23 l\nMust weight now: 21.78 °Bx");
    QTest::newRow("abv, --temp above the table") << QStringList{"abv", "1.0925", "1.000", "--temp", "36", "--lang", "en", "--decimal-point"} << 2 << QByteArray();
    QTest::newRow("sugar, --calibrated without --temp") << QStringList{"sugar", "--volume", "23", "--from", "brix", "20", "--to", "brix", "24", "--calibrated", "15", "--lang", "en", "--decimal-point"} << 2 << QByteArray();
    QTest::newRow("refractometer, --temp") << QStringList{"refractometer", "20", "6", "--temp", "25", "--lang", "en", "--decimal-point"} << 2 << QByteArray();
    QTest::newRow("abv, a comma in an English run") << QStringList{"abv", "1.0925", "1.000", "--temp", "14,5", "--lang", "en", "--decimal-point"} << 2 << QByteArray();
    QTest::newRow("--temp twice") << QStringList{"must", "oe", "80", "--temp", "25", "--temp", "30"} << 2 << QByteArray();
    QTest::newRow("--lang twice") << QStringList{"so2", "30", "--lang", "pl", "--lang=pl"} << 2 << QByteArray();
    QTest::newRow("--explain twice") << QStringList{"so2", "30", "--explain", "--json", "--explain"} << 2 << QByteArray();
    QTest::newRow("pK from the OIV table") << QStringList{"so2", "--ph", "3.4", "--alcohol", "12.5", "--temp", "25"} << 0 << QByteArray("Dosage of SO");
    QTest::newRow("alcohol beyond the OIV table") << QStringList{"so2", "--ph", "3.4", "--alcohol", "16"} << 2 << QByteArray();
    QTest::newRow("Campden tablets and a solution") << QStringList{"so2", "30", "--campden", "0.44", "--solution", "8"} << 2 << QByteArray();
    // clang-format on
}

void TestProcess::exitStatus() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, outStart);
    const Result result = RunOrvelocalc(arguments);
    QCOMPARE(result.status, status);
    if (status == 0) {
        QVERIFY(result.out.startsWith(outStart));
        QVERIFY(result.err.isEmpty());
    } else {
        QVERIFY(result.out.isEmpty());
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY(result.err.startsWith("orvelocalc: "));
    }
}

// The one line on stderr for a value that is not a number, in the language the run speaks.
void TestProcess::notANumberInTheSystemLanguage_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("message");
    // The whole line, the pointer to the help included.
    const QString polish =
        QString::fromUtf8(u8"'1..5' nie jest poprawną liczbą. Pomoc: 'orvelocalc --help'.");
    const QString english =
        QStringLiteral("'1..5' is not a valid floating point value. Try 'orvelocalc --help'.");
    // clang-format off
#ifdef Q_OS_WIN
    // The user's locale decides there (see systemLocaleSetsLanguageAndSeparator).
    const QByteArray user = qgetenv("ORVELO_USER_LOCALE");
    const bool polishUser = user == "pl_PL" || (user.isEmpty() && QLocale::system().language() == QLocale::Polish);
    QTest::newRow("this user") << "" << "" << QStringList() << (polishUser ? polish : english);
    QTest::newRow("this user, English asked for") << "" << "" << QStringList{"--lang", "en"} << english;
    return;
#endif
    QTest::newRow("LANG Polish") << "LANG" << "pl_PL.UTF-8" << QStringList() << polish;
    QTest::newRow("LC_ALL Polish") << "LC_ALL" << "pl_PL.UTF-8" << QStringList() << polish;
    QTest::newRow("Polish, English asked for") << "LC_ALL" << "pl_PL.UTF-8" << QStringList{"--lang", "en"} << english;
    QTest::newRow("C, Polish asked for") << "LC_ALL" << "C" << QStringList{"--lang", "pl"} << polish;
    QTest::newRow("C") << "LC_ALL" << "C" << QStringList() << english;
    // clang-format on
}

void TestProcess::notANumberInTheSystemLanguage() {
    QFETCH(QString, variable);
    QFETCH(QString, locale);
    QFETCH(QStringList, extra);
    QFETCH(QString, message);
    const Result result =
        RunOrvelocalc(QStringList{"must", "brix", "1..5"} + extra, variable, locale);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(QString::fromUtf8(result.err), QStringLiteral("orvelocalc: %1\n").arg(message));
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
