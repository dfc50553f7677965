#pragma once

#include "calculation.h"

#include <string>

namespace orvelo::cli {

// What orvelocalc prints on success, as UTF-8. Headings and names come from the installed
// dictionary; the number texts are the ones computed, unchanged.
std::string So2Text(const So2Report& report, char decimalSeparator);
std::string So2Json(const So2Report& report);
std::string MustText(const MustReport& report);
std::string MustJson(const MustReport& report);

} // namespace orvelo::cli
