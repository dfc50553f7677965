#pragma once

#include <QString>

#include <string>

// The core writes its numbers and words as UTF-8 in std::string; the window and the command
// line show them as QString.
inline QString FromCore(const std::string& text) {
    return QString::fromStdString(text);
}
