/*
 * Runs the elementary functions on the hardware long double and on the software type with the same
 * arguments and requires identical results, whatever their accuracy. A table pairs the two forms
 * of each one-argument function and is run twice, so that remembered results are checked as well
 * as fresh ones. The NaN of an infinite angle is compared byte by byte, and functions of two
 * arguments are run over points in the plane. Without the hardware type a single skipped test
 * stands in.
 */
#include "numerics/arctangent.h"
#include "numerics/logarithm.h"
#include "numerics/trigonometry.h"
#include "support/elementary_arguments.h"
#include "support/hardware_references.h"
#include "support/soft_elementary_functions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The hardware type against the software one, where long double is the x87 type.
#if LDBL_MANT_DIG == 64 && !defined(NOMOGRAM_EXTENDED_IS_SOFT)

namespace nomogram {
namespace {

// The same bits: NaN for NaN, and zeros of the same sign.
bool sameBits(long double a, long double b) {
    // A NaN on one side only counts as a difference. The sign and payload of two NaNs are not
    // looked at, which is why infinite angles have a byte comparison of their own below.
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return a == b && std::signbit(a) == std::signbit(b);
}

// Hexadecimal notation shows the significand exactly, so two results that differ in the last bit
// also print differently.
std::string hex(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", v);
    return text;
}

struct Pairing {
    const char* name;
    std::function<long double(long double)> hardware;
    std::function<long double(long double)> software;
    std::vector<long double> arguments;
};

// The list is taken by value, so the caller's edges stay as they were. The generator starts afresh
// on each call, so the arguments of one row do not depend on the other rows, and equal bounds give
// equal random values.
std::vector<long double> withRandom(std::vector<long double> arguments, long double from,
                                    long double to) {
    std::mt19937_64 random(4);
    std::uniform_real_distribution<long double> uniform(from, to);
    for (int i = 0; i < 2000; ++i) {
        arguments.push_back(uniform(random));
    }
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Both zeros are needed because sameBits tells them apart; the infinities and NaN take the
    // paths for arguments without a finite result.
    arguments.insert(arguments.end(), {0.0L, -0.0L, inf, -inf, nan});
    return arguments;
}

TEST(SoftElementaryFunctions, SameBitsAsTheHardwareType) {
    const auto angles = withRandom(nearMultiplesOfQuarterPi(), -1000, 1000);
    // The bounds reach outside the domains on purpose, so that NaN results are compared too: of
    // 2000 draws in [-1.1, 1.1] about 182 lie beyond 1 in magnitude, and of those in [-1, 1000]
    // about two are negative.
    const std::vector<Pairing> pairings = {
        {"sin", [](long double x) { return extendedSin(x); }, soft_elementary::sin, angles},
        {"cos", [](long double x) { return extendedCos(x); }, soft_elementary::cos, angles},
        {"tan", [](long double x) { return extendedTan(x); }, soft_elementary::tan, angles},
        {"atan", [](long double x) { return extendedAtan(x); }, soft_elementary::atan,
         withRandom(arctangentEdges(), -40, 40)},
        {"asin", [](long double x) { return extendedAsin(x); }, soft_elementary::asin,
         withRandom(unitIntervalEdges(), -1.1L, 1.1L)},
        {"acos", [](long double x) { return extendedAcos(x); }, soft_elementary::acos,
         withRandom(unitIntervalEdges(), -1.1L, 1.1L)},
        {"log", [](long double x) { return extendedLog(x); }, soft_elementary::log,
         withRandom(logarithmEdges(), -1, 1000)},
        {"log10", [](long double x) { return extendedLog10(x); }, soft_elementary::log10,
         withRandom(logarithmEdges(), -1, 1000)},
        // Places of the remembered results shared by arguments of one significand.
        {"log", [](long double x) { return extendedLog(x); }, soft_elementary::log,
         everyPowerOfTwo()},
    };
    // Twice: the second time the software type answers from the results it remembers, or
    // computes again those another argument took the place of.
    for (int pass = 0; pass < 2; ++pass) {
        // The whole table runs within a pass, so an argument's second-pass call comes after the
        // other rows have had their chance to displace its remembered result.
        for (const Pairing& pairing : pairings) {
            for (const long double x : pairing.arguments) {
                const long double hardware = pairing.hardware(x);
                const long double software = pairing.software(x);
                EXPECT_TRUE(sameBits(hardware, software))
                    << pairing.name << "(" << hex(x) << "): " << hex(hardware) << " against "
                    << hex(software) << " (pass " << pass + 1 << ")";
            }
        }
    }
}

// The NaN of an infinite angle too: the x87 unit's x − x would give its default NaN, negative.
TEST(SoftElementaryFunctions, TheNanOfAnInfiniteAngleIsTheSameBits) {
    // An x87 value occupies 10 bytes; the rest of a long double is padding with no defined
    // content, so it is left out. Doubles passed in are widened first, which is exact.
    const auto bytes = [](long double v) {
        unsigned char value[10];
        std::memcpy(value, &v, sizeof value);
        return std::vector<unsigned char>(value, value + sizeof value);
    };
    const long double inf = std::numeric_limits<long double>::infinity();
    for (const long double x : {inf, -inf}) {
        EXPECT_EQ(bytes(extendedSin(x)), bytes(soft_elementary::sin(x))) << x;
        EXPECT_EQ(bytes(extendedCos(x)), bytes(soft_elementary::cos(x))) << x;
        EXPECT_EQ(bytes(extendedTan(x)), bytes(soft_elementary::tan(x))) << x;
        // Starting from zero, an output that sinCos left unwritten would show as a difference,
        // since the expected result here is NaN.
        double sine = 0;
        double cosine = 0;
        soft_elementary::sinCos(static_cast<double>(x), sine, cosine);
        const auto hardware = extendedSinCos(static_cast<double>(x));
        EXPECT_EQ(bytes(hardware.sine), bytes(sine)) << x;
        EXPECT_EQ(bytes(hardware.cosine), bytes(cosine)) << x;
    }
}

TEST(SoftElementaryFunctions, TwoArgumentsGiveTheSameBitsAsTheHardwareType) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<long double> uniform(-10, 10);
    auto points = pointsInEveryQuadrant();
    for (int i = 0; i < 2000; ++i) {
        points.emplace_back(uniform(random), uniform(random));
    }
    for (const auto& [y, x] : points) {
        EXPECT_TRUE(sameBits(extendedAtan2(y, x), soft_elementary::atan2(y, x)))
            << "atan2(" << hex(y) << ", " << hex(x) << ")";
        // Both types are given the same rounded doubles, so the narrowing cannot cause a
        // difference. The angle for sinCos below is b, that is, y.
        const auto a = static_cast<double>(x);
        const auto b = static_cast<double>(y);
        EXPECT_TRUE(sameBits(extendedHypot(a, b), soft_elementary::hypot(a, b)))
            << "hypot(" << hex(a) << ", " << hex(b) << ")";
        double sine = 0;
        double cosine = 0;
        soft_elementary::sinCos(b, sine, cosine);
        const auto hardware = extendedSinCos(b);
        EXPECT_TRUE(sameBits(hardware.sine, sine) && sameBits(hardware.cosine, cosine))
            << "sin and cos of " << hex(b);
    }
}

} // namespace
} // namespace nomogram

#else

// Keeps the suite visible in the test report, with the reason, where there is no hardware type to
// compare with.
TEST(SoftElementaryFunctions, ComparedWithTheHardwareType) {
    GTEST_SKIP() << nomogram::test::noHardwareExtended();
}

#endif
