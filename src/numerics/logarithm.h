#pragma once

#include "numerics/extended.h"

namespace nomogram {

// Natural and decimal logarithms in extended precision, with the C library's special values:
// −inf at zero, NaN below it.
Extended extendedLog(const Extended& x);
Extended extendedLog10(const Extended& x);

double extendedLog(double x);
double extendedLog10(double x);

// sqrt(a² + b²) without overflow or underflow on the way, and +inf if either is infinite.
double extendedHypot(double a, double b);

} // namespace nomogram
