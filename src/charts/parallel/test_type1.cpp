/*
 * Draws and registers a nomogram of three straight, evenly divided scales on which the center
 * value is the sum of the outer two. The click handler runs parallelSetup and the prologue first,
 * then draws the left, center and right scales from one shared recipe. Between the three, that
 * recipe differs only in the role and in the modulus it reads from the context. The registry entry
 * ties the handler to the exact sum.
 */
#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/parallel/parallel_setup.h"
#include "charts/parallel/scale_drawing.h"
#include "drawing/arithmetic.h"
#include "text/format_fixed.h"

namespace nomogram {
namespace {

// Three linear scales from 0 to 10; m × v is stored before yDisp is added.
ParallelScale linearScale(ScaleRole role) {
    // This is a pointer to member, not a number: the lambdas fetch the modulus from the context at
    // the moment they run.
    const auto modulus = slotsOf(role).modulus;
    const auto startPosition = [](const ChartContext& ctx) { return store(ctx.yDisp()); };
    return ParallelScale{
        .role = role,
        .first = 0,
        .last = 10,
        .valueOf = [](std::int32_t c) { return c; },
        .position =
            [modulus](const ChartContext& ctx, float v) {
                // Rounding the product before the offset is added can give another float than
                // rounding once at the end, so the two steps stay apart. A modulus of 40 and v = 3
                // give 120 + yDisp.
                const float scaled = store(ctx.vars.*modulus * static_cast<Extended>(v));
                return store(scaled + static_cast<Extended>(ctx.yDisp()));
            },
        .tick = [](float) { return Tick{10}; },
        .labels =
            [](float v) {
                return std::vector<Label>{{20, formatFixed(v, 0)}};
            },
        .axisFrom = startPosition,
        .axisTo =
            [modulus](const ChartContext& ctx) {
                // The 10 repeats .last, so the two must change together or the axis ends away from
                // the last tick.
                return store(wrapAdd(wrapMul(ctx.vars.*modulus, 10), ctx.yDisp()));
            },
        .captions = {captionAbove()},
        .captionAt = startPosition,
    };
}

exact::Answer sum(Extended l, Extended r) {
    return l + r;
}

void testType1Click(ChartContext& ctx) {
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = 4, .mRightFactor = 40, .yBase = 200});
    drawChartPrologue(ctx);
    for (const ScaleRole role : {ScaleRole::Left, ScaleRole::Center, ScaleRole::Right}) {
        drawScale(ctx, linearScale(role));
    }
}

} // namespace

// Listed by the registry.
extern const ChartEntry kTestType1Chart{
    .controlName = "testType1",
    .caption = "testType1",
    .answers = "Test chart, type 1: C from L and R",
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
