#pragma once

#include "numerics/extended.h"

#include <string>
#include <string_view>

namespace nomogram {

// The PDF's texts are in the standard Helvetica font, not embedded, in WinAnsiEncoding.

// UTF-8 text as WinAnsiEncoding bytes: ASCII's printable characters and Latin-1's from U+00A0 on
// as they are, everything else (a control character, a character the encoding lacks, a byte that
// is no UTF-8) as "?".
std::string winAnsiText(std::string_view text);

// The width of UTF-8 text in Helvetica, in ems.
Extended helveticaWidth(std::string_view text);

} // namespace nomogram
