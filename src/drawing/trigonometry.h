#pragma once

namespace nomogram {

// Sine, cosine and tangent in extended precision. The charts' angles are small multiples of a
// right angle, so a short reduction by pi/2 in three exact parts takes the place of the library's
// general one, which costs more than the rest of a graduation.
long double extendedSin(long double x);
long double extendedCos(long double x);
long double extendedTan(long double x);

} // namespace nomogram
