#pragma once

#include <cstdio>
#include <string>

namespace orvelo::shell {

// Writes UTF-8 text to stdout or stderr so that it arrives as written: the same bytes on every
// system when the stream is a pipe or a file (no CR added before LF on Windows), and as the
// same characters when it is a Windows console, whatever its code page ("SO₂", "°Bx").
void WriteText(const std::string& text, std::FILE* stream);

} // namespace orvelo::shell
