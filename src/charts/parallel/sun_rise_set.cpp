#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/parallel/decade_graduations.h"
#include "charts/parallel/declination_scale.h"
#include "charts/parallel/log_scale.h"
#include "charts/parallel/parallel_setup.h"
#include "drawing/arithmetic.h"
#include "numerics/arctangent.h"
#include "numerics/trigonometry.h"
#include "text/format_fixed.h"

#include <cmath>

namespace nomogram {
namespace {

ParallelScale riseSetLatitudeScale() {
    return logScale(LogScale{
        .role = ScaleRole::Left,
        .first = 1,
        .last = 60,
        .f = [](Extended degrees) { return extendedTan(degrees * kDegree); },
        .tick = decadeTick,
        .labels = decadeLabels,
        .axisFromF = extendedTan(kDegree),
        .captions = {captionAbove()},
        .captionF = extendedTan(kDegree),
    });
}

ParallelScale hourFromNoonScale() {
    // The axis and the caption start at 1 hour, cos(15 × 3.14159/180), not at the first
    // graduation: the quarter hours before it lie a few pixels beyond the axis end.
    const Extended kCosineOfOneHour = 0xf.746eb30169f3b4cp-4_ext;
    return logScale(LogScale{
        .role = ScaleRole::Center,
        .first = 1,
        .last = 23,
        .valueOf = [](std::int32_t c) { return c / 4.0_ext; },
        // The stored hours (a single-precision value) times 15 in single precision.
        .f = [](Extended hours) { return extendedCos(static_cast<float>(hours) * 15 * kDegree); },
        .tick = [](float) { return Tick{10}; },
        .labels =
            [](float hours) {
                if (fracPart(hours) < 0.05_ext) {
                    return std::vector<Label>{{20, formatFixed(hours, 0)}};
                }
                return std::vector<Label>{};
            },
        .axisFromF = kCosineOfOneHour,
        .captions = {captionAbove()},
        .captionF = kCosineOfOneHour,
    });
}

// cos(15° × H) = tan φ × tan δ; no answer where the product passes 1 (the sun does not set), nor
// at a pole on the equinox, where tan 90° × tan 0° has no value.
exact::Answer sunriseHour(Extended latitude, Extended declination) {
    using exact::kZero;
    const auto infiniteTimesZero = [](Extended a, Extended b) {
        return extendedFabs(extendedCos(exact::radians(a))) < kZero &&
               extendedFabs(extendedSin(exact::radians(b))) < kZero;
    };
    if (infiniteTimesZero(latitude, declination) || infiniteTimesZero(declination, latitude)) {
        return std::nullopt;
    }
    const Extended c =
        extendedTan(exact::radians(latitude)) * extendedTan(exact::radians(declination));
    if (!(extendedFabs(c) <= 1)) {
        return std::nullopt;
    }
    return extendedAcos(c) * 12 / exact::kPi;
}

// cos(15° × H) = tan(latitude) × tan(declination): latitude, hour from noon, declination.
void sunRiseSetClick(ChartContext& ctx) {
    parallelSetup(
        ctx, ParallelSetupRow{
                 .mRvalueOffset = 3, .mRightFactor = 220, .yBase = 690, .factorHeldInMLeft = true});
    drawChartPrologue(ctx);
    drawScale(ctx, riseSetLatitudeScale());
    drawScale(ctx, hourFromNoonScale());
    drawScale(ctx, declinationScale());
}

} // namespace

// Listed by the registry.
extern const ChartEntry kSunRiseSetChart{
    .controlName = "sunRiseSet",
    .caption = "sunRiseSet",
    .answers = "Sunrise and sunset: hours H from noon from latitude φ and the sun's declination δ",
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
