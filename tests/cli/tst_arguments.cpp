#include "cli/arguments.h"
#include "cli/optionwords.h"
#include "core/scales.h"

#include <QTest>

using namespace orvelo;
using namespace orvelo::cli;

class TestArguments : public QObject {
    Q_OBJECT

private slots:
    void optionNumber_data();
    void optionNumber();
    void optionNumberRefused_data();
    void optionNumberRefused();

    void defaultsFromLocale_data();
    void defaultsFromLocale();

    void so2Requests_data();
    void so2Requests();
    void mustRequests_data();
    void mustRequests();
    void temperatureRequests_data();
    void temperatureRequests();
    void languageAndSeparator_data();
    void languageAndSeparator();
    void helpAndVersionWin_data();
    void helpAndVersionWin();

    void refused_data();
    void refused();
};

namespace {

const Defaults English{QStringLiteral("en"), '.'};

QStringList Split(const QString& line) {
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

void TestArguments::optionNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator"); // in use
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "3.4" << '.' << 3.4;
    QTest::newRow("point where a comma is in use") << "3.4" << ',' << 3.4;
    QTest::newRow("comma where it is in use") << "3,4" << ',' << 3.4;
    QTest::newRow("whole") << "20" << '.' << 20.0;
    QTest::newRow("leading separator") << ".5" << '.' << 0.5;
    QTest::newRow("trailing separator") << "5," << ',' << 5.0;
    QTest::newRow("zero") << "0" << '.' << 0.0;
    QTest::newRow("negative zero is zero") << "-0" << '.' << 0.0;
}

void TestArguments::optionNumber() {
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(double, value);
    QCOMPARE(static_cast<double>(ParseOptionNumber(QStringLiteral("--ph"), text, separator)),
             value);
}

void TestArguments::optionNumberRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator"); // in use
    QTest::addColumn<QString>("fragment");
    // clang-format off
    QTest::newRow("empty") << "" << ',' << "takes a number";
    QTest::newRow("word") << "abc" << ',' << "takes a number, not 'abc'";
    QTest::newRow("negative") << "-1" << ',' << "must not be negative";
    QTest::newRow("negative with comma") << "-0,5" << ',' << "must not be negative";
    // Where a point is in use, a comma is a thousands separator to some: not taken.
    QTest::newRow("comma where a point is in use") << "3,4" << '.' << "takes a number with a decimal point, not '3,4'";
    QTest::newRow("plus sign") << "+1" << ',' << "takes a number";
    QTest::newRow("exponent") << "1e3" << ',' << "takes a number";
    QTest::newRow("two separators") << "3,4.5" << ',' << "takes a number";
    QTest::newRow("blank") << " 3" << ',' << "takes a number";
    QTest::newRow("beyond a double") << QString(400, QLatin1Char('9')) << ',' << "too large";
    // clang-format on
}

void TestArguments::optionNumberRefused() {
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(QString, fragment);
    try {
        ParseOptionNumber(QStringLiteral("--volume"), text, separator);
        QFAIL("accepted");
    } catch (const BadInput& error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.startsWith(QLatin1String("--volume")), qPrintable(message));
        QVERIFY2(message.contains(fragment), qPrintable(message));
    }
}

void TestArguments::defaultsFromLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<char>("separator");
    // clang-format off
    QTest::newRow("Polish") << "pl_PL" << "pl" << ',';
    QTest::newRow("US English") << "en_US" << "en" << '.';
    QTest::newRow("German: comma, English texts") << "de_DE" << "en" << ',';
    QTest::newRow("Japanese: point") << "ja_JP" << "en" << '.';
    QTest::newRow("C") << "C" << "en" << '.';
    // clang-format on
}

void TestArguments::defaultsFromLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(char, separator);
    const Defaults defaults = DefaultsFor(QLocale(locale));
    QCOMPARE(defaults.language, language);
    QCOMPARE(defaults.decimalSeparator, separator);
}

