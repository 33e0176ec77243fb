#pragma once

#include "numerics/extended_pair.h"

#include <cstdint>

namespace nomogram {

// An angle less its nearest multiple of pi/2: the remainder, within pi/4, and the multiple's
// count modulo 4.
struct ReducedAngle {
    ExtendedPair y;
    std::int64_t quadrant;
};

// The reduction of a finite |x| of 2^22 or more by pi/2 in integers, with as many bits of 2/pi as
// x's exponent asks for: a short reduction in a few parts of pi/2 loses the remainder there. The
// remainder keeps 128 good bits however close x lies to a multiple of pi/2.
ReducedAngle reduceLargeAngle(const Extended& x);

} // namespace nomogram
