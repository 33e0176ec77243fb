#include "text/decimal_reading.h"

#include "support/hardware_references.h"
#include "text/float_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace nomogram {
namespace {

std::optional<long double> readLongDouble(const std::string& text) {
    const auto value = readFixed(text);
    if (!value) {
        return std::nullopt;
    }
    return toLongDouble(*value);
}

TEST(DecimalReading, ReadsOnlyUnsignedDecimals) {
    const struct {
        std::string text;
        std::optional<long double> expected;
    } cases[] = {
        {"40", 40.0L},
        {"3.5", 3.5L},
        {".5", 0.5L},
        {"7.", 7.0L},
        {"0.1", 0.1L},
        {"000.000", 0.0L},
        {"0040.0500", 40.05L},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1e5", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"1" + std::string(5000, '0'), std::nullopt},
        {"0." + std::string(5000, '0') + "1", std::nullopt},
        {"0." + std::string(100000, '0'), 0.0L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readLongDouble(c.text), c.expected) << c.text.substr(0, 40);
    }
}

#if LDBL_MANT_DIG == 64
// The machine's own conversion rounds correctly to the x87 type: it is the reference.
std::optional<long double> libraryValue(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}

void expectLikeTheLibrary(const std::string& text) {
    ASSERT_EQ(readLongDouble(text), libraryValue(text)) << text;
}

// The exact decimal digits of x, however many.
std::string exactDigits(long double x) {
    // Up to 4933 whole digits, a point and 16500 decimals.
    std::vector<char> buffer(22000);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.16500Lf", x);
    std::string text(buffer.data(), static_cast<std::size_t>(length));
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Digits of exactly x + 2^exponent: x's digits with those of the power of two added.
std::string exactSum(long double x, int exponent) {
    std::string a = exactDigits(x);
    std::string b = exactDigits(std::ldexp(1.0L, exponent));
    auto fraction = [](const std::string& t) {
        const auto point = t.find('.');
        return point == std::string::npos ? 0 : t.size() - point - 1;
    };
    const std::size_t places = std::max(fraction(a), fraction(b));
    auto aligned = [&](std::string t) {
        if (t.find('.') == std::string::npos) {
            t += '.';
        }
        t.append(places - fraction(t), '0');
        t.erase(t.find('.'), 1);
        return t;
    };
    a = aligned(a);
    b = aligned(b);
    const std::size_t width = std::max(a.size(), b.size()) + 1;
    a.insert(0, width - a.size(), '0');
    b.insert(0, width - b.size(), '0');
    int carry = 0;
    for (std::size_t i = width; i-- > 0;) {
        const int digit = (a[i] - '0') + (b[i] - '0') + carry;
        a[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    if (places > 0) {
        a.insert(a.size() - places, ".");
    }
    return a;
}

// Halfway between two neighbours, and a hair either side of it far below the 113 bits of a
// binary128 long double: a conversion through that wider type lands on the midpoint for all three
// and then rounds it to even, wrong for two of them.
TEST(DecimalReading, RoundsMidpointsAndTheirNeighboursOnce) {
    const long double values[] = {1.0L,
                                  40.0L,
                                  3.0L,
                                  0.1L,
                                  1234.5678L,
                                  1e300L,
                                  1e-300L,
                                  std::nextafter(40.0L, 50.0L),
                                  0x1.fffffffffffffffep100L};
    for (const long double x : values) {
        int exponent = 0;
        std::frexp(x, &exponent);
        const std::string midpoint = exactSum(x, exponent - 65);
        const bool whole = midpoint.find('.') == std::string::npos;
        // A fraction ends in 5; a whole number is even.
        std::string below = midpoint;
        for (std::size_t i = below.size(); i-- > 0 && below[i] != '.';) {
            if (below[i] != '0') {
                --below[i];
                break;
            }
            below[i] = '9';
        }
        below += (whole ? "." : "") + std::string(40, '9');
        const std::string above = midpoint + (whole ? "." : "") + std::string(40, '0') + "1";
        const long double next = std::nextafter(x, 2 * x);
        ASSERT_EQ(readLongDouble(below), x) << below;
        ASSERT_EQ(readLongDouble(above), next) << above;
        for (const std::string& text : {midpoint, below, above}) {
            expectLikeTheLibrary(text);
        }
    }
}

TEST(DecimalReading, ReadsLikeTheLibrary) {
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 45);
    std::uniform_real_distribution<double> scale(-1000.0, 1000.0);
    std::uniform_int_distribution<int> exponents(-60, 60);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int digits = length(random);
        std::uniform_int_distribution<int> pointAt(0, digits);
        const int point = pointAt(random);
        for (int d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + digit(random));
        }
        expectLikeTheLibrary(text);
        expectLikeTheLibrary(fixedText(std::fabs(std::ldexp(scale(random), exponents(random))), 9));
    }
    // Past the digits that can matter, only whether the rest is zero counts.
    const std::string longer = exactSum(1.0L, -64) + std::string(20000, '0');
    expectLikeTheLibrary(longer);
    expectLikeTheLibrary(longer + "1");
    expectLikeTheLibrary(std::string(4000, '7') + "." + std::string(12000, '3'));
    // The ends of the normal range.
    expectLikeTheLibrary(exactDigits(LDBL_MAX));
    expectLikeTheLibrary(exactDigits(LDBL_MIN));
    // Halfway from the greatest to the next power of two, which is out of range.
    EXPECT_EQ(readLongDouble(exactSum(LDBL_MAX, 16319)), std::nullopt);
}
#else
TEST(DecimalReading, ComparedWithTheLibraryOnTheX87Type) {
    GTEST_SKIP() << test::kNoX87LongDouble;
}
#endif

} // namespace
} // namespace nomogram
