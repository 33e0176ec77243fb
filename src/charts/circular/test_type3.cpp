#include "charts/chart_entries.h"
#include "charts/chart_handlers.h"
#include "charts/chart_prologue.h"
#include "charts/circular/circular_construction.h"
#include "charts/exact_functions.h"
#include "drawing/arithmetic.h"
#include "drawing/prologue.h"

#include <string>

namespace nomogram {
namespace {

// One graduation per value from 0 to `last`, g being the value itself, each with a 15-pixel tick
// and its value at the tick's end.
void drawCircleScale(ChartContext& ctx, const Circle& circle, ScaleRole role, Half half,
                     std::int32_t last, const std::string& caption, PixelPoint captionAt) {
    ctx.canvas.markScale(role, caption);
    for (std::int32_t value = 0; value <= last; ++value) {
        const CirclePoint p = circlePoint(circle, value, half);
        const PixelPoint at = drawCircleTick(ctx.canvas, p, TickLength{15});
        ctx.canvas.markGraduation(role, value, at.x, at.y);
        textAt(ctx.canvas, alongTick(p, 15), std::to_string(value));
    }
    textAt(ctx.canvas, captionAt, caption);
}

void drawDiameterScale(ChartContext& ctx, const Circle& circle) {
    const std::string caption = "C: center: 1 to 20";
    ctx.canvas.markScale(ScaleRole::Center, caption);
    for (std::int32_t value = 0; value <= 20; ++value) {
        const ScalePoint p = diameterPoint(circle, value);
        const PixelPoint at = drawDiameterTick(ctx.canvas, p, TickLength{10});
        ctx.canvas.markGraduation(ScaleRole::Center, value, at.x, at.y);
        textAt(ctx.canvas, pixelOf(p, 0, 20), std::to_string(value));
    }
    const std::int32_t halfD = intDiv(circle.d, 2);
    textAt(ctx.canvas,
           PixelPoint{wrapAdd(circle.left, halfD), wrapAdd(wrapSub(circle.top, 20), halfD)},
           caption);
}

exact::Answer product(long double l, long double r) {
    return l * r;
}

} // namespace

void testType3Click(ChartContext& ctx) {
    const Circle circle = circularSetup(ctx.vars);
    drawChartPrologue(ctx);
    drawCircleAndDiameter(ctx.canvas, circle);
    drawCircleScale(ctx, circle, ScaleRole::Left, Half::Lower, 10, "L: bottom: 1 to 10",
                    PixelPoint{circle.left, wrapSub(circle.bottom, 14)});
    drawCircleScale(ctx, circle, ScaleRole::Right, Half::Upper, 20, "R: top: 1 to 20",
                    PixelPoint{circle.left, wrapAdd(circle.top, 14)});
    drawDiameterScale(ctx, circle);
}

const ChartEntry kTestType3Chart{
    .controlName = "testType3",
    .title = "TEST TYPE 3: NOMOGRAM",
    .recommendations = &kRecommendationsB,
    .scaleColor = kFrameColor,
    .handler = testType3Click,
    .relation =
        {
            .formula = "C = L × R",
            .answer = product,
            .left = {"L: bottom: 1 to 10", exact::chordOfValue, Unit::Number},
            .center = {"C: center: 1 to 20", exact::diameterOfValue, Unit::Number},
            .right = {"R: top: 1 to 20", exact::chordOfValue, Unit::Number},
        },
};

} // namespace nomogram
