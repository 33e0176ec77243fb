#pragma once

// Only where GCC's quadruple precision is there (NOMOGRAM_QUADMATH) and long double is the x87
// type, which converts to it exactly.
#include <quadmath.h>

#include <algorithm>
#include <limits>

namespace nomogram::testing {

// The error of value against the quadruple reference (113 bits against Extended's 64), in units
// in the last place of an Extended there.
inline long double ulpsOff(long double value, __float128 reference) {
    if (static_cast<__float128>(value) == reference) {
        return 0;
    }
    if (reference == 0 || isinfq(reference)) {
        return std::numeric_limits<long double>::infinity();
    }
    int exponent = 0;
    frexpq(reference, &exponent);
    const __float128 ulp = ldexpq(1, std::max(exponent - 64, -16445));
    return static_cast<long double>(fabsq(static_cast<__float128>(value) - reference) / ulp);
}

} // namespace nomogram::testing
