#pragma once

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

// Arguments where the elementary functions' reductions and series meet, and their special values.
namespace nomogram {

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
    return points;
}

} // namespace nomogram
