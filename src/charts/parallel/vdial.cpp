#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/parallel/dial_scales.h"
#include "charts/parallel/parallel_setup.h"
#include "numerics/trigonometry.h"

#include <cmath>

namespace nomogram {
namespace {

// tan H = cos φ × tan(15° × t).
exact::Answer verticalDial(Extended latitude, Extended hours) {
    return exact::hourLineAngle(extendedCos(exact::radians(latitude)), hours);
}

// tan H = cos φ × tan(15° × t): latitude, hour-line angle, time from noon.
void vdialClick(ChartContext& ctx) {
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = 8, .mRightFactor = 180, .yBase = 560});
    drawChartPrologue(ctx);
    // cos(3.14159/180), the axis start at 1° latitude.
    const Extended kCosineOfOneDegree = 0xf.ff604c0c85feb8ap-4_ext;
    ParallelScale latitude =
        dialLatitudeScale([](Extended a) { return extendedCos(a); }, 85, kCosineOfOneDegree);
    // log10 cos φ falls as φ grows, so the top of this scale is its 85° end: the caption goes
    // there, placed from the axis end computed once more.
    latitude.captionAt = latitude.axisTo;
    drawScale(ctx, latitude);
    drawScale(ctx, hourLineAngleScale());
    drawScale(ctx, hourFromNoonScale(40));
}

} // namespace

// Listed by the registry.
extern const ChartEntry kVdialChart{
    .controlName = "vdial",
    .caption = "vdial",
    .answers = "Vertical dial: hour-line angle H from latitude φ and time t",
    .title = "VERTICAL DIAL NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = vdialClick,
    .relation =
        {
            .formula = "tan H = cos φ × tan(15° × t)",
            .answer = verticalDial,
            .left = {"Latitude", exact::logCos, Unit::Degrees},
            .center = {"Local hour angle", exact::logTan, Unit::Degrees},
            .right = {"Hour from local noon", exact::logTanHours, Unit::Hours},
        },
};

} // namespace nomogram
