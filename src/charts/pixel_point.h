#pragma once

#include <cstdint>

namespace nomogram {

// A drawn point of the window, in client-area pixels.
struct PixelPoint {
    std::int32_t x;
    std::int32_t y;
};

} // namespace nomogram
