#include "cli/fermentationarguments.h"

#include "cli/optionwords.h"
#include "core/fermentation.h"
#include "core/numbertext.h"
#include "core/scales.h"

#include <QCoreApplication>

#include <QSet>

namespace orvelo::cli {

namespace {

Scale ParseScale(const QString& keyword) {
    const auto scale = ScaleFromKeyword(keyword.toLower().toStdString());
    if (!scale)
        throw BadInput(UnknownScale, {keyword});
    return *scale;
}

// A reading, written with '.' or ','; hydrometer scales go below zero in a dry wine.
Extended ParseReading(const QString& name, const QString& text, char separator) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    const Extended value = ParseOptionNumber(name, negative ? text.mid(1) : text, separator);
    return negative ? -value : value;
}

// Which command each of the commands' own options belongs to.
const char* OwnerOf(const QString& name) {
    if (name == QLatin1String("--scale"))
        return "abv";
    if (name == QLatin1String("--factor"))
        return "refractometer";
    if (name == QLatin1String("--volume") || name == QLatin1String("--from") ||
        name == QLatin1String("--to") || name == QLatin1String("--to-alcohol"))
        return "sugar";
    return nullptr;
}

} // namespace

bool IsFermentationCommand(const QString& word) {
    return word == QLatin1String("abv") || word == QLatin1String("refractometer") ||
           word == QLatin1String("sugar");
}

QString CommandWord(const QStringList& arguments) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (!IsOption(argument))
            return argument;
        if (!argument.contains(QLatin1Char('=')))
            i += ValueCount(argument);
    }
    return QString();
}

namespace {

// An option as written, with the values it takes: "--from brix 18", "--volume=23".
struct GivenOption {
    QString name;
    QStringList values;
};

// The option at arguments[i] with its values; i moves to its last value.
GivenOption ReadOption(const QStringList& arguments, int& i) {
    const QString& argument = arguments.at(i);
    GivenOption option{argument, {}};
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const int count = ValueCount(equals > 0 ? argument.left(equals) : argument);
    if (equals > 0) {
        option.name = argument.left(equals);
        if (count != 1)
            throw BadInput(
                count == 0
                    ? QT_TRANSLATE_NOOP("orvelocalc", "option '%1' takes no value")
                    : QT_TRANSLATE_NOOP("orvelocalc", "option '%1' takes two values, not '='"),
                {option.name});
        option.values << argument.mid(equals + 1);
        return option;
    }
    for (int k = 0; k < count; ++k) {
        if (i + 1 >= arguments.size() || arguments.at(i + 1).startsWith(QLatin1String("--")))
            throw BadInput(count == 1 ? QT_TRANSLATE_NOOP("orvelocalc", "option '%1' needs a value")
                                      : QT_TRANSLATE_NOOP("orvelocalc",
                                                          "option '%1' needs a SCALE and a VALUE"),
                           {option.name});
        option.values << arguments.at(++i);
    }
    return option;
}

// The sugar command's must and targets, read once every option is known.
struct SugarValues {
    QStringList from;
    QStringList to;
    QString toAlcohol;
    QString temperature; // --temp and --calibrated as given, read once the separator is known
    QString calibrated;
};

// The options every command shares: the output's form, separator and language.
bool ApplyCommonOption(Request& request, const GivenOption& option) {
    const QString& name = option.name;
    if (name == QLatin1String("--json")) {
        request.json = true;
    } else if (name == QLatin1String("--explain")) {
        request.explain = true;
    } else if (name == QLatin1String("--decimal-comma")) {
        request.decimalSeparator = ',';
    } else if (name == QLatin1String("--decimal-point")) {
        request.decimalSeparator = '.';
    } else if (name == QLatin1String("--lang")) {
        const QString& code = option.values.first();
        if (code != QLatin1String("en") && code != QLatin1String("pl"))
            throw BadInput(
                QT_TRANSLATE_NOOP("orvelocalc", "unknown language '%1' for --lang (en or pl)"),
                {code});
        request.language = code;
    } else {
        return false;
    }
    return true;
}

void ApplyOption(Request& request, SugarValues& sugar, const GivenOption& option,
                 const QStringList& arguments) {
    const QString& name = option.name;
    const QString value = option.values.isEmpty() ? QString() : option.values.first();
    if (ApplyCommonOption(request, option))
        return;
    if (name == QLatin1String("--scale")) {
        request.readingScale = ParseScale(value);
    } else if (name == QLatin1String("--factor")) {
        request.factor = ParseOptionNumber(name, value, request.decimalSeparator);
        if (request.factor < LowestFactor || request.factor > HighestFactor)
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                             "--factor %1 is outside 0.8 to 1.2 (1.00 "
                                             "for grape must, 1.04 for wort)"),
                           {value});
    } else if (name == QLatin1String("--volume")) {
        request.litres = ParseLitres(name, value, request.decimalSeparator);
        request.hasVolume = true;
    } else if (name == QLatin1String("--from")) {
        sugar.from = option.values;
    } else if (name == QLatin1String("--to")) {
        sugar.to = option.values;
    } else if (name == QLatin1String("--to-alcohol")) {
        sugar.toAlcohol = value;
    } else if (name == QLatin1String("--temp")) {
        sugar.temperature = value;
    } else if (name == QLatin1String("--calibrated")) {
        sugar.calibrated = value;
    } else if (ValueCount(name) > 0) {
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "option '%1' does not apply to %2"),
                       {name, CommandWord(arguments)});
    } else {
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "unknown option '%1'"), {name});
    }
}

