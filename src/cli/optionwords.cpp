#include "cli/optionwords.h"

#include "cli/request.h"
#include "core/batchentry.h"
#include "core/mustcorrection.h"
#include "core/numbertext.h"
#include "core/scales.h"

#include <QCoreApplication>

#include <QStringList>

#include <algorithm>
#include <cfloat>

namespace orvelo::cli {

namespace {

bool IsNumber(const std::string& text) {
    try {
        ParseNumber(text.size() > 1 && text.front() == '-' ? text.substr(1) : text, '.');
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

} // namespace

std::string Quoted(const QString& text) {
    return "'" + text.toStdString() + "'";
}

bool IsOption(const QString& argument) {
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return false;
    const QChar second = argument.at(1);
    return !(second.isDigit() || second == QLatin1Char('.') || second == QLatin1Char(','));
}

int ValueCount(const QString& name) {
    static const QStringList one{
        QStringLiteral("--ph"),         QStringLiteral("--molecular"), QStringLiteral("--current"),
        QStringLiteral("--volume"),     QStringLiteral("--lang"),      QStringLiteral("--temp"),
        QStringLiteral("--calibrated"), QStringLiteral("--alcohol"),   QStringLiteral("--campden"),
        QStringLiteral("--solution"),   QStringLiteral("--scale"),     QStringLiteral("--factor"),
        QStringLiteral("--to-alcohol")};
    if (name == QLatin1String("--from") || name == QLatin1String("--to"))
        return 2;
    return one.contains(name) ? 1 : 0;
}

QString General(Extended value) {
    return QString::fromStdString(FormatGeneral(value, '.'));
}

std::string ScaleKeywords() {
    std::string list;
    for (const EntryScale& scale : EntryScales())
        list += std::string(scale.keyword) + ", ";
    return list + "or " + GravityScale().keyword;
}

char SeparatorOf(const QStringList& arguments, char fallback) {
    char separator = fallback;
    bool comma = false;
    bool point = false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        comma = comma || argument == QLatin1String("--decimal-comma");
        point = point || argument == QLatin1String("--decimal-point");
    }
    // Which one was meant cannot be told, and each reads the same figures differently.
    if (comma && point)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--decimal-comma and --decimal-point are "
                                                       "two separators; give one of them"));
    if (comma)
        separator = ',';
    if (point)
        separator = '.';
    return separator;
}

Extended ParseOptionNumber(const QString& option, const QString& text, char separator) {
    std::string plain = text.toStdString();
    for (char& c : plain) {
        if (c == separator)
            c = '.';
    }
    const bool negative = !plain.empty() && plain.front() == '-';
    Extended value = 0;
    try {
        value = ParseNumber(negative ? plain.substr(1) : plain, '.');
    } catch (const ConversionError&) {
        // A decimal comma where the point is in use: say how to have the comma taken.
        std::string pointed = plain;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        if (separator == '.' && pointed != plain && IsNumber(pointed))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                             "%1 takes a number with a decimal point, not '%2' "
                                             "(with --decimal-comma it takes a comma)"),
                           {option, text});
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 takes a number, not '%2'"),
                       {option, text});
    }
    if (negative && value != 0)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 must not be negative, not '%2'"),
                       {option, text});
    if (value > static_cast<Extended>(DBL_MAX))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 is too large: '%2'"), {option, text});
    return value;
}

Extended ParseLitres(const QString& option, const QString& text, char separator) {
    const Extended litres = ParseOptionNumber(option, text, separator);
    if (litres == 0)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--volume must be more than 0 litres"));
    const QuantityRule& rule = RuleOf(BatchQuantity::Litres);
    if (litres < rule.lowest || litres > rule.highest)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "%1 %2 l is outside %3 to %4 l, the volumes the window "
                                         "takes"),
                       {option, text, General(rule.lowest), General(rule.highest)});
    return litres;
}

Extended ParseSignedCelsius(const QString& option, const QString& text, char separator) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    const Extended value = ParseOptionNumber(option, negative ? text.mid(1) : text, separator);
    return negative ? -value : value;
}

Extended ParseCelsius(const QString& option, const QString& text, char separator) {
    const Extended celsius = ParseSignedCelsius(option, text, separator);
    if (!CelsiusInMustTable(celsius))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "%1 %2 °C is outside 10 to 35 °C, the range of the table "
                                         "of hydrometer corrections for sugar solutions (NBS "
                                         "C440)"),
                       {option, text});
    return celsius;
}

} // namespace orvelo::cli
