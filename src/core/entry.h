#pragma once

#include "extended.h"

#include <string>
#include <string_view>

namespace orvelo {

// Characters each numeric entry accepts; anything else is dropped from typed or assigned text.
inline constexpr std::string_view DosageEntryChars = "0123456789";
inline constexpr std::string_view SugarEntryChars = "0123456789.,";

std::string KeepAllowed(std::string_view text, std::string_view allowed);

} // namespace orvelo
