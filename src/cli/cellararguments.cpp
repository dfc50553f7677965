#include "cli/cellarcommands.h"

#include "cli/fermentationarguments.h"
#include "cli/optionwords.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>
#include <vector>

namespace orvelo::cli {

namespace {

// How many values each option of these commands takes; the command decides --from and --to.
int CellarValueCount(const QString& name, const QString& command) {
    if (name == QLatin1String("--from") || name == QLatin1String("--to"))
        return command == QLatin1String("dilute") ? 2 : 1;
    static const QStringList one{QStringLiteral("--volume"), QStringLiteral("--ta"),
                                 QStringLiteral("--with"),   QStringLiteral("--a"),
                                 QStringLiteral("--b"),      QStringLiteral("--quantity"),
                                 QStringLiteral("--wine"),   QStringLiteral("--spirit"),
                                 QStringLiteral("--yan"),    QStringLiteral("--lang")};
    return one.contains(name) ? 1 : 0;
}

// The options each command takes, besides the ones every command takes.
QStringList OptionsOf(CellarJob job) {
    switch (job) {
    case CellarJob::AcidConvert:
        return {QStringLiteral("--from")};
    case CellarJob::AcidRaise:
        return {QStringLiteral("--volume"), QStringLiteral("--ta"), QStringLiteral("--to"),
                QStringLiteral("--with")};
    case CellarJob::AcidLower:
        return {QStringLiteral("--volume"), QStringLiteral("--ta"), QStringLiteral("--to"),
                QStringLiteral("--with")};
    case CellarJob::Blend:
        return {QStringLiteral("--volume"), QStringLiteral("--a"), QStringLiteral("--b"),
                QStringLiteral("--to"), QStringLiteral("--quantity")};
    case CellarJob::Fortify:
        return {QStringLiteral("--volume"), QStringLiteral("--wine"), QStringLiteral("--spirit"),
                QStringLiteral("--to")};
    case CellarJob::Dilute:
        return {QStringLiteral("--volume"), QStringLiteral("--from"), QStringLiteral("--to")};
    case CellarJob::Nutrient:
        return {QStringLiteral("--volume"), QStringLiteral("--yan"), QStringLiteral("--to")};
    }
    return {};
}

// Which options a command cannot do without, each with its refusal when missing (%1 is the
// job's name).
std::vector<std::pair<const char*, const char*>> RequiredOf(CellarJob job) {
    switch (job) {
    case CellarJob::AcidConvert:
        return {};
    case CellarJob::AcidRaise:
    case CellarJob::AcidLower:
        return {
            {"--volume",
             QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --volume LITRES, the wine's volume")},
            {"--ta", QT_TRANSLATE_NOOP("orvelocalc",
                                       "%1 needs --ta NOW, the acidity now in g/l as tartaric")},
            {"--to",
             QT_TRANSLATE_NOOP("orvelocalc",
                               "%1 needs --to WANTED, the acidity wanted in g/l as tartaric")}};
    case CellarJob::Blend:
        return {
            {"--volume",
             QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --volume LITRES, the volume of wine A")},
            {"--a", QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --a VALUE, wine A's figure")},
            {"--b", QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --b VALUE, wine B's figure")},
            {"--to", QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --to VALUE, the blend's figure")},
            {"--quantity",
             QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --quantity alcohol, acid or brix")}};
    case CellarJob::Fortify:
        return {
            {"--volume",
             QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --volume LITRES, the wine's volume")},
            {"--wine", QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --wine %VOL, the wine's alcohol")},
            {"--spirit",
             QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --spirit %VOL, the spirit's alcohol")},
            {"--to", QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --to %VOL, the alcohol wanted")}};
    case CellarJob::Dilute:
        return {{"--volume",
                 QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --volume LITRES, the must's volume")},
                {"--from", QT_TRANSLATE_NOOP("orvelocalc",
                                             "%1 needs --from SCALE VALUE, the must weight now")},
                {"--to", QT_TRANSLATE_NOOP("orvelocalc",
                                           "%1 needs --to SCALE VALUE, the must weight wanted")}};
    case CellarJob::Nutrient:
        return {{"--volume",
                 QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --volume LITRES, the must's volume")},
                {"--yan",
                 QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --yan NOW, the YAN measured in mg/l")},
                {"--to",
                 QT_TRANSLATE_NOOP("orvelocalc", "%1 needs --to WANTED, the YAN wanted in mg/l")}};
    }
    return {};
}

Acid ParseAcidWord(const QString& word, bool withLactic, bool withSulfuric) {
    const QString w = word.toLower();
    if (w == QLatin1String("tartaric"))
        return Acid::Tartaric;
    if (w == QLatin1String("malic"))
        return Acid::Malic;
    if (w == QLatin1String("citric"))
        return Acid::Citric;
    if (withLactic && w == QLatin1String("lactic"))
        return Acid::Lactic;
    if (withSulfuric && (w == QLatin1String("sulfuric") || w == QLatin1String("sulphuric")))
        return Acid::Sulfuric;
    throw BadInput(withLactic
                       ? QT_TRANSLATE_NOOP("orvelocalc",
                                           "unknown acid '%1' (tartaric, malic, citric or lactic)")
                       : QT_TRANSLATE_NOOP("orvelocalc", "unknown acid '%1' (tartaric, "
                                                         "sulfuric, malic, citric or meq)"),
                   {word});
}

Scale ParseScaleWord(const QString& keyword) {
    const auto scale = ScaleFromKeyword(keyword.toLower().toStdString());
    if (!scale)
        throw BadInput(UnknownScale, {keyword});
    return *scale;
}

CellarJob JobOf(const QString& command, QStringList& positional) {
    if (command == QLatin1String("blend"))
        return CellarJob::Blend;
    if (command == QLatin1String("fortify"))
        return CellarJob::Fortify;
    if (command == QLatin1String("dilute"))
        return CellarJob::Dilute;
    if (command == QLatin1String("nutrient"))
        return CellarJob::Nutrient;
    if (positional.isEmpty())
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "acid needs what to do: convert, raise or lower"));
    const QString what = positional.takeFirst();
    if (what == QLatin1String("convert"))
        return CellarJob::AcidConvert;
    if (what == QLatin1String("raise"))
        return CellarJob::AcidRaise;
    if (what == QLatin1String("lower"))
        return CellarJob::AcidLower;
    throw BadInput(
        QT_TRANSLATE_NOOP("orvelocalc", "unknown acid job '%1' (convert, raise or lower)"), {what});
}

QString JobName(CellarJob job) {
    switch (job) {
    case CellarJob::AcidConvert:
        return QStringLiteral("acid convert");
    case CellarJob::AcidRaise:
        return QStringLiteral("acid raise");
    case CellarJob::AcidLower:
        return QStringLiteral("acid lower");
    case CellarJob::Blend:
        return QStringLiteral("blend");
    case CellarJob::Fortify:
        return QStringLiteral("fortify");
    case CellarJob::Dilute:
        return QStringLiteral("dilute");
    case CellarJob::Nutrient:
        break;
    }
    return QStringLiteral("nutrient");
}

// The line as given: the words that are no option, and each option's values with the order
// the options came in.
struct CellarLine {
    QStringList positional;
    QHash<QString, QStringList> values;
    QStringList order;

    bool Has(const char* name) const { return values.contains(QLatin1String(name)); }
    QString First(const char* name) const { return values.value(QLatin1String(name)).value(0); }
};

// The values of the option at `i`, which moves past the ones that follow it.
QStringList OptionValues(const QStringList& arguments, int& i, const QString& command,
                         QString& name) {
    const QString& argument = arguments.at(i);
    name = argument;
    QStringList given;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const int count = CellarValueCount(equals > 0 ? argument.left(equals) : argument, command);
    if (equals > 0) {
        name = argument.left(equals);
        if (count != 1)
            throw BadInput(
                count == 0
                    ? QT_TRANSLATE_NOOP("orvelocalc", "option '%1' takes no value")
                    : QT_TRANSLATE_NOOP("orvelocalc", "option '%1' takes two values, not '='"),
                {name});
        given << argument.mid(equals + 1);
        return given;
    }
    for (int k = 0; k < count; ++k) {
        if (i + 1 >= arguments.size() || arguments.at(i + 1).startsWith(QLatin1String("--")))
            throw BadInput(count == 1 ? QT_TRANSLATE_NOOP("orvelocalc", "option '%1' needs a value")
                                      : QT_TRANSLATE_NOOP("orvelocalc",
                                                          "option '%1' needs a SCALE and a VALUE"),
                           {name});
        given << arguments.at(++i);
    }
    return given;
}

CellarLine ReadLine(const QStringList& arguments, const QString& command) {
    CellarLine line;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded || !IsOption(argument)) {
            line.positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString name;
        const QStringList given = OptionValues(arguments, i, command, name);
        if (line.values.contains(name))
            throw BadInput(
                QT_TRANSLATE_NOOP("orvelocalc", "option '%1' is given twice; give it once"),
                {name});
        line.values.insert(name, given);
        line.order << name;
    }
    return line;
}

// The options every command takes, and the refusal of the others the job does not take, in
// the order given, so a line with two faults always names the same one.
void ReadCommonOptions(const CellarLine& line, const QString& command, CellarRequest& request) {
    const QStringList own = OptionsOf(request.job);
    const QString jobName = JobName(request.job);
    for (const QString& name : line.order) {
        const QString first = line.values.value(name).value(0);
        if (name == QLatin1String("--json")) {
            request.json = true;
        } else if (name == QLatin1String("--explain")) {
            request.explain = true;
        } else if (name == QLatin1String("--decimal-comma") ||
                   name == QLatin1String("--decimal-point")) {
            // Read before any number, by SeparatorOf.
        } else if (name == QLatin1String("--lang")) {
            if (first != QLatin1String("en") && first != QLatin1String("pl"))
                throw BadInput(
                    QT_TRANSLATE_NOOP("orvelocalc", "unknown language '%1' for --lang (en or pl)"),
                    {first});
            request.language = first;
        } else if (!own.contains(name)) {
            if (ValueCount(name) > 0 || CellarValueCount(name, command) > 0 ||
                name == QLatin1String("--temp") || name == QLatin1String("--calibrated"))
                throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "option '%1' does not apply to %2"),
                               {name, jobName});
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "unknown option '%1'"), {name});
        }
    }
    for (const auto& [name, refusal] : RequiredOf(request.job)) {
        if (!line.values.contains(QLatin1String(name)))
            throw BadInput(refusal, {jobName});
    }
}

Extended NumberOf(const CellarLine& line, const char* name, char separator) {
    return ParseOptionNumber(QLatin1String(name), line.values.value(QLatin1String(name)).first(),
                             separator);
}

void ReadAcidConvert(const CellarLine& line, CellarRequest& request) {
    const QStringList& positional = line.positional;
    if (positional.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "acid convert needs VALUE, the acidity"));
    if (positional.size() > 1)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "too many arguments for %1: '%2'"),
                       {JobName(request.job), positional.at(1)});
    request.value =
        ParseOptionNumber(QStringLiteral("VALUE"), positional.first(), request.decimalSeparator);
    if (line.Has("--from")) {
        const QString word = line.First("--from");
        if (word.toLower() == QLatin1String("meq"))
            request.from.reset();
        else
            request.from = ParseAcidWord(word, false, true);
    }
}

void ReadAcidChange(const CellarLine& line, CellarRequest& request) {
    request.now = NumberOf(line, "--ta", request.decimalSeparator);
    request.wanted = NumberOf(line, "--to", request.decimalSeparator);
    if (request.job == CellarJob::AcidRaise) {
        if (line.Has("--with"))
            request.acid = ParseAcidWord(line.First("--with"), true, false);
        return;
    }
    const QString word = line.First("--with").toLower();
    if (word == QLatin1String("khco3"))
        request.deacidifier = Deacidifier::PotassiumBicarbonate;
    else if (word == QLatin1String("caco3"))
        request.deacidifier = Deacidifier::CalciumCarbonate;
    else if (word.isEmpty())
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "acid lower needs --with khco3 or --with caco3"));
    else
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "unknown deacidifier '%1' (khco3 or caco3)"),
                       {line.First("--with")});
}

void ReadBlend(const CellarLine& line, CellarRequest& request) {
    request.now = NumberOf(line, "--a", request.decimalSeparator);
    request.other = NumberOf(line, "--b", request.decimalSeparator);
    request.wanted = NumberOf(line, "--to", request.decimalSeparator);
    const QString word = line.First("--quantity").toLower();
    if (word == QLatin1String("alcohol"))
        request.quantity = BlendQuantity::Alcohol;
    else if (word == QLatin1String("acid"))
        request.quantity = BlendQuantity::Acid;
    else if (word == QLatin1String("brix"))
        request.quantity = BlendQuantity::Brix;
    else
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "unknown quantity '%1' (alcohol, acid or brix)"),
            {line.First("--quantity")});
}

void ReadDilute(const CellarLine& line, CellarRequest& request) {
    const char separator = request.decimalSeparator;
    const QStringList from = line.values.value(QStringLiteral("--from"));
    const QStringList to = line.values.value(QStringLiteral("--to"));
    request.fromScale = ParseScaleWord(from.at(0));
    request.now = ParseOptionNumber(QStringLiteral("--from"), from.at(1), separator);
    request.toScale = ParseScaleWord(to.at(0));
    request.wanted = ParseOptionNumber(QStringLiteral("--to"), to.at(1), separator);
}

// The figures of every job but acid convert: a volume, then the job's own.
void ReadJobFigures(const CellarLine& line, CellarRequest& request) {
    const char separator = request.decimalSeparator;
    if (!line.positional.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "too many arguments for %1: '%2'"),
                       {JobName(request.job), line.positional.first()});
    request.litres = ParseLitres(QStringLiteral("--volume"),
                                 line.values.value(QStringLiteral("--volume")).first(), separator);
    switch (request.job) {
    case CellarJob::AcidRaise:
    case CellarJob::AcidLower:
        ReadAcidChange(line, request);
        break;
    case CellarJob::Blend:
        ReadBlend(line, request);
        break;
    case CellarJob::Fortify:
        request.now = NumberOf(line, "--wine", separator);
        request.other = NumberOf(line, "--spirit", separator);
        request.wanted = NumberOf(line, "--to", separator);
        break;
    case CellarJob::Dilute:
        ReadDilute(line, request);
        break;
    case CellarJob::Nutrient:
        request.now = NumberOf(line, "--yan", separator);
        request.wanted = NumberOf(line, "--to", separator);
        break;
    case CellarJob::AcidConvert:
        break;
    }
}

} // namespace

bool IsCellarCommand(const QString& word) {
    return word == QLatin1String("acid") || word == QLatin1String("blend") ||
           word == QLatin1String("fortify") || word == QLatin1String("dilute") ||
           word == QLatin1String("nutrient");
}

bool AsksForHelpOrVersion(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help") ||
            argument == QLatin1String("--version"))
            return true;
    }
    return false;
}

CellarRequest ParseCellarArguments(const QStringList& arguments, const Defaults& defaults) {
    CellarRequest request;
    request.language = defaults.language;
    request.decimalSeparator = SeparatorOf(arguments, defaults.decimalSeparator);
    const QString command = CommandWord(arguments);
    CellarLine line = ReadLine(arguments, command);
    line.positional.removeFirst(); // the command word
    request.job = JobOf(command, line.positional);
    ReadCommonOptions(line, command, request);
    if (request.job == CellarJob::AcidConvert)
        ReadAcidConvert(line, request);
    else
        ReadJobFigures(line, request);
    return request;
}

} // namespace orvelo::cli
