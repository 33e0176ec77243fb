#pragma once

#include "numerics/extended.h"

#include <cstdint>

namespace nomogram {

// 32-bit integer arithmetic that wraps around on overflow, as the charts' set-up expects.
std::int32_t wrapAdd(std::int32_t a, std::int32_t b);
std::int32_t wrapSub(std::int32_t a, std::int32_t b);
std::int32_t wrapMul(std::int32_t a, std::int32_t b);
// Truncates toward zero; a zero divisor ends the chart with "Division by zero".
std::int32_t intDiv(std::int32_t a, std::int32_t b);

// Checked extended-precision operations: the trapped conditions (invalid operation, division by
// zero, overflow) end the chart with their message instead of giving NaN or infinity.
Extended divide(const Extended& a, const Extended& b);
Extended log10x(const Extended& x); // ln(x) / ln(10)
Extended squareRoot(const Extended& x);

// What is left of x after its integral part, truncated toward zero.
Extended fracPart(const Extended& x);

// The checks of store beyond its common case: not a number, infinite, or out of single range.
float storeChecked(const Extended& value);

// From FLT_MAX plus half its last place on, rounding to single precision gives infinity.
inline const Extended kStoreBound{0x1.ffffffp127};

// Real expressions run in extended precision and are rounded to single precision where they are
// stored. A finite value beyond the single range ends the chart with "Floating point overflow".
inline float store(const Extended& value) {
    // NaN fails the comparison and takes the checked path too.
    if (value < kStoreBound && value > -kStoreBound) {
        return static_cast<float>(value);
    }
    return storeChecked(value);
}

// Degrees to radians with pi taken as 3.14159: the quotient 3.14159 / 180 rounded to 64 bits.
inline const Extended kDegree{0x8.efa2d286f138459p-9L};

} // namespace nomogram
