#pragma once

#include "cli/arguments.h"
#include "core/dosage.h"
#include "core/entry.h"
#include "core/explain.h"
#include "core/extended.h"
#include "core/report.h"
#include "core/scales.h"
#include "core/useragent.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orvelo::cli {

// The SO2 entry after confirming a typed target: the text it shows and the value its grid is for.
using So2Entry = ConfirmedEntry;

// As the window confirms typed text (ConfirmDosageText); text the entry would not take
// (anything but digits) is BadInput.
So2Entry ConfirmSo2Target(const std::string& typed, char decimalSeparator);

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

// Where the pK of a pH addition comes from: the fixed SulphurousPKa, or the OIV table for the
// wine's alcohol and temperature.
struct PKChoice {
    bool fromTable = false;
    Extended alcohol = 0;     // %vol
    Extended celsius = 0;     // where the table is read: the wine's, or 20 °C for a colder one
    Extended wineCelsius = 0; // the wine's, as given
};

struct So2Report {
    So2Entry entry;
    std::string given; // the target as given, when it was brought into the entry's range
    std::array<So2Row, AgentCount> rows;
    std::optional<PhAddition> ph;
    PKChoice pk;
    std::optional<Extended> litres;
    std::optional<UserAgentDose> userAgent; // --campden or --solution, for the entry's value
    // How each number shown is made: the pH working, then row by row each amount per 100 l
    // followed by its batch amount.
    std::vector<Explanation> explain;
    std::vector<ReportNote> notes; // the addition's cap or none needed, with a pH target;
                                   // half Campden tablets that miss, with a volume
};

// The pK for the request: from the OIV table with --alcohol, else the fixed one.
PKChoice ChoosePK(const Request& request);
Extended PKValue(const PKChoice& choice);

// Everything `so2` prints; throws BadInput before anything is printed.
So2Report ComputeSo2(const Request& request);

// The sugar entry after confirming typed text on a scale.
using MustEntry = ConfirmedEntry;

// As the window confirms typed text (ConfirmMustText). Characters the entry would not take are
// BadInput; text that does not parse with the separator throws ConversionError.
MustEntry ConfirmMustValue(Scale scale, const std::string& typed, char decimalSeparator);

// The same text read as the entry reads it, before any range.
MustEntry ReadMustValue(const std::string& typed, char decimalSeparator);

struct MustReport {
    Scale scale = Brix;
    std::string reading;                   // as typed, when corrected for temperature
    std::optional<Explanation> correction; // the reading at the calibration temperature
    // A corrected reading outside the scale's range: the converter is given the nearer end.
    bool correctedOutsideRange = false;
    Extended readCelsius = 0;
    Extended calibratedCelsius = 0;
    MustEntry entry;
    std::string given; // the value as given, when it was brought into the scale's range
    std::array<std::string, SugarResultCount> results; // grid order
    std::string gravity;                               // specific gravity, three decimals
    // The gravity compares must and water both at this temperature: the hydrometer's
    // calibration temperature for a corrected reading, else that of an entered gravity.
    Extended gravityCelsius = GravityEntryCelsius;
    // The correction and what water's densities alone would make of the reading, the results in
    // grid order, the gravity.
    std::vector<Explanation> explain;
};

// Throws BadInput for a corrected reading outside the table of corrections.
MustReport ComputeMust(const Request& request);

} // namespace orvelo::cli
