#pragma once

#include <span>

namespace nomogram {

// The chart font's file (DejaVu Sans), built into the program so that every machine draws with
// the same glyphs, whatever fonts it has.
std::span<const unsigned char> chartFontData();

} // namespace nomogram
