#include "charts/parallel/declination_scale.h"
#include "drawing/trigonometry.h"

#include "charts/parallel/log_position.h"
#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"

#include <cmath>

namespace nomogram {
namespace {

float declinationPosition(const ChartContext& ctx, float degrees) {
    return logPosition(ctx, ctx.vars.mRight, extendedTan(degrees * kDegree));
}

} // namespace

ParallelScale declinationScale() {
    const auto start = [](const ChartContext& ctx) { return declinationPosition(ctx, 1); };
    return ParallelScale{
        .role = ScaleRole::Right,
        .line = &WorkingVariables::xRight,
        .counter = &WorkingVariables::iRight,
        .value = &WorkingVariables::vRight,
        .first = 1,
        .last = 24,
        .valueOf = [](std::int32_t c) { return c; },
        .position = declinationPosition,
        .tick = [](float) { return Tick{10}; },
        .labels =
            [](float degrees) {
                if (degrees < 11 || degrees == 15 || degrees == 24) {
                    return std::vector<Label>{{20, formatFixed(degrees, 0)}};
                }
                return std::vector<Label>{};
            },
        .axisFrom = start,
        .axisTo = [](const ChartContext& ctx) { return declinationPosition(ctx, ctx.vars.vRight); },
        .captions = {captionAbove()},
        .captionAt = start,
    };
}

} // namespace nomogram
