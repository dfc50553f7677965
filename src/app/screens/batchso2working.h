#pragma once

#include "core/batchso2report.h"

#include <QString>

// How the batch's amount of SO2 agent is made, a line a step, as "SO2 for my wine" shows it in
// its amount's hover text; the cellar book shows an addition recorded from the page with it.
QString BatchSo2AmountWorking(const orvelo::BatchSo2Report& report, char separator);
