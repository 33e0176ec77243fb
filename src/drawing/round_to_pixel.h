#pragma once

#include <cstdint>

namespace nomogram {

// v rounded to the nearest integer, halves away from zero, exactly as formatFixed(v, 0) read back
// with the integer parse. A value that is not a number, infinite or out of the 32-bit range ends
// the chart with the parse's message quoting formatFixed(v, 0).
std::int32_t roundToPixel(float v);

} // namespace nomogram
