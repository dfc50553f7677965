#include "cli/bookline.h"

#include "cli/optionwords.h"
#include "cli/request.h"
#include "core/fermentation.h"
#include "core/hydrometer.h"
#include "core/numbertext.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace orvelo::cli {

namespace {

// The options of each command; every command takes the common ones as well.
const QStringList& CommonOptions() {
    static const QStringList options{QStringLiteral("--book"), QStringLiteral("--json"),
                                     QStringLiteral("--lang"), QStringLiteral("--decimal-comma"),
                                     QStringLiteral("--decimal-point")};
    return options;
}

bool OptionTakesValue(const QString& name) {
    static const QStringList flags{QStringLiteral("--json"), QStringLiteral("--decimal-comma"),
                                   QStringLiteral("--decimal-point"), QStringLiteral("--all"),
                                   QStringLiteral("--csv")};
    return !flags.contains(name);
}

QStringList AllowedOptions(const QString& command) {
    if (command == QLatin1String("new"))
        return {QStringLiteral("--kind"), QStringLiteral("--volume"), QStringLiteral("--started"),
                QStringLiteral("--note")};
    if (command == QLatin1String("add reading"))
        return {QStringLiteral("--at"),       QStringLiteral("--sg"),  QStringLiteral("--brix"),
                QStringLiteral("--oe"),       QStringLiteral("--kmw"), QStringLiteral("--cnm"),
                QStringLiteral("--temp"),     QStringLiteral("--ph"),  QStringLiteral("--ta"),
                QStringLiteral("--free-so2"), QStringLiteral("--note")};
    if (command == QLatin1String("add addition"))
        return {QStringLiteral("--at"), QStringLiteral("--what"), QStringLiteral("--amount"),
                QStringLiteral("--unit"), QStringLiteral("--note")};
    if (command == QLatin1String("add note"))
        return {QStringLiteral("--at"), QStringLiteral("--text")};
    if (command == QLatin1String("add racking"))
        return {QStringLiteral("--at"), QStringLiteral("--volume"), QStringLiteral("--note")};
    if (command == QLatin1String("export"))
        return {QStringLiteral("--all"), QStringLiteral("--csv")};
    return {};
}

int PositionalCount(const QString& command) {
    if (command == QLatin1String("batches"))
        return 0;
    if (command == QLatin1String("export"))
        return -1; // BATCH or --all
    return 1;
}

// The options into `line`, the other words into `words`.
void ReadOptions(const QStringList& arguments, BookLine& line, QStringList& words) {
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments.at(k);
        if (!IsOption(argument)) {
            words << argument;
            continue;
        }
        QString name = argument;
        QString value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const bool joined = equals > 0;
        if (joined) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        if (OptionTakesValue(name) && !joined) {
            if (k + 1 >= arguments.size())
                throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "option '%1' needs a value"),
                               {name});
            value = arguments.at(++k);
        } else if (!OptionTakesValue(name) && joined) {
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "option '%1' takes no value"), {name});
        }
        if (line.options.count(name))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 is given twice"), {name});
        line.options[name] = value;
    }
}

// The command from the first words, "add" with the kind of entry after it.
QString TakeCommand(QStringList& words) {
    if (words.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP(
            "orvelocalc",
            "book needs a command: batches, new, add, show, close, export or import"));
    QString command = words.takeFirst();
    static const QStringList commands{QStringLiteral("batches"), QStringLiteral("new"),
                                      QStringLiteral("add"),     QStringLiteral("show"),
                                      QStringLiteral("close"),   QStringLiteral("export"),
                                      QStringLiteral("import")};
    if (!commands.contains(command))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "unknown book command '%1'"), {command});
    if (command == QLatin1String("add")) {
        static const QStringList kinds{QStringLiteral("reading"), QStringLiteral("addition"),
                                       QStringLiteral("note"), QStringLiteral("racking")};
        if (words.isEmpty() || !kinds.contains(words.first()))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                             "book add takes reading, addition, note or racking"));
        command += QLatin1Char(' ') + words.takeFirst();
    }
    return command;
}

void CheckOptionsOf(const BookLine& line) {
    const QStringList allowed = AllowedOptions(line.command);
    for (const auto& [name, value] : line.options) {
        if (!allowed.contains(name) && !CommonOptions().contains(name))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 is not an option of book %2"),
                           {name, line.command});
    }
}

