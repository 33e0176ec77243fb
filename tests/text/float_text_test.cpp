/*
 * Pins down how floating-point numbers become text, as the shortest digits that read back or with
 * a set count of decimals. Two tables hold the usual functions and their printf_text namesakes to
 * the same exact texts. The sweep at the end has no expected texts: it only requires both sets of
 * functions to agree on one shared list of doubles, so the tables anchor them to the right
 * answers.
 */
#include "text/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// Plain or exponent notation goes by length, with plain winning a tie: 0.001 and 1e-03 both take
// five characters and the first is expected, while 1e-05 beats 0.00001. So 2^55 keeps all its 17
// digits, its exponent form being longer.
TEST(FloatText, WritesTheShortestTextThatReadsBack) {
    const struct {
        double value;
        std::string expected;
    } cases[] = {
        {32.73243567842548, "32.73243567842548"},
        {0.1, "0.1"},
        {1e-05, "1e-05"},
        {0.001, "0.001"},
        {1e22, "1e+22"},
        {123456.0, "123456"},
        {36028797018963968.0, "36028797018963968"},
        {-2.5, "-2.5"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortestText(c.value), c.expected) << c.expected;
        EXPECT_EQ(printf_text::shortestText(c.value), c.expected) << c.expected;
    }
}

TEST(FloatText, WritesFixedDecimals) {
    const struct {
        long double value;
        std::string shortest;
        std::string threeDecimals;
    } cases[] = {
        {50.0000001L, "50.0000001", "50.000"},
        {3.0L, "3", "3.000"},
        {0.0005L, "0.0005", "0.001"},
        {-12.3456L, "-12.3456", "-12.346"},
        {1e20L, "100000000000000000000", "100000000000000000000.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortestFixedText(c.value), c.shortest);
        EXPECT_EQ(printf_text::shortestFixedText(c.value), c.shortest);
        EXPECT_EQ(fixedText(static_cast<double>(c.value), 3), c.threeDecimals);
        EXPECT_EQ(printf_text::fixedText(static_cast<double>(c.value), 3), c.threeDecimals);
    }
}

// The printf conversions stand in for <charconv> where the library lacks it: they must give the
// same text for every value, powers of two (where the neighbours are unevenly far) included.
TEST(FloatText, PrintfConversionsAgreeWithCharconv) {
    std::vector<double> values = {0.0,
                                  1.0,
                                  0.1,
                                  0.3,
                                  2.0 / 3.0,
                                  1e15,
                                  1e16,
                                  1e17,
                                  9007199254740993.0,
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max()};
    // 2^-1074 is the smallest subnormal double and 2^1023 the greatest finite power of two, so the
    // loop covers each power of two a double can hold.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        values.push_back(std::ldexp(1.0, exponent));
    }
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> scale(-1000.0, 1000.0);
    std::uniform_int_distribution<int> exponents(-40, 40);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(std::ldexp(scale(random), exponents(random)));
    }
    for (int exponent = -200; exponent <= 200; ++exponent) {
        const long double power = std::ldexp(1.0L, exponent);
        ASSERT_EQ(printf_text::shortestFixedText(power), shortestFixedText(power)) << exponent;
    }
    for (const double v : values) {
        // Negating 0.0 gives negative zero, so the sign of a zero is compared too.
        for (const double signed_ : {v, -v}) {
            ASSERT_EQ(printf_text::shortestText(signed_), shortestText(signed_)) << signed_;
            ASSERT_EQ(printf_text::fixedText(signed_, 3), fixedText(signed_, 3)) << signed_;
        }
        // Fixed notation is for numbers of a drawing's sizes.
        if (std::fabs(v) < 1e30 && std::fabs(v) > 1e-30) {
            // Where long double is wider, dividing by three in it fills the bits that a converted
            // double would leave zero.
            const long double extended = static_cast<long double>(v) / 3.0L;
            ASSERT_EQ(printf_text::shortestFixedText(extended), shortestFixedText(extended)) << v;
        }
    }
}

} // namespace
} // namespace nomogram
