/*
 * Draws a circular chart that multiplies: a line from L on the lower half to R on the upper half
 * crosses the diameter at C = L × R. This works because the halves place a value by the angle of
 * its chord, while the diameter places C at d / (1 + C) from the left end. The click handler draws
 * the three scales on one shared circle, and the chart's relation gives the same quantities as
 * exact functions.
 */
#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/circular/circular_construction.h"
#include "charts/circular/circular_scales.h"
#include "charts/exact_functions.h"
#include "drawing/arithmetic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// A value is its own g or c here, so nothing is converted before placing: the line through L = 2
// and R = 3 meets the diameter at d / 7, where C = 6 stands.
Extended itself(std::int32_t v) {
    return v;
}

// Each value with a 15-pixel tick and its value at the tick's end.
CircularScale circleScale(ScaleRole role, Placement half, std::int32_t last,
                          PixelPoint (*captionAt)(const Circle&)) {
    return CircularScale{
        .role = role,
        .on = half,
        .last = last,
        .placed = itself,
        .tick = [](std::int32_t) { return Tick{15}; },
        .labels =
            [](std::int32_t v, const CirclePoint& p) {
                return std::vector<CircleLabel>{{alongTick(p, 15), std::to_string(v)}};
            },
        .captionAt = captionAt,
    };
}

// C on the diameter, ticks of 10 pixels down and the value 20 pixels below the diameter; the
// caption stands 20 pixels above the circle's centre.
CircularScale diameterScale() {
    return CircularScale{
        .role = ScaleRole::Center,
        .on = Placement::Diameter,
        .last = 20,
        .placed = itself,
        .tick = [](std::int32_t) { return Tick{10}; },
        .labels =
            [](std::int32_t v, const CirclePoint& p) {
                return std::vector<CircleLabel>{{pixelOf(p.at, 0, 20), std::to_string(v)}};
            },
        .captionAt =
            [](const Circle& circle) {
                // The circle fills a square of side d, so the same half leads to the centre on
                // both axes.
                const std::int32_t halfD = intDiv(circle.d, 2);
                return PixelPoint{wrapAdd(circle.left, halfD),
                                  wrapAdd(wrapSub(circle.top, 20), halfD)};
            },
    };
}

exact::Answer product(Extended l, Extended r) {
    return l * r;
}

void testType3Click(ChartContext& ctx) {
    const Circle circle = circularSetup(ctx.vars);
    drawChartPrologue(ctx);
    drawCircleAndDiameter(ctx.canvas, circle);
    drawCircularScale(ctx, circle,
                      circleScale(ScaleRole::Left, Placement::LowerHalf, 10, belowCircle));
    drawCircularScale(ctx, circle,
                      circleScale(ScaleRole::Right, Placement::UpperHalf, 20, aboveCircle));
    // The diameter is graduated to 20 only, though L = 10 and R = 20 give 200; that line still
    // crosses, at d / 201, left of the last graduation at d / 21.
    drawCircularScale(ctx, circle, diameterScale());
}

} // namespace

// Listed by the registry.
extern const ChartEntry kTestType3Chart{
    .controlName = "testType3",
    .caption = "testType3",
    .answers = "Test chart, type 3 (circular): C from L and R",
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
