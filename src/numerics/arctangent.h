#pragma once

#include "numerics/extended.h"

namespace nomogram {

// Arctangent, arcsine and arccosine in extended precision, with the special values, signed zeros
// and domain errors (NaN) of the C library's functions.
Extended extendedAtan(const Extended& x);
Extended extendedAtan2(const Extended& y, const Extended& x);
Extended extendedAsin(const Extended& x);
Extended extendedAcos(const Extended& x);

// The same for code that computes in double: one rounding more, from Extended.
double extendedAtan(double x);
double extendedAtan2(double y, double x);
double extendedAsin(double x);
double extendedAcos(double x);

} // namespace nomogram
