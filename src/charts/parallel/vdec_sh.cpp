#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/parallel/log_scale.h"
#include "charts/parallel/parallel_setup.h"
#include "drawing/arithmetic.h"
#include "numerics/arctangent.h"
#include "numerics/trigonometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nomogram {
namespace {

// This chart stands 200 pixels lower than its yBase and yDisp say: every position, of ticks,
// labels, axes and captions alike, is m × log10 f + yDisp + 200, formed whole.
float loweredPosition(const ChartContext& ctx, std::int32_t modulus, Extended f) {
    return store(static_cast<Extended>(modulus) * log10x(f) + static_cast<Extended>(ctx.yDisp()) +
                 200.0_ext);
}

// sin SH = cos(latitude) × cos(wall declination), graduated by log10. The axes start at constants
// of the chart, its first values' functions with a degree taken as 3.14159/180. The SH scale counts
// with the latitude's counter and value, starting it afresh.
std::array<LogScale, 3> styleHeightScales() {
    return {{
        {
            .role = ScaleRole::Left,
            .first = 20,
            .last = 60,
            .f = cosDegrees,
            .tick =
                [](float v) {
                    return nearTens(v, 0.05_ext) ? Tick{10, 20} : Tick{10};
                },
            .labels = [](float v) { return numberLabel(nearTens(v, 0.05_ext), 30, v, 0); },
            .axisFromF = 0xf.08fb3c3aeb3d6a4p-4_ext, // cos 20°, the first latitude
            .captions = {{-30, -22}},
            .captionF = cosDegrees(60),
        },
        {
            .role = ScaleRole::Center,
            // Counts with the latitude's counter and value, and leaves them at its own last value.
            .countsWith = ScaleRole::Left,
            .first = 15,
            .last = 60,
            .f = sinDegrees,
            .tick = [](float v) { return nearTens(v, 0.01_ext) ? Tick{10} : Tick{5}; },
            .labels = [](float v) { return numberLabel(v > 9 && nearTens(v, 0.01_ext), 20, v, 0); },
            .axisFromF = 0x8.483e6e1ce276a3p-5_ext, // sin 15°, the first SH
            .captions = {captionAbove()},
            .captionF = sinDegrees(15),
        },
        {
            .role = ScaleRole::Right,
            .first = 10,
            .last = 60,
            .f = cosDegrees,
            .tick =
                [](float v) {
                    return nearTens(v, 0.01_ext) ? Tick{10, 20} : Tick{10};
                },
            .labels = [](float v) { return numberLabel(nearTens(v, 0.01_ext), 30, v, 0); },
            .axisFromF = 0xf.c1c5cd1fbd0dfccp-4_ext, // cos 10°, the first declination
            // Placed from the top end of the scale, which is its last value here.
            .captions = {captionAbove()},
            .captionF = cosDegrees(60),
        },
    }};
}

// sin SH = cos φ × cos D.
exact::Answer declinerSH(Extended latitude, Extended wall) {
    using exact::radians;
    const Extended s = extendedCos(radians(latitude)) * extendedCos(radians(wall));
    return exact::degrees(extendedAsin(std::clamp(s, Extended(-1), Extended(1))));
}

void vdecSHClick(ChartContext& ctx) {
    // mRight = 150 × 10 × mRvalue div 10, with the 150 held in mLeft.
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = 0,
                                        .mRightFactor = 150,
                                        .yBase = 450,
                                        .factorHeldInMLeft = true,
                                        .heldFactorTimes = 10});
    drawChartPrologue(ctx);
    for (const LogScale& scale : styleHeightScales()) {
        drawScale(ctx, logScale(scale, loweredPosition));
    }
}

} // namespace

// Listed by the registry.
extern const ChartEntry kVdecSHChart{
    .controlName = "vdecSH",
    .caption = "vdecSH",
    .answers = "Vertical declining dial: the angle SH from latitude φ and the wall's declination D",
    .title = "VERTICAL DECLINER SH",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = vdecSHClick,
    .relation =
        {
            .formula = "sin SH = cos φ × cos D",
            .answer = declinerSH,
            .left = {"Latitude:", exact::logCos, Unit::Degrees},
            .center = {"SH:", exact::logSin, Unit::Degrees},
            .right = {"Wall Declination", exact::logCos, Unit::Degrees},
        },
};

} // namespace nomogram
