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

// `"TEXT" is an invalid integer`, the text as typed: the program's own message, which the failure
// report shows and the ops trace quotes by its own rules.
std::string invalidIntegerMessage(std::string_view text);

// A chart's failure message as standard error shows it: in an invalid-integer message the text is
// quoted as quotedText quotes a user's text, so that no quote in it ends it early and no control
// in it reaches the terminal; any other message as it is.
std::string failureForTerminal(std::string_view message);

} // namespace nomogram
