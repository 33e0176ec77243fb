/*
 * Draws the horizontal dial chart and describes it for the registry. The handler has parallelSetup
 * fix the lines and moduli first, since the scales read them from the context while they are
 * drawn. In logarithms the relation is a sum, log tan H = log sin φ + log tan(15° × t), which a
 * straight line across three parallel scales can solve.
 */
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

// tan H = sin φ × tan(15° × t): latitude, hour-line angle, time from noon.
void hdialClick(ChartContext& ctx) {
    // An mRvalue of 6 would give mRight = (6 + 4) × 180 / 10 = 180.
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = 4, .mRightFactor = 180, .yBase = 617});
    drawChartPrologue(ctx);
    // sin(3.14159/180), the axis start at 1° latitude.
    const Extended kSineOfOneDegree = 0x8.ef85172781290adp-9_ext;
    // The lambda must stay without captures to convert to the function pointer Trig.
    drawScale(ctx,
              dialLatitudeScale([](Extended a) { return extendedSin(a); }, 50, kSineOfOneDegree));
    drawScale(ctx, hourLineAngleScale());
    drawScale(ctx, hourFromNoonScale(30));
}

} // namespace

// Listed by the registry.
extern const ChartEntry kHdialChart{
    .controlName = "hdial",
    .caption = "hdial",
    .answers = "Horizontal dial: hour-line angle H from latitude φ and time t",
    .title = "HORIZONTAL DIAL NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = hdialClick,
    .relation =
        {
            .formula = "tan H = sin φ × tan(15° × t)",
            .answer = exact::horizontalDial,
            .left = {"Latitude", exact::logSin, Unit::Degrees},
            .center = {"Local hour angle", exact::logTan, Unit::Degrees},
            .right = {"Hour from local noon", exact::logTanHours, Unit::Hours},
        },
};

} // namespace nomogram
