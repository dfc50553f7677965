#include "calculation.h"

#include "entry.h"
#include "numbertext.h"
#include "sugarcalc.h"

#include <cmath>

namespace orvelo::cli {

namespace {

// Raising a computed addition must not add a whole mg/l for the last bits of powl's result.
constexpr Extended RoundingSlack = 1e-9L;

// A target the entry holds as `shown`, clamped to the bounds the way the range check does.
So2Entry ClampSo2(Extended parsed, std::string shown, char decimalSeparator) {
    So2Entry entry{std::move(shown), parsed};
    if (std::isnan(parsed) || parsed < DosageLowest)
        entry.value = DosageLowest;
    if (parsed > DosageHighest)
        entry.value = DosageHighest;
    if (entry.value != parsed)
        entry.text = FormatGeneral(entry.value, decimalSeparator);
    return entry;
}

std::string Batch(Extended perHundredLitres, Extended litres, const char* pattern,
                  char decimalSeparator) {
    return FormatNumber(perHundredLitres * litres / 100, pattern, decimalSeparator);
}

} // namespace

So2Entry ConfirmSo2Target(const std::string& typed, char decimalSeparator) {
    if (KeepAllowed(typed, DosageEntryChars) != typed)
        throw BadInput("SO2 target '" + typed + "' is not a whole number of mg/l (digits only)");
    const std::string text = typed.empty() ? std::string("1") : typed;
    return ClampSo2(ParseNumber(text, decimalSeparator), text, decimalSeparator);
}

So2Entry ConfirmSo2Value(Extended wanted, char decimalSeparator) {
    return ClampSo2(wanted, FormatGeneral(wanted, decimalSeparator), decimalSeparator);
}

PhAddition ComputePhAddition(Extended ph, Extended molecular, Extended current) {
    PhAddition result;
    result.ph = ph;
    result.molecular = molecular;
    result.current = current;
    // Free SO2 = molecular SO2 x (1 + 10^(pH - pKa)), both in mg/l.
    result.needed = molecular * (1 + std::pow(10.0L, ph - SulphurousPKa));
    result.addition = result.needed - current;
    result.roundedUp = std::ceil(result.addition - RoundingSlack);
    result.noneNeeded = result.roundedUp < 1;
    result.capped = result.roundedUp > DosageHighest;
    return result;
}

So2Report ComputeSo2(const Request& request) {
    So2Report report;
    const char separator = request.decimalSeparator;
    if (request.hasPh) {
        report.ph = ComputePhAddition(request.ph, request.molecular, request.current);
        report.entry = ConfirmSo2Value(report.ph->roundedUp, separator);
    } else {
        report.entry = ConfirmSo2Target(request.target, separator);
    }
    if (request.hasVolume)
        report.litres = request.litres;

    const Extended x = report.entry.value;
    const auto texts = DosageTexts(x, separator);
    const auto& agents = SulphiteAgents();
    for (size_t i = 0; i < agents.size(); ++i) {
        const SulphiteAgent& agent = agents[i];
        So2Row& row = report.rows[i];
        row.agent = agent.name;
        row.mass = texts[i].mass;
        row.volume = texts[i].volume;
        row.cation = texts[i].cation;
        row.cationName = agent.cationWord;
        row.liquid = agent.hasVolume;
        if (report.litres) {
            row.batchMass =
                Batch(agent.mass.compute(x), *report.litres, agent.mass.pattern, separator);
            if (agent.hasVolume)
                row.batchVolume =
                    Batch(agent.volume.compute(x), *report.litres, agent.volume.pattern, separator);
        }
    }
    return report;
}

MustEntry ConfirmMustValue(int scale, const std::string& typed, char decimalSeparator) {
    if (KeepAllowed(typed, SugarEntryChars) != typed)
        throw BadInput("must value '" + typed +
                       "' has characters the entry does not take (digits, '.' and ',')");
    const EntryScale& entryScale = EntryScales().at(static_cast<size_t>(scale));
    const std::string text = typed.empty() ? std::string("0") : typed;
    MustEntry entry{text, ParseNumber(text, decimalSeparator)};
    if (entry.value < entryScale.lowest) {
        entry.value = entryScale.lowest;
        entry.text = FormatNumber(entry.value, entryScale.entryFormat, decimalSeparator);
    }
    if (entry.value > entryScale.highest) {
        entry.value = entryScale.highest;
        entry.text = FormatNumber(entry.value, entryScale.entryFormat, decimalSeparator);
    }
    return entry;
}

MustReport ComputeMust(const Request& request) {
    MustReport report;
    report.scale = request.scale;
    report.entry = ConfirmMustValue(request.scale, request.value, request.decimalSeparator);
    TSugarCalc calc;
    (calc.*EntryScales().at(static_cast<size_t>(request.scale)).calc)(report.entry.value);
    report.results = SugarResultTexts(calc, request.decimalSeparator);
    return report;
}

} // namespace orvelo::cli
