#include "charts/parallel/dial_scales.h"
#include "drawing/trigonometry.h"

#include "charts/parallel/decade_graduations.h"
#include "charts/parallel/log_position.h"
#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"

#include <cmath>

namespace nomogram {
namespace {

using W = WorkingVariables;

// 3.14159/48: a quarter hour in radians.
constexpr long double kQuarterHour = 0.06544979166666667L;

long double hourAngle(long double hours) {
    return hours * kDegree * 15;
}

} // namespace

ParallelScale dialLatitudeScale(Trig trig, std::int32_t last, long double trigOfOneDegree) {
    const auto start = [trigOfOneDegree](const ChartContext& ctx) {
        return logPosition(ctx, ctx.vars.mLeft, trigOfOneDegree);
    };
    return ParallelScale{
        .role = ScaleRole::Left,
        .line = &W::xLeft,
        .counter = &W::iLeft,
        .value = &W::vLeft,
        .first = 1,
        .last = last,
        .valueOf = [](std::int32_t c) { return c; },
        .position =
            [trig](const ChartContext& ctx, float v) {
                return storedLogPosition(ctx, ctx.vars.mLeft, trig(v * kDegree));
            },
        .tick = decadeTick,
        .labels = decadeLabels,
        .axisFrom = start,
        .axisTo =
            [trig](const ChartContext& ctx) {
                return logPosition(ctx, ctx.vars.mLeft, trig(ctx.vars.vLeft * kDegree));
            },
        .captions = {captionAbove()},
        .captionAt = start,
    };
}

ParallelScale hourLineAngleScale() {
    const auto start = [](const ChartContext& ctx) {
        return logPosition(ctx, ctx.vars.mCenter, extendedTan(kDegree));
    };
    return ParallelScale{
        .role = ScaleRole::Center,
        .line = &W::xCenter,
        .counter = &W::iCenter,
        .value = &W::vCenter,
        .first = 1,
        .last = 80,
        .valueOf = [](std::int32_t c) { return c; },
        .position =
            [](const ChartContext& ctx, float v) {
                return storedLogPosition(ctx, ctx.vars.mCenter, extendedTan(v * kDegree));
            },
        .tick = decadeTick,
        .labels = decadeLabels,
        .axisFrom = start,
        .axisTo =
            [](const ChartContext& ctx) {
                return logPosition(ctx, ctx.vars.mCenter, extendedTan(ctx.vars.vCenter * kDegree));
            },
        .captions = {captionAbove()},
        .captionAt = start,
    };
}

ParallelScale hourFromNoonScale(std::int32_t labelOffset) {
    const auto start = [](const ChartContext& ctx) {
        return logPosition(ctx, ctx.vars.mRight, extendedTan(kQuarterHour));
    };
    return ParallelScale{
        .role = ScaleRole::Right,
        .line = &W::xRight,
        .counter = &W::iRight,
        .value = &W::vRight,
        .first = 1,
        .last = 21,
        .valueOf = [](std::int32_t c) { return c / 4.0L; },
        .position =
            [](const ChartContext& ctx, float v) {
                return storedLogPosition(ctx, ctx.vars.mRight, extendedTan(hourAngle(v)));
            },
        .tick = [](float) { return Tick{10}; },
        .labels =
            [labelOffset](float v) {
                if (fracPart(v) < 0.02L) {
                    return std::vector<Label>{{labelOffset, formatFixed(v, 2)}};
                }
                return std::vector<Label>{};
            },
        .axisFrom = start,
        .axisTo =
            [](const ChartContext& ctx) {
                return logPosition(ctx, ctx.vars.mRight, extendedTan(hourAngle(ctx.vars.vRight)));
            },
        .captions = {captionAbove()},
        .captionAt = start,
    };
}

} // namespace nomogram
