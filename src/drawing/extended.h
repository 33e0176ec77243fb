#pragma once

#include "drawing/soft_extended.h"

#include <cfloat>
#include <cmath>

namespace nomogram {

// The extended precision the charts compute in: a 64-bit significand, each operation rounded to
// nearest with ties to even. Where long double is the x87 type it is that type, at no cost;
// elsewhere (WebAssembly's long double is binary128) it is SoftExtended, which rounds every
// operation to the same bits. A result that lies on a rounding tie when stored to single
// precision then falls the same way on every machine. NOMOGRAM_SOFT_EXTENDED takes the software
// type on an x87 machine too, to compare it with the hardware.
#if LDBL_MANT_DIG == 64 && !defined(NOMOGRAM_SOFT_EXTENDED)
using Extended = long double;
#else
#define NOMOGRAM_EXTENDED_IS_SOFT 1
using Extended = SoftExtended;
#endif

inline long double toLongDouble(const Extended& x) {
    return static_cast<long double>(x);
}

inline Extended extendedSqrt(const Extended& x) {
    using std::sqrt;
    return sqrt(x);
}

inline Extended extendedFabs(const Extended& x) {
    using std::fabs;
    return fabs(x);
}

inline Extended extendedTrunc(const Extended& x) {
    using std::trunc;
    return trunc(x);
}

inline Extended extendedFloor(const Extended& x) {
    using std::floor;
    return floor(x);
}

// To nearest, ties to even (the default rounding mode).
inline Extended extendedNearbyint(const Extended& x) {
    using std::nearbyint;
    return nearbyint(x);
}

inline bool extendedIsNan(const Extended& x) {
    using std::isnan;
    return isnan(x);
}

inline bool extendedIsInf(const Extended& x) {
    using std::isinf;
    return isinf(x);
}

inline bool extendedIsFinite(const Extended& x) {
    using std::isfinite;
    return isfinite(x);
}

// A function of the maths library at the machine's long double precision, its result rounded to
// Extended. Only + − × ÷ and the square root are rounded alike everywhere: a library function's
// last bits depend on the library.
template <typename Function> Extended libraryFunction(Function f, const Extended& x) {
    return Extended(f(static_cast<long double>(x)));
}

} // namespace nomogram
