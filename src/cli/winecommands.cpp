#include "cli/winecommands.h"

#include "cli/fermentationarguments.h"
#include "cli/optionwords.h"
#include "cli/refractometerfit.h"
#include "cli/winewording.h"
#include "core/chaptalisation.h"
#include "core/explain.h"
#include "core/explainwine.h"
#include "core/fermentation.h"
#include "core/hydrometer.h"
#include "core/numbertext.h"
#include "core/scales.h"
#include "core/sugarcalc.h"
#include "core/winereport.h"
#include "text/explanationtext.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace orvelo::cli {

namespace {

// Refractometer readings, °Brix: the scale of a refractometer for must.
constexpr Extended LowestOriginalBrix = 1;
constexpr Extended LowestCurrentBrix = 0;
constexpr Extended HighestBrix = 35;

const char* ScaleUnit(Scale scale) {
    switch (scale) {
    case Brix:
        return "°Bx";
    case CNM:
        return "°CNM";
    case Oechsle:
        return "°Oe";
    case KMW:
        return "°KMW";
    case Balling:
        return "°Blg";
    default:
        return "";
    }
}

// A reading as the user gave it, with its scale's unit ("90 °Oe", "1.09").
std::string ReadingText(Scale scale, Extended value, char separator) {
    const std::string number = FormatGeneral(value, separator);
    return scale == GravityEntry ? number : number + " " + ScaleUnit(scale);
}

// A number as a message shows it, with a decimal point.
QString Point(Extended value, const char* pattern) {
    return QString::fromStdString(FormatNumber(value, pattern, '.'));
}

TSugarCalc Converted(Scale scale, Extended value) {
    TSugarCalc calc;
    CalcFrom(calc, scale, value);
    return calc;
}

// --- abv -------------------------------------------------------------------------------------

// The specific gravity of a reading on `scale`, which must be one a must or a wine can have.
Extended GravityOfReading(Scale scale, Extended reading, const char* name) {
    const Extended gravity = scale == GravityEntry ? reading : Converted(scale, reading).Gr();
    if (!(gravity >= FermentationLowestGravity && gravity <= FermentationHighestGravity)) {
        const QString given = QString::fromStdString(ReadingText(scale, reading, '.'));
        if (scale == GravityEntry)
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "%1 %2 is outside 0.980 to 1.150, the "
                                                           "gravities of must and wine"),
                           {QLatin1String(name), given});
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "%1 %2 is a gravity of %3, outside 0.980 to 1.150, the "
                                         "gravities of must and wine"),
                       {QLatin1String(name), given,
                        QString::fromStdString(FormatNumber(gravity, "0.000", '.'))});
    }
    return gravity;
}

std::string GravityLine(Scale scale, Extended reading, Extended gravity, char separator) {
    if (scale == GravityEntry)
        return FormatGravity(reading, separator);
    return FormatNumber(gravity, "0.0000", separator) + " (" +
           ReadingText(scale, reading, separator) + ")";
}

MustTemperature TemperatureOf(const Request& request) {
    if (!request.hasTemperature)
        return {};
    return {request.readCelsius, request.calibratedCelsius};
}

// A hydrometer reading in must outside the table for sugar solutions, which the temperature
// correction needs.
void RefuseOutsideTable(const char* name, Scale scale, Extended reading, const ReportNote& note) {
    throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                     "%1 %2 is %3 °Bx, outside 0 to 35 °Bx, the range of the table "
                                     "of hydrometer corrections for sugar solutions (NBS C440)"),
                   {QLatin1String(name), QString::fromStdString(ReadingText(scale, reading, '.')),
                    QString::fromStdString(FormatNumber(note.values[0], "0.00", '.'))});
}

// The reading as taken, with its temperature, beside the corrected one the report uses.
std::string ReadAtText(Scale scale, Extended reading, const Request& request, char separator) {
    return ReadingText(scale, reading, separator) + " (" +
           FormatGeneral(request.readCelsius, separator) + " °C)";
}

