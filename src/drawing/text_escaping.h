#pragma once

#include <string>
#include <string_view>

namespace nomogram {

// UTF-8 text for XML, as element content or as an attribute value: & < > " ' as entities, tab,
// line feed and carriage return as character references (so an attribute keeps them too), and
// every character XML cannot hold (the other control characters, U+FFFE, U+FFFF) or byte that is
// not UTF-8 as U+FFFD.
std::string xmlEscaped(std::string_view text);

} // namespace nomogram
