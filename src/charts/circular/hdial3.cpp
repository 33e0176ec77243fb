#include "charts/chart_entries.h"
#include "charts/chart_handlers.h"
#include "charts/chart_prologue.h"
#include "charts/circular/circular_construction.h"
#include "charts/exact_functions.h"
#include "drawing/arithmetic.h"
#include "drawing/prologue.h"
#include "drawing/trigonometry.h"

#include <cmath>
#include <string>

namespace nomogram {
namespace {

// This chart alone takes pi as 3.1416.
long double radians(long double degrees) {
    return 2 * degrees * 3.1416L / 360;
}

// A quarter hour of the hour scale, in degrees.
long double hourDegrees(std::int32_t quarters) {
    return quarters * 0.25L * 15;
}

bool isMultiple(std::int32_t value, std::int32_t of) {
    return fracPart(divide(value, of)) == 0;
}

// Ticks are 7 pixels, carried on to 15 at the round values.
TickLength tickFor(bool longTick) {
    return TickLength{7, longTick ? 15 : 0};
}

// Latitude by g = sin(latitude); beside it "V:" and the latitude's complement, the value to use
// for a vertical dial.
void drawLatitudeScale(ChartContext& ctx, const Circle& circle) {
    const std::string caption = "Latitude: 0 to 90";
    ctx.canvas.markScale(ScaleRole::Left, caption);
    for (std::int32_t latitude = 0; latitude <= 90; ++latitude) {
        const CirclePoint p = circlePoint(circle, extendedSin(radians(latitude)), Half::Lower);
        const bool everyTen = isMultiple(latitude, 10);
        const PixelPoint at = drawCircleTick(ctx.canvas, p, tickFor(everyTen));
        ctx.canvas.markGraduation(ScaleRole::Left, latitude, at.x, at.y);
        if (everyTen && latitude < 90) {
            textAt(ctx.canvas, alongTick(p, 15), std::to_string(latitude));
        }
        if (everyTen && latitude < 70) {
            const PixelPoint vertical =
                p.tick == TickDirection::Right ? pixelOf(p.at, 15, 15) : pixelOf(p.at, 0, 28);
            textAt(ctx.canvas, vertical, "V:" + std::to_string(90 - latitude));
        }
    }
    textAt(ctx.canvas, PixelPoint{circle.left, wrapSub(circle.bottom, 14)}, caption);
}

// Hours from noon in quarters, by g = tan(15 degrees per hour); labels at the whole hours but 6.
void drawHourScale(ChartContext& ctx, const Circle& circle) {
    const std::string caption = "HOUR from noon: 0 to 6";
    ctx.canvas.markScale(ScaleRole::Right, caption);
    for (std::int32_t quarters = 0; quarters <= 24; ++quarters) {
        const CirclePoint p =
            circlePoint(circle, extendedTan(radians(hourDegrees(quarters))), Half::Upper);
        const bool wholeHour = isMultiple(quarters, 4);
        const PixelPoint at = drawCircleTick(ctx.canvas, p, tickFor(wholeHour));
        ctx.canvas.markGraduation(ScaleRole::Right, quarters / 4.0L, at.x, at.y);
        if (wholeHour && quarters < 24) {
            textAt(ctx.canvas, alongTick(p, 15), std::to_string(quarters / 4));
        }
    }
    textAt(ctx.canvas, PixelPoint{circle.left, wrapAdd(circle.top, 14)}, caption);
}

// The hour-line angle by c = tan(angle), ticks pointing up from the diameter.
void drawAngleScale(ChartContext& ctx, const Circle& circle, std::int32_t captionX) {
    const std::string caption = "Hour line angle: 0 to 90";
    ctx.canvas.markScale(ScaleRole::Center, caption);
    for (std::int32_t angle = 0; angle <= 90; ++angle) {
        const ScalePoint p = diameterPoint(circle, extendedTan(radians(angle)));
        const bool everyTen = isMultiple(angle, 10);
        const TickLength up = tickFor(everyTen);
        const PixelPoint at =
            drawDiameterTick(ctx.canvas, p, TickLength{-up.length, -up.continuedTo});
        ctx.canvas.markGraduation(ScaleRole::Center, angle, at.x, at.y);
        if (everyTen && angle > 0) {
            textAt(ctx.canvas, pixelOf(p, -5, -25), std::to_string(angle));
        }
    }
    textAt(ctx.canvas, PixelPoint{captionX, wrapAdd(wrapAdd(circle.top, 20), intDiv(circle.d, 2))},
           caption);
}

long double chordOfSine(long double v, const WorkingVariables& vars) {
    return exact::chordOfValue(std::sin(exact::radians(v)), vars);
}

// g = tan(15° × H): the chord's angle is the hour angle itself, which runs on evenly past 90°
// where its tangent changes sign at six hours.
long double chordOfHour(long double v, const WorkingVariables&) {
    return v;
}

long double diameterOfTangent(long double v, const WorkingVariables& vars) {
    return exact::diameterOfValue(std::tan(exact::radians(v)), vars);
}

} // namespace

void hdial3Click(ChartContext& ctx) {
    const Circle circle = circularSetup(ctx.vars);
    drawChartPrologue(ctx);
    const std::int32_t textX = wrapAdd(310, intDiv(circle.d, 2));
    textAt(ctx.canvas, PixelPoint{textX, wrapAdd(wrapSub(circle.top, 70), intDiv(circle.d, 2))},
           "HORIZONTAL DIAL: for a vertical");
    textAt(ctx.canvas, PixelPoint{textX, wrapAdd(wrapSub(circle.top, 50), intDiv(circle.d, 2))},
           "dial, use V: values");
    drawCircleAndDiameter(ctx.canvas, circle);
    drawLatitudeScale(ctx, circle);
    drawHourScale(ctx, circle);
    drawAngleScale(ctx, circle, textX);
}

const ChartEntry kHdial3Chart{
    .controlName = "hdial3",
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
