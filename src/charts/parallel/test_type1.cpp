#include "charts/chart_entries.h"
#include "charts/chart_handlers.h"
#include "charts/chart_prologue.h"
#include "charts/exact_functions.h"
#include "charts/parallel/parallel_setup.h"
#include "charts/parallel/scale_drawing.h"
#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"
#include "drawing/prologue.h"

namespace nomogram {
namespace {

// Three linear scales from 0 to 10; m × v is stored before yDisp is added.
ParallelScale linearScale(ScaleRole role, std::int32_t WorkingVariables::*line,
                          std::int32_t WorkingVariables::*modulus,
                          std::int32_t WorkingVariables::*counter, float WorkingVariables::*value) {
    const auto startPosition = [](const ChartContext& ctx) { return store(ctx.yDisp()); };
    return ParallelScale{
        .role = role,
        .line = line,
        .counter = counter,
        .value = value,
        .first = 0,
        .last = 10,
        .valueOf = [](std::int32_t c) { return c; },
        .position =
            [modulus](const ChartContext& ctx, float v) {
                const float scaled = store(ctx.vars.*modulus * static_cast<long double>(v));
                return store(scaled + static_cast<long double>(ctx.yDisp()));
            },
        .tick = [](float) { return Tick{10}; },
        .labels =
            [](float v) {
                return std::vector<Label>{{20, formatFixed(v, 0)}};
            },
        .axisFrom = startPosition,
        .axisTo =
            [modulus](const ChartContext& ctx) {
                return store(wrapAdd(wrapMul(ctx.vars.*modulus, 10), ctx.yDisp()));
            },
        .captions = {captionAbove()},
        .captionAt = startPosition,
    };
}

exact::Answer sum(long double l, long double r) {
    return l + r;
}

} // namespace

void testType1Click(ChartContext& ctx) {
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = 4, .mRightFactor = 40, .yBase = 200});
    drawChartPrologue(ctx);
    using W = WorkingVariables;
    drawScale(ctx, linearScale(ScaleRole::Left, &W::xLeft, &W::mLeft, &W::iLeft, &W::vLeft));
    drawScale(ctx,
              linearScale(ScaleRole::Center, &W::xCenter, &W::mCenter, &W::iCenter, &W::vCenter));
    drawScale(ctx, linearScale(ScaleRole::Right, &W::xRight, &W::mRight, &W::iRight, &W::vRight));
}

const ChartEntry kTestType1Chart{
    .controlName = "testType1",
    .title = "TEST TYPE 1: NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = testType1Click,
    .relation =
        {
            .formula = "C = L + R",
            .answer = sum,
            .left = {"L 1:10", exact::linear, Unit::Number},
            .center = {"C 1:10", exact::linear, Unit::Number},
            .right = {"R 1:10", exact::linear, Unit::Number},
        },
};

} // namespace nomogram