void TestArguments::so2Requests_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("hasPh");
    QTest::addColumn<double>("ph");
    QTest::addColumn<double>("molecular");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("litres"); // 0: no batch
    QTest::addColumn<bool>("json");

    // clang-format off
    QTest::newRow("target") << Split("so2 30") << "30" << false << 0.0 << 0.8 << 0.0 << 0.0 << false;
    QTest::newRow("empty target") << QStringList{"so2", ""} << "" << false << 0.0 << 0.8 << 0.0 << 0.0 << false;
    QTest::newRow("options after the target") << Split("so2 30 --json --volume 20") << "30" << false << 0.0 << 0.8 << 0.0 << 20.0 << true;
    QTest::newRow("options before the command") << Split("--json --decimal-comma --volume=2,5 so2 030") << "030" << false << 0.0 << 0.8 << 0.0 << 2.5 << true;
    QTest::newRow("ph with defaults") << Split("so2 --ph 3.4") << "" << true << 3.4 << 0.8 << 0.0 << 0.0 << false;
    QTest::newRow("ph with everything") << Split("so2 --ph=3,2 --molecular 0.5 --current 12 --volume 50 --decimal-comma") << "" << true << 3.2 << 0.5 << 12.0 << 50.0 << false;
    QTest::newRow("ph at the ends of its range") << Split("so2 --ph 2.5") << "" << true << 2.5 << 0.8 << 0.0 << 0.0 << false;
    QTest::newRow("end of options") << Split("so2 -- -5") << "-5" << false << 0.0 << 0.8 << 0.0 << 0.0 << false;
    // clang-format on
}

void TestArguments::so2Requests() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    QFETCH(bool, hasPh);
    QFETCH(double, ph);
    QFETCH(double, molecular);
    QFETCH(double, current);
    QFETCH(double, litres);
    QFETCH(bool, json);
    const Request request = ParseArguments(arguments, English);
    QCOMPARE(request.command, Command::So2);
    QCOMPARE(request.hasPh, hasPh);
    QCOMPARE(request.hasTarget, !hasPh);
    QCOMPARE(QString::fromStdString(request.target), target);
    if (hasPh) {
        QCOMPARE(static_cast<double>(request.ph), ph);
        QCOMPARE(static_cast<double>(request.molecular), molecular);
        QCOMPARE(static_cast<double>(request.current), current);
    }
    QCOMPARE(request.hasVolume, litres > 0);
    if (litres > 0)
        QCOMPARE(static_cast<double>(request.litres), litres);
    QCOMPARE(request.json, json);
}

void TestArguments::mustRequests_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("brix") << Split("must brix 20") << 0 << "20";
    QTest::newRow("cnm") << Split("must cnm 18,5") << 1 << "18,5";
    QTest::newRow("oe, selector index 2") << Split("must oe 83") << 2 << "83";
    QTest::newRow("kmw, selector index 3") << Split("must kmw 17") << 3 << "17";
    QTest::newRow("blg") << Split("must blg 20") << 4 << "20";
    QTest::newRow("upper-case scale") << Split("must OE 83") << 2 << "83";
    QTest::newRow("empty value") << QStringList{"must", "kmw", ""} << 3 << "";
    QTest::newRow("sg, after the selector's scales") << Split("must sg 1.083") << int(GravityEntry) << "1.083";
    QTest::newRow("upper-case SG") << Split("must SG 1,083") << int(GravityEntry) << "1,083";
    // clang-format on
}

void TestArguments::mustRequests() {
    QFETCH(QStringList, arguments);
    QFETCH(int, scale);
    QFETCH(QString, value);
    const Request request = ParseArguments(arguments, English);
    QCOMPARE(request.command, Command::Must);
    QCOMPARE(int(request.scale), scale);
    QCOMPARE(QString::fromStdString(request.value), value);
}

void TestArguments::temperatureRequests_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("corrected");
    QTest::addColumn<double>("read");
    QTest::addColumn<double>("calibrated");
    QTest::addColumn<bool>("explain");
    // clang-format off
    QTest::newRow("no temperature") << Split("must oe 80") << false << 0.0 << 20.0 << false;
    QTest::newRow("--temp, calibrated at 20 by default") << Split("must oe 80 --temp 28") << true << 28.0 << 20.0 << false;
    QTest::newRow("--temp=, --calibrated=, comma") << Split("must sg 1.08 --temp=12,5 --calibrated=15 --decimal-comma") << true << 12.5 << 15.0 << false;
    QTest::newRow("the table's ends") << Split("must sg 1.08 --temp 10 --calibrated 35") << true << 10.0 << 35.0 << false;
    QTest::newRow("--temp on brix") << Split("must brix 20 --temp 25") << true << 25.0 << 20.0 << false;
    QTest::newRow("--temp on kmw, 60 °F hydrometer") << Split("must kmw 16 --temp 25 --calibrated 15.56") << true << 25.0 << 15.56 << false;
    QTest::newRow("--explain") << Split("must brix 20 --explain") << false << 0.0 << 20.0 << true;
    QTest::newRow("--explain on so2") << Split("so2 30 --explain") << false << 0.0 << 20.0 << true;
    // clang-format on
}

