#pragma once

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
long double divide(long double a, long double b);
long double log10x(long double x); // ln(x) / ln(10)
long double squareRoot(long double x);

// The integral part truncated toward zero, and what is left of x after it.
long double intPart(long double x);
long double fracPart(long double x);

// The checks of store beyond its common case: not a number, infinite, or out of single range.
float storeChecked(long double value);

// Real expressions run in extended precision (long double) and are rounded to single precision
// where they are stored. A finite value beyond the single range ends the chart with
// "Floating point overflow".
inline float store(long double value) {
    // From FLT_MAX plus half its last place on, rounding to single precision gives infinity;
    // NaN fails the comparison and takes the checked path too.
    constexpr long double kOverflowBound = 0x1.fffffep127L + 0x1p103L;
    if (value < kOverflowBound && value > -kOverflowBound) {
        return static_cast<float>(value);
    }
    return storeChecked(value);
}

// Degrees to radians with pi taken as 3.14159.
inline constexpr long double kDegree = 3.14159L / 180.0L;

} // namespace nomogram
