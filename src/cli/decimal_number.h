#pragma once

#include "drawing/extended.h"

#include <optional>
#include <string>
#include <string_view>

namespace nomogram {

// A decimal number as a user writes one on the command line, whatever the locale: an optional
// sign, digits and at most one point, e.g. "40", "3.5", "-2", ".25". Nothing for any other text,
// so "3x", "3,5", "1e3", "nan", "inf" and "" are refused, as is a number beyond the range of
// Extended. Rounded once to the nearest Extended, the same on every machine.
std::optional<Extended> parseDecimal(std::string_view text);

// Keeps the value of an option that takes a decimal number in `into`; the usage error that says
// what the option takes when the value is not one.
std::optional<std::string> readDecimalOption(std::string_view name, std::string_view value,
                                             std::optional<Extended>& into);

} // namespace nomogram
