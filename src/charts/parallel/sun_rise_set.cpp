#include "charts/chart_entries.h"
#include "charts/chart_handlers.h"
#include "charts/chart_prologue.h"
#include "charts/exact_functions.h"
#include "charts/parallel/decade_graduations.h"
#include "charts/parallel/declination_scale.h"
#include "charts/parallel/log_position.h"
#include "charts/parallel/parallel_setup.h"
#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"
#include "drawing/prologue.h"
#include "drawing/trigonometry.h"

#include <cmath>

namespace nomogram {
namespace {

using W = WorkingVariables;

float latitudePosition(const ChartContext& ctx, float degrees) {
    return logPosition(ctx, ctx.vars.mLeft, extendedTan(degrees * kDegree));
}

float hourPosition(const ChartContext& ctx, float hours) {
    return logPosition(ctx, ctx.vars.mCenter, extendedCos(hours * 15 * kDegree));
}

ParallelScale latitudeScale() {
    const auto start = [](const ChartContext& ctx) { return latitudePosition(ctx, 1); };
    return ParallelScale{
        .role = ScaleRole::Left,
        .line = &W::xLeft,
        .counter = &W::iLeft,
        .value = &W::vLeft,
        .first = 1,
        .last = 60,
        .valueOf = [](std::int32_t c) { return c; },
        .position = latitudePosition,
        .tick = decadeTick,
        .labels = decadeLabels,
        .axisFrom = start,
        .axisTo = [](const ChartContext& ctx) { return latitudePosition(ctx, ctx.vars.vLeft); },
        .captions = {captionAbove()},
        .captionAt = start,
    };
}

ParallelScale hourFromNoonScale() {
    // The axis and the caption start at 1 hour, cos(15 × 3.14159/180), not at the first
    // graduation: the quarter hours before it lie a few pixels beyond the axis end.
    const auto oneHour = [](const ChartContext& ctx) {
        return logPosition(ctx, ctx.vars.mCenter, 0.9659258835223427L);
    };
    return ParallelScale{
        .role = ScaleRole::Center,
        .line = &W::xCenter,
        .counter = &W::iCenter,
        .value = &W::vCenter,
        .first = 1,
        .last = 23,
        .valueOf = [](std::int32_t c) { return c / 4.0L; },
        .position = hourPosition,
        .tick = [](float) { return Tick{10}; },
        .labels =
            [](float hours) {
                if (fracPart(hours) < 0.05L) {
                    return std::vector<Label>{{20, formatFixed(hours, 0)}};
                }
                return std::vector<Label>{};
            },
        .axisFrom = oneHour,
        .axisTo = [](const ChartContext& ctx) { return hourPosition(ctx, ctx.vars.vCenter); },
        .captions = {captionAbove()},
        .captionAt = oneHour,
    };
}

// cos(15° × H) = tan φ × tan δ; no answer where the product passes 1 (the sun does not set).
exact::Answer sunriseHour(long double latitude, long double declination) {
    const long double c =
        std::tan(exact::radians(latitude)) * std::tan(exact::radians(declination));
    if (!(std::fabs(c) <= 1)) {
        return std::nullopt;
    }
    return std::acos(c) * 12 / exact::kPi;
}

} // namespace

// cos(15° × H) = tan(latitude) × tan(declination): latitude, hour from noon, declination.
void sunRiseSetClick(ChartContext& ctx) {
    parallelSetup(
        ctx, ParallelSetupRow{
                 .mRvalueOffset = 3, .mRightFactor = 220, .yBase = 690, .factorHeldInMLeft = true});
    drawChartPrologue(ctx);
    drawScale(ctx, latitudeScale());
    drawScale(ctx, hourFromNoonScale());
    drawScale(ctx, declinationScale());
}

const ChartEntry kSunRiseSetChart{
    .controlName = "sunRiseSet",
    .title = "SUNRISE/SUNSET NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = sunRiseSetClick,
    .relation =
        {
            .formula = "cos(15° × H) = tan φ × tan δ",
            .answer = sunriseHour,
            .left = {"Latitude", exact::logTan, Unit::Degrees},
            .center = {"Hour from noon", exact::logCosHours, Unit::Hours},
            .right = {"Declination", exact::logTan, Unit::Degrees},
        },
};

} // namespace nomogram
