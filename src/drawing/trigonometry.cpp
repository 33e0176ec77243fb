#include "drawing/trigonometry.h"

#include <cmath>

namespace nomogram {
namespace {

// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3: the first two hold 40 significant bits, so their
// products with a quadrant count below 2^24 are exact.
constexpr long double kHalfPi1 = 0xc90fdaa221000000p-63L;
constexpr long double kHalfPi2 = 0xd18469898c000000p-104L;
constexpr long double kHalfPi3 = 0xc51701b839a25204p-144L;
constexpr long double kTwoOverPi = 0xa2f9836e4e44152ap-64L;
constexpr long double kLargest = 0x1p22L;

struct Reduced {
    long double y; // |y| <= pi/4, within rounding
    long long quadrant;
};

bool reducible(long double x) {
    return std::fabs(x) > 0.78L && std::fabs(x) < kLargest;
}

Reduced reduce(long double x) {
    const long double n = std::nearbyint(x * kTwoOverPi);
    return Reduced{((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3,
                   static_cast<long long>(n) & 3};
}

} // namespace

long double extendedSin(long double x) {
    if (!reducible(x)) {
        return std::sin(x);
    }
    const auto [y, quadrant] = reduce(x);
    switch (quadrant) {
    case 0:
        return std::sin(y);
    case 1:
        return std::cos(y);
    case 2:
        return -std::sin(y);
    default:
        return -std::cos(y);
    }
}

long double extendedCos(long double x) {
    if (!reducible(x)) {
        return std::cos(x);
    }
    const auto [y, quadrant] = reduce(x);
    switch (quadrant) {
    case 0:
        return std::cos(y);
    case 1:
        return -std::sin(y);
    case 2:
        return -std::cos(y);
    default:
        return std::sin(y);
    }
}

long double extendedTan(long double x) {
    if (!reducible(x)) {
        return std::tan(x);
    }
    const auto [y, quadrant] = reduce(x);
    return (quadrant & 1) == 0 ? std::tan(y) : -std::cos(y) / std::sin(y);
}

} // namespace nomogram
