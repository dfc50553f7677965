#pragma once

#include "core/batchso2.h"

#include <optional>
#include <string>

namespace orvelo {

// The inputs of a batch's SO2 report as the cellar book keeps them with an addition, so the
// report can be made again: `key=value` pairs joined by ';', every key always, in this order:
// litres, current, target (`free` or `molecular`), freeTarget, molecular, ph, alcohol, celsius,
// agent (0 to 5 for the shop's six in the dosage table's order, `campden` or `solution`), salt
// (`potassium` or `sodium`), tabletGrams, solutionPercent. Numbers are written with a point and
// up to 18 significant digits, enough to give back the value entered.
std::string BatchSo2InputsText(const BatchSo2Request& request);

// The request read back; none when a key is missing or a value does not read.
std::optional<BatchSo2Request> ReadBatchSo2Inputs(const std::string& text);

} // namespace orvelo
