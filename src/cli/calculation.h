#pragma once

#include "arguments.h"
#include "dosage.h"
#include "explain.h"
#include "extended.h"
#include "scales.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orvelo::cli {

// The SO2 entry after confirming a typed target: the text it shows and the value its grid is for.
struct So2Entry {
    std::string text;
    Extended value = 0;
};

// As the window confirms typed text: empty counts as "1", the value is kept within 1 to 400
// and the entry shows the bound when clamped, the typed text otherwise. Text the entry would
// not take (anything but digits) is BadInput.
So2Entry ConfirmSo2Target(const std::string& typed, char decimalSeparator);

// The same for a wanted value computed rather than typed.
So2Entry ConfirmSo2Value(Extended wanted, char decimalSeparator);

// pKa of sulphurous acid for the free/molecular SO2 balance in wine.
inline constexpr Extended SulphurousPKa = 1.81L;

// The addition of free SO2 (mg/l) that gives `molecular` mg/l of molecular SO2 at `ph`,
// given `current` mg/l of free SO2 already in the wine.
struct PhAddition {
    Extended ph = 0;
    Extended molecular = 0;
    Extended current = 0;
    Extended needed = 0;    // free SO2 giving the molecular SO2 wanted, mg/l
    Extended addition = 0;  // needed - current, mg/l
    Extended roundedUp = 0; // addition raised to a whole mg/l
    bool noneNeeded = false;
    bool capped = false; // the entry could not take the whole addition
};

PhAddition ComputePhAddition(Extended ph, Extended molecular, Extended current);

// Texts of one SO2 grid row; names are the dictionary's source texts.
struct So2Row {
    const char* agent = "";
    std::string mass;
    std::string volume; // dash text for the solids
    std::string cation;
    const char* cationName = "";
    bool liquid = false;
    std::string batchMass;   // with a batch volume only
    std::string batchVolume; // with a batch volume, liquids only
};

struct So2Report {
    So2Entry entry;
    std::array<So2Row, AgentCount> rows;
    std::optional<PhAddition> ph;
    std::optional<Extended> litres;
    // How each number shown is made: the pH working, then row by row each amount per 100 l
    // followed by its batch amount.
    std::vector<Explanation> explain;
};

// The pH working as explanations: free SO2 needed, the addition, the entry's target.
std::vector<Explanation> ExplainPhAddition(const PhAddition& ph, const So2Entry& entry,
                                           char decimalSeparator);

// Everything `so2` prints; throws BadInput before anything is printed.
So2Report ComputeSo2(const Request& request);

// The sugar entry after confirming typed text on a scale.
struct MustEntry {
    std::string text;
    Extended value = 0;
    bool moved = false; // brought into the scale's range
};

// As the window confirms typed text: empty counts as "0", a value outside the scale's range is
// moved to the nearer end and the entry then shows it in the scale's entry format. Characters
// the entry would not take are BadInput; text that does not parse with the separator throws
// ConversionError.
// `scale` is an EntryScales() index or GravityEntry.
MustEntry ConfirmMustValue(int scale, const std::string& typed, char decimalSeparator);

// The same text read as the entry reads it, before any range.
MustEntry ReadMustValue(const std::string& typed, char decimalSeparator);

struct MustReport {
    int scale = 0;
    std::string reading;                   // as typed, when corrected for temperature
    std::optional<Explanation> correction; // the reading at the calibration temperature
    Extended readCelsius = 0;
    Extended calibratedCelsius = 0;
    MustEntry entry;
    std::array<std::string, SugarResultCount> results; // grid order
    std::string gravity;                               // specific gravity, three decimals
    std::vector<Explanation> explain; // the correction, the results in grid order, the gravity
};

MustReport ComputeMust(const Request& request);

} // namespace orvelo::cli
