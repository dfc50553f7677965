#pragma once

// How a book entry's figures read, in the "book" context of the dictionary: the window's
// timeline and `orvelocalc book show` place the same words.

#include "core/cellarbook.h"

#include <QString>

namespace orvelo {

// "SG", "°Bx", "°Oe", "°KMW", "°CNM": how a reading's figure on its scale is marked, the same in
// both languages.
QString ScaleMark(Scale scale);

// "1.0925 SG at 24 °C", "22.5 °Bx": a reading's must weight on its own scale, a gravity with at
// least the three decimals a hydrometer shows; the temperature only where it was read at another
// than the hydrometer's 20 °C. Empty without a must weight.
QString MustWeightText(const BookEntry& reading, char separator);

// A reading's figures ("1.010 SG, pH 3.4, free SO₂ 28 mg/l"), an addition's amount and what it
// was for, a racking's volume after it; empty for a note.
QString EntryFigures(const BookEntry& entry, char separator);

} // namespace orvelo
