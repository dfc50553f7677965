#pragma once

#include <QWidget>

// A focus ring helps who moves with the keyboard and only distracts after a click: it shows on
// the focused control while the window's last focus move came from the keyboard (Qt sets the
// attribute for Tab and Backtab, the window clears it on every mouse press).
inline bool showsFocusRing(const QWidget* widget) {
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}
