#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/circular/circular_construction.h"
#include "charts/circular/circular_scales.h"
#include "charts/exact_functions.h"
#include "drawing/arithmetic.h"
#include "numerics/trigonometry.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// This chart alone takes pi as 3.1416.
Extended radians(Extended degrees) {
    return 2 * degrees * 3.1416_ext / 360;
}

// A quarter hour of the hour scale, in degrees.
Extended hourDegrees(std::int32_t quarters) {
    return quarters * 0.25_ext * 15;
}

bool isMultiple(std::int32_t value, std::int32_t of) {
    return fracPart(divide(value, of)) == 0;
}

// The explanation above the centre, and the angle scale's caption, start 80 pixels left of the
// circle's centre (the diameter starts at x 390).
std::int32_t explanationX(const Circle& circle) {
    return wrapAdd(310, intDiv(circle.d, 2));
}

// Ticks are 7 pixels, carried on to 15 at the round values.
Tick tickFor(bool longTick) {
    return Tick{7, longTick ? 15 : 0};
}

bool everyTen(std::int32_t v) {
    return isMultiple(v, 10);
}

// Latitude by g = sin(latitude); beside it "V:" and the latitude's complement, the value to use
// for a vertical dial.
CircularScale latitudeCircleScale() {
    return CircularScale{
        .role = ScaleRole::Left,
        .on = Placement::LowerHalf,
        .last = 90,
        .placed = [](std::int32_t latitude) { return extendedSin(radians(latitude)); },
        .tick = [](std::int32_t latitude) { return tickFor(everyTen(latitude)); },
        .labels =
            [](std::int32_t latitude, const CirclePoint& p) {
                std::vector<CircleLabel> labels;
                if (everyTen(latitude) && latitude < 90) {
                    labels.push_back({alongTick(p, 15), std::to_string(latitude)});
                }
                if (everyTen(latitude) && latitude < 70) {
                    const PixelPoint vertical = p.tick == TickDirection::Right
                                                    ? pixelOf(p.at, 15, 15)
                                                    : pixelOf(p.at, 0, 28);
                    labels.push_back({vertical, "V:" + std::to_string(90 - latitude)});
                }
                return labels;
            },
        .captionAt = belowCircle,
    };
}

// Hours from noon in quarters, by g = tan(15 degrees per hour); labels at the whole hours but 6.
CircularScale hourScale() {
    return CircularScale{
        .role = ScaleRole::Right,
        .on = Placement::UpperHalf,
        .last = 24,
        .placed = [](std::int32_t quarters) { return extendedTan(radians(hourDegrees(quarters))); },
        .reading = [](std::int32_t quarters) { return quarters / 4.0_ext; },
        .tick = [](std::int32_t quarters) { return tickFor(isMultiple(quarters, 4)); },
        .labels =
            [](std::int32_t quarters, const CirclePoint& p) {
                if (isMultiple(quarters, 4) && quarters < 24) {
                    return std::vector<CircleLabel>{
                        {alongTick(p, 15), std::to_string(quarters / 4)}};
                }
                return std::vector<CircleLabel>{};
            },
        .captionAt = aboveCircle,
    };
}

// The hour-line angle by c = tan(angle), ticks pointing up from the diameter; its caption stands
// under the explanation, 20 pixels below the circle's centre.
CircularScale angleScale() {
    return CircularScale{
        .role = ScaleRole::Center,
        .on = Placement::Diameter,
        .last = 90,
        .placed = [](std::int32_t angle) { return extendedTan(radians(angle)); },
        .tick =
            [](std::int32_t angle) {
                const Tick down = tickFor(everyTen(angle));
                return Tick{-down.length, -down.continuedTo};
            },
        .labels =
            [](std::int32_t angle, const CirclePoint& p) {
                if (everyTen(angle) && angle > 0) {
                    return std::vector<CircleLabel>{
                        {pixelOf(p.at, -5, -25), std::to_string(angle)}};
                }
                return std::vector<CircleLabel>{};
            },
        .captionAt =
            [](const Circle& circle) {
                return PixelPoint{explanationX(circle),
                                  wrapAdd(wrapAdd(circle.top, 20), intDiv(circle.d, 2))};
            },
    };
}

Extended chordOfSine(Extended v, const WorkingVariables& vars) {
    return exact::chordOfValue(extendedSin(exact::radians(v)), vars);
}

// g = tan(15° × H): the chord's angle is the hour angle itself, which runs on evenly past 90°
// where its tangent changes sign at six hours.
Extended chordOfHour(Extended v, const WorkingVariables&) {
    return v;
}

Extended diameterOfTangent(Extended v, const WorkingVariables& vars) {
    return exact::diameterOfValue(extendedTan(exact::radians(v)), vars);
}

void hdial3Click(ChartContext& ctx) {
    const Circle circle = circularSetup(ctx.vars);
    drawChartPrologue(ctx);
    const std::int32_t textX = explanationX(circle);
    textAt(ctx.canvas, PixelPoint{textX, wrapAdd(wrapSub(circle.top, 70), intDiv(circle.d, 2))},
           "HORIZONTAL DIAL: for a vertical");
    textAt(ctx.canvas, PixelPoint{textX, wrapAdd(wrapSub(circle.top, 50), intDiv(circle.d, 2))},
           "dial, use V: values");
    drawCircleAndDiameter(ctx.canvas, circle);
    drawCircularScale(ctx, circle, latitudeCircleScale());
    drawCircularScale(ctx, circle, hourScale());
    drawCircularScale(ctx, circle, angleScale());
}

} // namespace

// Listed by the registry.
extern const ChartEntry kHdial3Chart{
    .controlName = "hdial3",
    .caption = "hdial3",
    .answers = "Horizontal dial, circular chart: hour-line angle α from latitude φ and the hour H "
               "from noon",
    .title = "HORIZONTAL DIAL: TYPE 3: NOMOGRAM",
    .recommendations = &kRecommendationsB,
    .scaleColor = kFrameColor,
    .handler = hdial3Click,
    .relation =
        {
            .formula = "tan α = sin φ × tan(15° × H)",
            .answer = exact::horizontalDial,
            .left = {"Latitude: 0 to 90", chordOfSine, Unit::Degrees},
            .center = {"Hour line angle: 0 to 90", diameterOfTangent, Unit::Degrees},
            .right = {"HOUR from noon: 0 to 6", chordOfHour, Unit::Hours},
        },
};

} // namespace nomogram
