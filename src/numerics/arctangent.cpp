#include "numerics/arctangent.h"

#include "numerics/extended_pair.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace nomogram {
namespace {

const ExtendedPair kPi{Extended(0xc90fdaa22168c235p-62L), Extended(-0xece675d1fc8f8cbbp-128L)};
const ExtendedPair kHalfPi{Extended(0xc90fdaa22168c235p-63L), Extended(-0xece675d1fc8f8cbbp-129L)};
const ExtendedPair kQuarterPi{Extended(0xc90fdaa22168c235p-64L),
                              Extended(-0xece675d1fc8f8cbbp-130L)};

// arctan(k/16) for k = 1..16.
const std::array<ExtendedPair, 16> kArctangents = {{
    {Extended(0xffaaddb967ef4e37p-68L), Extended(-0xd361b48fc747cabbp-134L)},
    {Extended(0xfeadd4d5617b6e33p-67L), Extended(-0xdda19d8305ddc422p-133L)},
    {Extended(0xbdcbda5e72d81134p-66L), Extended(0xf6169f103938e90fp-131L)},
    {Extended(0xfadbafc96406eb15p-66L), Extended(0xdb8f3debef442fcbp-131L)},
    {Extended(0x9b13b9b83f5e5e6ap-65L), Extended(-0xe9512d9cb6143360p-131L)},
    {Extended(0xb7b0ca0f26f78474p-65L), Extended(-0xeab9bdba460376fap-130L)},
    {Extended(0xd327761e611fe5b6p-65L), Extended(0x84f92bd2003ce26dp-130L)},
    {Extended(0xed63382b0dda7b45p-65L), Extended(0xdfc88bd978751a07p-130L)},
    {Extended(0x832bf4a6d9867e2ap-64L), Extended(0x96d41396c34a2b82p-129L)},
    {Extended(0x8f005d5ef7f59f9bp-64L), Extended(0xb906bc2ccb886e8fp-129L)},
    {Extended(0x9a2f80e671bdda20p-64L), Extended(0x844df1c4409fe77ap-129L)},
    {Extended(0xa4bc7d1934f70924p-64L), Extended(0xcd43f9522bed64f7p-131L)},
    {Extended(0xaeac4c38b4d8c080p-64L), Extended(0xa392f179f2903850p-131L)},
    {Extended(0xb8053e2bc2319e74p-64L), Extended(-0xd3496ab7bd6eef0bp-130L)},
    {Extended(0xc0ce85b8ac526641p-64L), Extended(-0xec453a7722da0bb6p-129L)},
    {Extended(0xc90fdaa22168c235p-64L), Extended(-0xece675d1fc8f8cbbp-130L)},
}};

// −1/3, 1/5, −1/7, …: over |u| <= 1/32 the first term left out is below 2^-80 of arctan u.
const std::array<Extended, 8>& series() {
    static const std::array<Extended, 8> coefficients = [] {
        std::array<Extended, 8> values{};
        for (std::size_t n = 0; n < values.size(); ++n) {
            const Extended odd(static_cast<int>(2 * n + 3));
            values[n] = (n % 2 == 0 ? Extended(-1) : Extended(1)) / odd;
        }
        return values;
    }();
    return coefficients;
}

// arctan t for 0 <= t <= 1 (and a rounding beyond): arctan(k/16) + arctan u with
// u = (t − k/16) / (1 + t k/16), |u| <= 1/32.
ExtendedPair arctangentKernel(const ExtendedPair& t) {
    const Extended k = extendedNearbyint(t.hi * 16);
    ExtendedPair u = t;
    ExtendedPair base{Extended(0), Extended(0)};
    if (k != Extended(0)) {
        const Extended c = k / 16;
        // t.hi − c is exact: both are multiples of t's last place and close.
        const ExtendedPair numerator = fastTwoSum(t.hi - c, t.lo);
        const ExtendedPair product = twoProduct(t.hi, c);
        const ExtendedPair one = twoSum(Extended(1), product.hi);
        const ExtendedPair denominator = fastTwoSum(one.hi, one.lo + product.lo + t.lo * c);
        u = numerator / denominator;
        base = kArctangents[static_cast<std::size_t>(static_cast<std::int64_t>(k)) - 1];
    }
    const auto& coefficients = series();
    Extended sum = coefficients.back();
    const Extended z = u.hi * u.hi;
    for (std::size_t i = coefficients.size() - 1; i-- > 0;) {
        sum = coefficients[i] + z * sum;
    }
    const Extended tail = u.hi * z * sum + u.lo * (1 - z);
    return base + fastTwoSum(u.hi, tail);
}

// The angle of the point (x, y) with 0 <= x, y, finite and not both zero, in [0, pi/2].
ExtendedPair firstQuadrantAngle(const ExtendedPair& y, const ExtendedPair& x) {
    if (y.hi <= x.hi) {
        return arctangentKernel(y / x);
    }
    return kHalfPi - arctangentKernel(x / y);
}

// sqrt(1 − a²) for 0 <= a <= 1, the square and the difference exact.
ExtendedPair complement(const Extended& a) {
    const ExtendedPair square = twoProduct(a, a);
    const ExtendedPair difference = twoSum(Extended(1), -square.hi);
    return pairSqrt(twoSum(difference.hi, difference.lo - square.lo));
}

bool isNegative(const Extended& x) {
    using std::signbit;
    return signbit(x);
}

Extended withSignOf(const Extended& sign, const Extended& magnitude) {
    return isNegative(sign) ? -magnitude : magnitude;
}

} // namespace

