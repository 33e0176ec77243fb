#include "numerics/trigonometry.h"

#include "numerics/extended_pair.h"
#include "numerics/large_angle_reduction.h"
#include "numerics/remembered_results.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace nomogram {
namespace {

// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 + kHalfPi4: the first two hold 40 significant bits, so
// their products with a quadrant count below 2^24 are exact.
const Extended kHalfPi1{0xc90fdaa221000000p-63L};
const Extended kHalfPi2{0xd18469898c000000p-104L};
const Extended kHalfPi3{0xc51701b839a25204p-144L};
const Extended kHalfPi4{0x9c1114cf98e80417p-208L};
const Extended kTwoOverPi{0xa2f9836e4e44152ap-64L};
const Extended kLargest{0x1p22L};
const Extended kSmallest{0.78L};

// Taylor coefficients with alternating signs: over |y| <= pi/4 the first term left out is below
// 2^-80 of the result. The leading ones, 1/3! and 1/4!, in two parts: their terms are large
// enough for their rounding to show in the last place.
const ExtendedPair kSineLeading{Extended(-0xaaaaaaaaaaaaaaabp-66L),
                                Extended(0xaaaaaaaaaaaaaaabp-131L)};
const std::array<Extended, 9> kSine = {
    Extended(0x8888888888888889p-70L),  Extended(-0xd00d00d00d00d00dp-76L),
    Extended(0xb8ef1d2ab6399c7dp-82L),  Extended(-0xd7322b3faa271c7fp-89L),
    Extended(0xb092309d43684be5p-96L),  Extended(-0xd73f9f399dc0f88fp-104L),
    Extended(0xca963b81856a5359p-112L), Extended(-0x97a4da340a0ab926p-120L),
    Extended(0xb8dc77b6e7ab8c5fp-129L)};
const ExtendedPair kCosineLeading{Extended(0xaaaaaaaaaaaaaaabp-68L),
                                  Extended(-0xaaaaaaaaaaaaaaabp-133L)};
const std::array<Extended, 9> kCosine = {
    Extended(-0xb60b60b60b60b60bp-73L),  Extended(0xd00d00d00d00d00dp-79L),
    Extended(-0x93f27dbbc4fae397p-85L),  Extended(0x8f76c77fc6c4bdaap-92L),
    Extended(-0xc9cba54603e4e906p-100L), Extended(0xd73f9f399dc0f88fp-108L),
    Extended(-0xb413c31dcbecbbdep-116L), Extended(0xf2a15d201011283dp-125L),
    Extended(-0x8671cb6dbfc294a3p-133L)};

template <std::size_t N>
Extended polynomial(const std::array<Extended, N>& coefficients, const Extended& z) {
    Extended sum = coefficients[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) {
        sum = coefficients[i] + z * sum;
    }
    return sum;
}

// sin(y.hi + y.lo) = sin y.hi + y.lo cos y.hi, for |y| <= pi/4 or so; y³ (−1/3! + …) in two parts.
ExtendedPair sineKernel(const ExtendedPair& y) {
    const ExtendedPair square = twoProduct(y.hi, y.hi);
    const Extended z = square.hi;
    const ExtendedPair cube = square * ExtendedPair{y.hi, Extended(0)};
    const ExtendedPair series =
        cube * (kSineLeading + ExtendedPair{z * polynomial(kSine, z), Extended(0)});
    return ExtendedPair{y.hi, Extended(0)} + series + ExtendedPair{y.lo * (1 - z / 2), Extended(0)};
}

// cos(y.hi + y.lo) = cos y.hi − y.lo sin y.hi: 1 − y²/2 and y⁴ (1/4! − …) in two parts.
ExtendedPair cosineKernel(const ExtendedPair& y) {
    const ExtendedPair square = twoProduct(y.hi, y.hi);
    const Extended z = square.hi;
    const ExtendedPair head =
        twoSum(Extended(1), -z / 2) - ExtendedPair{square.lo / 2, Extended(0)};
    const ExtendedPair series =
        (square * square) *
        (kCosineLeading + ExtendedPair{z * polynomial(kCosine, z), Extended(0)});
    return head + series - ExtendedPair{y.hi * y.lo, Extended(0)};
}

// The same in Extended alone, for results rounded to double afterwards: Extended's eleven bits
// more hide the series' own rounding, and the pairs cost twice as much.
Extended shortSine(const ExtendedPair& y) {
    const Extended z = y.hi * y.hi;
    return y.hi + (y.hi * z * (kSineLeading.hi + z * polynomial(kSine, z)) + y.lo);
}

Extended shortCosine(const ExtendedPair& y) {
    const Extended z = y.hi * y.hi;
    return (1 - z / 2) + (z * z * (kCosineLeading.hi + z * polynomial(kCosine, z)) - y.hi * y.lo);
}

// The short reduction by pi/2 in four parts for moderate angles, the long one beyond.
ReducedAngle reduce(const Extended& x) {
    if (extendedFabs(x) >= kLargest) {
        return reduceLargeAngle(x);
    }
    const Extended n = extendedNearbyint(x * kTwoOverPi);
    // Exact: the products of n with the 40-bit parts, and the first difference as it cancels.
    const Extended first = x - n * kHalfPi1;
    const ExtendedPair second = twoSum(first, -(n * kHalfPi2));
    const ExtendedPair y = second - twoProduct(n, kHalfPi3);
    return {fastTwoSum(y.hi, y.lo - n * kHalfPi4), static_cast<std::int64_t>(n) & 3};
}

ReducedAngle reduceIfNeeded(const Extended& x) {
    if (extendedFabs(x) <= kSmallest) {
        return {{x, Extended(0)}, 0};
    }
    return reduce(x);
}

// NaN for NaN, and for an infinite angle the functions' one NaN, where x − x would give the
// x87 unit's negative default NaN and the software type its positive one.
Extended notFinite(const Extended& x) {
    return extendedIsNan(x) ? x : extendedQuietNan();
}

Extended sineOf(const Extended& x) {
    if (x == Extended(0)) {
        return x;
    }
    if (!extendedIsFinite(x)) {
        return notFinite(x);
    }
    const auto [y, quadrant] = reduceIfNeeded(x);
    switch (quadrant) {
    case 0:
        return sineKernel(y).rounded();
    case 1:
        return cosineKernel(y).rounded();
    case 2:
        return -sineKernel(y).rounded();
    default:
        return -cosineKernel(y).rounded();
    }
}

Extended cosineOf(const Extended& x) {
    if (!extendedIsFinite(x)) {
        return notFinite(x);
    }
    const auto [y, quadrant] = reduceIfNeeded(x);
    switch (quadrant) {
    case 0:
        return cosineKernel(y).rounded();
    case 1:
        return -sineKernel(y).rounded();
    case 2:
        return -cosineKernel(y).rounded();
    default:
        return sineKernel(y).rounded();
    }
}

Extended tangentOf(const Extended& x) {
    if (x == Extended(0)) {
        return x;
    }
    if (!extendedIsFinite(x)) {
        return notFinite(x);
    }
    const auto [y, quadrant] = reduceIfNeeded(x);
    const ExtendedPair sine = sineKernel(y);
    const ExtendedPair cosine = cosineKernel(y);
    return ((quadrant & 1) == 0 ? sine / cosine : -(cosine / sine)).rounded();
}

} // namespace

Extended extendedSin(const Extended& x) {
    return remembered<sineOf>(x);
}

Extended extendedCos(const Extended& x) {
    return remembered<cosineOf>(x);
}

Extended extendedTan(const Extended& x) {
    return remembered<tangentOf>(x);
}

SineAndCosine extendedSinCos(double x) {
    if (!std::isfinite(x)) {
        const auto nan = static_cast<double>(notFinite(Extended(x)));
        return {nan, nan};
    }
    if (x == 0) {
        return {x, 1};
    }
    const auto [y, quadrant] = reduceIfNeeded(Extended(x));
    const auto sine = static_cast<double>(shortSine(y));
    const auto cosine = static_cast<double>(shortCosine(y));
    switch (quadrant) {
    case 0:
        return {sine, cosine};
    case 1:
        return {cosine, -sine};
    case 2:
        return {-sine, -cosine};
    default:
        return {-cosine, sine};
    }
}

double extendedSin(double x) {
    return extendedSinCos(x).sine;
}

double extendedCos(double x) {
    return extendedSinCos(x).cosine;
}

double extendedTan(double x) {
    return static_cast<double>(extendedTan(Extended(x)));
}

} // namespace nomogram
