#pragma once

#include "charts/parallel/scale_drawing.h"

#include <cstdint>

namespace nomogram {

// The scales the horizontal and vertical dials share. Their positions store the logarithm
// before scaling it; their axis ends are computed whole.

using Trig = Extended (*)(Extended radians);

// Latitude on the left line, 1° to `last`, graduated by log10 trig(φ). The axis runs from the
// constant trig(1°) to the last latitude; the caption stands above the 1° end.
ParallelScale dialLatitudeScale(Trig trig, std::int32_t last, Extended trigOfOneDegree);

// The hour-line angle on the center line, 1° to 80°, graduated by log10 tan H.
ParallelScale hourLineAngleScale();

// The time from noon on the right line, a quarter hour to 5.25 hours, graduated by
// log10 tan(15° × t); whole hours labelled `labelOffset` pixels left of the line.
ParallelScale hourFromNoonScale(std::int32_t labelOffset);

} // namespace nomogram
