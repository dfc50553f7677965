#include "cli/calculation.h"

#include "core/batchso2report.h"
#include "core/entry.h"
#include "core/molecularso2.h"
#include "core/mustcorrection.h"
#include "core/numbertext.h"
#include "core/sugarcalc.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvelo::cli {

So2Entry ConfirmSo2Target(const std::string& typed, char decimalSeparator) {
    // The window's emptied entry stands for its lowest target; an empty argument is a mistake.
    if (typed.empty())
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "SO2 target is empty: give whole mg/l, 1 to 400"));
    if (KeepAllowed(typed, DosageEntryChars) != typed)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "SO2 target '%1' is not a whole number of mg/l (digits "
                                         "only)"),
                       {QString::fromStdString(typed)});
    return ConfirmDosageText(typed, decimalSeparator);
}

PKChoice ChoosePK(const Request& request) {
    PKChoice choice;
    if (request.hasAlcohol) {
        choice.fromTable = true;
        choice.alcohol = request.alcohol;
        choice.wineCelsius = request.wineCelsius;
        choice.celsius = std::max(request.wineCelsius, PKLowestCelsius);
    }
    return choice;
}

Extended PKValue(const PKChoice& choice) {
    return choice.fromTable ? SulphurousPK(choice.alcohol, choice.celsius) : SulphurousPKa;
}

So2Report ComputeSo2(const Request& request) {
    So2Report report;
    const char separator = request.decimalSeparator;
    if (request.hasPh) {
        report.pk = ChoosePK(request);
        report.ph = report.pk.fromTable
                        ? ComputePhAddition(request.ph, request.molecular, request.current,
                                            PKValue(report.pk))
                        : ComputePhAddition(request.ph, request.molecular, request.current);
        report.entry = ConfirmDosageValue(report.ph->roundedUp, separator);
        report.notes = PhAdditionNotes(*report.ph);
    } else {
        report.entry = ConfirmSo2Target(request.target, separator);
        if (report.entry.moved)
            report.given = request.target;
    }
    if (request.hasVolume)
        report.litres = request.litres;

    const Extended x = report.entry.value;
    if (request.userAgent) {
        report.userAgent = ComputeUserAgentDose(*request.userAgent, x, report.litres);
        const std::vector<ReportNote> tablets =
            TabletNotes(*report.userAgent, report.ph ? report.ph->current : 0);
        report.notes.insert(report.notes.end(), tablets.begin(), tablets.end());
    }
    if (report.ph) {
        report.explain = ExplainPhAddition(*report.ph, report.entry, separator);
        // Its free SO2 line is for the fixed pK; the table's working is worded with the report.
        if (report.pk.fromTable)
            report.explain.erase(report.explain.begin());
    }
    const auto explained = ExplainDosage(x, separator);
    const auto& agents = SulphiteAgents();
    for (size_t i = 0; i < agents.size(); ++i) {
        const SulphiteAgent& agent = agents[i];
        So2Row& row = report.rows[i];
        row.agent = agent.name;
        const DosageExplanations& cells = explained[i];
        row.mass = cells.mass.shown;
        row.volume = cells.volume ? cells.volume->shown : std::string(agent.volumeDash);
        row.cation = cells.cation.shown;
        row.cationName = agent.cationWord;
        row.liquid = agent.hasVolume;
        report.explain.push_back(cells.mass);
        if (report.litres) {
            report.explain.push_back(
                ExplainBatch(cells.mass, *report.litres, agent.mass.pattern, separator));
            row.batchMass = report.explain.back().shown;
        }
        if (cells.volume) {
            report.explain.push_back(*cells.volume);
            if (report.litres) {
                report.explain.push_back(
                    ExplainBatch(*cells.volume, *report.litres, agent.volume.pattern, separator));
                row.batchVolume = report.explain.back().shown;
            }
        }
        report.explain.push_back(cells.cation);
    }
    return report;
}

MustEntry ReadMustValue(const std::string& typed, char decimalSeparator) {
    if (typed.empty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "must value is empty"));
    if (KeepAllowed(typed, SugarEntryChars) != typed)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "must value '%1' has characters the entry "
                                                       "does not take (digits, '.' and ',')"),
                       {QString::fromStdString(typed)});
    // As every number on the command line: the separator in use, or a point (see
    // ParseOptionNumber); the value is then shown with that separator.
    std::string text = typed;
    for (char& c : text) {
        if (c == '.')
            c = decimalSeparator;
    }
    try {
        return ReadMustText(text, decimalSeparator);
    } catch (const ConversionError&) {
        throw ConversionError(typed);
    }
}

MustEntry ConfirmMustValue(Scale scale, const std::string& typed, char decimalSeparator) {
    return KeepMustInRange(scale, ReadMustValue(typed, decimalSeparator), decimalSeparator);
}

namespace {

// The table of corrections holds for readings of 0 to 35 °Bx; other scales are read in °Bx first.
void CheckInMustTable(Scale scale, Extended reading, const std::string& typed) {
    const Extended brix = BrixOfReading(scale, reading);
    if (BrixInMustTable(brix))
        return;
    const QString given = QString::fromStdString(typed);
    if (scale == Brix || scale == Balling)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "must reading %1 is outside 0 to 35 °Bx, the range of the "
                                         "table of hydrometer corrections for sugar solutions "
                                         "(NBS C440)"),
                       {given});
    throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                     "must reading %1 is %2 °Bx, which is outside 0 to 35 °Bx, the "
                                     "range of the table of hydrometer corrections for sugar "
                                     "solutions (NBS C440)"),
                   {given, QString::fromStdString(FormatNumber(brix, "0.00", '.'))});
}

} // namespace

MustReport ComputeMust(const Request& request) {
    MustReport report;
    report.scale = request.scale;
    const char separator = request.decimalSeparator;
    Origin origin = Origin::Entered;
    if (request.hasTemperature) {
        // The reading is corrected first; the corrected value is what must fit the range.
        // As typed, but with the separator in use, as every number the run prints.
        report.reading = request.value;
        std::replace(report.reading.begin(), report.reading.end(), '.', separator);
        report.readCelsius = request.readCelsius;
        report.calibratedCelsius = request.calibratedCelsius;
        report.gravityCelsius = request.calibratedCelsius;
        const Extended reading = ReadMustValue(request.value, separator).value;
        CheckInMustTable(request.scale, reading, request.value);
        report.correction = ExplainMustCorrection(request.scale, reading, request.readCelsius,
                                                  request.calibratedCelsius, separator);
        report.entry = KeepMustInRange(
            request.scale, {report.correction->shown, report.correction->value, false}, separator);
        report.correctedOutsideRange = report.entry.moved;
        report.explain.push_back(*report.correction);
        report.explain.push_back(ExplainWaterDensityFigure(
            request.scale, reading, request.readCelsius, request.calibratedCelsius, separator));
        origin = Origin::Corrected;
    } else {
        report.entry = ConfirmMustValue(request.scale, request.value, separator);
        if (report.entry.moved) {
            report.given = request.value;
            std::replace(report.given.begin(), report.given.end(), '.', separator);
        }
    }
    if (report.entry.moved)
        origin = Origin::MovedIntoRange;
    TSugarCalc calc;
    CalcFrom(calc, request.scale, report.entry.value);
    const auto explained = ExplainMust(request.scale, calc, origin, separator);
    for (size_t i = 0; i < report.results.size(); ++i)
        report.results[i] = explained[i].shown;
    report.gravity = explained[SugarResultCount].shown;
    report.explain.insert(report.explain.end(), explained.begin(), explained.end());
    return report;
}

} // namespace orvelo::cli
