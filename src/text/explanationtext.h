#pragma once

#include "explain.h"

#include <QString>

namespace orvelo {

// Every explanation line lives in this context of the dictionary.
inline constexpr char ExplanationContext[] = "Explanation";

// The quantity in the installed language: "MIRASET M 15%, dosage per 100 l".
QString ExplanationLabel(const Explanation& explanation);

// One line in the installed language:
// "MIRASET M 15%, dosage per 100 l = 30 × 0.79 = 23.7 → 23.70 g".
QString ExplanationLine(const Explanation& explanation, char decimalSeparator);

} // namespace orvelo
