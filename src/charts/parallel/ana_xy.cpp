#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/parallel/analemmatic_scales.h"
#include "charts/parallel/parallel_setup.h"
#include "drawing/arithmetic.h"
#include "numerics/trigonometry.h"
#include "text/format_fixed.h"

#include <cmath>

namespace nomogram {
namespace {

bool wholeHour(float v) {
    return fracPart(v) < 0.01_ext;
}

// Latitude 5° to 80°, with the minor radius beside it; the captions stand over its 80° top.
LogScale anaXyLatitudeScale() {
    const Extended top = 0xf.c1c58f47086a1bp-4_ext; // sin 80°
    return LogScale{
        .role = ScaleRole::Left,
        .first = 5,
        .last = 80,
        .f = sinDegrees,
        .tick = latitudeTick,
        .labels =
            [](float v) {
                return v < 7 || nearTens(v, 0.01_ext) ? latitudeLabels(v) : std::vector<Label>{};
            },
        .axisFromF = 0xb.27eabeb07f770dep-7_ext, // sin 5°
        .axisToF = top,
        .captions = {{-40, -32}, {10, -22, "m (minor N or"}, {10, -7, "S radius) "}},
        .captionF = top,
    };
}

// Hours from noon 0.25 to 5.25, with X = sin(15° × H) beside the whole hours; the captions stand
// over its 0.25 h top.
LogScale hourScale() {
    const Extended top = 0xf.f73aec0dc5fc6c2p-4_ext; // cos(0.25 × 15°)
    return LogScale{
        .role = ScaleRole::Right,
        .first = 1,
        .last = 21,
        .valueOf = [](std::int32_t c) { return c / 4.0_ext; },
        .f = [](Extended hours) { return cosDegrees(hours * 15); },
        .tick =
            [](float v) {
                return wholeHour(v) ? Tick{10, 20} : Tick{10};
            },
        .labels =
            [](float v) {
                if (!wholeHour(v)) {
                    return std::vector<Label>{};
                }
                return std::vector<Label>{
                    {40, formatFixed(v, 2)},
                    {-5, formatFixed(sinDegrees(static_cast<Extended>(v) * 15), 3)}};
            },
        .axisFromF = top,
        .captions = {{-60, -17, "Hour from"}, {-60, -2, "local noon"}, {10, -2, "X from N:S line"}},
        .captionF = top,
    };
}

// Y = sin φ × cos(15° × H), the hour point's distance from the east-west line.
exact::Answer analemmaticY(Extended latitude, Extended hours) {
    return extendedSin(exact::radians(latitude)) * extendedCos(exact::hourRadians(hours));
}

// Y = sin(latitude) × cos(15° × H), graduated by −log10. The hour scale is drawn before the
// Y scale that stands between them.
void anaXYClick(ChartContext& ctx) {
    parallelSetup(
        ctx, ParallelSetupRow{
                 .mRvalueOffset = 0, .mRightFactor = 550, .yBase = 200, .factorHeldInMLeft = true});
    drawChartPrologue(ctx);
    drawScale(ctx, logScale(anaXyLatitudeScale(), negatedLogPosition));
    drawScale(ctx, logScale(hourScale(), negatedLogPosition));
    drawScale(ctx, distanceScale(0.21_ext, {{0, 28, "Y from E:W equinox line"},
                                            {0, 48, kMajorRadiusNote},
                                            {0, 63, kMajorRadiusNoteEnd}}));
}

} // namespace

// Listed by the registry.
extern const ChartEntry kAnaXYChart{
    .controlName = "anaXY",
    .caption = "ana:x:y",
    .answers = "Analemmatic dial: distance Y of an hour point from the east-west line, from "
               "latitude φ and the hour H from noon",
    .title = "ANALEMMATIC: X:Y and m (minor radius) DIAL NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = anaXYClick,
    .relation =
        {
            .formula = "Y = sin φ × cos(15° × H)",
            .answer = analemmaticY,
            .left = {"Latitude", exact::logSin, Unit::Degrees},
            .center = {"Y from E:W equinox line", exact::logOf, Unit::Number},
            .right = {"Hour from local noon", exact::logCosHours, Unit::Hours},
        },
};

} // namespace nomogram
