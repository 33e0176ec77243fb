#include "numerics/soft_extended.h"

#include "numerics/extended_pair.h"
#include "support/hardware_references.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The software type is checked against the x87 unit itself, bit for bit.
#if LDBL_MANT_DIG == 64

namespace nomogram {
namespace {

using Bits = SoftExtended::Bits;

// The fields of an x87 long double, in the form SoftExtended::bits gives them.
Bits bitsOf(long double v) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int biased = signAndExponent & 0x7fff;
    if (biased == 0 && significand == 0) {
        return Bits{negative, 0, 0};
    }
    return Bits{negative, biased == 0 ? -16382 : biased - 16383, significand};
}

std::string describe(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", v);
    return text;
}

// A long double whose 64-bit significand and exponent are given.
long double make(bool negative, std::uint64_t significand, int exponent) {
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return negative ? -magnitude : magnitude;
}

struct Operation {
    const char* name;
    std::function<long double(long double, long double)> hardware;
    std::function<SoftExtended(const SoftExtended&, const SoftExtended&)> software;
};

// IEEE division, a zero divisor included (an infinity or NaN): the reference the software type is
// held to.
__attribute__((no_sanitize("float-divide-by-zero"))) long double hardwareQuotient(long double a,
                                                                                  long double b) {
    return a / b;
}

const std::vector<Operation>& operations() {
    static const std::vector<Operation> all{
        {"+", [](long double a, long double b) { return a + b; },
         [](const SoftExtended& a, const SoftExtended& b) { return a + b; }},
        {"-", [](long double a, long double b) { return a - b; },
         [](const SoftExtended& a, const SoftExtended& b) { return a - b; }},
        {"*", [](long double a, long double b) { return a * b; },
         [](const SoftExtended& a, const SoftExtended& b) { return a * b; }},
        {"/", hardwareQuotient, [](const SoftExtended& a, const SoftExtended& b) { return a / b; }},
        {"sqrt", [](long double a, long double) { return std::sqrt(a); },
         [](const SoftExtended& a, const SoftExtended&) { return sqrt(a); }},
    };
    return all;
}

// Compares every operation, every conversion and the comparisons on one pair; the first
// difference is reported with its operands.
void expectSameAsHardware(long double a, long double b) {
    const SoftExtended softA(a);
    const SoftExtended softB(b);
    if (std::isnan(a)) { // a NaN's payload is not kept
        ASSERT_TRUE(std::isnan(static_cast<long double>(softA)));
    } else {
        ASSERT_EQ(softA.bits(), bitsOf(a)) << describe(a);
        ASSERT_EQ(static_cast<long double>(softA), a) << describe(a);
    }
    for (const Operation& op : operations()) {
        const long double expected = op.hardware(a, b);
        const SoftExtended actual = op.software(softA, softB);
        if (std::isnan(expected)) {
            ASSERT_TRUE(isnan(actual)) << describe(a) << " " << op.name << " " << describe(b);
        } else {
            ASSERT_EQ(actual.bits(), bitsOf(expected))
                << describe(a) << " " << op.name << " " << describe(b) << " = "
                << describe(expected) << ", not " << describe(static_cast<long double>(actual));
        }
    }
    ASSERT_EQ(softA < softB, a < b) << describe(a) << " < " << describe(b);
    if (std::isnan(a)) {
        ASSERT_TRUE(std::isnan(static_cast<double>(softA)));
        return;
    }
    ASSERT_EQ(softA == softB, a == b) << describe(a) << " == " << describe(b);
    ASSERT_EQ(softA >= softB, a >= b) << describe(a) << " >= " << describe(b);
    ASSERT_EQ(static_cast<float>(softA), static_cast<float>(a)) << describe(a);
    ASSERT_EQ(std::signbit(static_cast<float>(softA)), std::signbit(static_cast<float>(a)));
    ASSERT_EQ(static_cast<double>(softA), static_cast<double>(a)) << describe(a);
    ASSERT_EQ(nearbyint(softA).bits(), bitsOf(std::nearbyint(a))) << describe(a);
    ASSERT_EQ(trunc(softA).bits(), bitsOf(std::trunc(a))) << describe(a);
    ASSERT_EQ(floor(softA).bits(), bitsOf(std::floor(a))) << describe(a);
}

TEST(SoftExtended, RoundsTiesAndEdgesAsTheX87UnitDoes) {
    const long double one = 1.0L;
    const long double halfLastPlace = 0x1p-64L;
    const long double largest = LDBL_MAX;
    const long double leastNormal = LDBL_MIN;
    const long double leastDenormal = LDBL_TRUE_MIN;
    const std::vector<std::pair<long double, long double>> cases{
        {one, halfLastPlace},                     // a tie, rounded to the even 1
        {1.0L + 0x1p-63L, halfLastPlace},         // a tie, rounded up to even
        {one, halfLastPlace + 0x1p-100L},         // just above the tie
        {one, -0x1p-65L},                         // just below: borrows across the top bit
        {one, -halfLastPlace},                    // exact
        {0x1.fffffffffffffffep0L, halfLastPlace}, // carries into the next binade
        {3.0L, 3.0L},
        {1.0L, 3.0L},
        {2.0L, 3.0L},
        {10.0L, 3.0L},
        {0.1L, 0.7L},
        {5.0L, -5.0L},  // an exact zero: +0
        {-0.0L, -0.0L}, // −0 + −0 is −0
        {-0.0L, 0.0L},
        {0.0L, 7.0L},
        {largest, largest},        // overflows to infinity
        {largest, 0.5L},           // the last one that does not
        {leastNormal, 0.5L},       // a denormal product
        {leastDenormal, 0.5L},     // a tie below the least denormal
        {leastDenormal * 3, 0.5L}, // a tie between denormals, to even
        {leastNormal, leastDenormal},
        {leastNormal, -leastDenormal}, // leaves the normal range exactly
        {1e-4000L, 1e-900L},
        {1e4000L, 1e-900L},
        {std::numeric_limits<long double>::infinity(), 2.0L},
        {std::numeric_limits<long double>::infinity(),
         -std::numeric_limits<long double>::infinity()},
        {std::numeric_limits<long double>::quiet_NaN(), 1.0L},
        {0.0L, 0.0L},
        {-4.0L, 2.0L}, // the root of a negative number is not a number
        {-2.5L, 0.5L},
        {2.5L, -1.5L},
        {-0.5L, 1e-30L},
        {0x1p63L + 0.5L, 1.0L}, // nearbyint of the last binade with a fraction
        {16777217.0L, 0x1.000001p0L},
        {0x1.0000018p0L, 1.0L}, // halfway between two singles
    };
    for (const auto& [a, b] : cases) {
        expectSameAsHardware(a, b);
        expectSameAsHardware(b, a);
        expectSameAsHardware(-a, b);
    }
}

TEST(SoftExtended, AgreesWithTheX87UnitOverRandomOperands) {
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> exponentNear(-8, 8);
    std::uniform_int_distribution<int> exponentFar(-16500, 16383);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> lowZeros(0, 63);
    // Significands with many trailing zeros make exact products and sums, and so ties, likely;
    // exponents close together make cancellation likely.
    const auto significand = [&] {
        const std::uint64_t bits = random() | (std::uint64_t{1} << 63);
        return coin(random) == 0 ? bits : bits & ~((std::uint64_t{1} << lowZeros(random)) - 1);
    };
    const auto operand = [&](int exponent) {
        return make(coin(random) == 0, significand(), exponent);
    };
    for (int i = 0; i < 200000; ++i) {
        const int e = i % 4 == 0 ? exponentFar(random) : exponentNear(random);
        const int f = i % 4 == 1 ? exponentFar(random) : e + exponentNear(random);
        expectSameAsHardware(operand(e), operand(f));
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(SoftExtended, AgreesWithTheX87UnitOnProductsOfSmallIntegers) {
    // Integers of 30 to 34 bits: their products lie on ties of the 64-bit significand often, and
    // their quotients and sums on ties of single precision.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::uint64_t> integer(std::uint64_t{1} << 30,
                                                         std::uint64_t{1} << 34);
    std::uniform_int_distribution<int> scale(-40, 40);
    for (int i = 0; i < 100000; ++i) {
        const long double a = std::ldexp(static_cast<long double>(integer(random)), scale(random));
        const long double b = std::ldexp(static_cast<long double>(integer(random)), scale(random));
        expectSameAsHardware(a * b, b);
        expectSameAsHardware(a, b);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(SoftExtended, AgreesWithTheX87UnitAtEveryDistanceBetweenExponents) {
    // Sums and differences whose smaller operand lies 0 to 70 places below the larger one, where
    // it leaves the larger one's word, the word below, and then counts only as "something"; the
    // significands a power of two, all ones, or random, so that borrows and ties occur.
    std::mt19937_64 random(66);
    const std::vector<std::uint64_t> fixed{std::uint64_t{1} << 63, ~std::uint64_t{0},
                                           (std::uint64_t{1} << 63) | 1, (std::uint64_t{3} << 62)};
    for (int distance = 0; distance <= 70; ++distance) {
        for (int i = 0; i < 400; ++i) {
            const std::uint64_t larger =
                i < 16 ? fixed[i % 4] : random() | (std::uint64_t{1} << 63);
            const std::uint64_t smaller =
                i < 16 ? fixed[i / 4] : random() | (std::uint64_t{1} << 63);
            const int exponent = i % 3 == 0 ? 0 : (i % 3 == 1 ? -16300 : 16300);
            expectSameAsHardware(make(false, larger, exponent),
                                 make(i % 2 == 0, smaller, exponent - distance));
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

// The charts' pairs are the x87 unit's only where Extended is that unit's type.
#ifndef NOMOGRAM_EXTENDED_IS_SOFT
// The one-step pairs against the operations they stand for, computed by the x87 unit: the same
// hi and lo bits wherever a step is taken, and a step refused only where the operations are
// needed (the ordered sum with the smaller one first, exponents near the ends, zeros).
void expectPairsAsHardware(long double a, long double b) {
    const auto expectPair = [&](const char* name, bool taken, const ExtendedPair& expected,
                                const SoftExtended& hi, const SoftExtended& lo, bool mayRefuse) {
        if (!taken) {
            ASSERT_TRUE(mayRefuse) << name << " refused " << describe(a) << ", " << describe(b);
            return;
        }
        ASSERT_EQ(hi.bits(), bitsOf(expected.hi))
            << name << " " << describe(a) << ", " << describe(b);
        ASSERT_EQ(lo.bits(), bitsOf(expected.lo))
            << name << " " << describe(a) << ", " << describe(b) << ": " << describe(expected.lo)
            << ", not " << describe(static_cast<long double>(lo));
    };
    const auto farInside = [](long double v) {
        int exponent = 0;
        std::frexp(v, &exponent);
        return std::isfinite(v) && v != 0 && std::abs(exponent - 1) <= 8000;
    };
    const bool inside = farInside(a) && farInside(b);
    SoftExtended hi;
    SoftExtended lo;
    bool taken = sumAndError(SoftExtended(a), SoftExtended(b), hi, lo);
    expectPair("twoSum", taken, twoSum(a, b), hi, lo, !inside);
    taken = orderedSumAndError(SoftExtended(a), SoftExtended(b), hi, lo);
    expectPair("fastTwoSum", taken, fastTwoSum(a, b), hi, lo,
               !inside || std::fabs(a) < std::fabs(b));
    taken = productAndError(SoftExtended(a), SoftExtended(b), hi, lo);
    expectPair("twoProduct", taken, twoProduct(a, b), hi, lo, !inside);
}

TEST(SoftExtended, MakesPairsInOneStepAsTheOperationsDo) {
    std::mt19937_64 random(2026);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> lowZeros(0, 63);
    std::uniform_int_distribution<int> distanceOf(0, 70);
    std::uniform_int_distribution<int> exponentOf(-7990, 7990);
    const std::vector<std::uint64_t> fixed{std::uint64_t{1} << 63, ~std::uint64_t{0},
                                           (std::uint64_t{1} << 63) | 1, std::uint64_t{3} << 62};
    // Powers of two, all ones, trailing zeros (exact results and ties) and random bits; the
    // smaller operand at every distance below the larger one, where the sum leaves the larger
    // one's word and then only rounds it.
    const auto significand = [&](int i) {
        if (i % 5 == 0) {
            return fixed[static_cast<std::size_t>(i / 5) % fixed.size()];
        }
        const std::uint64_t bits = random() | (std::uint64_t{1} << 63);
        return i % 5 == 1 ? bits & ~((std::uint64_t{1} << lowZeros(random)) - 1) : bits;
    };
    for (int i = 0; i < 200000; ++i) {
        const int exponent = i % 7 == 0 ? exponentOf(random) : lowZeros(random) - 32;
        const long double a = make(coin(random) == 0, significand(i), exponent);
        const long double b =
            make(coin(random) == 0, significand(i + 1), exponent - distanceOf(random));
        expectPairsAsHardware(a, b);
        expectPairsAsHardware(b, a);
        expectPairsAsHardware(a, -a);
        if (HasFatalFailure()) {
            return;
        }
    }
    // Beyond the range they step in, and at zeros: refused, the operations decide.
    for (const long double edge : {0.0L, -0.0L, 0x1p8001L, 0x1p-8001L, LDBL_MAX, LDBL_TRUE_MIN,
                                   std::numeric_limits<long double>::infinity()}) {
        SoftExtended hi;
        SoftExtended lo;
        EXPECT_FALSE(sumAndError(SoftExtended(edge), SoftExtended(1), hi, lo)) << describe(edge);
        EXPECT_FALSE(productAndError(SoftExtended(1.5L), SoftExtended(edge), hi, lo))
            << describe(edge);
    }
    expectPairsAsHardware(0x1p7999L, 0x1.8p7999L);
    expectPairsAsHardware(0x1p-7999L, -0x1.8p-7999L);
}
#else
TEST(SoftExtended, MakesPairsInOneStepAsTheOperationsDo) {
    GTEST_SKIP() << test::noHardwareExtended();
}
#endif

TEST(SoftExtended, TakesSquareRootsOfSquaresAndTheirNeighboursAsTheX87UnitDoes) {
    // Exact squares, a unit in the last place either side (where the root lies just off an
    // integer) and the ends of the significand, at odd and even exponents.
    std::mt19937_64 random(4096);
    const auto expectRoot = [](long double v) {
        ASSERT_EQ(sqrt(SoftExtended(v)).bits(), bitsOf(std::sqrt(v))) << describe(v);
    };
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t root = (random() >> 32U) | (std::uint64_t{1} << 31U);
        const long double square = static_cast<long double>(root) * root;
        for (const int exponent : {0, 1, -7, 64}) {
            const long double v = std::ldexp(square, exponent);
            expectRoot(v);
            expectRoot(std::nextafter(v, 0.0L));
            expectRoot(std::nextafter(v, LDBL_MAX));
        }
        if (HasFatalFailure()) {
            return;
        }
    }
    for (const long double v :
         {make(false, ~std::uint64_t{0}, 0), make(false, ~std::uint64_t{0}, 1),
          make(false, std::uint64_t{1} << 63, 0), make(false, std::uint64_t{1} << 63, 1), LDBL_MAX,
          LDBL_MIN, LDBL_TRUE_MIN}) {
        expectRoot(v);
    }
}

TEST(SoftExtended, ConvertsIntegersAndWiderValuesExactly) {
    EXPECT_EQ(SoftExtended(std::int64_t{-1}).bits(), bitsOf(-1.0L));
    EXPECT_EQ(SoftExtended(std::numeric_limits<std::int64_t>::min()).bits(),
              bitsOf(static_cast<long double>(std::numeric_limits<std::int64_t>::min())));
    EXPECT_EQ(SoftExtended(std::numeric_limits<std::uint64_t>::max()).bits(),
              bitsOf(static_cast<long double>(std::numeric_limits<std::uint64_t>::max())));
    EXPECT_EQ(SoftExtended(0.1F).bits(), bitsOf(static_cast<long double>(0.1F)));
    EXPECT_EQ(SoftExtended(0x1p-1074).bits(), bitsOf(static_cast<long double>(0x1p-1074)));
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended(-7.9L)), -7);
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended(0x1p62L)), std::int64_t{1} << 62);
}

#ifdef NOMOGRAM_QUADMATH
// WebAssembly's long double is binary128: its fields are read directly. Compared with the x87
// unit's own rounding of quadruple precision values, denormals, ties and overflow included.
TEST(SoftExtended, ReadsBinary128FieldsAsTheX87UnitRoundsThem) {
    const auto fieldsOf = [](__float128 q) {
        std::uint64_t words[2];
        std::memcpy(words, &q, sizeof q);
        return std::pair{words[1], words[0]};
    };
    const auto expectSame = [&](__float128 q) {
        const auto [high, low] = fieldsOf(q);
        const long double expected = static_cast<long double>(q);
        const SoftExtended actual = SoftExtended::fromBinary128(high, low);
        if (std::isnan(expected)) {
            ASSERT_TRUE(isnan(actual));
        } else {
            ASSERT_EQ(actual.bits(), bitsOf(expected)) << describe(expected);
        }
    };
    const __float128 one = 1;
    const __float128 halfLastPlace = one / (__float128(1ULL << 32) * (1ULL << 32)); // 2^-64
    const std::vector<__float128> cases{
        0,
        -one * 0,
        one,
        -one,
        one + halfLastPlace,     // a tie, to the even 1
        one + 3 * halfLastPlace, // a tie, up to even
        one + halfLastPlace + halfLastPlace * halfLastPlace,
        one / 3,
        -one / 7,
        static_cast<__float128>(LDBL_MAX) * 2,        // overflows
        static_cast<__float128>(LDBL_TRUE_MIN) / 2,   // a tie below the least denormal
        static_cast<__float128>(LDBL_TRUE_MIN) * 1.5, // a tie between denormals
        static_cast<__float128>(LDBL_MIN) / 3,
        static_cast<__float128>(LDBL_TRUE_MIN) / 3,
        __builtin_inff128(),
        -__builtin_inff128(),
        __builtin_nanf128(""),
    };
    for (const __float128 q : cases) {
        expectSame(q);
    }
    std::mt19937_64 random(113);
    std::uniform_int_distribution<int> biased(0, 0x7FFE);
    std::uniform_int_distribution<int> lowZeros(0, 63);
    for (int i = 0; i < 100000; ++i) {
        // A random fraction, or one exact in 64 bits, or one on a tie, or with low bits zero;
        // exponents over the whole range, binary128's denormals included.
        const std::uint64_t below = (std::uint64_t{1} << 49) - 1;
        std::uint64_t low = random();
        if (i % 4 == 1) {
            low &= ~below;
        } else if (i % 4 == 2) {
            low = (low & ~below) | (std::uint64_t{1} << 48);
        } else if (i % 4 == 3) {
            low &= ~((std::uint64_t{1} << lowZeros(random)) - 1);
        }
        const std::uint64_t exponent = i % 8 == 0 ? 16383 + (i % 64) - 32 : biased(random);
        const std::uint64_t high = (random() & ((std::uint64_t{1} << 48) - 1)) | (exponent << 48) |
                                   (static_cast<std::uint64_t>(i % 3 == 0) << 63);
        __float128 q = 0;
        const std::uint64_t words[2]{low, high};
        std::memcpy(&q, words, sizeof q);
        expectSame(q);
        if (HasFatalFailure()) {
            return;
        }
    }
}
#else
TEST(SoftExtended, ReadsBinary128FieldsAsTheX87UnitRoundsThem) {
    GTEST_SKIP() << test::kNoQuadruplePrecision;
}
#endif

} // namespace
} // namespace nomogram

#else

TEST(SoftExtended, ComparedWithTheX87Unit) {
    GTEST_SKIP() << nomogram::test::kNoX87LongDouble;
}

#endif
