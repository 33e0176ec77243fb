/*
 * Checks that parseDecimal reads an optional sign and plain digits with at most one point, and
 * refuses other texts instead of reading the part that fits.
 */
#include "text/decimal_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace nomogram {
namespace {

TEST(DecimalNumber, ReadsPlainDecimalsWithAPointWhateverTheLocale) {
    const struct {
        std::string_view text;
        long double value;
    } cases[] = {
        {"40", 40},     {"3.5", 3.5L},  {"-2", -2},    {"+7", 7},
        {".25", 0.25L}, {"-.5", -0.5L}, {"3.", 3},     {"007", 7},
        {"0", 0},       {"-0", 0},      {"0.1", 0.1L}, {"123456.789", 123456.789L},
    };
    for (const auto& c : cases) {
        const auto value = parseDecimal(c.text);
        ASSERT_TRUE(value) << c.text;
        // Equality is exact, so 0.1 must round to the same long double as the compiler's literal.
        EXPECT_EQ(*value, Extended(c.value)) << c.text;
    }
}

TEST(DecimalNumber, RefusesEverythingElse) {
    // The last text is an Arabic-Indic three: only ASCII digits count.
    for (const std::string_view text :
         {"",          "-",   "+",    ".",     "-.",  "3x",  "x3",    "3,5",
          "1e3",       "1E3", "0x1A", "$1A",   "nan", "NaN", "-nan",  "inf",
          "-infinity", " 3",  "3 ",   "3.5.1", "--3", "+-3", "1_000", "٣"}) {
        EXPECT_FALSE(parseDecimal(text)) << text;
    }
    // More digits than a long double's range holds.
    EXPECT_FALSE(parseDecimal(std::string(5000, '9')));
}

} // namespace
} // namespace nomogram
