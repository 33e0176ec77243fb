#pragma once

#include "drawing/extended.h"

namespace nomogram {

// Natural and decimal logarithms in extended precision, with the C library's special values:
// −inf at zero, NaN below it.
Extended extendedLog(const Extended& x);
Extended extendedLog10(const Extended& x);

double extendedLog(double x);
double extendedLog10(double x);

#ifdef NOMOGRAM_EXTENDED_IS_SOFT
// The same for code that still computes in the machine's long double.
long double extendedLog(long double x);
long double extendedLog10(long double x);
#endif

// sqrt(a² + b²) without overflow or underflow on the way, and +inf if either is infinite.
double extendedHypot(double a, double b);

} // namespace nomogram
