#include "charts/parallel/dial_scales.h"

#include "charts/parallel/decade_graduations.h"
#include "charts/parallel/log_position.h"
#include "charts/parallel/log_scale.h"
#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"
#include "drawing/trigonometry.h"

#include <cmath>

namespace nomogram {
namespace {

// 3.14159/48: a quarter hour in radians.
constexpr long double kQuarterHour = 0.06544979166666667L;

long double hourAngle(long double hours) {
    return hours * kDegree * 15;
}

} // namespace

ParallelScale dialLatitudeScale(Trig trig, std::int32_t last, long double trigOfOneDegree) {
    return logScale(LogScale{
        .role = ScaleRole::Left,
        .first = 1,
        .last = last,
        .f = [trig](long double v) { return trig(v * kDegree); },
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
        .f = [](long double v) { return extendedTan(v * kDegree); },
        .tick = decadeTick,
        .labels = decadeLabels,
        .axisFromF = extendedTan(kDegree),
        .captions = {captionAbove()},
        .captionF = extendedTan(kDegree),
        .graduationPosition = storedLogPosition,
    });
}

ParallelScale hourFromNoonScale(std::int32_t labelOffset) {
    return logScale(LogScale{
        .role = ScaleRole::Right,
        .first = 1,
        .last = 21,
        .valueOf = [](std::int32_t c) { return c / 4.0L; },
        .f = [](long double v) { return extendedTan(hourAngle(v)); },
        .tick = [](float) { return Tick{10}; },
        .labels =
            [labelOffset](float v) {
                if (fracPart(v) < 0.02L) {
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
