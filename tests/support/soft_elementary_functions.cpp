// Compiled with NOMOGRAM_SOFT_EXTENDED and the project's namespace renamed, so that the software
// type's functions live beside the hardware's in one test program.
#include "support/soft_elementary_functions.h"

#include "numerics/arctangent.h"
#include "numerics/logarithm.h"
#include "numerics/trigonometry.h"

#ifndef NOMOGRAM_EXTENDED_IS_SOFT
#error "the software type's functions are built with NOMOGRAM_SOFT_EXTENDED"
#endif

namespace soft_elementary {
namespace {

using nomogram::Extended;

// The long double functions below all return through here: each turns its argument into an
// Extended, calls the nomogram function on it, and converts the result back, so callers handle
// only long double.
long double value(const Extended& x) {
    return nomogram::toLongDouble(x);
}

} // namespace

long double sin(long double x) {
    return value(nomogram::extendedSin(Extended(x)));
}

long double cos(long double x) {
    return value(nomogram::extendedCos(Extended(x)));
}

long double tan(long double x) {
    return value(nomogram::extendedTan(Extended(x)));
}

long double atan(long double x) {
    return value(nomogram::extendedAtan(Extended(x)));
}

// The order is y first, as in the standard atan2, and must stay so in the call: (1, 0) gives a
// quarter turn, (0, 1) gives zero.
long double atan2(long double y, long double x) {
    return value(nomogram::extendedAtan2(Extended(y), Extended(x)));
}

long double asin(long double x) {
    return value(nomogram::extendedAsin(Extended(x)));
}

long double acos(long double x) {
    return value(nomogram::extendedAcos(Extended(x)));
}

long double log(long double x) {
    return value(nomogram::extendedLog(Extended(x)));
}

long double log10(long double x) {
    return value(nomogram::extendedLog10(Extended(x)));
}

// One call yields both results, so the pair comes from the same computation, not from sin and cos
// above.
void sinCos(double x, double& sine, double& cosine) {
    const auto both = nomogram::extendedSinCos(x);
    sine = both.sine;
    cosine = both.cosine;
}

// Takes and returns plain doubles, so value() is not involved.
double hypot(double a, double b) {
    return nomogram::extendedHypot(a, b);
}

} // namespace soft_elementary