// The explanatory paragraph every alcohol report ends with, under its working.
const char* const WhyTheTwoDiffer = QT_TRANSLATE_NOOP(
    "orvelocalc",
    "Why the two differ: the common formula takes one factor, 131.25, for every wine. The "
    "excise table's factor grows with the gravity lost, from 0.125 to 0.135 per °Oe, "
    "because in a weak fermentation the yeast spends more of the sugar on growing and "
    "less on alcohol. Below about 7.5 % the common formula gives a little more, above it "
    "less: about 0.4 % less for a wine of 13 %.");

std::string Warning(const char* source, Extended value, const char* pattern, char separator) {
    return WithSeparator(Tr(source).arg(QString::fromStdString(FormatNumber(value, pattern, '.'))),
                         separator)
        .toStdString();
}

// A report's warnings and limits, worded for stderr.
std::vector<std::string> Warnings(const std::vector<ReportNote>& notes, char separator) {
    std::vector<std::string> out;
    for (const ReportNote& note : notes) {
        switch (note.key) {
        case NoteKey::ExciseTableEnds:
            out.push_back(Warning(QT_TRANSLATE_NOOP("orvelocalc",
                                                    "the gravity lost, %1 °Oe, is past the excise "
                                                    "table's last row (100.7 °Oe, 13.6 %); its "
                                                    "last factor, 0.135, is used"),
                                  note.values[0], "0.0", separator));
            break;
        case NoteKey::TerrillLittleFermented:
            out.push_back(Warning(
                QT_TRANSLATE_NOOP("orvelocalc",
                                  "the must is %1 % fermented (apparent attenuation); Terrill "
                                  "fitted his formula on beers fermented at least 61 %, so the "
                                  "gravity may be off"),
                note.values[0], "0", separator));
            break;
        case NoteKey::TerrillStrongWort:
            out.push_back(
                Warning(QT_TRANSLATE_NOOP("orvelocalc",
                                          "the reading before fermentation, %1 °Bx for sucrose, "
                                          "is above the 25 °Bx of the strongest beer worts "
                                          "Terrill's formula was fitted on, so the gravity may "
                                          "be off"),
                        note.values[0], "0.00", separator));
            break;
        case NoteKey::TerrillOutsideData:
            out.push_back(OutsideTerrillData(note, separator));
            break;
        default:
            break;
        }
    }
    return out;
}

WineReport ComputeAbv(const Request& request) {
    const char separator = request.decimalSeparator;
    const Scale scale = request.readingScale;
    GravityOfReading(scale, request.originalReading, "OG");
    const Extended fg = GravityOfReading(scale, request.laterReading, "FG");
    const AlcoholReport alcohol = ReportAlcohol(
        scale, request.originalReading, request.laterReading, separator, TemperatureOf(request));
    if (Refused(alcohol.notes) && alcohol.notes.front().key == NoteKey::MustOutsideTable)
        RefuseOutsideTable("OG", scale, request.originalReading, alcohol.notes.front());
    if (Refused(alcohol.notes))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "FG %1 is not below OG %2: a must loses gravity as it "
                                         "ferments"),
                       {QString::fromStdString(ReadingText(scale, request.laterReading, '.')),
                        QString::fromStdString(ReadingText(scale, request.originalReading, '.'))});

    WineReport report;
    report.command = Command::Abv;
    report.title = QT_TRANSLATE_NOOP("orvelocalc", "Alcohol from two readings");
    report.method = QT_TRANSLATE_NOOP(
        "orvelocalc",
        "the table of factors by gravity lost of HM Revenue & Customs (Excise Notice 226)");
    if (alcohol.correction)
        report.explain.push_back(*alcohol.correction);
    report.explain.insert(report.explain.end(), alcohol.working.begin(), alcohol.working.end());
    report.notes.push_back(WhyTheTwoDiffer);
    report.warnings = Warnings(alcohol.notes, separator);
    report.reportNotes = alcohol.notes;
    // A corrected reading is no longer one typed: it is shown as the correction rounds it.
    std::string ogText = GravityLine(scale, request.originalReading, alcohol.og, separator);
    if (alcohol.correction && scale == GravityEntry)
        ogText = FormatNumber(alcohol.og, "0.0000", separator);
    else if (alcohol.correction)
        ogText = FormatNumber(alcohol.og, "0.0000", separator) + " (" + alcohol.correction->shown +
                 " " + ScaleUnit(scale) + ")";
    report.lines = {
        {QT_TRANSLATE_NOOP("orvelocalc", "Original gravity (OG)"), ogText, "og"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Final gravity (FG)"),
         GravityLine(scale, request.laterReading, fg, separator), "fg"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Degrees of gravity lost"), alcohol.drop().shown, "drop"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Factor from the excise table"), alcohol.factorShown,
         "factor"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Alcohol"), alcohol.alcohol().shown, "alcohol"},
    };
    if (alcohol.correction)
        report.lines.insert(
            report.lines.begin(),
            {QT_TRANSLATE_NOOP("orvelocalc", "OG as read, before the temperature correction"),
             ReadAtText(scale, request.originalReading, request, separator), "ogRead"});
    return report;
}

