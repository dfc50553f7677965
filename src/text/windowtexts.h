#pragma once

#include <QCoreApplication>

#include <vector>

namespace orvelo {

// The window's own texts, whichever screen shows them, are looked up in the dictionary's one
// context (TextContext): WindowText::tr("Back"). lupdate reads the context from here too.
class WindowText {
    Q_DECLARE_TR_FUNCTIONS(TfrmOrvelo)
};

// Source text of every line of the window texts in the dictionary, in the dictionary's order.
const std::vector<const char*>& WindowSourceTexts();

} // namespace orvelo
