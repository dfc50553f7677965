#pragma once

#include <QString>

#include <functional>
#include <optional>

// The system's language identifier, read once at start-up to pick the dictionary.
namespace orvelo::shell {

// Asks the system for the two-letter ISO 639 name of the user's default locale; no value when
// the system cannot say.
using LocaleQuery = std::function<std::optional<QString>()>;

// Replaces the system's query; an empty function puts the system's own back.
void SetLocaleQuery(LocaleQuery query);

// The system's own query: on Windows the user's default locale (GetLocaleInfoEx,
// LOCALE_SISO639LANGNAME), elsewhere the language of Qt's system locale.
std::optional<QString> QueryUserLocaleLanguage();

// The identifier the window selects its language by: the query's answer, or "en" when the
// query fails or answers nothing.
QString LanguageIdentifier();

} // namespace orvelo::shell
