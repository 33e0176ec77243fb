#pragma once

#include <cfloat>
#include <cmath>
#include <limits>

// The software type's header only where it is used: the window toolkit's header scanner cannot
// read the standard <compare> it needs.
#if LDBL_MANT_DIG != 64 || defined(NOMOGRAM_SOFT_EXTENDED)
#define NOMOGRAM_EXTENDED_IS_SOFT 1
#include "numerics/soft_extended.h"
#endif

namespace nomogram {

// The extended precision the charts compute in: a 64-bit significand, each operation rounded to
// nearest with ties to even. Where long double is the x87 type it is that type, at no cost;
// elsewhere (WebAssembly's long double is binary128) it is SoftExtended, which rounds every
// operation to the same bits. A result that lies on a rounding tie when stored to single
// precision then falls the same way on every machine. NOMOGRAM_SOFT_EXTENDED takes the software
// type on an x87 machine too, to compare it with the hardware.
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

// A decimal constant of the charts' code: `0.01_ext` is 0.01 rounded to Extended. Where long double
// is wider the compiler rounds the literal to that first; a literal of at most 14 decimals lies
// farther from every midpoint between two Extended values than that first rounding moves it, so
// it still rounds as if once. Longer constants are written in hexadecimal, exact in any long
// double.
#ifdef NOMOGRAM_EXTENDED_IS_SOFT
inline Extended operator""_ext(long double literal) {
    return Extended(literal);
}
#else
constexpr Extended operator""_ext(long double literal) {
    return literal;
}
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

inline bool extendedSignbit(const Extended& x) {
    using std::signbit;
    return signbit(x);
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

// The NaN the elementary functions give where they have no value (an infinite angle, a logarithm
// of a negative number): positive and quiet, the same bits in either type, since the software
// type keeps no NaN's sign.
inline Extended extendedQuietNan() {
    return Extended(std::numeric_limits<double>::quiet_NaN());
}

// The larger of the two; the other where one is NaN.
inline Extended extendedFmax(const Extended& a, const Extended& b) {
    if (extendedIsNan(a)) {
        return b;
    }
    if (extendedIsNan(b)) {
        return a;
    }
    return a < b ? b : a;
}

// The elementary functions (numerics/trigonometry.h, arctangent.h, logarithm.h) are computed from
// Extended's + − × ÷ and square root alone, never by the machine's maths library: those five are
// rounded alike everywhere, a library's sine or logarithm is not, and its last bit would move a
// line or a printed digit between the native program and the web edition. What remains of the
// library in the drawing, chart, reading and canvas code is exact wherever it runs (fabs, floor,
// trunc, nearbyint, frexp, ldexp, sqrt, comparisons).

} // namespace nomogram
