#pragma once

#include <QString>

#include <functional>
#include <optional>

// The window's dictionary component, `Lang1`. Made with the window, it reads the system
// language once and installs the dictionary the program has for that identifier ("pl" when the
// system cannot say), as a dictionary loaded with a form would; "po" or "de" install nothing
// here. `select` is the creation handler's choice of language by the mapped identifier.
class WindowLanguage {
public:
    // Where a window being created learns the system language. No value stands for a platform
    // without a locale service; an empty function puts the system's query back.
    using Source = std::function<std::optional<QString>()>;
    static void setSource(Source source);

    WindowLanguage();

    // Installs the dictionary of the system language; true when the window's texts must be set
    // again. Without a locale service the dictionary installed at creation stays.
    bool select();

private:
    std::optional<QString> m_system; // read once, before any text is shown
    QString m_installed;             // the dictionary this window installed, if any
};
