/*
 * Holds the extended elementary functions to results computed in quadruple precision. Functions of
 * one argument are rows of a table, and one test joins each row's edges with seeded random
 * arguments and allows an error of one unit in the last place. Sine and cosine of doubles, the
 * two-argument arctangent and the hypotenuse have tests of their own, the last demanding equality.
 * Special values are compared with constants or the C library, since a distance in units cannot
 * judge NaN or the sign of zero. Where the build lacks the types needed, one skipped test gives
 * the reason.
 */
#include "numerics/arctangent.h"
#include "numerics/logarithm.h"
#include "numerics/trigonometry.h"
#include "support/elementary_arguments.h"
#include "support/hardware_references.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The reference is the quadruple precision of libquadmath, 113 bits against Extended's 64.
#if defined(NOMOGRAM_QUADMATH) && LDBL_MANT_DIG == 64 && !defined(NOMOGRAM_EXTENDED_IS_SOFT)
#include "support/quadruple_reference.h"

namespace nomogram {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();

using testing::ulpsOff;

// One row of the accuracy test: both callables are given the same argument, taken first from the
// edges and then at random between the two bounds.
struct Unary {
    const char* name;
    std::function<long double(long double)> extended;
    std::function<__float128(__float128)> reference;
    // The arguments where the function is finite and its series and reductions meet.
    std::vector<long double> edges;
    long double randomFrom;
    long double randomTo;
};

// The lambdas fix the argument type as long double, so the double versions of sine and cosine are
// not what this table measures. The bounds keep asin and acos within [-1, 1], where they are
// finite.
std::vector<Unary> unaryFunctions() {
    const auto trigonometric = nearMultiplesOfQuarterPi();
    return {
        {"sin", [](long double x) { return extendedSin(x); }, sinq, trigonometric, -1000, 1000},
        {"cos", [](long double x) { return extendedCos(x); }, cosq, trigonometric, -1000, 1000},
        {"tan", [](long double x) { return extendedTan(x); }, tanq, trigonometric, -1000, 1000},
        {"atan", [](long double x) { return extendedAtan(x); }, atanq, arctangentEdges(), -40, 40},
        {"asin", [](long double x) { return extendedAsin(x); }, asinq, unitIntervalEdges(), -1, 1},
        {"acos", [](long double x) { return extendedAcos(x); }, acosq, unitIntervalEdges(), -1, 1},
        {"log", [](long double x) { return extendedLog(x); }, logq, logarithmEdges(), 0, 1000},
        {"log10", [](long double x) { return extendedLog10(x); }, log10q, logarithmEdges(), 0,
         1000},
    };
}

// Near a multiple of pi/2 the quadruple reference itself is rounded from an argument that is
// exact, so it stays a fair judge; only its own last bits limit it, far below an Extended ulp.
TEST(ElementaryFunctions, WithinAUnitInTheLastPlaceOfTheQuadrupleReference) {
    // The generator is seeded once and shared by the rows in table order, so a row inserted in the
    // middle changes the random arguments of those after it.
    std::mt19937_64 random(20261216);
    for (const Unary& function : unaryFunctions()) {
        std::vector<long double> arguments = function.edges;
        std::uniform_real_distribution<long double> uniform(function.randomFrom, function.randomTo);
        for (int i = 0; i < 3000; ++i) {
            arguments.push_back(uniform(random));
        }
        long double worst = 0;
        for (const long double x : arguments) {
            const long double value = function.extended(x);
            // The conversion is exact, as 64 bits of significand fit in 113 and the exponent
            // ranges agree. Both functions therefore see the same argument, and the difference is
            // the error of the function alone.
            const __float128 reference = function.reference(static_cast<__float128>(x));
            const long double off = ulpsOff(value, reference);
            // If off were NaN, std::max would keep the old worst, because comparisons with NaN are
            // false. The expectation below would still fail, for the same reason.
            worst = std::max(worst, off);
            EXPECT_LE(off, 1.0L) << function.name << "(" << std::hexfloat << x << ") = " << value;
        }
        // Goes to the test report even when the test passes, so a loss of accuracy below the limit
        // can be seen. The function's name keeps the keys apart, since a repeated key would
        // overwrite the earlier value.
        RecordProperty(std::string("worst_ulps_") + function.name, std::to_string(worst));
    }
}

// The double versions take a shorter series: still within a unit in the last place of a double.
TEST(ElementaryFunctions, SineAndCosineOfDoublesWithinADoubleUnit) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> uniform(-10, 10);
    std::vector<double> arguments;
    for (const long double x : nearMultiplesOfQuarterPi()) {
        // Keeps out values whose conversion to double would be out of range. The cast may round
        // the others away from the multiple of pi/4, but both sides are then given the rounded
        // double.
        if (std::fabs(x) <= DBL_MAX) {
            arguments.push_back(static_cast<double>(x));
        }
    }
    for (int i = 0; i < 3000; ++i) {
        arguments.push_back(uniform(random));
    }
    // frexpq writes the reference as m * 2^e with m in [0.5, 1), so the unit of a 53-bit double is
    // 2^(e - 53). For 0.75, e is 0 and the unit 2^-53; for 1.0, e is 1 and the unit 2^-52. It
    // never falls below 2^-1074, the spacing of denormals. An exact match, such as sin(0) = 0,
    // returns before any of this.
    const auto doubleUlpsOff = [](double value, __float128 reference) {
        if (static_cast<__float128>(value) == reference) {
            return 0.0;
        }
        int exponent = 0;
        frexpq(reference, &exponent);
        const __float128 ulp = ldexpq(1, std::max(exponent - 53, -1074));
        return static_cast<double>(fabsq(static_cast<__float128>(value) - reference) / ulp);
    };
    for (const double x : arguments) {
        const auto [sine, cosine] = extendedSinCos(x);
        EXPECT_LE(doubleUlpsOff(sine, sinq(x)), 1.0) << "sin(" << std::hexfloat << x << ")";
        EXPECT_LE(doubleUlpsOff(cosine, cosq(x)), 1.0) << "cos(" << std::hexfloat << x << ")";
        // The single functions must equal the results of the combined call exactly, so the limit
        // just checked holds for them too.
        EXPECT_EQ(extendedSin(x), sine);
        EXPECT_EQ(extendedCos(x), cosine);
    }
}

