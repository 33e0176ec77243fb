/*
 * Computes sine, cosine and tangent by bringing the angle to within pi/4 of zero and then calling
 * the library function that fits its quadrant. Each function on Extended asks reducible first,
 * then takes y and the quadrant from reduce. Angles outside the reducible range go to the library
 * as they are.
 */
#include "drawing/trigonometry.h"

#include <cmath>
#include <cstdint>

namespace nomogram {
namespace {

// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3: the first two hold 40 significant bits, so their
// products with a quadrant count below 2^24 are exact.
const Extended kHalfPi1{0xc90fdaa221000000p-63L};
const Extended kHalfPi2{0xd18469898c000000p-104L};
const Extended kHalfPi3{0xc51701b839a25204p-144L};
const Extended kTwoOverPi{0xa2f9836e4e44152ap-64L};
const Extended kLargest{0x1p22L};
const Extended kSmallest{0.78L};

struct Reduced {
    Extended y; // |y| <= pi/4, within rounding
    std::int64_t quadrant;
};

// Below 0.78, just under pi/4, there is nothing to reduce; below 2^22 the quadrant count stays
// within what the exact products allow. A NaN fails the comparisons and so goes to the library.
bool reducible(const Extended& x) {
    const Extended magnitude = extendedFabs(x);
    return magnitude > kSmallest && magnitude < kLargest;
}

Reduced reduce(const Extended& x) {
    // For x = 2, x * 2/pi is about 1.27, so n is 1, y about 0.4292 and the quadrant 1; the sine is
    // then cos(0.4292), about 0.909. The mask also serves negative counts: -1 becomes 3.
    const Extended n = extendedNearbyint(x * kTwoOverPi);
    return Reduced{((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3,
                   static_cast<std::int64_t>(n) & 3};
}

Extended sine(const Extended& x) {
    return libraryFunction([](long double v) { return std::sin(v); }, x);
}

Extended cosine(const Extended& x) {
    return libraryFunction([](long double v) { return std::cos(v); }, x);
}

Extended tangent(const Extended& x) {
    return libraryFunction([](long double v) { return std::tan(v); }, x);
}

} // namespace

Extended extendedSin(const Extended& x) {
    if (!reducible(x)) {
        return sine(x);
    }
    const auto [y, quadrant] = reduce(x);
    switch (quadrant) {
    case 0:
        return sine(y);
    case 1:
        return cosine(y);
    case 2:
        return -sine(y);
    default:
        return -cosine(y);
    }
}

Extended extendedCos(const Extended& x) {
    if (!reducible(x)) {
        return cosine(x);
    }
    const auto [y, quadrant] = reduce(x);
    switch (quadrant) {
    case 0:
        return cosine(y);
    case 1:
        return -sine(y);
    case 2:
        return -cosine(y);
    default:
        return sine(y);
    }
}

Extended extendedTan(const Extended& x) {
    if (!reducible(x)) {
        return tangent(x);
    }
    const auto [y, quadrant] = reduce(x);
    // The tangent repeats every two quadrants, so only the parity counts; in an odd one tan(y +
    // pi/2) is -cos(y) / sin(y).
    return (quadrant & 1) == 0 ? tangent(y) : -cosine(y) / sine(y);
}

#ifdef NOMOGRAM_EXTENDED_IS_SOFT
long double extendedSin(long double x) {
    return toLongDouble(extendedSin(Extended(x)));
}

long double extendedCos(long double x) {
    return toLongDouble(extendedCos(Extended(x)));
}

long double extendedTan(long double x) {
    return toLongDouble(extendedTan(Extended(x)));
}
#endif

} // namespace nomogram
