/*
 * Turns batches and entries into the short texts of the book's lists. A batch line and an entry
 * line are each put together from smaller pieces: the kind's name, the moment, the figures and the
 * cut note. Pieces with nothing to say are left out, so no stray separator dots appear. Nothing is
 * kept between calls; the language is the one installed at the call, and entries must come in
 * sorted oldest first.
 */
#include "app/screens/bookwords.h"

#include "core/numbertext.h"
#include "core/scales.h"
#include "text/entrywording.h"
#include "text/windowtexts.h"

#include <QStringList>

using orvelo::WindowText;

namespace BookWords {

// The switch has no default, so compilers can warn when a new kind is not named here. A value
// outside the enum gives an empty text.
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

// Whole days in minutes plus the minutes since midnight: 09:30 adds 9 * 60 + 30 = 570. Seconds are
// dropped, and the date and time are taken as the moment carries them, without changing its time
// zone.
long long minutesOf(const QDateTime& moment) {
    const QDate day = moment.date();
    return orvelo::DayNumber(day.year(), day.month(), day.day()) * orvelo::MinutesPerDay +
           moment.time().hour() * 60 + moment.time().minute();
}

QString moment(long long minutes) {
    return QString::fromStdString(orvelo::MomentText(minutes)).replace(QLatin1Char('T'), ' ');
}

// Walks from the back, so the first reading met is the newest; this relies on the entries being
// sorted by time.
QString latestReading(const std::vector<orvelo::BookEntry>& sortedEntries, char separator) {
    for (auto it = sortedEntries.rbegin(); it != sortedEntries.rend(); ++it)
        if (it->kind == orvelo::EntryKind::Reading)
            return orvelo::EntryFigures(*it, separator);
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

} // namespace

QString shortNote(const std::string& note) {
    constexpr int Longest = 60;
    const QString text = QString::fromStdString(note).simplified();
    // A note of 60 characters stays whole. One of 61 keeps its first 59 and gains an ellipsis, so
    // the result never passes 60; trimming avoids a space before the ellipsis.
    return text.size() <= Longest ? text : text.left(Longest - 1).trimmed() + QChar(0x2026);
}

QString entryLine(const orvelo::BookEntry& entry, char separator) {
    const QString when = moment(entry.at);
    QStringList second;
    if (const QString amount = orvelo::EntryFigures(entry, separator); !amount.isEmpty())
        second << amount;
    if (const QString note = shortNote(entry.note); !note.isEmpty())
        second << note;
    const QString first = when + QStringLiteral(" · ") + entryKindName(entry.kind);
    // An entry with neither figures nor a note takes one line, with no empty second one.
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
    // The volume is left out when none can be told. The day and the reading are always there, so
    // the second line is never empty: "day 12 · no reading yet".
    if (const auto litres = orvelo::CurrentVolume(batch, sortedEntries))
        second << WindowText::tr("%1 l").arg(number(*litres, separator));
    second << WindowText::tr("day %1").arg(orvelo::DaysSinceStart(batch, today));
    const QString reading = latestReading(sortedEntries, separator);
    second << (reading.isEmpty() ? WindowText::tr("no reading yet") : reading);
    return first + QLatin1Char('\n') + second.join(QStringLiteral(" · "));
}

} // namespace BookWords