// --- refractometer ---------------------------------------------------------------------------

void CheckBrix(const char* name, Extended reading, Extended lowest) {
    if (!(reading >= lowest && reading <= HighestBrix))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "%1 %2 is outside %3 to 35 °Bx, a refractometer's scale"),
                       {QLatin1String(name), General(reading), General(lowest)});
}

// Why the refractometer's question has no answer, as bad input.
void RefuseRefractometer(const ReportNote& note) {
    const Extended original = note.values[0];
    const Extended current = note.values[1];
    if (note.key == NoteKey::RefractometerRising)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "CURRENT_BRIX %1 is above ORIGINAL_BRIX %2: a "
                                         "refractometer reads lower as the must ferments"),
                       {General(current), General(original)});
    throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                     "Terrill's formula gives no sensible gravity for %1 and %2 "
                                     "°Bx (%3, not below the %4 the must started at): it has "
                                     "fermented too little; use a hydrometer"),
                   {General(original), General(current), Point(note.values[2], "0.0000"),
                    Point(note.values[3], "0.0000")});
}

WineReport ComputeRefractometer(const Request& request) {
    const char separator = request.decimalSeparator;
    const Extended original = request.originalReading;
    const Extended current = request.laterReading;
    CheckBrix("ORIGINAL_BRIX", original, LowestOriginalBrix);
    CheckBrix("CURRENT_BRIX", current, LowestCurrentBrix);
    const RefractometerReport worked =
        ReportRefractometer(original, current, request.factor, separator);
    if (Refused(worked.notes))
        RefuseRefractometer(worked.notes.front());

    WineReport report;
    report.command = Command::Refractometer;
    report.title = QT_TRANSLATE_NOOP("orvelocalc", "Refractometer during fermentation");
    report.method = QT_TRANSLATE_NOOP(
        "orvelocalc", "S. Terrill's cubic fit (2011) for the gravity; the table of factors of HM "
                      "Revenue & Customs (Excise Notice 226) for the alcohol");
    report.explain = worked.working;
    report.notes.push_back(WhyTheTwoDiffer);
    report.warnings = Warnings(worked.notes, separator);
    report.reportNotes = worked.notes;
    const std::string brix = " °Bx";
    report.lines = {
        {QT_TRANSLATE_NOOP("orvelocalc", "Reading before fermentation"),
         FormatGeneral(original, separator) + brix, "original"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Reading now"), FormatGeneral(current, separator) + brix,
         "current"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Refractometer correction factor"),
         FormatNumber(request.factor, "0.00", separator), "factor"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Original gravity (OG)"), worked.og().shown, "og"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Specific gravity now"), worked.gravity().shown, "sg"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Fermented so far (apparent attenuation)"),
         worked.attenuation().shown, "attenuation"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Alcohol"), worked.alcohol().shown, "alcohol"},
    };
    CompareRefractometerFits(report, worked, separator);
    return report;
}

// --- sugar -----------------------------------------------------------------------------------

void CheckOnScale(const char* option, Scale scale, Extended value) {
    const EntryScale& range = AnyEntryScale(scale);
    if (!(value >= range.lowest && value <= range.highest))
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "%1 %2 %3 is outside %4 to %5, the %2 scale's range"),
            {QLatin1String(option), QLatin1String(range.keyword), General(value),
             General(range.lowest), General(range.highest)});
}

