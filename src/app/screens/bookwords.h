#pragma once

// How the book's screen words a batch and an entry, in the language installed now, with the
// window's decimal separator. What the figures are comes from the core's rules.

#include "core/cellarbook.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace BookWords {

QString kindName(orvelo::BatchKind kind);
QString number(orvelo::Extended value, char separator);
// A moment of the cellar's clock as the book keeps it (minutes, see ParseMoment), and as the
// window shows one: "2026-10-05 09:30".
long long minutesOf(const QDateTime& moment);
QString moment(long long minutes);
// The latest reading's figures ("1.010 SG, pH 3.4, free SO₂ 28 mg/l"), empty without one.
QString latestReading(const std::vector<orvelo::BookEntry>& sortedEntries, char separator);
// Two lines: the name, kind and whether closed; the volume now, the day and the latest reading.
QString batchLine(const orvelo::Batch& batch, const std::vector<orvelo::BookEntry>& sortedEntries,
                  long long today, char separator);

// A note cut to a glance's length, on one line.
QString shortNote(const std::string& note);
// Two lines: when and what; how much and the short note.
QString entryLine(const orvelo::BookEntry& entry, char separator);

} // namespace BookWords
