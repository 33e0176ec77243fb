/*
 * Checks that the difference between a value read off a scale and the exact one is reported only
 * when it exceeds a billionth of the step between the neighbouring graduations, and is otherwise
 * exactly zero. Where the neighbours coincide, the value's own magnitude replaces the step: at 5
 * the limit is 5e-9, so 6e-9 is kept.
 */
#include "reading/reading_residue.h"

#include <gtest/gtest.h>

#include <limits>

namespace nomogram {
namespace {

TEST(ReadingResidue, NoiseBelowABillionthOfTheStepIsNone) {
    const long double infinity = std::numeric_limits<long double>::infinity();
    const struct {
        long double value, previous, next, exact;
        bool kept;
    } cases[] = {
        {0.9090909090909091L, 0, 1, 0.9090909090909091L + 3e-17L, false},
        {33, 32, 34, 32.7324L, true},
        {33, 32, 34, 33 - 2.5e-9L, true}, // above a billionth of the step of 2
        {33, 32, 34, 33 + 1.5e-9L, false},
        {0.0401399L, 0.04L, 0.06L, 0.0401467L, true},
        {2.3e-15L, 0, 10, 0, false}, // noise against 0
        {5, 5, 5, 5 + 6e-9L, true},  // no step: the value's own magnitude
        {5, 5, 5, 5 + 4e-15L, false},
        {5, 4, infinity, 5 + 4e-15L, false},
    };
    for (const auto& c : cases) {
        const ScaleCrossing read{c.value, Point{0, 0}, c.previous, c.next};
        // A kept residue has its sign, read minus exact.
        EXPECT_EQ(readingResidue(read, c.exact), c.kept ? c.value - c.exact : 0.0L)
            << static_cast<double>(c.value) << " against " << static_cast<double>(c.exact);
    }
}

} // namespace
} // namespace nomogram
