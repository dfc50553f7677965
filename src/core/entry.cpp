#include "entry.h"

namespace orvelo {

std::string KeepAllowed(std::string_view text, std::string_view allowed) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (allowed.find(c) != std::string_view::npos)
            kept.push_back(c);
    }
    return kept;
}

} // namespace orvelo
