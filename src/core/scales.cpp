#include "scales.h"

#include "numbertext.h"

namespace orvelo {

namespace {

const std::array<EntryScale, ScaleCount> Scales{{
    {"BRIX", "brix", 10, 35, "0.00", &TSugarCalc::CalcFromBrix, &TSugarCalc::Brix},
    {"CNM", "cnm", 7, 35, "0.00", &TSugarCalc::CalcFromCNM, &TSugarCalc::CNM},
    {"OE", "oe", 40, 150, "0", &TSugarCalc::CalcFromOe, &TSugarCalc::Oe},
    {"KMW", "kmw", 8, 28, "0.00", &TSugarCalc::CalcFromKMW, &TSugarCalc::KMW},
    // Balling is read and shown as Brix.
    {"BLG", "blg", 10, 35, "0.00", &TSugarCalc::CalcFromBrix, &TSugarCalc::Brix},
}};

const std::array<SugarResult, SugarResultCount> Results{{
    {"Brix Scale", "brix", "0.00 °Bx", &TSugarCalc::Brix},
    {"Normalizovany mostomer  (°CNM / °NM)", "cnm", "0.00 °CNM", &TSugarCalc::CNM},
    {"Klosterneuburger Mostwaage", "kmw", "0.00 °KMW", &TSugarCalc::KMW},
    {"Oechsle", "oe", "0 °Oe", &TSugarCalc::Oe},
    {"Balling", "blg", "0.00 °Blg", &TSugarCalc::Brix},
    {"Potential Alcohol", "alc", "0.00 %", &TSugarCalc::Alc},
}};

const EntryScale Gravity{"SG",           "sg", 1.04L, 1.15L, "0.000", &TSugarCalc::CalcFromGr,
                         &TSugarCalc::Gr};

} // namespace

const std::array<EntryScale, ScaleCount>& EntryScales() {
    return Scales;
}

const EntryScale& GravityScale() {
    return Gravity;
}

const EntryScale& AnyEntryScale(int index) {
    if (index == GravityEntry)
        return Gravity;
    return Scales.at(static_cast<size_t>(index));
}

int ScaleFromKeyword(const std::string& keyword) {
    for (int i = 0; i < ScaleCount; ++i) {
        if (keyword == Scales[static_cast<size_t>(i)].keyword)
            return i;
    }
    if (keyword == Gravity.keyword)
        return GravityEntry;
    return -1;
}

const std::array<SugarResult, SugarResultCount>& SugarResults() {
    return Results;
}

std::array<std::string, SugarResultCount> SugarResultTexts(const TSugarCalc& calc,
                                                           char decimalSeparator) {
    std::array<std::string, SugarResultCount> texts;
    for (size_t i = 0; i < Results.size(); ++i)
        texts[i] = FormatNumber((calc.*Results[i].value)(), Results[i].format, decimalSeparator);
    return texts;
}

} // namespace orvelo
