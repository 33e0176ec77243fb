#pragma once

#include <cstdint>

namespace nomogram {

// A tick drawn by one LineTo of `length` pixels and, where `continuedTo` is set, a second LineTo
// that carries it on to that many pixels.
struct Tick {
    std::int32_t length;
    std::int32_t continuedTo = 0;
};

} // namespace nomogram
