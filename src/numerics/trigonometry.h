#pragma once

#include "numerics/extended.h"

namespace nomogram {

// Sine, cosine and tangent in extended precision. The charts' angles are small multiples of a
// right angle, so a short reduction by pi/2 in three exact parts takes the place of the library's
// general one, which costs more than the rest of a graduation; larger angles take a reduction by
// the bits of 2/pi. Within a unit in the last place, with the library's special values.
Extended extendedSin(const Extended& x);
Extended extendedCos(const Extended& x);
Extended extendedTan(const Extended& x);

// The same for code that computes in double: one rounding more, from Extended; the sine and
// cosine of one angle from one reduction.
struct SineAndCosine {
    double sine;
    double cosine;
};
SineAndCosine extendedSinCos(double x);
double extendedSin(double x);
double extendedCos(double x);
double extendedTan(double x);

} // namespace nomogram
