#pragma once

#include "core/extended.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string>

namespace orvelo::cli {

// The words of a command line as both parsers read them.

// A text as a message quotes it: 'text'.
std::string Quoted(const QString& text);

// "--name" is an option; "-5", "-.5" and "-0,5" are values (a reading below zero on a
// hydrometer's own scale, or a negative number the message should name).
bool IsOption(const QString& argument);

// How many values an option takes, of every option either parser knows: 0, 1 or 2.
int ValueCount(const QString& name);

// "brix, cnm, oe, kmw, blg, or sg": the scales a command line names.
std::string ScaleKeywords();

// The refusal of a scale not in that list.
inline constexpr const char* UnknownScale =
    QT_TRANSLATE_NOOP("orvelocalc", "unknown scale '%1' (brix, cnm, oe, kmw, blg, or sg)");

// A number as a message names it: general form, decimal point.
QString General(Extended value);

// Every number on a command line is written with the decimal separator in use or with a point,
// which no locale here uses between thousands: a comma is a decimal separator only where the
// separator in use is one.

// The separator in use: the last --decimal-comma or --decimal-point on the line, else
// `fallback`, the locale's.
char SeparatorOf(const QStringList& arguments, char fallback);

// A plain number by that rule; refuses signs, text and values too large to print. `option`
// names the option in messages.
Extended ParseOptionNumber(const QString& option, const QString& text, char separator);

// A batch's volume in litres: more than nothing, and within what the window's pages take for
// one (BatchQuantity::Litres), so that both answer the same question.
Extended ParseLitres(const QString& option, const QString& text, char separator);

// A temperature in °C; below zero is a temperature too, refused by the range that applies.
Extended ParseSignedCelsius(const QString& option, const QString& text, char separator);
// A hydrometer's temperature in °C, within the table of corrections for sugar solutions.
Extended ParseCelsius(const QString& option, const QString& text, char separator);

} // namespace orvelo::cli
