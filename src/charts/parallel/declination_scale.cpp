/*
 * Describes the declination scale as a row for logScale; it gives no axisToF, so the axis ends at
 * the tangent of the last value drawn, 24°.
 */
#include "charts/parallel/declination_scale.h"

#include "charts/parallel/log_scale.h"
#include "drawing/arithmetic.h"
#include "numerics/trigonometry.h"
#include "text/format_fixed.h"

namespace nomogram {

ParallelScale declinationScale() {
    return logScale(LogScale{
        .role = ScaleRole::Right,
        .first = 1,
        .last = 24,
        .f = [](Extended degrees) { return extendedTan(degrees * kDegree); },
        .tick = [](float) { return Tick{10}; },
        .labels =
            [](float degrees) {
                // Whole degrees are exact in single precision, so comparing with == is enough
                // here.
                if (degrees < 11 || degrees == 15 || degrees == 24) {
                    return std::vector<Label>{{20, formatFixed(degrees, 0)}};
                }
                return std::vector<Label>{};
            },
        .axisFromF = extendedTan(kDegree),
        .captions = {captionAbove()},
        .captionF = extendedTan(kDegree),
    });
}

} // namespace nomogram
