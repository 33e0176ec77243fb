#pragma once

#include <string>
#include <string_view>

namespace nomogram {

// Texts that come from a user (a field, a file name) are written into several formats; each of
// these makes such a text safe for one of them, so that it can neither break the format nor
// reach a terminal as a command.

// Line feed as \n, carriage return as \r, and every other byte below 0x20 but tab, and 0x7F, as
// \xNN with two upper-case hex digits; all other bytes as they are. For messages on standard
// error.
std::string escapedControls(std::string_view text);

// The text in double quotes as the ops format writes it: backslash as \\, the double quote as
// \", and control bytes as escapedControls writes them.
std::string quoted(const std::string& text);

// UTF-8 text for XML, as element content or as an attribute value: & < > " ' as entities, tab,
// line feed and carriage return as character references (so an attribute keeps them too), and
// every character XML cannot hold (the other control characters, U+FFFE, U+FFFF) or byte that is
// not UTF-8 as U+FFFD.
std::string xmlEscaped(std::string_view text);

} // namespace nomogram
