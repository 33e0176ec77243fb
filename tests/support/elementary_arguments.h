#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

// Arguments where the elementary functions' reductions and series meet, and their special values.
namespace nomogram {

// Large angles each as close to a multiple of pi/2 as a 64-bit significand of its exponent comes
// (the best approximations of 2^e × 2/pi by continued fractions), where the reduced angle keeps
// only the bits below some 75 leading zeros; both signs.
inline std::vector<long double> largeAnglesNearMultiplesOfHalfPi() {
    const struct {
        std::uint64_t significand;
        int exponent; // of the significand's last bit
    } closest[] = {
        {0xc84d32b0ce81b9f1, 22 - 63},
        {0xf28ab66522546ee1, 0x6961 - 16383 - 63},
        {0xea338cba57f34d10, 1443},
        {0xe1eadbb392d89120, 1775},
    };
    std::vector<long double> values;
    for (const auto& [significand, exponent] : closest) {
        const long double x = std::ldexp(static_cast<long double>(significand), exponent);
        values.insert(values.end(), {x, -x});
    }
    return values;
}

inline std::vector<long double> nearMultiplesOfQuarterPi() {
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    constexpr long double kPi = 0xc90fdaa22168c235p-62L;
    std::vector<long double> values;
    for (int k = -16; k <= 16; ++k) {
        const long double x = k * kPi / 4;
        values.insert(values.end(), {x, std::nextafter(x, kInf), std::nextafter(x, -kInf)});
    }
    // Multiples far out, where only the long reduction keeps the remainder's bits.
    for (const long double x : {0x1p22L, 3.0e7L, 1.0e10L, 0x1p62L, 1.0e22L, 1.0e300L, 1.0e4000L,
                                LDBL_MAX, 0.78L, 0.7853981633974483096L, 2.35619449019234492885L}) {
        values.insert(values.end(), {x, -x, std::nextafter(x, 0.0L)});
    }
    for (const long double x : {LDBL_TRUE_MIN, LDBL_MIN, 1.0e-10L, 0x1p-33L, 0x1p-31L}) {
        values.insert(values.end(), {x, -x});
    }
    const auto large = largeAnglesNearMultiplesOfHalfPi();
    values.insert(values.end(), large.begin(), large.end());
    // Angles of whole degrees and quarter hours as the charts make them.
    for (int degrees = -360; degrees <= 360; ++degrees) {
        values.push_back(degrees * kPi / 180);
        values.push_back(degrees * 3.14159L / 180);
    }
    return values;
}

inline std::vector<long double> arctangentEdges() {
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    std::vector<long double> values;
    for (int k = 0; k <= 64; ++k) {
        const long double x = k / 32.0L;
        values.insert(values.end(), {x, -x, std::nextafter(x, kInf), std::nextafter(x, -kInf)});
        if (k != 0) {
            values.insert(values.end(), {1 / x, -1 / x});
        }
    }
    for (const long double x : {0x1p63L, 0x1p64L, 0x1p65L, 1.0e300L, LDBL_MAX, LDBL_TRUE_MIN,
                                LDBL_MIN, 1.0e-10L, 0x1p-33L}) {
        values.insert(values.end(), {x, -x});
    }
    return values;
}

inline std::vector<long double> unitIntervalEdges() {
    std::vector<long double> values;
    for (int k = 0; k <= 32; ++k) {
        const long double x = k / 32.0L;
        values.insert(values.end(), {x, -x, std::nextafter(x, 0.0L), -std::nextafter(x, 0.0L)});
    }
    for (const long double x : {1 - LDBL_EPSILON, 1 - LDBL_EPSILON / 2, 0.70710678118654752440L,
                                0.5L, LDBL_TRUE_MIN, LDBL_MIN, 1.0e-10L}) {
        values.insert(values.end(), {x, -x});
    }
    return values;
}

// Every power of two Extended holds, subnormal ones included: more arguments than the remembered
// results have places, all of one significand.
inline std::vector<long double> everyPowerOfTwo() {
    std::vector<long double> powers;
    for (int exponent = -16445; exponent <= 16383; ++exponent) {
        powers.push_back(std::ldexp(1.0L, exponent));
    }
    return powers;
}

inline std::vector<long double> logarithmEdges() {
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    std::vector<long double> values;
    for (const long double x :
         {1.0L, 2.0L, 10.0L, 100.0L, 1.0e-3L, 0.70710678118654752440L, 1.41421356237309504880L,
          0.5L, LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, 0x1p16383L, 0x1p-16382L}) {
        values.insert(values.end(), {x, std::nextafter(x, kInf), std::nextafter(x, 0.0L)});
    }
    for (int k = 1; k <= 64; ++k) {
        values.push_back(1 + std::ldexp(1.0L, -k));
        values.push_back(1 - std::ldexp(1.0L, -k));
    }
    for (int k = -30; k <= 30; ++k) {
        values.push_back(std::pow(10.0L, k));
    }
    return values;
}

// A subnormal y over a small x, or the other way, in every quadrant: the ratio's remainder is a
// product that leaves the exponent range unless both are scaled.
inline std::vector<std::pair<long double, long double>> subnormalOverSmall() {
    // y with the bits 0000:0000000073778791, x with 3fc2:80b7336a8f5e6000.
    std::vector<std::pair<long double, long double>> points = {
        {std::ldexp(0x73778791p0L, -16445), std::ldexp(0x80b7336a8f5e6000p0L, 0x3fc2 - 16383 - 63)},
    };
    std::mt19937_64 random(30);
    std::uniform_int_distribution<std::uint64_t> bits(1, (std::uint64_t{1} << 63) - 1);
    std::uniform_int_distribution<int> smallExponent(-120, -20);
    for (int i = 0; i < 400; ++i) {
        const long double subnormal = std::ldexp(static_cast<long double>(bits(random)), -16445);
        const long double small =
            std::ldexp(static_cast<long double>(bits(random) | 1), smallExponent(random) - 63);
        const long double y = i % 4 < 2 ? subnormal : small;
        const long double x = i % 4 < 2 ? small : subnormal;
        points.emplace_back(i % 2 == 0 ? y : -y, i % 8 < 4 ? x : -x);
    }
    return points;
}

// Points in all four quadrants and on the axes, near and far.
inline std::vector<std::pair<long double, long double>> pointsInEveryQuadrant() {
    std::vector<std::pair<long double, long double>> points;
    for (const long double y :
         {1.0L, -1.0L, 3.0L, -3.0L, 1.0e-30L, -1.0e-30L, 1.0e30L, 1.0e4000L}) {
        for (const long double x :
             {1.0L, -1.0L, 3.0L, -3.0L, 1.0e-30L, -1.0e-30L, 1.0e30L, -1.0e4000L, LDBL_TRUE_MIN}) {
            points.emplace_back(y, x);
        }
    }
    const auto extreme = subnormalOverSmall();
    points.insert(points.end(), extreme.begin(), extreme.end());
    return points;
}

} // namespace nomogram
