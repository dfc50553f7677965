#pragma once

// Windows only: the shell call the hand-off makes, replaceable so that tests see its exact
// arguments.
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>

namespace orvelo::shell {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND owner, LPCWSTR verb, LPCWSTR file,
                                                LPCWSTR parameters, LPCWSTR directory, INT show);

// Replaces ShellExecuteW for SystemOpen; nullptr puts the system's own back.
void SetShellExecute(ShellExecuteFunction function);

} // namespace orvelo::shell
#endif
