#pragma once

#include "charts/working_variables.h"

#include <numbers>
#include <optional>

// The functions a reader works with: the relations' exact answers and the scale functions the
// straight edge interpolates by. They take pi itself, in extended precision, where the drawings
// take 3.14159 (or 3.1416) and store in single precision; a scale function only needs to be an
// affine function of the drawn position, so a scale graduated by −log10 f takes log10 f.
namespace nomogram::exact {

inline constexpr long double kPi = std::numbers::pi_v<long double>;

using Answer = std::optional<long double>;

long double radians(long double degrees);
long double degrees(long double radians);
// Hours from noon to radians, 15° an hour.
long double hourRadians(long double hours);

// a / b, where b = 0 gives an infinite (or, for 0 / 0, undefined) ratio without dividing by
// zero: a scale function between two graduations may pass through a pole, and the reading then
// falls back on the values themselves.
long double ratio(long double a, long double b);

// Scale functions of degrees or, where the name says Hours, of hours from noon.
long double linear(long double v, const WorkingVariables& vars);
long double logOf(long double v, const WorkingVariables& vars);
long double logSin(long double v, const WorkingVariables& vars);
long double logCos(long double v, const WorkingVariables& vars);
long double logTan(long double v, const WorkingVariables& vars);
long double logTanHours(long double v, const WorkingVariables& vars);
long double logCosHours(long double v, const WorkingVariables& vars);

// A Z chart's diagonal divides its length in the ratio C : modRight / modLeft.
long double diagonal(long double c, const WorkingVariables& vars);

// A circle scale places g(v) where the chord from the diameter's left end leans at arctan g; the
// point runs round the circle evenly with that angle.
long double chordOfValue(long double g, const WorkingVariables& vars);
// The diameter places c at d / (1 + c) from its left end.
long double diameterOfValue(long double c, const WorkingVariables& vars);

// Below this a sine, cosine or tangent of an exact angle is taken as zero: the extended-precision
// pi leaves cos 90° at about 1e-20, not 0.
inline constexpr long double kZero = 1e-12L;

// The angle, in degrees, whose tangent is y / x, taken on round the circle by the signs of y and
// x; none where both are zero, a 0 / 0 with no answer.
Answer angleOf(long double y, long double x);

// The angle H of an hour line with tan H = factor × tan(15° × hours), taken on past 90° at six
// hours; none where the factor is zero at six hours (0 × tan 90°).
Answer hourLineAngle(long double factor, long double hours);

// tan H = sin φ × tan(15° × t).
Answer horizontalDial(long double latitude, long double hours);

// u = tan δ / cos(15° × H); no answer at six hours.
Answer calendarDistance(long double declination, long double hours);

} // namespace nomogram::exact
