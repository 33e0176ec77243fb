#include "charts/chart_entries.h"
#include "charts/chart_handlers.h"
#include "charts/chart_prologue.h"
#include "charts/exact_functions.h"
#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"
#include "drawing/prologue.h"
#include "drawing/round_to_pixel.h"
#include "drawing/trigonometry.h"

#include <cmath>
#include <string>

namespace nomogram {
namespace {

// One of the three lines from the zero point O at (xLeft, yDisp), leaning up at `angle` radians
// counter-clockwise from the horizontal to the right. The right line's ticks cross it and its
// labels stand below it; the others' ticks and labels are on their left.
struct Ray {
    ScaleRole role;
    float WorkingVariables::*modulus;
    long double angle;
    bool ticksAcross;
    const char* caption;
};

struct RayPixel {
    std::int32_t x;
    std::int32_t y;
};

// The point of v: x counted from 350 and a position downward from yBase + 18, both stored, then
// drawn at 350 + roundToPixel(x), yBase + 18 + roundToPixel(p).
RayPixel pointOf(const ChartContext& ctx, const Ray& ray, float v) {
    const WorkingVariables& vars = ctx.vars;
    const long double modulus = vars.*ray.modulus;
    const float x = store(v * modulus * extendedCos(ray.angle) + vars.xLeft);
    const float p = store(-modulus * v * extendedSin(ray.angle) + ctx.yDisp());
    const std::int32_t column = wrapAdd(350, roundToPixel(x));
    return RayPixel{column, wrapAdd(wrapAdd(vars.yBase, 18), roundToPixel(p))};
}

// Graduations 0 to 20, labelled to 10, at 15 and at 20, the axis from O and the caption 30
// pixels above the far end.
void drawRay(ChartContext& ctx, const Ray& ray) {
    WorkingVariables& vars = ctx.vars;
    ctx.canvas.markScale(ray.role, ray.caption);
    RayPixel farEnd{};
    for (std::int32_t counter = 0; counter <= 20; ++counter) {
        vars.iRight = counter;
        vars.vRight = store(counter);
        const float v = vars.vRight;
        const RayPixel point = pointOf(ctx, ray, v);
        if (ray.ticksAcross) {
            ctx.canvas.moveTo(point.x, wrapSub(point.y, 5));
            ctx.canvas.lineTo(point.x, wrapAdd(point.y, 5));
        } else {
            ctx.canvas.moveTo(point.x, point.y);
            ctx.canvas.lineTo(wrapSub(point.x, 10), point.y);
        }
        ctx.canvas.markGraduation(ray.role, v, point.x, point.y);
        if (v < 11 || v == 15 || v == 20) {
            const std::string label = formatFixed(v, 0);
            if (ray.ticksAcross) {
                ctx.canvas.textOut(point.x, wrapAdd(point.y, 2), label);
            } else {
                ctx.canvas.textOut(wrapSub(point.x, 20), wrapSub(point.y, 8), label);
            }
        }
        farEnd = point;
    }
    const RayPixel origin = pointOf(ctx, ray, 0.0F);
    ctx.canvas.moveTo(origin.x, origin.y);
    const RayPixel end = pointOf(ctx, ray, 20.0F);
    ctx.canvas.lineTo(end.x, end.y);
    ctx.canvas.textOut(farEnd.x, wrapSub(farEnd.y, 30), ray.caption);
}

// 1/C = 1/L + 1/R, with C = 0 where L or R is 0.
exact::Answer harmonic(long double l, long double r) {
    if (l + r == 0) {
        return std::nullopt;
    }
    return l * r / (l + r);
}

} // namespace

void testType4Click(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    vars.xLeft = wrapAdd(ctx.read(Field::bValue), 100);
    const float angle = store(ctx.read(Field::vAngle));
    vars.yBase = 550;
    vars.modLeft = store(ctx.read(Field::mRvalue) * 15.0L / 10.0L);
    const long double a = angle * kDegree;
    vars.modCenter = store(extendedCos(a) * 2.0L * vars.modLeft);
    drawChartPrologue(ctx);

    // The right line is the horizontal one: its cosine 1 and sine 0 leave x = v × modLeft +
    // xLeft and p = yDisp exactly. The center line bisects the angle of the outer two; the left
    // line's axis runs at the same doubled angle as its graduations.
    using W = WorkingVariables;
    drawRay(ctx, Ray{ScaleRole::Left, &W::modLeft, a * 2.0L, false, "LEFT 0:20"});
    drawRay(ctx, Ray{ScaleRole::Center, &W::modCenter, a, false, "CENTER 0:20"});
    drawRay(ctx, Ray{ScaleRole::Right, &W::modLeft, 0.0L, true, "RIGHT 0:20"});
}

const ChartEntry kTestType4Chart{
    .controlName = "testType4",
    .title = "TEST TYPE 4: NOMOGRAM",
    .recommendations = &kRecommendationsC,
    .scaleColor = kScaleRed,
    .handler = testType4Click,
    .relation =
        {
            .formula = "1/C = 1/L + 1/R",
            .answer = harmonic,
            .left = {"LEFT 0:20", exact::linear, Unit::Number},
            .center = {"CENTER 0:20", exact::linear, Unit::Number},
            .right = {"RIGHT 0:20", exact::linear, Unit::Number},
        },
};

} // namespace nomogram
