#include "numerics/logarithm.h"

#include "numerics/extended_pair.h"
#include "numerics/remembered_results.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace nomogram {
namespace {

// ln 2 = kLn2High + kLn2Low; kLn2High holds 40 bits, so its product with any exponent is exact.
const Extended kLn2High{0xb17217f7d2000000p-64L};
const Extended kLn2Low{-0xc21950d871319ff0p-106L};
const ExtendedPair kOverLn10{Extended(0xde5bd8a937287195p-65L), Extended(0xd56eaabeb4cf70c9p-131L)};
const Extended kSqrtHalf{0xb504f333f9de6484p-64L};

// 1/3, 1/5, …: over |s| <= 0.172 the first term left out is below 2^-72 of the result.
const std::array<Extended, 13>& series() {
    static const std::array<Extended, 13> coefficients = [] {
        std::array<Extended, 13> values{};
        for (std::size_t n = 0; n < values.size(); ++n) {
            values[n] = Extended(1) / Extended(static_cast<int>(2 * n + 3));
        }
        return values;
    }();
    return coefficients;
}

// ln x for a finite x > 0: x = m 2^e with sqrt(1/2) <= m < sqrt 2, and
// ln m = 2 artanh s = 2 (s + s³/3 + s⁵/5 + …) with s = (m − 1) / (m + 1).
ExtendedPair logarithm(const Extended& x) {
    // frexp is exact: the machine's long double holds every Extended.
    int exponent = 0;
    Extended m{std::frexp(toLongDouble(x), &exponent)};
    if (m < kSqrtHalf) {
        m = m * 2;
        --exponent;
    }
    // m − 1 is exact for m within [1/2, 2].
    const ExtendedPair s = ExtendedPair{m - 1, Extended(0)} / twoSum(m, Extended(1));
    const Extended z = s.hi * s.hi;
    const auto& coefficients = series();
    Extended sum = coefficients.back();
    for (std::size_t i = coefficients.size() - 1; i-- > 0;) {
        sum = coefficients[i] + z * sum;
    }
    const Extended e(exponent);
    const ExtendedPair head = twoSum(e * kLn2High, 2 * s.hi);
    return fastTwoSum(head.hi, head.lo + (e * kLn2Low + (2 * s.lo + 2 * s.hi * z * sum)));
}

// The library's values where the logarithm is not a finite number.
bool special(const Extended& x, Extended& result) {
    if (extendedIsNan(x) || x < Extended(0)) {
        result = extendedQuietNan();
        return true;
    }
    if (x == Extended(0)) {
        result = Extended(-std::numeric_limits<double>::infinity());
        return true;
    }
    if (extendedIsInf(x)) {
        result = x;
        return true;
    }
    return false;
}

Extended naturalLogarithmOf(const Extended& x) {
    Extended result;
    if (special(x, result)) {
        return result;
    }
    return logarithm(x).rounded();
}

Extended commonLogarithmOf(const Extended& x) {
    Extended result;
    if (special(x, result)) {
        return result;
    }
    return (logarithm(x) * kOverLn10).rounded();
}

} // namespace

Extended extendedLog(const Extended& x) {
    return remembered<naturalLogarithmOf>(x);
}

Extended extendedLog10(const Extended& x) {
    return remembered<commonLogarithmOf>(x);
}

double extendedLog(double x) {
    return static_cast<double>(extendedLog(Extended(x)));
}

double extendedLog10(double x) {
    return static_cast<double>(extendedLog10(Extended(x)));
}

double extendedHypot(double a, double b) {
    if (std::isinf(a) || std::isinf(b)) {
        return std::numeric_limits<double>::infinity();
    }
    if (std::isnan(a) || std::isnan(b)) {
        return a + b;
    }
    // A double's square is exact in two Extended parts, and far inside Extended's range.
    const ExtendedPair sum =
        twoProduct(Extended(a), Extended(a)) + twoProduct(Extended(b), Extended(b));
    return static_cast<double>(pairSqrt(sum).rounded());
}

} // namespace nomogram
