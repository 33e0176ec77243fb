#pragma once

#include <string>

namespace nomogram {

// The text of v with exactly `decimals` decimals, halves rounded away from zero (a remainder
// within 1.1920928955e-07 of the half counts as a half), the locale's decimal separator,
// "Nan", "+Inf" and "-Inf" for the values that are not finite.
std::string formatFixed(long double v, int decimals);

// The separator formatFixed writes. Read once at start-up with readDecimalSeparatorFromLocale.
char decimalSeparator();
void setDecimalSeparator(char separator);

// Takes the first character of the user locale's decimal separator, "." when it cannot be read.
void readDecimalSeparatorFromLocale();

} // namespace nomogram