void CheckWordCount(const QString& command, const QStringList& words) {
    const int count = PositionalCount(command);
    if (count >= 0 && words.size() < count)
        throw BadInput(command == QLatin1String("new")
                           ? QT_TRANSLATE_NOOP("orvelocalc", "book %1 needs a NAME")
                       : command == QLatin1String("import")
                           ? QT_TRANSLATE_NOOP("orvelocalc", "book %1 needs a FILE")
                           : QT_TRANSLATE_NOOP("orvelocalc", "book %1 needs a BATCH"),
                       {command});
    if (count >= 0 && words.size() > count)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "too many arguments for %1: '%2'"),
                       {QLatin1String("book ") + command, words.at(count)});
}

// A number within [lowest, highest], for the option that gave it, read by the one rule every
// number on the line follows.
Extended NumberIn(const BookLine& line, const char* option, Extended lowest, Extended highest,
                  const char* unit) {
    const QString name = QLatin1String(option);
    const Extended value = ParseOptionNumber(name, line.Value(option), line.separator);
    if (value < lowest || value > highest)
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "%1 %2%3 is outside %4 to %5%3"),
            {name, General(value), QString::fromUtf8(unit), General(lowest), General(highest)});
    return value;
}

std::optional<Extended> OptionalNumber(const BookLine& line, const char* option, Extended lowest,
                                       Extended highest, const char* unit) {
    if (!line.Has(option))
        return std::nullopt;
    return NumberIn(line, option, lowest, highest, unit);
}

long long Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    return DayNumber(day.year(), day.month(), day.day()) * MinutesPerDay + now.time().hour() * 60 +
           now.time().minute();
}

// A date or a moment written in the form asked for, but one the calendar or the clock has not:
// "2026-02-30", "2026-10-10T25:00".
bool InTheFormOnly(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}(T\\d{2}:\\d{2})?$"));
    return form.match(text).hasMatch();
}

long long At(const BookLine& line) {
    if (!line.Has("--at"))
        return Now();
    const std::optional<long long> at = ParseMoment(line.Value("--at").toStdString());
    if (!at && InTheFormOnly(line.Value("--at")))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 %2: there is no such day or time"),
                       {QStringLiteral("--at"), line.Value("--at")});
    if (!at)
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "--at takes YYYY-MM-DD or YYYY-MM-DDTHH:MM, not '%1'"),
            {line.Value("--at")});
    return *at;
}

std::string TextOption(const BookLine& line, const char* option) {
    const QString text = line.Value(option);
    if (text.trimmed().isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 needs a text"), {QLatin1String(option)});
    return text.toStdString();
}

constexpr Extended MostLitres = 1e6L;

} // namespace

BookLine ReadBookLine(const QStringList& arguments) {
    BookLine line;
    QStringList words;
    ReadOptions(arguments, line, words);
    line.command = TakeCommand(words);
    CheckOptionsOf(line);
    CheckWordCount(line.command, words);
    line.positional = words;
    return line;
}

long long Today() {
    return Now() / MinutesPerDay;
}

Batch NewBatch(const BookLine& line) {
    Batch batch;
    batch.name = line.positional.first().trimmed().toStdString();
    if (batch.name.empty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "a batch needs a name"));
    if (line.Has("--kind")) {
        const std::optional<BatchKind> kind =
            BatchKindFromKeyword(line.Value("--kind").toStdString());
        if (!kind)
            throw BadInput(
                QT_TRANSLATE_NOOP("orvelocalc",
                                  "unknown kind '%1' for --kind (red, white, rose, fruit or mead)"),
                {line.Value("--kind")});
        batch.kind = *kind;
    }
    if (line.Has("--volume")) {
        batch.litres = NumberIn(line, "--volume", 0, MostLitres, " l");
        if (*batch.litres == 0)
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--volume must be more than 0 litres"));
    }
    batch.started = Today();
    if (line.Has("--started")) {
        const std::optional<long long> day = ParseDay(line.Value("--started").toStdString());
        if (!day && InTheFormOnly(line.Value("--started")) &&
            !line.Value("--started").contains(QLatin1Char('T')))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 %2: there is no such day or time"),
                           {QStringLiteral("--started"), line.Value("--started")});
        if (!day)
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--started takes YYYY-MM-DD, not '%1'"),
                           {line.Value("--started")});
        batch.started = *day;
    }
    if (line.Has("--note"))
        batch.note = line.Value("--note").toStdString();
    return batch;
}

