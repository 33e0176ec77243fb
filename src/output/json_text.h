#pragma once

#include "numerics/extended.h"

#include <optional>
#include <string>
#include <string_view>

namespace nomogram {

// A JSON string holding the UTF-8 text: in double quotes, with the quote, the backslash, every
// control character and every bidirectional control (see shownAsEscape) escaped, and each byte that
// is not UTF-8 as U+FFFD, which JSON requires.
std::string jsonString(std::string_view text);

// A JSON number for the value as roundTripText writes it; null for a value that is no finite
// number, and for none.
std::string jsonNumber(const std::optional<Extended>& v);

} // namespace nomogram