void CheckSugarTarget(const Request& request) {
    if (!request.toAlcohol) {
        CheckOnScale("--to", request.toScale, request.toValue);
        return;
    }
    const Extended lowest = Converted(Oechsle, EntryScales()[Oechsle].lowest).Alc();
    const Extended highest = Converted(Oechsle, EntryScales()[Oechsle].highest).Alc();
    if (!(request.toValue >= lowest && request.toValue <= highest))
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc",
                                         "--to-alcohol %1 % is outside %2 to %3 %, the potential "
                                         "alcohol of musts from 40 to 150 °Oe"),
                       {General(request.toValue), Point(lowest, "0.00"), Point(highest, "0.00")});
}

WineReport ComputeSugar(const Request& request) {
    const char separator = request.decimalSeparator;
    CheckOnScale("--from", request.fromScale, request.fromValue);
    CheckSugarTarget(request);
    const SugarReport sugar = ReportSugar({request.litres, request.fromScale, request.fromValue,
                                           request.toAlcohol, request.toScale, request.toValue},
                                          separator, TemperatureOf(request));
    if (Refused(sugar.notes) && sugar.notes.front().key == NoteKey::MustOutsideTable)
        RefuseOutsideTable("--from", request.fromScale, request.fromValue, sugar.notes.front());
    if (Refused(sugar.notes))
        throw BadInput(
            QT_TRANSLATE_NOOP("orvelocalc", "the target, %1 °Bx, is below the must's "
                                            "weight now, %2 °Bx: sugar only raises it"),
            {Point(sugar.notes[0].values[0], "0.00"), Point(sugar.notes[0].values[1], "0.00")});

    WineReport report;
    report.command = Command::Sugar;
    report.title = QT_TRANSLATE_NOOP("orvelocalc", "Sugar to add");
    report.method = QT_TRANSLATE_NOOP(
        "orvelocalc", "the must's sugar weighed before and after: °Brix is grams of sugar in "
                      "100 g of must, and a litre of must weighs its specific gravity times "
                      "0.998207 kg, a litre of water at 20 °C");
    if (sugar.correction)
        report.explain.push_back(*sugar.correction);
    report.explain.insert(report.explain.end(), sugar.working.begin(), sugar.working.end());
    report.reportNotes = sugar.notes;
    report.lines = {
        {QT_TRANSLATE_NOOP("orvelocalc", "Must"), FormatGeneral(request.litres, separator) + " l",
         "volume"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Must weight now"), sugar.fromShown, "from"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Potential alcohol now"), sugar.alcoholFromShown,
         "alcoholFrom"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Sugar (sucrose) to add"), sugar.sugar().shown, "sugar"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Volume after the sugar dissolves"),
         sugar.volumeAfter().shown, "volumeAfter"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Must weight reached"), sugar.reachedShown, "reached"},
        {QT_TRANSLATE_NOOP("orvelocalc", "Potential alcohol reached"), sugar.alcoholReached().shown,
         "alcoholReached"},
    };
    report.notes.push_back(QT_TRANSLATE_NOOP(
        "orvelocalc",
        "Why the rule of thumb asks for less: it counts only the litres you start with. The "
        "sugar dissolves into more must than that (about 0.6 l for each kilogram), and that "
        "volume has to reach the must weight wanted too. Weighing the sugar against the whole "
        "must counts it."));
    if (sugar.correction)
        report.lines.insert(
            report.lines.begin() + 2,
            {QT_TRANSLATE_NOOP("orvelocalc",
                               "Must weight as read, before the temperature correction"),
             ReadAtText(request.fromScale, request.fromValue, request, separator), "fromRead"});
    return report;
}

} // namespace

WineReport ComputeWine(const Request& request) {
    WineReport report;
    switch (request.command) {
    case Command::Abv:
        report = ComputeAbv(request);
        break;
    case Command::Refractometer:
        report = ComputeRefractometer(request);
        break;
    default:
        report = ComputeSugar(request);
        break;
    }
    report.decimalSeparator = request.decimalSeparator;
    return report;
}

} // namespace orvelo::cli
