#include "numerics/arctangent.h"
#include "numerics/logarithm.h"
#include "numerics/trigonometry.h"
#include "support/elementary_arguments.h"
#include "support/hardware_references.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// The arguments where the elementary functions once broke their promise of a unit in the last
// place, against quadruple precision in whichever type Extended is here: the x87 type, or the
// software one in a build with NOMOGRAM_SOFT_EXTENDED, where the logarithms also run through
// the results it remembers.
#if defined(NOMOGRAM_QUADMATH) && LDBL_MANT_DIG == 64
#include "support/quadruple_reference.h"

namespace nomogram {
namespace {

using testing::ulpsOff;

struct OneArgument {
    const char* name;
    std::function<Extended(const Extended&)> extended;
    std::function<__float128(__float128)> reference;
};

void expectWithinAUnit(const OneArgument& function, const std::vector<long double>& arguments) {
    for (const long double x : arguments) {
        const long double value = toLongDouble(function.extended(Extended(x)));
        const long double off = ulpsOff(value, function.reference(static_cast<__float128>(x)));
        EXPECT_LE(off, 1.0L) << function.name << "(" << std::hexfloat << x << ") = " << value;
    }
}

// After the reduction by pi/2 only the bits below the fraction's leading zeros are left.
TEST(DifficultArguments, LargeAnglesNearAMultipleOfHalfPi) {
    const std::vector<OneArgument> functions = {
        {"sin", [](const Extended& x) { return extendedSin(x); }, sinq},
        {"cos", [](const Extended& x) { return extendedCos(x); }, cosq},
        {"tan", [](const Extended& x) { return extendedTan(x); }, tanq},
    };
    for (const OneArgument& function : functions) {
        expectWithinAUnit(function, largeAnglesNearMultiplesOfHalfPi());
    }
}

TEST(DifficultArguments, ArctangentOfASubnormalOverASmallNumber) {
    for (const auto& [y, x] : subnormalOverSmall()) {
        const long double value = toLongDouble(extendedAtan2(Extended(y), Extended(x)));
        EXPECT_LE(ulpsOff(value, atan2q(y, x)), 1.0L)
            << "atan2(" << std::hexfloat << y << ", " << x << ") = " << value;
    }
}

// Every power of two, twice: more arguments than the remembered results have places, all of one
// significand, so any two that share a place differ only in their exponent.
TEST(DifficultArguments, LogarithmsOfEveryPowerOfTwoTwice) {
    const std::vector<long double> powers = everyPowerOfTwo();
    const std::vector<OneArgument> functions = {
        {"log", [](const Extended& x) { return extendedLog(x); }, logq},
        {"log10", [](const Extended& x) { return extendedLog10(x); }, log10q},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const OneArgument& function : functions) {
            expectWithinAUnit(function, powers);
        }
    }
}

} // namespace
} // namespace nomogram

#else

TEST(DifficultArguments, ComparedWithQuadruplePrecision) {
#ifdef NOMOGRAM_QUADMATH
    GTEST_SKIP() << nomogram::test::kNoX87LongDouble;
#else
    GTEST_SKIP() << nomogram::test::kNoQuadruplePrecision;
#endif
}

#endif