BookEntry NewReading(const BookLine& line) {
    BookEntry entry;
    entry.kind = EntryKind::Reading;
    entry.at = At(line);
    static const std::pair<const char*, Scale> weights[] = {{"--sg", GravityEntry},
                                                            {"--brix", Brix},
                                                            {"--oe", Oechsle},
                                                            {"--kmw", KMW},
                                                            {"--cnm", CNM}};
    for (const auto& [option, scale] : weights) {
        if (!line.Has(option))
            continue;
        if (entry.scale)
            throw BadInput(QT_TRANSLATE_NOOP(
                "orvelocalc",
                "a reading takes one must weight: --sg, --brix, --oe, --kmw or --cnm"));
        entry.scale = scale;
        entry.mustWeight =
            ParseOptionNumber(QLatin1String(option), line.Value(option), line.separator);
    }
    entry.celsius =
        OptionalNumber(line, "--temp", HydrometerLowestCelsius, HydrometerHighestCelsius, " °C");
    if (entry.celsius && !entry.scale)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "--temp is the temperature of a must weight: give --sg, "
                                         "--brix, --oe, --kmw or --cnm with it"));
    entry.ph = OptionalNumber(line, "--ph", ReadingLowestPh, ReadingHighestPh, "");
    entry.acidity = OptionalNumber(line, "--ta", 0, ReadingHighestAcidity, " g/l");
    entry.freeSo2 = OptionalNumber(line, "--free-so2", 0, ReadingHighestFreeSO2, " mg/l");
    if (line.Has("--note"))
        entry.note = line.Value("--note").toStdString();
    if (!entry.scale && !entry.ph && !entry.acidity && !entry.freeSo2)
        throw BadInput(QT_TRANSLATE_NOOP(
            "orvelocalc", "a reading needs a must weight, --ph, --ta or --free-so2"));
    if (entry.scale) {
        const std::optional<Extended> gravity = ReadingGravity(entry);
        if (!gravity || *gravity < FermentationLowestGravity ||
            *gravity > FermentationHighestGravity)
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                             "the must weight %1 is outside 0.980 to 1.150 in "
                                             "gravity, the gravities of must and wine"),
                           {General(*entry.mustWeight)});
    }
    return entry;
}

BookEntry NewAddition(const BookLine& line) {
    BookEntry entry;
    entry.kind = EntryKind::Addition;
    entry.at = At(line);
    if (!line.Has("--what") || !line.Has("--amount") || !line.Has("--unit"))
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "an addition needs --what, --amount and --unit"));
    entry.what = TextOption(line, "--what");
    entry.amount = NumberIn(line, "--amount", 0, MostLitres * 1000, "");
    if (entry.amount == 0)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--amount must be more than 0"));
    entry.unit = line.Value("--unit").toStdString();
    const std::vector<std::string>& units = AdditionUnits();
    if (std::find(units.begin(), units.end(), entry.unit) == units.end())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "unknown unit '%1' for --unit (g, ml, kg, l or tablets)"),
                       {line.Value("--unit")});
    if (line.Has("--note"))
        entry.note = line.Value("--note").toStdString();
    return entry;
}

BookEntry NewNoteOrRacking(const BookLine& line) {
    BookEntry entry;
    entry.at = At(line);
    if (line.command == QLatin1String("add note")) {
        entry.kind = EntryKind::Note;
        if (!line.Has("--text"))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "a note needs --text"));
        entry.note = TextOption(line, "--text");
        return entry;
    }
    entry.kind = EntryKind::Racking;
    if (!line.Has("--volume"))
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "a racking needs --volume, the litres after it"));
    entry.litres = NumberIn(line, "--volume", 0, MostLitres, " l");
    if (*entry.litres == 0)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--volume must be more than 0 litres"));
    if (line.Has("--note"))
        entry.note = line.Value("--note").toStdString();
    return entry;
}

} // namespace orvelo::cli
