#include "cli/arguments.h"

#include "cli/fermentationarguments.h"
#include "cli/optionwords.h"
#include "core/batchentry.h"
#include "core/molecularso2.h"
#include "core/mustcorrection.h"
#include "core/numbertext.h"
#include "core/scales.h"
#include "text/dictionary.h"

#include <QCoreApplication>

#include <QHash>

#include <optional>
#include <utility>
#include <vector>

namespace orvelo::cli {

namespace {

// Options that take a value, as "--ph 3.4" or "--ph=3.4".
bool TakesValue(const QString& name) {
    static const QStringList names{QStringLiteral("--ph"),         QStringLiteral("--molecular"),
                                   QStringLiteral("--current"),    QStringLiteral("--volume"),
                                   QStringLiteral("--lang"),       QStringLiteral("--temp"),
                                   QStringLiteral("--calibrated"), QStringLiteral("--alcohol"),
                                   QStringLiteral("--campden"),    QStringLiteral("--solution")};
    return names.contains(name);
}

struct Collected {
    QStringList positional;
    QStringList so2Only; // names of so2-only options given, for the message on must
    bool phOnly = false; // --molecular or --current given
    QStringList mustOnly;
    bool calibrated = false;
    QString temperature; // --temp as given; its range depends on the command
    QStringList agents;  // --campden, --solution as given
};

// GRAMS[:k|:na], the mass of one tablet and its salt (potassium unless it says sodium).
UserAgent ParseCampden(const QString& text, char separator) {
    UserAgent agent;
    QString grams = text;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        grams = text.left(colon);
        const QString salt = text.mid(colon + 1).toLower();
        if (salt == QLatin1String("na"))
            agent.salt = CampdenSalt::Sodium;
        else if (salt != QLatin1String("k"))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                             "unknown salt '%1' in --campden (k for potassium, na "
                                             "for sodium metabisulphite)"),
                           {text.mid(colon + 1)});
    }
    agent.tabletGrams = ParseOptionNumber(QStringLiteral("--campden"), grams, separator);
    if (agent.tabletGrams == 0)
        throw BadInput(QT_TRANSLATE_NOOP(
            "orvelocalc", "--campden must be more than 0 g, the mass of one tablet"));
    return agent;
}

// The percent of SO2 (w/v) of the user's solution: more than 0, at most 100 g in 100 ml.
UserAgent ParseSolution(const QString& text, char separator) {
    UserAgent agent;
    agent.campden = false;
    agent.solutionPercent = ParseOptionNumber(QStringLiteral("--solution"), text, separator);
    if (agent.solutionPercent == 0)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--solution must be more than 0 % of SO2"));
    if (agent.solutionPercent > 100)
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "--solution %1 % is more than 100 g of SO2 in 100 ml"),
            {text});
    return agent;
}

void ApplyOption(const QString& name, const QString& value, Request& request,
                 Collected& collected) {
    if (name == QLatin1String("--json")) {
        request.json = true;
    } else if (name == QLatin1String("--decimal-comma")) {
        request.decimalSeparator = ',';
    } else if (name == QLatin1String("--decimal-point")) {
        request.decimalSeparator = '.';
    } else if (name == QLatin1String("--lang")) {
        if (value != QLatin1String("en") && value != QLatin1String("pl"))
            throw BadInput(
                QT_TRANSLATE_NOOP("orvelocalc", "unknown language '%1' for --lang (en or pl)"),
                {value});
        request.language = value;
    } else if (name == QLatin1String("--ph")) {
        request.ph = ParseOptionNumber(name, value, request.decimalSeparator);
        request.hasPh = true;
        collected.so2Only << name;
    } else if (name == QLatin1String("--molecular")) {
        request.molecular = ParseOptionNumber(name, value, request.decimalSeparator);
        collected.so2Only << name;
        collected.phOnly = true;
    } else if (name == QLatin1String("--current")) {
        request.current = ParseOptionNumber(name, value, request.decimalSeparator);
        collected.so2Only << name;
        collected.phOnly = true;
    } else if (name == QLatin1String("--explain")) {
        request.explain = true;
    } else if (name == QLatin1String("--temp")) {
        // Parsed as a number here; its range is the command's (hydrometer or pK table).
        ParseSignedCelsius(name, value, request.decimalSeparator);
        collected.temperature = value;
        request.hasTemperature = true;
    } else if (name == QLatin1String("--calibrated")) {
        request.calibratedCelsius = ParseCelsius(name, value, request.decimalSeparator);
        collected.calibrated = true;
        collected.mustOnly << name;
    } else if (name == QLatin1String("--alcohol")) {
        request.alcohol = ParseOptionNumber(name, value, request.decimalSeparator);
        request.hasAlcohol = true;
        collected.so2Only << name;
    } else if (name == QLatin1String("--campden")) {
        request.userAgent = ParseCampden(value, request.decimalSeparator);
        collected.so2Only << name;
        collected.agents << name;
    } else if (name == QLatin1String("--solution")) {
        request.userAgent = ParseSolution(value, request.decimalSeparator);
        collected.so2Only << name;
        collected.agents << name;
    } else if (name == QLatin1String("--volume")) {
        request.litres = ParseLitres(name, value, request.decimalSeparator);
        request.hasVolume = true;
        collected.so2Only << name;
    } else {
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "unknown option '%1'"), {name});
    }
}

