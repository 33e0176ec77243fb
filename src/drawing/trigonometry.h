#pragma once

#include "drawing/extended.h"

namespace nomogram {

// Sine, cosine and tangent in extended precision. The charts' angles are small multiples of a
// right angle, so a short reduction by pi/2 in three exact parts takes the place of the library's
// general one, which costs more than the rest of a graduation. The reduction is rounded alike on
// every machine; the library's function of the reduced angle is the machine's own.
Extended extendedSin(const Extended& x);
Extended extendedCos(const Extended& x);
Extended extendedTan(const Extended& x);

#ifdef NOMOGRAM_EXTENDED_IS_SOFT
// The same for code that still computes in the machine's long double.
long double extendedSin(long double x);
long double extendedCos(long double x);
long double extendedTan(long double x);
#endif

} // namespace nomogram