void TestArguments::temperatureRequests() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, corrected);
    QFETCH(double, read);
    QFETCH(double, calibrated);
    QFETCH(bool, explain);
    const Request request = ParseArguments(arguments, English);
    QCOMPARE(request.hasTemperature, corrected);
    if (corrected)
        QCOMPARE(static_cast<double>(request.readCelsius), read);
    QCOMPARE(static_cast<double>(request.calibratedCelsius), calibrated);
    QCOMPARE(request.explain, explain);
}

void TestArguments::languageAndSeparator_data() {
    QTest::addColumn<QString>("systemLanguage");
    QTest::addColumn<char>("systemSeparator");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("language");
    QTest::addColumn<char>("separator");
    // clang-format off
    QTest::newRow("system English") << "en" << '.' << QStringList() << "en" << '.';
    QTest::newRow("system Polish") << "pl" << ',' << QStringList() << "pl" << ',';
    QTest::newRow("--lang pl") << "en" << '.' << Split("--lang pl") << "pl" << '.';
    QTest::newRow("--lang=en") << "pl" << ',' << Split("--lang=en") << "en" << ',';
    QTest::newRow("--decimal-comma") << "en" << '.' << Split("--decimal-comma") << "en" << ',';
    QTest::newRow("--decimal-point") << "pl" << ',' << Split("--decimal-point") << "pl" << '.';
    // clang-format on
}

void TestArguments::languageAndSeparator() {
    QFETCH(QString, systemLanguage);
    QFETCH(char, systemSeparator);
    QFETCH(QStringList, options);
    QFETCH(QString, language);
    QFETCH(char, separator);
    const Request request =
        ParseArguments(Split("so2 30") + options, Defaults{systemLanguage, systemSeparator});
    QCOMPARE(request.language, language);
    QCOMPARE(request.decimalSeparator, separator);
}

void TestArguments::helpAndVersionWin_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Command>("command");
    QTest::newRow("--help alone") << Split("--help") << Command::Help;
    QTest::newRow("-h") << Split("-h") << Command::Help;
    QTest::newRow("--help after bad input") << Split("must xyz --bogus --help") << Command::Help;
    QTest::newRow("--version") << Split("--version") << Command::Version;
    QTest::newRow("--version with a command") << Split("so2 30 --version") << Command::Version;
    QTest::newRow("--help with an option given twice")
        << Split("must oe 80 --temp 25 --temp 30 --help") << Command::Help;
}

void TestArguments::helpAndVersionWin() {
    QFETCH(QStringList, arguments);
    QFETCH(Command, command);
    QCOMPARE(ParseArguments(arguments, English).command, command);
}