TEST(ElementaryFunctions, ArctangentOfTwoArgumentsInEveryQuadrant) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<long double> uniform(-10, 10);
    // The pairs hold y first and then x, the argument order of atan2; the loop below unpacks them
    // in that order.
    std::vector<std::pair<long double, long double>> points = pointsInEveryQuadrant();
    for (int i = 0; i < 3000; ++i) {
        points.emplace_back(uniform(random), uniform(random));
    }
    for (const auto& [y, x] : points) {
        const long double value = extendedAtan2(y, x);
        const long double off = ulpsOff(value, atan2q(y, x));
        EXPECT_LE(off, 1.0L) << "atan2(" << std::hexfloat << y << ", " << x << ") = " << value;
    }
}

// NaN is tested first because it never equals itself, and its sign is ignored. The sign test
// separates zeros: 0 and -0 compare equal, yet sameValue(0.0L, -0.0L) is false.
bool sameValue(long double a, long double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

struct Special {
    const char* call;
    long double value;
    long double library;
};

// Special values, signed zeros, poles and domain errors as the C library gives them, so that every
// failure path downstream sees what it saw.
TEST(ElementaryFunctions, SpecialValuesAsTheLibraryGivesThem) {
    // The calls run while the table is built. Results with no exact literal, such as atan2(0, -0),
    // which is pi rounded, come from the C library and must match it to the last bit; log10(1000)
    // must be exactly 3. LDBL_EPSILON is the step from 1 to the next long double, so 1 + eps and
    // -1 - eps are the nearest arguments outside the domain of asin and acos.
    const std::vector<Special> cases = {
        {"sin(-0)", extendedSin(-0.0L), -0.0L},
        {"sin(inf)", extendedSin(kInf), kNan},
        {"sin(nan)", extendedSin(kNan), kNan},
        {"cos(-0)", extendedCos(-0.0L), 1.0L},
        {"cos(-inf)", extendedCos(-kInf), kNan},
        {"tan(-0)", extendedTan(-0.0L), -0.0L},
        {"tan(inf)", extendedTan(kInf), kNan},
        {"atan(-0)", extendedAtan(-0.0L), -0.0L},
        {"atan(inf)", extendedAtan(kInf), atanl(kInf)},
        {"atan(-inf)", extendedAtan(-kInf), atanl(-kInf)},
        {"atan(nan)", extendedAtan(kNan), kNan},
        {"atan2(0, 0)", extendedAtan2(0.0L, 0.0L), 0.0L},
        {"atan2(-0, 0)", extendedAtan2(-0.0L, 0.0L), -0.0L},
        {"atan2(0, -0)", extendedAtan2(0.0L, -0.0L), atan2l(0.0L, -0.0L)},
        {"atan2(-0, -0)", extendedAtan2(-0.0L, -0.0L), atan2l(-0.0L, -0.0L)},
        {"atan2(-0, -1)", extendedAtan2(-0.0L, -1.0L), atan2l(-0.0L, -1.0L)},
        {"atan2(1, 0)", extendedAtan2(1.0L, 0.0L), atan2l(1.0L, 0.0L)},
        {"atan2(-1, -0)", extendedAtan2(-1.0L, -0.0L), atan2l(-1.0L, -0.0L)},
        {"atan2(inf, inf)", extendedAtan2(kInf, kInf), atan2l(kInf, kInf)},
        {"atan2(inf, -inf)", extendedAtan2(kInf, -kInf), atan2l(kInf, -kInf)},
        {"atan2(-inf, -inf)", extendedAtan2(-kInf, -kInf), atan2l(-kInf, -kInf)},
        {"atan2(-inf, 5)", extendedAtan2(-kInf, 5.0L), atan2l(-kInf, 5.0L)},
        {"atan2(5, inf)", extendedAtan2(5.0L, kInf), 0.0L},
        {"atan2(-5, -inf)", extendedAtan2(-5.0L, -kInf), atan2l(-5.0L, -kInf)},
        {"atan2(nan, 1)", extendedAtan2(kNan, 1.0L), kNan},
        {"atan2(1, nan)", extendedAtan2(1.0L, kNan), kNan},
        {"asin(-0)", extendedAsin(-0.0L), -0.0L},
        {"asin(1)", extendedAsin(1.0L), asinl(1.0L)},
        {"asin(-1)", extendedAsin(-1.0L), asinl(-1.0L)},
        {"asin(1 + eps)", extendedAsin(1 + LDBL_EPSILON), kNan},
        {"asin(-inf)", extendedAsin(-kInf), kNan},
        {"acos(1)", extendedAcos(1.0L), 0.0L},
        {"acos(-1)", extendedAcos(-1.0L), acosl(-1.0L)},
        {"acos(0)", extendedAcos(0.0L), acosl(0.0L)},
        {"acos(-1 - eps)", extendedAcos(-1 - LDBL_EPSILON), kNan},
        {"acos(nan)", extendedAcos(kNan), kNan},
        {"log(1)", extendedLog(1.0L), 0.0L},
        {"log(0)", extendedLog(0.0L), -kInf},
        {"log(-0)", extendedLog(-0.0L), -kInf},
        {"log(-1)", extendedLog(-1.0L), kNan},
        {"log(inf)", extendedLog(kInf), kInf},
        {"log(-inf)", extendedLog(-kInf), kNan},
        {"log(nan)", extendedLog(kNan), kNan},
        {"log10(1000)", extendedLog10(1000.0L), 3.0L},
        {"log10(0.01)", extendedLog10(0.01L), log10l(0.01L)},
        {"log10(0)", extendedLog10(0.0L), -kInf},
        {"log10(-2)", extendedLog10(-2.0L), kNan},
    };
    for (const Special& special : cases) {
        EXPECT_TRUE(sameValue(special.value, special.library))
            << special.call << " = " << special.value << ", not " << special.library;
    }
}

struct TwoDoubles {
    double a;
    double b;
};

TEST(ElementaryFunctions, HypotenuseOfDoublesRoundedOnceMore) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An infinite operand decides the result even beside a NaN, as in the C library's hypot; a NaN
    // beside a finite number gives NaN.
    EXPECT_EQ(extendedHypot(inf, nan), inf);
    EXPECT_EQ(extendedHypot(nan, -inf), inf);
    EXPECT_TRUE(std::isnan(extendedHypot(nan, 1)));
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> uniform(-2000, 2000);
    // The squares of 1e308 overflow a double although the result, about 1.41e308, fits; those of
    // the denormals near 1e-310 would underflow to zero. In {1, 1e-20} and {DBL_MAX, 1} the
    // smaller operand is too small to change the rounded result.
    std::vector<TwoDoubles> cases = {{3, 4},           {-0.0, 0.0}, {1e308, 1e308},
                                     {1e-310, 3e-310}, {1, 1e-20},  {DBL_MAX, 1}};
    for (int i = 0; i < 2000; ++i) {
        cases.push_back({uniform(random), uniform(random)});
    }
    for (const auto& [a, b] : cases) {
        // Casting one factor makes the whole product quadruple. The square of a 53-bit double
        // needs at most 106 bits, so it is exact in 113; only the sum and the root round before
        // the final cast to double.
        const __float128 exact =
            sqrtq(static_cast<__float128>(a) * a + static_cast<__float128>(b) * b);
        EXPECT_EQ(extendedHypot(a, b), static_cast<double>(exact)) << a << ", " << b;
    }
}

} // namespace
} // namespace nomogram

#else

// With NOMOGRAM_QUADMATH defined, this branch is reached only because of the long double or
// Extended type, so the message names that; otherwise the quadruple type itself is what is
// lacking.
TEST(ElementaryFunctions, ComparedWithQuadruplePrecision) {
#ifdef NOMOGRAM_QUADMATH
    GTEST_SKIP() << nomogram::test::noHardwareExtended();
#else
    GTEST_SKIP() << nomogram::test::kNoQuadruplePrecision;
#endif
}

#endif