// The coldest wine taken; the pK table itself starts at PKLowestCelsius.
constexpr Extended PKColdestWineCelsius = 0;

// The wine's alcohol within the pK table, and its temperature within 0 to 40 °C.
void CheckPKTable(Request& request, const Collected& collected) {
    if (!AlcoholInPKTable(request.alcohol))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "--alcohol %1 %vol is outside 0 to 15 %vol, the range of "
                                         "the OIV table of the pK of SO2"),
                       {General(request.alcohol)});
    if (request.hasTemperature) {
        request.wineCelsius = ParseSignedCelsius(QStringLiteral("--temp"), collected.temperature,
                                                 request.decimalSeparator);
        // A colder wine is taken at the table's 20 °C, and the report says what that means.
        if (request.wineCelsius < PKColdestWineCelsius || request.wineCelsius > PKHighestCelsius)
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                             "--temp %1 °C is outside 0 to 40 °C; the OIV table "
                                             "of the pK of SO2 holds from 20 to 40 °C, and a "
                                             "colder wine is taken at 20 °C"),
                           {collected.temperature});
    }
}

// A figure of the pH addition held to what the batch page takes for it.
void CheckAsTheWindow(const QString& option, Extended value, BatchQuantity quantity) {
    const QuantityRule& rule = RuleOf(quantity);
    if (value < rule.lowest || value > rule.highest)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 %2 mg/l is outside %3 to %4 mg/l, the "
                                                       "figures the window takes"),
                       {option, General(value), General(rule.lowest), General(rule.highest)});
}

void CheckSo2(Request& request, const Collected& collected) {
    const QStringList& args = collected.positional;
    if (!collected.mustOnly.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 does not apply to so2"),
                       {collected.mustOnly.first()});
    if (collected.agents.size() > 1)
        throw BadInput(QT_TRANSLATE_NOOP(
            "orvelocalc", "--campden and --solution are two agents; give one of them"));
    if (request.hasTemperature && !(request.hasPh && request.hasAlcohol))
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "--temp applies to so2 only with --ph and --alcohol"));
    if (request.hasPh) {
        if (args.size() > 1)
            throw BadInput(
                QT_TRANSLATE_NOOP("orvelocalc", "so2 takes either TARGET or --ph, not both"));
        constexpr Extended LowestPh = 2.5L;
        constexpr Extended HighestPh = 4.5L;
        if (request.ph < LowestPh || request.ph > HighestPh)
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                             "pH %1 is outside 2.5 to 4.5, the range of wine and "
                                             "must"),
                           {General(request.ph)});
        CheckAsTheWindow(QStringLiteral("--molecular"), request.molecular,
                         BatchQuantity::MolecularSO2);
        CheckAsTheWindow(QStringLiteral("--current"), request.current,
                         BatchQuantity::CurrentFreeSO2);
        if (request.hasAlcohol)
            CheckPKTable(request, collected);
        return;
    }
    if (collected.phOnly)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--molecular and --current need --ph"));
    if (request.hasAlcohol)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--alcohol needs --ph: the pK it gives only "
                                                       "matters for the SO2 a pH asks for"));
    if (args.size() < 2)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "so2 needs a TARGET in mg/l, or --ph"));
    if (args.size() > 2)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "too many arguments for %1: '%2'"),
                       {QStringLiteral("so2"), args.at(2)});
    request.target = args.at(1).toStdString();
    request.hasTarget = true;
}

