#pragma once

#include "core/cellarbook.h"

#include <QString>

// The working of an addition recorded from "SO2 for my wine": its report made again from the
// inputs kept with it, in the lines the page shows in its amount's hover text. Empty for any
// other entry, and for an addition without inputs (one from the command line).
QString AdditionWorking(const orvelo::BookEntry& entry, char separator);
