/*
 * Draws and registers a nomogram for tan DL = tan D / sin φ. Taking logarithms turns the quotient
 * into a sum, log tan DL = log cosec φ + log tan D, which parallel scales can add. The click
 * handler sets up the geometry, draws the prologue and then draws the three scale descriptions in
 * turn, each placed by logPosition. The registered relation works out the same quantities
 * separately, in radians, through the exact functions.
 */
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

// The sine must not be zero here; the latitude scale keeps to 30° through 80°. At 30° the sine is
// 0.5, so the result is 2 and its log10 about 0.301.
Extended cosecDegrees(Extended degrees) {
    return divide(1.0_ext, sinDegrees(degrees));
}

// tan DL = tan(wall declination) / sin(latitude), graduated by log10. The DL scale counts with
// the latitude's counter and value, starting it afresh; its long ticks carry no second stroke.
std::array<LogScale, 3> longitudeDifferenceScales() {
    // Cosec falls as latitude grows, from 2 at 30° to about 1.015 at 80°, so the latitude caption
    // is placed by its last value. The tangents rise, so the other two captions use their first
    // values.
    return {{
        {
            .role = ScaleRole::Left,
            .first = 30,
            .last = 80,
            .f = cosecDegrees,
            .tick =
                [](float v) {
                    // The label below uses the same test and tolerance, so the ticks with a second
                    // stroke are the numbered ones.
                    return nearTens(v, 0.01_ext) ? Tick{10, 20} : Tick{10};
                },
            .labels = [](float v) { return numberLabel(nearTens(v, 0.01_ext), 30, v, 0); },
            .axisFromF = 0x8.000066d0749d86ap-2_ext, // cosec 30°, the first latitude
            .captions = {{-30, -22}},
            .captionF = cosecDegrees(80),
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
                [](float v) { return numberLabel(v == 1 || nearTens(v, 0.01_ext), 20, v, 0); },
            .axisFromF = extendedTan(kDegree),
            .captions = {captionAbove()},
            .captionF = tanDegrees(1),
        },
        {
            .role = ScaleRole::Right,
            .first = 3,
            .last = 60,
            .f = tanDegrees,
            .tick =
                [](float v) {
                    return nearTens(v, 0.01_ext) ? Tick{10, 20} : Tick{10};
                },
            .labels = [](float v) { return numberLabel(nearTens(v, 0.01_ext), 40, v, 0); },
            .axisFromF = extendedTan(0xd.67743bca69d4872p-8_ext), // tan(3 × 3.14159/180)
            .captions = {captionAbove()},
            .captionF = tanDegrees(3),
        },
    }};
}

// Must stay the logarithm of what the left scale draws with cosecDegrees, or exact readings and
// drawn positions would disagree.
Extended logCosec(Extended v, const WorkingVariables&) {
    return extendedLog10(exact::ratio(1, extendedSin(exact::radians(v))));
}

// tan DL = tan D / sin φ; none for a south wall on the equator (0 / 0).
exact::Answer declinerDL(Extended latitude, Extended wall) {
    using exact::radians;
    // Both parts are multiplied by cos D, so nothing is divided by a cosine that vanishes at D =
    // 90°. For φ = 30° and D = 45° they are about 0.7071 and 0.3536, a tangent of 2, which makes
    // DL about 63.4°.
    return exact::angleOf(extendedSin(radians(wall)),
                          extendedCos(radians(wall)) * extendedSin(radians(latitude)));
}

void vdecDLClick(ChartContext& ctx) {
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = 13,
                                        .mRightFactor = 150,
                                        .yBase = 620,
                                        .factorHeldInMLeft = true});
    drawChartPrologue(ctx);
    // The loop keeps the returned array alive until it ends, so the references into it stay valid.
    for (const LogScale& scale : longitudeDifferenceScales()) {
        drawScale(ctx, logScale(scale, logPosition));
    }
}

} // namespace

// Listed by the registry.
extern const ChartEntry kVdecDLChart{
    .controlName = "vdecDL",
    .caption = "vdecDL",
    .answers = "Vertical declining dial: the angle DL from latitude φ and the wall's declination D",
    .title = "VERTICAL DECLINER DL",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = vdecDLClick,
    .relation =
        {
            .formula = "tan DL = tan D / sin φ",
            .answer = declinerDL,
            .left = {"Latitude:", logCosec, Unit::Degrees},
            .center = {"DL:", exact::logTan, Unit::Degrees},
            .right = {"Wall Declination", exact::logTan, Unit::Degrees},
        },
};

} // namespace nomogram
