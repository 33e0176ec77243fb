/*
 * Describes the latitude, hour-line angle and hour scales of the dials as rows for logScale.
 * Graduations go through storedLogPosition, while axis ends and captions keep logScale's default
 * position, so the two can differ slightly at the same value. No row gives axisToF: each axis ends
 * at the value its graduations leave in the value variable, so they have to be drawn first.
 */
#include "charts/parallel/dial_scales.h"

#include "charts/parallel/decade_graduations.h"
#include "charts/parallel/log_position.h"
#include "charts/parallel/log_scale.h"
#include "drawing/arithmetic.h"
#include "numerics/trigonometry.h"
#include "text/format_fixed.h"

#include <cmath>

namespace nomogram {
namespace {

// 3.14159/48: a quarter hour in radians.
const Extended kQuarterHour = 0x8.60a8a55e8224dffp-7_ext;

Extended hourAngle(Extended hours) {
    // 15° an hour: 3 hours gives 45°, whose tangent is about 1.
    return hours * kDegree * 15;
}

} // namespace

ParallelScale dialLatitudeScale(Trig trig, std::int32_t last, Extended trigOfOneDegree) {
    return logScale(LogScale{
        .role = ScaleRole::Left,
        .first = 1,
        .last = last,
        .f = [trig](Extended v) { return trig(v * kDegree); },
        .tick = decadeTick,
        .labels = decadeLabels,
        .axisFromF = trigOfOneDegree,
        .captions = {captionAbove()},
        .captionF = trigOfOneDegree,
        .graduationPosition = storedLogPosition,
    });
}

ParallelScale hourLineAngleScale() {
    return logScale(LogScale{
        .role = ScaleRole::Center,
        .first = 1,
        .last = 80,
        .f = [](Extended v) { return extendedTan(v * kDegree); },
        .tick = decadeTick,
        .labels = decadeLabels,
        .axisFromF = extendedTan(kDegree),
        .captions = {captionAbove()},
        .captionF = extendedTan(kDegree),
        .graduationPosition = storedLogPosition,
    });
}

// The last counter, 21, is 5.25 hours or 78.75°. The range has to stop short of 24, which is 6
// hours or 90°, where the tangent has its pole.
ParallelScale hourFromNoonScale(std::int32_t labelOffset) {
    return logScale(LogScale{
        .role = ScaleRole::Right,
        .first = 1,
        .last = 21,
        .valueOf = [](std::int32_t c) { return c / 4.0_ext; },
        .f = [](Extended v) { return extendedTan(hourAngle(v)); },
        .tick = [](float) { return Tick{10}; },
        .labels =
            [labelOffset](float v) {
                // Quarter hours are exact in single precision, so only counters 4, 8, 12, 16 and
                // 20 pass: hours 1 to 5.
                if (fracPart(v) < 0.02_ext) {
                    return std::vector<Label>{{labelOffset, formatFixed(v, 2)}};
                }
                return std::vector<Label>{};
            },
        .axisFromF = extendedTan(kQuarterHour),
        .captions = {captionAbove()},
        .captionF = extendedTan(kQuarterHour),
        .graduationPosition = storedLogPosition,
    });
}

} // namespace nomogram
