#pragma once

namespace orvelo {

// Every quantity in the program: 80-bit extended precision on x86 with GCC, Clang and MinGW.
using Extended = long double;

} // namespace orvelo
