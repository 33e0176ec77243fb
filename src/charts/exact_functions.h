#pragma once

#include "charts/working_variables.h"

#include "numerics/extended.h"

#include <optional>

// The functions a reader works with: the relations' exact answers and the scale functions the
// straight edge interpolates by. They take pi itself, in extended precision, where the drawings
// take 3.14159 (or 3.1416) and store in single precision; a scale function only needs to be an
// affine function of the drawn position, so a scale graduated by −log10 f takes log10 f.
namespace nomogram::exact {

// Pi rounded to the 64 bits of Extended; a hexadecimal literal is exact in any long double.
inline const Extended kPi{0xc.90fdaa22168c235p-2L};

using Answer = std::optional<Extended>;

Extended radians(Extended degrees);
Extended degrees(Extended radians);
// Hours from noon to radians, 15° an hour.
Extended hourRadians(Extended hours);

// a / b, where b = 0 gives an infinite (or, for 0 / 0, undefined) ratio without dividing by
// zero: a scale function between two graduations may pass through a pole, and the reading then
// falls back on the values themselves.
Extended ratio(Extended a, Extended b);

// Scale functions of degrees or, where the name says Hours, of hours from noon.
Extended linear(Extended v, const WorkingVariables& vars);
Extended logOf(Extended v, const WorkingVariables& vars);
Extended logSin(Extended v, const WorkingVariables& vars);
Extended logCos(Extended v, const WorkingVariables& vars);
Extended logTan(Extended v, const WorkingVariables& vars);
Extended logTanHours(Extended v, const WorkingVariables& vars);
Extended logCosHours(Extended v, const WorkingVariables& vars);

// A Z chart's diagonal divides its length in the ratio C : modRight / modLeft.
Extended diagonal(Extended c, const WorkingVariables& vars);

// A circle scale places g(v) where the chord from the diameter's left end leans at arctan g; the
// point runs round the circle evenly with that angle.
Extended chordOfValue(Extended g, const WorkingVariables& vars);
// The diameter places c at d / (1 + c) from its left end.
Extended diameterOfValue(Extended c, const WorkingVariables& vars);

// Below this a sine, cosine or tangent of an exact angle is taken as zero: the extended-precision
// pi leaves cos 90° at about 1e-20, not 0.
// One correctly rounded division gives the same bits on every machine, where a decimal literal
// would pass through the machine's own long double first.
inline const Extended kZero = Extended(1) / 1'000'000'000'000;

// The angle, in degrees, whose tangent is y / x, taken on round the circle by the signs of y and
// x; none where both are zero, a 0 / 0 with no answer.
Answer angleOf(Extended y, Extended x);

// The angle H of an hour line with tan H = factor × tan(15° × hours), taken on past 90° at six
// hours; none where the factor is zero at six hours (0 × tan 90°).
Answer hourLineAngle(Extended factor, Extended hours);

// tan H = sin φ × tan(15° × t).
Answer horizontalDial(Extended latitude, Extended hours);

// u = tan δ / cos(15° × H); no answer at six hours.
Answer calendarDistance(Extended declination, Extended hours);

} // namespace nomogram::exact
