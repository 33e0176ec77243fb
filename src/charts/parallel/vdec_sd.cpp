#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/parallel/log_scale.h"
#include "charts/parallel/parallel_setup.h"
#include "drawing/arithmetic.h"
#include "numerics/logarithm.h"
#include "numerics/trigonometry.h"

#include <array>
#include <cmath>

namespace nomogram {
namespace {

Extended cotDegrees(Extended degrees) {
    return divide(1.0_ext, tanDegrees(degrees));
}

// tan SD = sin(wall declination) / tan(latitude), graduated by log10. The SD scale counts with
// the latitude's counter and value, starting it afresh; its long ticks carry no second stroke.
std::array<LogScale, 3> substyleDistanceScales() {
    return {{
        {
            .role = ScaleRole::Left,
            .first = 20,
            .last = 60,
            .f = cotDegrees,
            .tick =
                [](float v) {
                    return nearTens(v, 0.05_ext) ? Tick{10, 20} : Tick{10};
                },
            .labels = [](float v) { return numberLabel(nearTens(v, 0.05_ext), 30, v, 0); },
            .axisFromF =
                divide(1.0_ext, extendedTan(0xb.2b8b8728ad86bd7p-5_ext)), // cot(20 × 3.14159/180)
            .captions = {{-30, -22}},
            .captionF = cotDegrees(60),
        },
        {
            .role = ScaleRole::Center,
            // Counts with the latitude's counter and value, and leaves them at its own last value.
            .countsWith = ScaleRole::Left,
            .first = 1,
            .last = 60,
            .f = tanDegrees,
            .tick = [](float v) { return nearTens(v, 0.01_ext) ? Tick{10} : Tick{5}; },
            .labels =
                [](float v) {
                    return numberLabel(v == 1 || (v > 9 && nearTens(v, 0.01_ext)), 20, v, 0);
                },
            .axisFromF = extendedTan(kDegree),
            .captions = {captionAbove()},
            .captionF = tanDegrees(1),
        },
        {
            .role = ScaleRole::Right,
            .first = 3,
            .last = 70,
            .f = sinDegrees,
            .tick =
                [](float v) {
                    return nearTens(v, 0.01_ext) ? Tick{10, 15} : Tick{10};
                },
            .labels = [](float v) { return numberLabel(nearTens(v, 0.01_ext), 40, v, 0); },
            .axisFromF = 0xd.65e2e6c6fcde687p-8_ext, // sin 3°, the first declination
            .captions = {captionAbove()},
            .captionF = sinDegrees(3),
        },
    }};
}

Extended logCot(Extended v, const WorkingVariables&) {
    return extendedLog10(exact::ratio(1, extendedTan(exact::radians(v))));
}

// tan SD = sin D / tan φ, D the wall's declination; none for a south wall on the equator (0 / 0).
exact::Answer declinerSD(Extended latitude, Extended wall) {
    using exact::radians;
    return exact::angleOf(extendedSin(radians(wall)) * extendedCos(radians(latitude)),
                          extendedSin(radians(latitude)));
}

void vdecSDClick(ChartContext& ctx) {
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = 11,
                                        .mRightFactor = 150,
                                        .yBase = 600,
                                        .factorHeldInMLeft = true});
    drawChartPrologue(ctx);
    for (const LogScale& scale : substyleDistanceScales()) {
        drawScale(ctx, logScale(scale, logPosition));
    }
}

} // namespace

// Listed by the registry.
extern const ChartEntry kVdecSDChart{
    .controlName = "vdecSD",
    .caption = "vdecSD",
    .answers = "Vertical declining dial: the angle SD from latitude φ and the wall's declination D",
    .title = "VERTICAL DECLINER SD",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = vdecSDClick,
    .relation =
        {
            .formula = "tan SD = sin D / tan φ",
            .answer = declinerSD,
            .left = {"Latitude:", logCot, Unit::Degrees},
            .center = {"SD:", exact::logTan, Unit::Degrees},
            .right = {"Wall Declination", exact::logSin, Unit::Degrees},
        },
};

} // namespace nomogram