Extended extendedAtan(const Extended& x) {
    if (extendedIsNan(x) || x == Extended(0)) {
        return x;
    }
    const Extended a = extendedFabs(x);
    if (extendedIsInf(a)) {
        return withSignOf(x, kHalfPi.rounded());
    }
    // Beyond 2^64, arctan a = pi/2 − 1/a within far less than the last place.
    if (a >= Extended(0x1p64L)) {
        return withSignOf(x, kHalfPi.hi + (kHalfPi.lo - 1 / a));
    }
    return withSignOf(x,
                      firstQuadrantAngle({a, Extended(0)}, {Extended(1), Extended(0)}).rounded());
}

Extended extendedAtan2(const Extended& y, const Extended& x) {
    if (extendedIsNan(x) || extendedIsNan(y)) {
        return x + y;
    }
    const bool left = isNegative(x);
    const Extended ay = extendedFabs(y);
    Extended ax = extendedFabs(x);
    if (extendedIsInf(ay)) {
        if (extendedIsInf(ax)) {
            return withSignOf(y, (left ? kPi - kQuarterPi : kQuarterPi).rounded());
        }
        return withSignOf(y, kHalfPi.rounded());
    }
    if (extendedIsInf(ax) || ay == Extended(0)) {
        return withSignOf(y, left ? kPi.rounded() : Extended(0));
    }
    if (ax == Extended(0)) {
        return withSignOf(y, kHalfPi.rounded());
    }
    // The ratio's exact remainder, a product of the quotient and the divisor with its error,
    // must stay inside the exponent range: both scaled alike, down where the larger is huge, up
    // where the smaller is tiny (the larger then at most 2^8000, so neither overflows).
    Extended scaledY = ay;
    const Extended larger = ay > ax ? ay : ax;
    const Extended smaller = ay > ax ? ax : ay;
    if (larger > Extended(0x1p8000L)) {
        scaledY = ay * Extended(0x1p-8000L);
        ax = ax * Extended(0x1p-8000L);
    } else if (smaller < Extended(0x1p-8000L)) {
        scaledY = ay * Extended(0x1p8000L);
        ax = ax * Extended(0x1p8000L);
    }
    const ExtendedPair angle = firstQuadrantAngle({scaledY, Extended(0)}, {ax, Extended(0)});
    return withSignOf(y, (left ? kPi - angle : angle).rounded());
}

Extended extendedAsin(const Extended& x) {
    if (extendedIsNan(x) || x == Extended(0)) {
        return x;
    }
    const Extended a = extendedFabs(x);
    if (a > Extended(1)) {
        return extendedQuietNan();
    }
    return withSignOf(x, firstQuadrantAngle({a, Extended(0)}, complement(a)).rounded());
}

Extended extendedAcos(const Extended& x) {
    if (extendedIsNan(x)) {
        return x;
    }
    const Extended a = extendedFabs(x);
    if (a > Extended(1)) {
        return extendedQuietNan();
    }
    const ExtendedPair angle = firstQuadrantAngle(complement(a), {a, Extended(0)});
    return (x < Extended(0) ? kPi - angle : angle).rounded();
}

double extendedAtan(double x) {
    return static_cast<double>(extendedAtan(Extended(x)));
}

double extendedAtan2(double y, double x) {
    return static_cast<double>(extendedAtan2(Extended(y), Extended(x)));
}

double extendedAsin(double x) {
    return static_cast<double>(extendedAsin(Extended(x)));
}

double extendedAcos(double x) {
    return static_cast<double>(extendedAcos(Extended(x)));
}

} // namespace nomogram