void TestArguments::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fragment");
    // clang-format off
    QTest::newRow("nothing") << QStringList() << "missing command";
    QTest::newRow("unknown command") << Split("syrup 20") << "unknown command 'syrup'";
    QTest::newRow("so2 without target") << Split("so2") << "needs a TARGET";
    QTest::newRow("so2 with two targets") << Split("so2 30 40") << "too many arguments";
    QTest::newRow("target and --ph") << Split("so2 30 --ph 3.4") << "not both";
    QTest::newRow("--molecular without --ph") << Split("so2 30 --molecular 1") << "need --ph";
    QTest::newRow("--current without --ph") << Split("so2 30 --current 10") << "need --ph";
    QTest::newRow("pH below range") << Split("so2 --ph 2.4") << "outside 2.5 to 4.5";
    QTest::newRow("pH above range") << Split("so2 --ph 4,6 --decimal-comma") << "outside 2.5 to 4.5";
    QTest::newRow("pH not a number") << Split("so2 --ph acid") << "--ph takes a number";
    QTest::newRow("pH negative") << Split("so2 --ph -3") << "--ph must not be negative";
    QTest::newRow("--ph without value") << Split("so2 --ph") << "needs a value";
    QTest::newRow("--ph followed by an option") << Split("so2 --ph --json") << "needs a value";
    QTest::newRow("volume zero") << Split("so2 30 --volume 0") << "more than 0 litres";
    QTest::newRow("volume zero with decimals") << Split("so2 30 --volume 0,00 --decimal-comma") << "more than 0 litres";
    QTest::newRow("volume negative") << Split("so2 30 --volume -20") << "must not be negative";
    QTest::newRow("molecular negative") << Split("so2 --ph 3 --molecular -1") << "must not be negative";
    QTest::newRow("current not a number") << Split("so2 --ph 3 --current lots") << "--current takes a number";
    QTest::newRow("unknown option") << Split("so2 30 --bogus") << "unknown option '--bogus'";
    QTest::newRow("unknown short option") << Split("so2 30 -x") << "unknown option '-x'";
    QTest::newRow("value for a flag") << Split("so2 30 --json=yes") << "takes no value";
    QTest::newRow("unknown language") << Split("so2 30 --lang de") << "unknown language 'de'";
    QTest::newRow("must without scale") << Split("must") << "needs a SCALE";
    QTest::newRow("unknown scale") << Split("must plato 12") << "unknown scale 'plato'";
    QTest::newRow("must without value") << Split("must oe") << "needs a VALUE";
    QTest::newRow("--temp on so2") << Split("so2 30 --temp 25") << "--temp applies to so2 only with --ph and --alcohol";
    QTest::newRow("--calibrated on so2") << Split("so2 30 --calibrated 15") << "--calibrated does not apply to so2";
    QTest::newRow("--calibrated alone") << Split("must oe 80 --calibrated 15") << "needs --temp";
    QTest::newRow("--temp above 35") << Split("must oe 80 --temp 35.5") << "outside 10 to 35 °C";
    QTest::newRow("--temp below 10") << Split("must oe 80 --temp 9.9") << "outside 10 to 35 °C";
    QTest::newRow("--temp below 0") << Split("must oe 80 --temp -2") << "outside 10 to 35 °C";
    QTest::newRow("--calibrated above 35") << Split("must oe 80 --temp 20 --calibrated 60") << "--calibrated 60 °C is outside 10 to 35 °C";
    QTest::newRow("--calibrated below 10") << Split("must brix 20 --temp 20 --calibrated 4") << "--calibrated 4 °C is outside 10 to 35 °C";
    QTest::newRow("--temp not a number") << Split("must oe 80 --temp warm") << "takes a number";
    QTest::newRow("--temp without value") << Split("must oe 80 --temp") << "needs a value";
    QTest::newRow("--explain with a value") << Split("so2 30 --explain=yes") << "takes no value";
    QTest::newRow("must with two values") << Split("must oe 80 90") << "too many arguments";
    QTest::newRow("--volume on must") << Split("must oe 80 --volume 5") << "--volume does not apply to must";
    QTest::newRow("--ph on must") << Split("must oe 80 --ph 3") << "--ph does not apply to must";
    // An option given twice would otherwise be silently the last; it is refused whatever it is.
    QTest::newRow("--temp twice") << Split("must oe 80 --temp 25 --temp 30") << "option '--temp' is given twice ('25', then '30'); give it once";
    QTest::newRow("--temp= then --temp") << Split("must oe 80 --temp=25 --temp 30") << "option '--temp' is given twice ('25', then '30')";
    QTest::newRow("--temp twice, same value") << Split("must oe 80 --temp 25 --temp=25") << "option '--temp' is given twice";
    QTest::newRow("--temp twice, first not a number") << Split("must oe 80 --temp warm --temp 30") << "option '--temp' is given twice ('warm', then '30')";
    QTest::newRow("--calibrated twice") << Split("must sg 1.08 --temp 25 --calibrated 15 --calibrated 20") << "option '--calibrated' is given twice ('15', then '20')";
    QTest::newRow("--lang twice") << Split("so2 30 --lang pl --lang en") << "option '--lang' is given twice ('pl', then 'en')";
    QTest::newRow("--volume twice") << Split("so2 30 --volume 20 --volume=25") << "option '--volume' is given twice ('20', then '25')";
    QTest::newRow("--ph twice") << Split("so2 --ph 3.4 --ph 3.5") << "option '--ph' is given twice";
    QTest::newRow("--molecular twice") << Split("so2 --ph 3.4 --molecular 0.8 --molecular 0.5") << "option '--molecular' is given twice";
    QTest::newRow("--current twice") << Split("so2 --ph 3.4 --current 10 --current 12") << "option '--current' is given twice";
    QTest::newRow("--explain twice") << Split("so2 30 --explain --explain") << "option '--explain' is given twice; give it once";
    QTest::newRow("--json twice") << Split("must oe 80 --json --json") << "option '--json' is given twice; give it once";
    QTest::newRow("--decimal-comma twice") << Split("so2 30 --decimal-comma --decimal-comma") << "option '--decimal-comma' is given twice";
    QTest::newRow("--decimal-point twice") << Split("so2 30 --decimal-point --explain --decimal-point") << "option '--decimal-point' is given twice";
    // clang-format on
}

void TestArguments::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, fragment);
    try {
        ParseArguments(arguments, English);
        QFAIL("accepted");
    } catch (const BadInput& error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.contains(fragment), qPrintable(message));
        QVERIFY(!message.contains(QLatin1Char('\n')));
    }
}

QTEST_GUILESS_MAIN(TestArguments)
#include "tst_arguments.moc"
