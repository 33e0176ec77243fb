#pragma once

#include <span>

namespace nomogram {

// The chart font's file (DejaVu Sans), built into the program so that every run draws with it.
std::span<const unsigned char> chartFontBytes();

} // namespace nomogram
