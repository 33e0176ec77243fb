/*
 * Checks the rounding of numbers to fixed decimals and the direct rounding of a float to a pixel.
 * The text conversion is the reference for the pixel one: roundToPixel must give what comes of
 * formatting with no decimals and parsing the result, failures included. The decimal separator is
 * state that outlives a call, so the tests that change it run under a fixture that puts it back.
 */
#include "drawing/round_to_pixel.h"
#include "numerics/failure.h"
#include "text/format_fixed.h"
#include "text/integer_parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace nomogram {
namespace {

struct FormatCase {
    long double value;
    int decimals;
    std::string expected;
};

class FormatFixed : public ::testing::Test {
  protected:
    // Runs after each test of the fixture, even one that an assertion cut short, so a comma set by
    // one test can't reach the expected texts of the next.
    void TearDown() override { setDecimalSeparator("."); }
};

// A negative value that rounds to zero keeps its minus sign, as -0.3 gives -0 and -0.001 gives
// -0.00. A carry may lengthen the whole part: 99.999 to two decimals is 9999.9 hundredths, which
// round to 10000 and print as 100.00.
TEST_F(FormatFixed, RoundsHalvesAwayFromZeroWithExactDecimals) {
    const FormatCase cases[] = {
        {2.5L, 0, "3"},
        {-2.5L, 0, "-3"},
        {1.4999L, 0, "1"},
        {-0.3L, 0, "-0"},
        {0.0L, 0, "0"},
        {0.125L, 2, "0.13"},
        {0.25L, 2, "0.25"},
        {1.0L, 2, "1.00"},
        {5.0L, 2, "5.00"},
        {0.1F, 1, "0.1"},
        {-0.001L, 2, "-0.00"},
        {0.26794919L, 2, "0.27"},
        {3.7320508L, 2, "3.73"},
        {753696.0L, 2, "753696.00"},
        {123.456L, 1, "123.5"},
        {99.999L, 2, "100.00"},
        {0.4999999702L, 0, "1"}, // within 1.1920928955e-07 of the half
        {0.4999998L, 0, "0"},    // further off
        {3e9L, 0, "3000000000"},
        {-2147483648.0L, 0, "-2147483648"},
        {1e20L, 0, "100000000000000000000"},
        // Halves of values whose scaled magnitude is 2^63 or more, where Extended's last place is
        // a whole unit: the product is taken exactly.
        {-1284911183631.25390625L, 7, "-1284911183631.2539063"},
        {16579.10892486572265625L, 16, "16579.1089248657226563"},
        {0x1p61L + 0.25L, 1, "2305843009213693952.3"},
        {-(0x1p61L + 0.25L), 1, "-2305843009213693952.3"},
        {0x1p62L + 0.5L, 2, "4611686018427387904.50"},
        {0x1p70L, 2, "1180591620717411303424.00"},
        {0x1p-70L, 18, "0.000000000000000000"},
        {0.5e-18L, 18, "0.000000000000000001"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatFixed(Extended(c.value), c.decimals), c.expected)
            << static_cast<double>(c.value) << " with " << c.decimals;
    }
}

TEST_F(FormatFixed, NamesTheValuesThatAreNotFinite) {
    EXPECT_EQ(formatFixed(Extended(std::numeric_limits<long double>::quiet_NaN()), 2), "Nan");
    EXPECT_EQ(formatFixed(Extended(std::numeric_limits<long double>::infinity()), 0), "+Inf");
    EXPECT_EQ(formatFixed(Extended(-std::numeric_limits<long double>::infinity()), 1), "-Inf");
}

TEST_F(FormatFixed, UsesTheLocaleSeparatorButNeverWithoutDecimals) {
    setDecimalSeparator(",");
    EXPECT_EQ(formatFixed(Extended(1.0L), 2), "1,00");
    // The scaled value is -2.5, a half that goes away from zero to -3, hence -0,3.
    EXPECT_EQ(formatFixed(Extended(-0.25L), 1), "-0,3");
    EXPECT_EQ(formatFixed(Extended(1234.5L), 0), "1235");
}

// The whole first character of the locale's separator, however many bytes it takes.
TEST_F(FormatFixed, TakesTheWholeFirstCharacterOfTheSeparator) {
    const struct {
        std::string localeText;
        std::string separator;
    } cases[] = {
        {",", ","},
        {"\xD9\xAB", "\xD9\xAB"},         // U+066B, ps_AF
        {"\xD9\xAB,", "\xD9\xAB"},        // only the first character
        {"\xE2\x80\xA4", "\xE2\x80\xA4"}, // three bytes
        {"", "."},
        {"\xD9", "."}, // cut short: no text at all
        {"\xFF", "."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(separatorOfLocale(c.localeText), c.separator) << c.separator;
        // The setter gets the raw locale text, not the separator worked out above, so it has to
        // cut the text to one character and fall back to a point by itself.
        setDecimalSeparator(c.localeText);
        EXPECT_EQ(decimalSeparator(), c.separator);
        EXPECT_EQ(formatFixed(Extended(-1.25L), 2), "-1" + c.separator + "25");
        EXPECT_EQ(formatFixed(Extended(1.0L), 0), "1");
    }
}

TEST(RoundToPixel, MatchesTheTextRoundTripAndItsFailures) {
    // The two values around 2147483000 are the ends of the range: 2147483520 is the greatest float
    // below 2^31, where floats lie 128 apart, and -2147483648 is the least 32-bit integer.
    const float values[] = {0.0F,          2.5F,           -2.5F,  1.4999F,    -0.3F,
                            0.4999999702F, -0.4999999702F, 1.5F,   485.49997F, -130.5F,
                            2147483520.0F, -2147483648.0F, 1e-30F, -1e-30F,    123456.5F};
    for (const float v : values) {
        EXPECT_EQ(roundToPixel(v), parseInteger(formatFixed(v, 0))) << v;
    }
    EXPECT_EQ(roundToPixel(2.5F), 3);
    EXPECT_EQ(roundToPixel(-2.5F), -3);
    // The text on the way is -0, which parses to plain 0.
    EXPECT_EQ(roundToPixel(-0.3F), 0);
    // This float is 2^-25 short of a half, close enough to count as one; rounding to nearest
    // without that margin would give 0.
    EXPECT_EQ(roundToPixel(0.4999999702F), 1);
}

TEST(RoundToPixel, AgreesWithTheTextOnAnySingleValue) {
    std::mt19937 random(5);
    // The default range is the whole of 32 bits, so the patterns can also be NaN, an infinity or
    // far too large for an integer.
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> near(-3000.0F, 3000.0F);
    // Odd rounds start from a half and step to the neighbouring float. From 100.5, i % 4 == 1
    // moves towards 0, just below the half, and i % 4 == 3 towards 10000, just above it.
    for (int i = 0; i < 200000; ++i) {
        // Arbitrary bit patterns, and values near the halves where the margin matters.
        const float v = i % 2 == 0 ? std::bit_cast<float>(bits(random))
                                   : std::nextafter(std::round(near(random)) + 0.5F,
                                                    i % 4 == 1 ? 0.0F : 10000.0F);
        const auto expected = tryParseInteger(formatFixed(v, 0));
        std::optional<std::int32_t> actual;
        try {
            actual = roundToPixel(v);
        } catch (const ChartFailure&) {
        }
        // A value that fails leaves `actual` empty, as a refused text leaves `expected`, so this
        // compares failures as well as results.
        ASSERT_EQ(actual, expected) << v;
    }
}

// 2^31 is the first float too large, and -2147483904 the first below the least integer, since
// floats there lie 256 apart.
TEST(RoundToPixel, FailsOutsideTheIntegerRangeQuotingTheText) {
    const struct {
        float value;
        const char* message;
    } cases[] = {
        {3e9F, "\"3000000000\" is an invalid integer"},
        {2147483648.0F, "\"2147483648\" is an invalid integer"},
        {-2147483904.0F, "\"-2147483904\" is an invalid integer"},
        {std::numeric_limits<float>::quiet_NaN(), "\"Nan\" is an invalid integer"},
        {std::numeric_limits<float>::infinity(), "\"+Inf\" is an invalid integer"},
        {-std::numeric_limits<float>::infinity(), "\"-Inf\" is an invalid integer"},
    };
    for (const auto& c : cases) {
        try {
            roundToPixel(c.value);
            ADD_FAILURE() << "no failure for " << c.value;
        } catch (const ChartFailure& failure) {
            EXPECT_STREQ(failure.what(), c.message);
        }
    }
}

} // namespace
} // namespace nomogram
