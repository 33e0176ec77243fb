/*
 * Draws a chart of three parallel scales on which a straight line from a latitude to a declination
 * reads off Z = cos φ × tan δ. Graduating by −log10 turns the product into a sum, which is what a
 * line across parallel scales can add. The two outer scales are described as LogScale values and
 * turned into drawable scales by logScale, while distanceScale supplies the middle one. The
 * handler sets up the working variables, draws the prologue and then the scales, with the latitude
 * scale captioned in two passes.
 */
#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/parallel/analemmatic_scales.h"
#include "charts/parallel/parallel_setup.h"
#include "drawing/arithmetic.h"
#include "numerics/trigonometry.h"

#include <cmath>

namespace nomogram {
namespace {

// These two values serve both as the ends of the latitude axis and as the anchors of its captions,
// so axis and captions stay together.
const Extended kLatitudeTop = 0xf.c1c5cd1fbd0dfccp-4_ext;    // cos 10°
const Extended kLatitudeBottom = 0xb.1d121e2043350a4p-6_ext; // cos 80°

// Latitude 10° to 80°, with the minor radius beside it; "Latitude" stands over its 10° top.
LogScale gnomonLatitudeScale() {
    return LogScale{
        .role = ScaleRole::Left,
        .first = 10,
        .last = 80,
        .f = cosDegrees,
        .tick = latitudeTick,
        .labels =
            [](float v) {
                // Labels start at 20°: v > 19 drops the 10° graduation at the top, where the
                // caption stands.
                return v > 19 && nearTens(v, 0.01_ext) ? latitudeLabels(v) : std::vector<Label>{};
            },
        .axisFromF = kLatitudeTop,
        .axisToF = kLatitudeBottom,
        .captions = {{-40, -2}},
        .captionF = kLatitudeTop,
    };
}

bool numberedDeclination(float v) {
    // Numbers stand at 1° to 10°, 15° and 20°; 11° to 14°, 16° to 19° and 21° to 24° go without.
    return v < 11 || v == 15 || v == 20;
}

// Declination 1° to 24°; "Declination" stands over its 24° top.
LogScale declinationScale() {
    // The tangent rises with the angle where the cosine falls, so this scale runs the opposite way
    // to the latitude scale, with its largest angle on top.
    return LogScale{
        .role = ScaleRole::Right,
        .first = 1,
        .last = 24,
        .f = tanDegrees,
        .tick =
            [](float v) {
                // The labels use the same test, so a number goes with a tick carried on to 20
                // pixels.
                return numberedDeclination(v) ? Tick{10, 20} : Tick{10};
            },
        .labels = [](float v) { return numberLabel(numberedDeclination(v), 40, v, 2); },
        .axisFromF = extendedTan(kDegree),
        .captions = {{-60, 3}},
        .captionF = extendedTan(0xd.67743bca69d4b53p-5_ext), // 24 × 3.14159/180
    };
}

// Z = cos φ × tan δ, the gnomon's place on the north-south line.
exact::Answer analemmaticZ(Extended latitude, Extended declination) {
    // For latitude 40° and declination 20° this is 0.766 × 0.364 = 0.279; on the scales, −log10
    // gives 0.116 + 0.439 = 0.555, which is −log10 of 0.279.
    return extendedCos(exact::radians(latitude)) * extendedTan(exact::radians(declination));
}

// Z = cos(latitude) × tan(declination), graduated by −log10. The declination scale is drawn
// before the Z scale that stands between them.
void anaGnomonClick(ChartContext& ctx) {
    // The setup comes before the scales because their positions depend on the working variables,
    // such as the mLeft read below.
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = -4,
                                        .mRightFactor = 550,
                                        .yBase = 180,
                                        .factorHeldInMLeft = true});
    drawChartPrologue(ctx);

    ParallelScale latitude = logScale(gnomonLatitudeScale(), negatedLogPosition);
    // Drawn before its captions and captionAt are replaced below; in the other order the caption
    // over the top would be lost.
    drawScale(ctx, latitude);
    // The minor-radius caption hangs below the other, 80° end of the scale.
    latitude.captions = {{5, 33, "m (minor"}, {5, 48, "N or S"}, {5, 63, "radius) "}};
    latitude.captionAt = [](const ChartContext& c) {
        return negatedLogPosition(c, c.vars.mLeft, kLatitudeBottom);
    };
    // Only the captions are drawn this time, as the axis and its graduations are already on the
    // canvas.
    drawCaptions(ctx, latitude);

    drawScale(ctx, logScale(declinationScale(), negatedLogPosition));
    ParallelScale z = distanceScale(0.11_ext, {{-60, 28, "calendar N or S"},
                                               {-60, 43, "from equinox line"},
                                               {-60, 58, "but on N|S line"},
                                               {-160, 148, kMajorRadiusNote},
                                               {-160, 163, kMajorRadiusNoteEnd}});
    drawScale(ctx, z);
}

} // namespace

// Listed by the registry.
extern const ChartEntry kAnaGnomonChart{
    .controlName = "anaGnomon",
    .caption = "ana:gnomon",
    .answers = "Analemmatic dial: the gnomon's place Z on the north-south line from latitude φ and "
               "the declination δ",
    .title = "ANALEMMATIC: calendar on N|S line, and m (minor radius) DIAL NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = anaGnomonClick,
    .relation =
        {
            .formula = "Z = cos φ × tan δ",
            .answer = analemmaticZ,
            .left = {"Latitude", exact::logCos, Unit::Degrees},
            .center = {"calendar N or S from equinox line but on N|S line", exact::logOf,
                       Unit::Number},
            .right = {"Declination", exact::logTan, Unit::Degrees},
        },
};

} // namespace nomogram
