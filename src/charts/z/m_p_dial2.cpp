#include "charts/chart_entries.h"
#include "charts/chart_handlers.h"
#include "charts/chart_prologue.h"
#include "charts/exact_functions.h"
#include "charts/parallel/scale_drawing.h"
#include "charts/z/z_construction.h"
#include "charts/z/z_drawing.h"
#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"
#include "drawing/prologue.h"
#include "drawing/round_to_pixel.h"
#include "drawing/trigonometry.h"

#include <cmath>

namespace nomogram {
namespace {

// Hours to radians, 15 degrees an hour, pi taken as 3.14159; the hour counter counts quarters.
constexpr long double kHour = 3.14159L / 12.0L;
// 24 degrees in radians (24 × 3.14159 / 180), the top of the declination scale.
constexpr long double kTopDeclination = 0.4188786666666667L;
// cos(3.14159 / 2): what the hour scale's function gives at 6 hours, the right scale's zero.
constexpr float kSixHours = 1.3267949e-06F;

float tangentOf(long double angle) {
    return store(extendedTan(angle));
}

// cos(15° × H), the hour scale's function, for a count of quarter hours.
float hourFunction(float quarters) {
    return store(extendedCos(quarters * kHour / 4.0L));
}

// Declination 0° to 24°, placed by tan δ; labelled to 10°, at 15° and at 24°.
void drawDeclinationScale(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    ctx.canvas.markScale(ScaleRole::Left, "Declination");
    for (std::int32_t counter = 0; counter <= 24; ++counter) {
        vars.iRight = counter;
        vars.vRight = store(counter);
        const float delta = vars.vRight;
        const float position = leftPosition(ctx, tangentOf(delta * kDegree));
        const Pixel point = drawLineGraduation(ctx, ScaleRole::Left, delta, vars.xLeft, position);
        if (delta < 11 || delta == 15 || delta == 24) {
            ctx.canvas.textOut(wrapSub(point.x, 20), wrapSub(point.y, 8), formatFixed(delta, 0));
        }
    }
    const float zero = leftPosition(ctx, tangentOf(0.0L));
    drawLineAxis(ctx, vars.xLeft, zero, leftPosition(ctx, tangentOf(kTopDeclination)));
    ctx.canvas.textOut(zLinePixel(vars.xLeft),
                       wrapSub(rowOf(ctx, leftPosition(ctx, tangentOf(0.0L))), 30), "Declination");
}

// Hours from noon 0 to 6 in quarters, placed by cos(15° × H); beside each whole hour H on the
// left and tan(15° × H), the distance to that hour line, on the right.
void drawHourScale(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    ctx.canvas.markScale(ScaleRole::Right, "Hour from noon");
    for (std::int32_t counter = 0; counter <= 24; ++counter) {
        vars.iCenter = counter;
        vars.vCenter = store(counter);
        const float quarters = vars.vCenter;
        const long double hours = quarters / 4.0L;
        const float position = rightPosition(ctx, hourFunction(quarters));
        const Pixel point = drawLineGraduation(ctx, ScaleRole::Right, hours, vars.xRight, position);
        if (fracPart(hours) < 0.05L) {
            ctx.canvas.textOut(wrapSub(point.x, 35), wrapSub(point.y, 8), formatFixed(hours, 2));
            ctx.canvas.textOut(wrapAdd(point.x, 5), wrapSub(point.y, 8),
                               formatFixed(extendedTan(quarters * kHour / 4.0L), 2));
        }
    }
    // rightBase is 0 here, so these are the positions of the 0-hour and 6-hour graduations.
    const float noon = rightPosition(ctx, 1.0F);
    drawLineAxis(ctx, vars.xRight, noon, rightPosition(ctx, kSixHours));
    const std::int32_t top = roundToPixel(rightPosition(ctx, 1.0F));
    ctx.canvas.textOut(wrapAdd(320, vars.xRight), wrapAdd(wrapSub(vars.yBase, 22), top),
                       "Hour from noon");
    ctx.canvas.textOut(zLinePixel(vars.xRight), wrapAdd(wrapSub(vars.yBase, 2), top),
                       "Dist to hr.ln");
}

// Calendar point distance 0.0 to 3.0 on the diagonal: long ticks at the whole values, labels
// on the right of the diagonal below 1 only.
void drawDistanceScale(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    ctx.canvas.markScale(ScaleRole::Center, "CAL PT DIST");
    for (std::int32_t counter = 0; counter <= 30; ++counter) {
        vars.iLeft = counter;
        vars.vLeft = store(counter / 10.0L);
        const float u = vars.vLeft;
        const std::int32_t tick = fracPart(u) < 0.01L ? 15 : 5;
        const Pixel point = drawDiagonalGraduation(ctx, u, counter / 10.0L, tick);
        if (u < 1) {
            ctx.canvas.textOut(wrapAdd(point.x, 10), wrapSub(point.y, 10), formatFixed(u, 1));
        }
    }
}

long double tanOfDegrees(long double v, const WorkingVariables&) {
    return std::tan(exact::radians(v));
}

long double cosOfHours(long double v, const WorkingVariables&) {
    return std::cos(exact::hourRadians(v));
}

} // namespace

void mPdial2Click(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    vars.xLeft = 100;
    vars.xRight = wrapAdd(300, ctx.read(Field::bValue));
    vars.yBase = 240;
    vars.modLeft = store(wrapAdd(ctx.read(Field::mRvalue), 5) * 800.0L / 10.0L);
    vars.modRight = 300.0F;
    drawChartPrologue(ctx);

    drawDeclinationScale(ctx);
    vars.diagLeftY = roundToPixel(leftPosition(ctx, tangentOf(0.0L)));
    vars.rightBase = roundToPixel(tangentOf(kTopDeclination));
    drawHourScale(ctx);
    vars.diagRightY = roundToPixel(rightPosition(ctx, kSixHours));
    measureDiagonal(vars);
    drawDistanceScale(ctx);
    drawDiagonal(ctx);
    drawDiagonalCaption(ctx, "CAL PT DIST");
}

const ChartEntry kMPdial2Chart{
    .controlName = "mPdial2",
    .title = "POLAR/MERIDIAN DIAL NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = mPdial2Click,
    .relation =
        {
            .formula = "u = tan δ / cos(15° × H)",
            .answer = exact::calendarDistance,
            .left = {"Declination", tanOfDegrees, Unit::Degrees},
            .center = {"CAL PT DIST", exact::diagonal, Unit::Number},
            .right = {"Hour from noon", cosOfHours, Unit::Hours},
        },
};

} // namespace nomogram
