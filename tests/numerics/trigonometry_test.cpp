#include "drawing/arithmetic.h"
#include "numerics/trigonometry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <numbers>

namespace nomogram {
namespace {

// Every quarter degree from -720° to 720°, in true degrees and in the charts' own (pi taken as
// 3.14159), so that each quadrant of both turns either way is reduced, its edges too.
template <typename Check> void forEveryAngle(const Check& check) {
    for (const long double degree :
         {std::numbers::pi_v<long double> / 180, toLongDouble(kDegree)}) {
        for (int quarters = -720 * 4; quarters <= 720 * 4; ++quarters) {
            check(quarters / 4.0L, quarters / 4.0L * degree);
        }
    }
}

// The short reduction by pi/2 agrees with the library's general one to a unit or two in the last
// place of a long double, compared in long double.
::testing::AssertionResult agree(const char* what, long double degrees, long double value,
                                 long double library, long double scale = 1) {
    if (std::fabs(value - library) <= 2 * LDBL_EPSILON * scale) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << what << " " << degrees << "°: " << std::setprecision(21)
                                         << value << ", not " << library;
}

TEST(Trigonometry, SineAndCosineAgreeWithTheLibraryInEveryQuadrant) {
    forEveryAngle([](long double degrees, long double x) {
        EXPECT_TRUE(agree("sin", degrees, toLongDouble(extendedSin(Extended(x))), std::sin(x)));
        EXPECT_TRUE(agree("cos", degrees, toLongDouble(extendedCos(Extended(x))), std::cos(x)));
    });
}

TEST(Trigonometry, TangentAgreesWithTheLibraryAwayFromItsPoles) {
    forEveryAngle([](long double degrees, long double x) {
        // Within half a degree of a pole the tangent passes 100.
        if (std::fabs(std::cos(x)) < 0.01L) {
            return;
        }
        // A unit in the last place of the reduced angle moves the tangent by its slope, 1 + tan².
        const long double expected = std::tan(x);
        EXPECT_TRUE(agree("tan", degrees, toLongDouble(extendedTan(Extended(x))), expected,
                          1 + expected * expected));
    });
}

} // namespace
} // namespace nomogram
