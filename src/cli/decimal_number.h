#pragma once

#include "numerics/extended.h"

#include <optional>
#include <string>
#include <string_view>

namespace nomogram {

// Keeps the value of an option that takes a decimal number in `into`; the usage error that says
// what the option takes when the value is not one.
std::optional<std::string> readDecimalOption(std::string_view name, std::string_view value,
                                             std::optional<Extended>& into);

} // namespace nomogram
