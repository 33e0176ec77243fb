/*
 * Checks arithmetic in which 32-bit integers wrap, integer division truncates, and invalid or
 * overflowing floating-point steps end in a ChartFailure. failureOf runs a step and returns the
 * failure's message, to be compared with the expected constant.
 */
#include "drawing/arithmetic.h"
#include "numerics/failure.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>

namespace nomogram {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// An empty result means the step threw nothing; an exception of another type passes through and
// fails the test.
std::string failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const ChartFailure& failure) {
        return failure.what();
    }
    return "";
}

TEST(Arithmetic, IntegersWrapAt32Bits) {
    EXPECT_EQ(wrapAdd(kMax, 1), kMin);
    EXPECT_EQ(wrapSub(kMin, 1), kMax);
    // The product is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(wrapMul(65536, 65536), 0);
    EXPECT_EQ(wrapMul(kMax, 2), -2);
    EXPECT_EQ(wrapMul(-6, 40), -240);
}

TEST(Arithmetic, IntegerDivisionTruncatesAndChecksZero) {
    // 8400 / -149 is about -56.4, cut toward zero.
    EXPECT_EQ(intDiv(56 * 150, -149), -56);
    EXPECT_EQ(intDiv(-7, 2), -3);
    // The true quotient, 2^31, does not fit and wraps; the built-in division would be undefined
    // here.
    EXPECT_EQ(intDiv(kMin, -1), kMin);
    EXPECT_EQ(failureOf([] { intDiv(1, 0); }), kDivisionByZero);
}

TEST(Arithmetic, TrappedFloatingPointConditionsEndTheChart) {
    EXPECT_EQ(failureOf([] { divide(1.0L, 0.0L); }), kDivisionByZero);
    EXPECT_EQ(failureOf([] { divide(0.0L, 0.0L); }), kInvalidFloatingPointOperation);
    EXPECT_EQ(failureOf([] { log10x(0.0L); }), kDivisionByZero);
    EXPECT_EQ(failureOf([] { log10x(-1.0L); }), kInvalidFloatingPointOperation);
    EXPECT_EQ(failureOf([] { squareRoot(-1.0L); }), kInvalidFloatingPointOperation);
    EXPECT_EQ(failureOf([] { store(1e39L); }), kFloatingPointOverflow);
    EXPECT_EQ(failureOf([] { store(-1e39L); }), kFloatingPointOverflow);
    EXPECT_EQ(store(static_cast<long double>(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(store(1e-50L), 0.0F); // underflow is not trapped
    EXPECT_NEAR(static_cast<double>(log10x(1000.0L)), 3.0, 1e-15);
}

TEST(Arithmetic, StoreRoundsToSinglePrecision) {
    EXPECT_EQ(store(0.1L), 0.1F);
    // 2^24 + 1 lies halfway between two floats, and the tie goes to the even one.
    EXPECT_EQ(store(16777217.0L), 16777216.0F);
}

TEST(Arithmetic, FractionalPart) {
    EXPECT_EQ(fracPart(-2.75L), -0.75L);
    EXPECT_EQ(fracPart(20.0L / 10.0L), 0.0L);
}

} // namespace
} // namespace nomogram
