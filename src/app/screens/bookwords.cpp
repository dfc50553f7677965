#include "app/screens/bookwords.h"

#include "core/numbertext.h"
#include "core/scales.h"
#include "text/windowtexts.h"

#include <QStringList>

using orvelo::WindowText;

namespace BookWords {

QString kindName(orvelo::BatchKind kind) {
    switch (kind) {
    case orvelo::BatchKind::Red:
        return WindowText::tr("red wine");
    case orvelo::BatchKind::White:
        return WindowText::tr("white wine");
    case orvelo::BatchKind::Rose:
        return WindowText::tr("rosé wine");
    case orvelo::BatchKind::Fruit:
        return WindowText::tr("fruit wine");
    case orvelo::BatchKind::Mead:
        return WindowText::tr("mead");
    }
    return {};
}

QString number(orvelo::Extended value, char separator) {
    return QString::fromStdString(orvelo::FormatSignificant(value, 6, separator));
}

long long minutesOf(const QDateTime& moment) {
    const QDate day = moment.date();
    return orvelo::DayNumber(day.year(), day.month(), day.day()) * orvelo::MinutesPerDay +
           moment.time().hour() * 60 + moment.time().minute();
}

QString moment(long long minutes) {
    return QString::fromStdString(orvelo::MomentText(minutes)).replace(QLatin1Char('T'), ' ');
}

QString scaleMark(orvelo::Scale scale) {
    const QString keyword = QString::fromLatin1(orvelo::AnyEntryScale(scale).keyword);
    static const QHash<QString, QString> marks{{QStringLiteral("sg"), QStringLiteral("SG")},
                                               {QStringLiteral("brix"), QStringLiteral("°Bx")},
                                               {QStringLiteral("oe"), QStringLiteral("°Oe")},
                                               {QStringLiteral("kmw"), QStringLiteral("°KMW")},
                                               {QStringLiteral("cnm"), QStringLiteral("°NM")}};
    return marks.value(keyword, keyword);
}

QString mustWeight(const orvelo::BookEntry& reading, char separator) {
    if (!reading.mustWeight || !reading.scale)
        return {};
    const QString figure =
        *reading.scale == orvelo::GravityEntry
            ? QString::fromStdString(orvelo::FormatNumber(*reading.mustWeight, "0.000", separator))
            : number(*reading.mustWeight, separator);
    QString text = figure + QLatin1Char(' ') + scaleMark(*reading.scale);
    // Read at the hydrometer's own 20 °C unless it says otherwise.
    if (reading.celsius && *reading.celsius != 20)
        text +=
            QLatin1Char(' ') + WindowText::tr("at %1 °C").arg(number(*reading.celsius, separator));
    return text;
}

QString readingFigures(const orvelo::BookEntry& reading, char separator) {
    QStringList parts;
    if (reading.mustWeight)
        parts << mustWeight(reading, separator);
    if (reading.ph)
        parts << WindowText::tr("pH %1").arg(number(*reading.ph, separator));
    if (reading.acidity)
        parts << WindowText::tr("acidity %1 g/l").arg(number(*reading.acidity, separator));
    if (reading.freeSo2)
        parts << WindowText::tr("free SO₂ %1 mg/l").arg(number(*reading.freeSo2, separator));
    return parts.join(QStringLiteral(", "));
}

QString latestReading(const std::vector<orvelo::BookEntry>& sortedEntries, char separator) {
    for (auto it = sortedEntries.rbegin(); it != sortedEntries.rend(); ++it)
        if (it->kind == orvelo::EntryKind::Reading)
            return readingFigures(*it, separator);
    return {};
}

namespace {

QString entryKindName(orvelo::EntryKind kind) {
    switch (kind) {
    case orvelo::EntryKind::Reading:
        return WindowText::tr("reading");
    case orvelo::EntryKind::Addition:
        return WindowText::tr("addition");
    case orvelo::EntryKind::Racking:
        return WindowText::tr("racking");
    case orvelo::EntryKind::Note:
        return WindowText::tr("note");
    }
    return {};
}

QString howMuch(const orvelo::BookEntry& entry, char separator) {
    switch (entry.kind) {
    case orvelo::EntryKind::Reading:
        return readingFigures(entry, separator);
    case orvelo::EntryKind::Addition: {
        QString text = QString::fromStdString(entry.what) + QLatin1Char(' ') +
                       number(entry.amount, separator) + QLatin1Char(' ') +
                       QString::fromStdString(entry.unit);
        if (entry.so2Target)
            text += QStringLiteral(", ") +
                    WindowText::tr("for free SO₂ %1 mg/l").arg(number(*entry.so2Target, separator));
        else if (!entry.target.empty())
            text += QStringLiteral(", ") + QString::fromStdString(entry.target);
        return text;
    }
    case orvelo::EntryKind::Racking:
        return entry.litres ? WindowText::tr("%1 l after it").arg(number(*entry.litres, separator))
                            : QString();
    case orvelo::EntryKind::Note:
        return {};
    }
    return {};
}

} // namespace

QString shortNote(const std::string& note) {
    constexpr int Longest = 60;
    const QString text = QString::fromStdString(note).simplified();
    return text.size() <= Longest ? text : text.left(Longest - 1).trimmed() + QChar(0x2026);
}

QString entryLine(const orvelo::BookEntry& entry, char separator) {
    const QString when = moment(entry.at);
    QStringList second;
    if (const QString amount = howMuch(entry, separator); !amount.isEmpty())
        second << amount;
    if (const QString note = shortNote(entry.note); !note.isEmpty())
        second << note;
    const QString first = when + QStringLiteral(" · ") + entryKindName(entry.kind);
    return second.isEmpty() ? first
                            : first + QLatin1Char('\n') + second.join(QStringLiteral(" · "));
}

QString batchLine(const orvelo::Batch& batch, const std::vector<orvelo::BookEntry>& sortedEntries,
                  long long today, char separator) {
    QString first =
        QString::fromStdString(batch.name) + QStringLiteral(" · ") + kindName(batch.kind);
    if (batch.closed)
        first += QStringLiteral(" · ") + WindowText::tr("closed");
    QStringList second;
    if (const auto litres = orvelo::CurrentVolume(batch, sortedEntries))
        second << WindowText::tr("%1 l").arg(number(*litres, separator));
    second << WindowText::tr("day %1").arg(orvelo::DaysSinceStart(batch, today));
    const QString reading = latestReading(sortedEntries, separator);
    second << (reading.isEmpty() ? WindowText::tr("no reading yet") : reading);
    return first + QLatin1Char('\n') + second.join(QStringLiteral(" · "));
}

} // namespace BookWords
