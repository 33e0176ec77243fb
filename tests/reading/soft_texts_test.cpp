#include "reading/value_text.h"
#include "support/hardware_references.h"
#include "support/soft_texts.h"
#include "text/decimal_reading.h"
#include "text/float_text.h"
#include "text/format_fixed.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>
#include <vector>

// The hardware type's texts against the software type's, where long double is the x87 type: the
// web edition writes its readings, labels and tables with the software type.
#if LDBL_MANT_DIG == 64 && !defined(NOMOGRAM_EXTENDED_IS_SOFT)

namespace nomogram {
namespace {

// Values as readings, labels and tables meet them: near round numbers, thirds, powers of two
// and ten and their neighbours, both signs, over the magnitudes of the scales and beyond.
std::vector<long double> values() {
    std::vector<long double> result = {0.0L, 32.7324L, 5.859525L, 50.0000001L, 0.125L,
                                       2.5L, 0.0005L,  1e-5L,     123456.5L,   1e20L};
    for (int exponent = -70; exponent <= 70; ++exponent) {
        const long double power = std::ldexp(1.0L, exponent);
        result.insert(result.end(),
                      {power, std::nextafter(power, 0.0L), std::nextafter(power, 2 * power)});
    }
    for (int exponent = -20; exponent <= 20; ++exponent) {
        const long double power = std::pow(10.0L, exponent);
        result.insert(result.end(), {power, std::nextafter(power, 0.0L),
                                     std::nextafter(power, 2 * power), power / 3});
    }
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> scale(-1000.0, 1000.0);
    std::uniform_int_distribution<int> exponents(-30, 30);
    std::uniform_int_distribution<int> quarters(-4000, 4000);
    for (int i = 0; i < 4000; ++i) {
        result.push_back(std::ldexp(static_cast<long double>(scale(random)), exponents(random)) /
                         3);
        result.push_back(quarters(random) / 4.0L);
        result.push_back(quarters(random) / 1000.0L);
    }
    const std::size_t count = result.size();
    for (std::size_t i = 0; i < count; ++i) {
        result.push_back(-result[i]);
    }
    return result;
}

TEST(SoftTexts, ReadingsAreWrittenAsTheHardwareWritesThem) {
    for (const long double v : values()) {
        ASSERT_EQ(soft_texts::exactValueText(v), exactValueText(v)) << static_cast<double>(v);
        ASSERT_EQ(soft_texts::valueText(v), valueText(v)) << static_cast<double>(v);
    }
}

TEST(SoftTexts, LabelsRoundAsTheHardwareRoundsThem) {
    for (const long double v : values()) {
        for (int decimals = 0; decimals <= 6; ++decimals) {
            ASSERT_EQ(soft_texts::formatFixed(v, decimals), formatFixed(v, decimals))
                << static_cast<double>(v) << " to " << decimals;
        }
    }
}

TEST(SoftTexts, TypedNumbersAreReadAsTheHardwareReadsThem) {
    for (const long double v : values()) {
        for (const int decimals : {0, 3, 9, 25}) {
            const std::string text = fixedText(static_cast<double>(std::fabs(v)), decimals);
            ASSERT_EQ(soft_texts::readFixed(text), readFixed(text)) << text;
        }
        const std::string exact = shortestFixedText(std::fabs(v));
        ASSERT_EQ(soft_texts::readFixed(exact), readFixed(exact)) << exact;
    }
}

} // namespace
} // namespace nomogram

#else

TEST(SoftTexts, ComparedWithTheHardwareType) {
    GTEST_SKIP() << nomogram::test::noHardwareExtended();
}

#endif
