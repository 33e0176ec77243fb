#pragma once

#include "numerics/extended.h"

#include <cfloat>

// Some tests compare the charts' numbers with references only some machines have: the x87 unit's
// own long double, and GCC's quadruple precision. Where a reference is missing those tests are
// not compiled, and a test in their place reports itself skipped with the reason below.
namespace nomogram::test {

inline constexpr const char* kNoX87LongDouble =
    "long double is not the x87 unit's 64-bit-significand type on this machine: there is no "
    "hardware result to compare with";

inline constexpr const char* kNoQuadruplePrecision =
    "no quadruple precision here (GCC's libquadmath on x86) to serve as the reference";

// Why the charts' Extended type cannot be compared with the hardware's long double here.
inline constexpr const char* noHardwareExtended() {
#if LDBL_MANT_DIG != 64
    return kNoX87LongDouble;
#else
    return "the charts compute in the software type here (NOMOGRAM_SOFT_EXTENDED): the type "
           "under test is not the hardware's";
#endif
}

} // namespace nomogram::test
