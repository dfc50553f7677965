#pragma once

#include <vector>

namespace orvelo {

// Source text of every line of the window texts in the dictionary, in the dictionary's order.
const std::vector<const char*>& WindowSourceTexts();

} // namespace orvelo
