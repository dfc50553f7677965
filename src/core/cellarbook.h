#pragma once

#include "core/dosage.h"
#include "core/extended.h"
#include "core/scales.h"

#include <optional>
#include <string>
#include <vector>

namespace orvelo {

// The cellar book's batches and entries, and the rules that read them: a batch's volume now,
// its alcohol so far, the free SO2 added since it was last measured, its age. Storage is the
// book layer's; this is what is stored and what it means.

enum class BatchKind { Red, White, Rose, Fruit, Mead };

// "red", "white", "rose", "fruit", "mead": the command line's and the files' names.
const char* BatchKindKeyword(BatchKind kind);
std::optional<BatchKind> BatchKindFromKeyword(const std::string& keyword);

// Days are counted from 1970-01-01 (day 0) on the proleptic Gregorian calendar; a moment is
// minutes from that day's midnight, on the cellar's own clock (no time zone is kept: a note in
// a book says "Tuesday at ten", not an instant).
long long DayNumber(int year, int month, int day);
// "YYYY-MM-DD", only real dates.
std::optional<long long> ParseDay(const std::string& text);
std::string DayText(long long day);
// "YYYY-MM-DD" (midnight) or "YYYY-MM-DDTHH:MM".
std::optional<long long> ParseMoment(const std::string& text);
std::string MomentText(long long minutes); // always "YYYY-MM-DDTHH:MM"
inline constexpr long long MinutesPerDay = 24 * 60;

enum class EntryKind { Reading, Addition, Racking, Note };
const char* EntryKindKeyword(EntryKind kind); // "reading", "addition", "racking", "note"
std::optional<EntryKind> EntryKindFromKeyword(const std::string& keyword);

// Units an addition's amount is given in.
const std::vector<std::string>& AdditionUnits(); // g, ml, kg, l, tablets

// One line of the book. Which fields mean something depends on `kind`; the rest stay empty.
struct BookEntry {
    long long id = 0; // the store's number, 0 before it is stored
    std::string uid;  // the same entry in every copy of the book
    EntryKind kind = EntryKind::Note;
    long long at = 0; // minutes, see ParseMoment
    std::string note;

    // A reading: the must weight on its scale (GravityEntry for a specific gravity) and the
    // temperature it was read at, °C; pH; titratable acidity, g/l as tartaric acid; free SO2,
    // mg/l.
    std::optional<Scale> scale;
    std::optional<Extended> mustWeight;
    std::optional<Extended> celsius;
    std::optional<Extended> ph;
    std::optional<Extended> acidity;
    std::optional<Extended> freeSo2;

    // An addition: the agent or product, how much in which unit, and what it was for: the
    // free SO2 it was meant to bring (mg/l), or another target in words, and the inputs of the
    // report it was worked out with, so it can be shown again with its working.
    std::string what;
    Extended amount = 0;
    std::string unit;
    std::optional<Extended> so2Target;
    std::string target;
    std::string inputs;

    // A racking: the volume after it, litres.
    std::optional<Extended> litres;
};

struct Batch {
    long long id = 0;
    std::string uid;
    std::string name;
    BatchKind kind = BatchKind::Red;
    long long started = 0;          // day, see DayNumber
    std::optional<Extended> litres; // at the start
    bool closed = false;
    std::string note;
};

// Entries in the book's order: by time, then in the order they were written.
void SortEntries(std::vector<BookEntry>& entries);

// The batch's volume now: the latest racking's volume after, else the volume it started with.
std::optional<Extended> CurrentVolume(const Batch& batch, const std::vector<BookEntry>& entries);

// What a reading may hold, whichever front end writes it: its gravity is held to the fermenting
// must's and wine's (FermentationLowestGravity to FermentationHighestGravity), its temperature
// to the hydrometer correction's (HydrometerLowestCelsius to HydrometerHighestCelsius).
inline constexpr Extended ReadingLowestPh = 2;
inline constexpr Extended ReadingHighestPh = 5;
inline constexpr Extended ReadingHighestFreeSO2 = DosageHighest; // mg/l, as the SO2 page
inline constexpr Extended ReadingHighestAcidity = 50;            // g/l as tartaric acid

// The specific gravity (20 °C / 20 °C) a reading's must weight stands for: a gravity or an
// Oechsle reading read at another temperature is first brought to 20 °C; the other scales go
// through the converter as they are. None for a reading without a must weight.
std::optional<Extended> ReadingGravity(const BookEntry& entry);

// The alcohol made so far, from the batch's first and latest gravity: the alcohol report's
// answer (`ReportAlcohol`, as `orvelocalc abv` gives it); none until there are two gravities
// and the later is lower.
struct BatchAlcohol {
    Extended originalGravity = 0;
    Extended latestGravity = 0;
    Extended percent = 0; // %vol
};
std::optional<BatchAlcohol> AlcoholSoFar(const std::vector<BookEntry>& sortedEntries);

// The free SO2 (mg/l) the additions since the latest reading of free SO2 meant to bring: an
// addition's own target where it has one, else worked out from a sulphite agent of the dosage
// table (or potassium metabisulphite) named by `what`, its amount and the volume at that time.
// Additions of anything else add nothing.
Extended So2AddedSinceLastReading(const Batch& batch, const std::vector<BookEntry>& sortedEntries);

// The free SO2 (mg/l) one addition brings to `litres` of wine; none when it is no sulphite.
std::optional<Extended> AdditionSo2(const BookEntry& addition, std::optional<Extended> litres);

// Whole days from the batch's start to `today` (a day number); negative before it.
long long DaysSinceStart(const Batch& batch, long long today);

} // namespace orvelo
