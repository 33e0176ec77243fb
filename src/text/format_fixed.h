#pragma once

#include "numerics/extended.h"

#include <string>
#include <string_view>

namespace nomogram {

// The text of v with exactly `decimals` decimals, halves rounded away from zero (a remainder
// within 1.1920928955e-07 of the half counts as a half), the locale's decimal separator,
// "Nan", "+Inf" and "-Inf" for the values that are not finite.
std::string formatFixed(Extended v, int decimals);

// The separator formatFixed writes: one character, of one byte or several ("٫" takes two). Read
// once at start-up with readDecimalSeparatorFromLocale; set takes the first character of the
// text given, as separatorOfLocale does.
std::string decimalSeparator();
void setDecimalSeparator(std::string_view separator);

// The whole first character of a locale's decimal separator; "." when the locale gives none, or
// none that is UTF-8 text.
std::string separatorOfLocale(std::string_view decimalPoint);

// Takes the first character of the user locale's decimal separator, "." when it cannot be read.
void readDecimalSeparatorFromLocale();

} // namespace nomogram
