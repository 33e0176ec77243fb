#pragma once

#include "numerics/extended.h"

#include <optional>
#include <string_view>

namespace nomogram {

// The Extended nearest to `text` (ties to even), digits with at most one decimal point among them
// and at least one digit ("40", "3.5", ".5"); nothing for any other text or for a value beyond
// the normal range. Computed exactly from the digits, however many, so every machine reads the
// same value: a library's conversion to a wider long double and then to Extended would round
// twice.
std::optional<Extended> readFixed(std::string_view text);

// A decimal number as a user writes one, whatever the locale: an optional sign, digits and at
// most one point, e.g. "40", "3.5", "-2", ".25". Nothing for any other text, so "3x", "3,5",
// "1e3", "nan", "inf" and "" are refused, as is a number beyond the range of Extended. Rounded
// once to the nearest Extended, the same on every machine.
std::optional<Extended> parseDecimal(std::string_view text);

} // namespace nomogram