void ReadReadings(Request& request, const QString& command, const QStringList& positional) {
    const bool abv = command == QLatin1String("abv");
    request.command = abv ? Command::Abv : Command::Refractometer;
    if (positional.size() < 2)
        throw BadInput(abv ? QT_TRANSLATE_NOOP("orvelocalc", "abv needs two readings, OG and FG")
                           : QT_TRANSLATE_NOOP("orvelocalc", "refractometer needs two readings, "
                                                             "ORIGINAL_BRIX and CURRENT_BRIX"));
    if (positional.size() > 2)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "too many arguments for %1: '%2'"),
                       {command, positional.at(2)});
    request.originalReading =
        ParseReading(abv ? "OG" : "ORIGINAL_BRIX", positional.at(0), request.decimalSeparator);
    request.laterReading =
        ParseReading(abv ? "FG" : "CURRENT_BRIX", positional.at(1), request.decimalSeparator);
}

void ReadSugar(Request& request, const SugarValues& sugar, const QStringList& positional) {
    request.command = Command::Sugar;
    if (!positional.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "too many arguments for %1: '%2'"),
                       {QStringLiteral("sugar"), positional.first()});
    if (!request.hasVolume)
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "sugar needs --volume LITRES, the must's volume"));
    if (sugar.from.isEmpty())
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "sugar needs --from SCALE VALUE, the must weight now"));
    if (sugar.to.isEmpty() == sugar.toAlcohol.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP(
            "orvelocalc", "sugar needs one target: --to SCALE VALUE or --to-alcohol %VOL"));
    request.fromScale = ParseScale(sugar.from.at(0));
    request.fromValue =
        ParseOptionNumber(QStringLiteral("--from"), sugar.from.at(1), request.decimalSeparator);
    if (sugar.toAlcohol.isEmpty()) {
        request.toScale = ParseScale(sugar.to.at(0));
        request.toValue =
            ParseOptionNumber(QStringLiteral("--to"), sugar.to.at(1), request.decimalSeparator);
    } else {
        request.toAlcohol = true;
        request.toValue = ParseOptionNumber(QStringLiteral("--to-alcohol"), sugar.toAlcohol,
                                            request.decimalSeparator);
    }
}

} // namespace

Request ParseFermentationArguments(const QStringList& arguments, const Defaults& defaults) {
    Request request;
    request.language = defaults.language;
    request.decimalSeparator = SeparatorOf(arguments, defaults.decimalSeparator);
    request.readingScale = GravityEntry;
    request.factor = GrapeMustFactor;

    QStringList positional;
    QSet<QString> given;
    SugarValues sugar;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded || !IsOption(argument)) {
            positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const GivenOption option = ReadOption(arguments, i);
        if (given.contains(option.name))
            throw BadInput(
                QT_TRANSLATE_NOOP("orvelocalc", "option '%1' is given twice; give it once"),
                {option.name});
        given.insert(option.name);
        ApplyOption(request, sugar, option, arguments);
    }

    const QString command = positional.isEmpty() ? QString() : positional.takeFirst();
    for (const QString& name : given) {
        const char* owner = OwnerOf(name);
        if (owner && command != QLatin1String(owner))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 applies to %2 only"),
                           {name, QLatin1String(owner)});
    }
    // A hydrometer read in must: abv's original reading, sugar's must now. The final gravity
    // holds alcohol, for which the table for sugar solutions does not hold.
    if (!sugar.temperature.isEmpty() || !sugar.calibrated.isEmpty()) {
        if (command == QLatin1String("refractometer"))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "option '%1' does not apply to %2"),
                           {sugar.temperature.isEmpty() ? QStringLiteral("--calibrated")
                                                        : QStringLiteral("--temp"),
                            command});
        if (sugar.temperature.isEmpty())
            throw BadInput(QT_TRANSLATE_NOOP(
                "orvelocalc", "--calibrated needs --temp, the temperature of the reading"));
        request.hasTemperature = true;
        request.readCelsius =
            ParseCelsius(QStringLiteral("--temp"), sugar.temperature, request.decimalSeparator);
        if (!sugar.calibrated.isEmpty())
            request.calibratedCelsius = ParseCelsius(QStringLiteral("--calibrated"),
                                                     sugar.calibrated, request.decimalSeparator);
    }
    if (command == QLatin1String("abv") || command == QLatin1String("refractometer"))
        ReadReadings(request, command, positional);
    else
        ReadSugar(request, sugar, positional);
    return request;
}

} // namespace orvelo::cli