void CheckMust(Request& request, const Collected& collected) {
    const QStringList& args = collected.positional;
    if (!collected.so2Only.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 does not apply to must"),
                       {collected.so2Only.first()});
    if (request.hasTemperature)
        request.readCelsius =
            ParseCelsius(QStringLiteral("--temp"), collected.temperature, request.decimalSeparator);
    if (args.size() < 2)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "must needs a SCALE (brix, cnm, oe, kmw, "
                                                       "blg, or sg) and a VALUE"));
    const auto scale = ScaleFromKeyword(args.at(1).toLower().toStdString());
    if (!scale)
        throw BadInput(UnknownScale, {args.at(1)});
    request.scale = *scale;
    if (args.size() < 3)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "must needs a VALUE on the %1 scale"),
                       {args.at(1).toLower()});
    if (args.size() > 3)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "too many arguments for %1: '%2'"),
                       {QStringLiteral("must"), args.at(3)});
    request.value = args.at(2).toStdString();
    if (collected.calibrated && !request.hasTemperature)
        throw BadInput(QT_TRANSLATE_NOOP(
            "orvelocalc", "--calibrated needs --temp, the temperature of the reading"));
}

BadInput GivenTwice(const QString& name, const QString& first, const QString& second) {
    if (TakesValue(name))
        return BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                          "option '%1' is given twice ('%2', then '%3'); give it "
                                          "once"),
                        {name, first, second});
    return BadInput(QT_TRANSLATE_NOOP("orvelocalc", "option '%1' is given twice; give it once"),
                    {name});
}

} // namespace

Defaults DefaultsFor(const QLocale& locale) {
    Defaults defaults;
    defaults.language = MapLanguage(QLocale::languageToCode(locale.language()));
    defaults.decimalSeparator = locale.decimalPoint() == QLatin1String(",") ? ',' : '.';
    return defaults;
}

namespace {

// Help and version win over anything else on the line.
std::optional<Command> HelpOrVersion(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return Command::Help;
        if (argument == QLatin1String("--version"))
            return Command::Version;
    }
    return std::nullopt;
}

// The option at arguments[i] and its value; i moves to the value.
std::pair<QString, QString> ReadOption(const QStringList& arguments, int& i) {
    const QString& argument = arguments.at(i);
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals > 0) {
        const QString name = argument.left(equals);
        if (!TakesValue(name))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "option '%1' takes no value"), {name});
        return {name, argument.mid(equals + 1)};
    }
    if (!TakesValue(argument))
        return {argument, QString()};
    if (i + 1 >= arguments.size() || arguments.at(i + 1).startsWith(QLatin1String("--")))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "option '%1' needs a value"), {argument});
    return {argument, arguments.at(++i)};
}

// Options are read first and applied after: an option given twice is refused before either
// value is looked at, since a second value would otherwise silently replace the first.
void ReadOptions(const QStringList& arguments, Request& request, Collected& collected) {
    std::vector<std::pair<QString, QString>> options; // name and value, in the order given
    QHash<QString, QString> given;                    // the same, by name
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded || !IsOption(argument)) {
            collected.positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const auto [name, value] = ReadOption(arguments, i);
        const auto earlier = given.constFind(name);
        if (earlier != given.constEnd())
            throw GivenTwice(name, *earlier, value);
        given.insert(name, value);
        options.emplace_back(name, value);
    }
    for (const auto& [name, value] : options)
        ApplyOption(name, value, request, collected);
}

} // namespace

Request ParseArguments(const QStringList& arguments, const Defaults& defaults) {
    Request request;
    request.language = defaults.language;
    request.decimalSeparator = SeparatorOf(arguments, defaults.decimalSeparator);
    if (const auto command = HelpOrVersion(arguments)) {
        request.command = *command;
        return request;
    }
    if (IsFermentationCommand(CommandWord(arguments)))
        return ParseFermentationArguments(arguments, defaults);

    Collected collected;
    ReadOptions(arguments, request, collected);
    if (collected.positional.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "missing command (so2, must, abv, refractometer, sugar, "
                                         "acid, blend, fortify, dilute, nutrient or book)"));
    const QString command = collected.positional.first();
    if (command == QLatin1String("so2")) {
        request.command = Command::So2;
        CheckSo2(request, collected);
    } else if (command == QLatin1String("must")) {
        request.command = Command::Must;
        CheckMust(request, collected);
    } else {
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "unknown command '%1' (so2, must, abv, refractometer, "
                                         "sugar, acid, blend, fortify, dilute, nutrient or book)"),
                       {command});
    }
    return request;
}

} // namespace orvelo::cli
