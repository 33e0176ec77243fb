#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nomogram {

// The integer parse of a field text: leading blanks or tabs, an optional sign, an optional base
// prefix ($ x X 0x 0X hexadecimal, % binary, & octal), then digits and nothing else.
std::optional<std::int32_t> tryParseInteger(std::string_view text);

// As tryParseInteger, but a text that is not an integer ends the chart with
// the message `"TEXT" is an invalid integer`.
std::int32_t parseInteger(std::string_view text);

std::string invalidIntegerMessage(std::string_view text);

} // namespace nomogram
