#pragma once

#include <string>
#include <string_view>

namespace nomogram {

// A UTF-8 text as XML character data, fit for an element or a quoted attribute: the markup
// characters escaped, white space other than the blank written as character references, and
// whatever XML cannot hold (control characters, bytes that are not UTF-8) replaced by U+FFFD.
std::string xmlText(std::string_view text);

} // namespace nomogram
