/*
 * Draws one scale of an angled chart: its ticks, marks and labels in order of value, then the
 * axis, then the caption. pointOf places the graduations and the axis ends alike. The scale's
 * modulus must be in the working variables before drawRay is called, and drawRay overwrites iRight
 * and vRight whatever the scale's role.
 */
#include "charts/angled/ray_drawing.h"

#include "charts/pixel_point.h"
#include "drawing/arithmetic.h"
#include "drawing/prologue.h"
#include "drawing/round_to_pixel.h"
#include "numerics/trigonometry.h"
#include "text/format_fixed.h"

#include <string>

namespace nomogram {
namespace {

// The point of v: x counted from the frame's left edge and a position downward from yBase plus
// the frame's top, both stored, then drawn at their pixels rounded.
PixelPoint pointOf(const ChartContext& ctx, const Ray& ray, float v) {
    // With modulus 15, angle 0, xLeft 100 and v = 2, x is 2 × 15 + 100 = 130 and p is yDisp. The
    // sine term is negative because y grows downward, so a positive angle leans up.
    const WorkingVariables& vars = ctx.vars;
    const Extended modulus = vars.*ray.modulus;
    const float x = store(v * modulus * extendedCos(ray.angle) + vars.xLeft);
    const float p = store(-modulus * v * extendedSin(ray.angle) + ctx.yDisp());
    const std::int32_t column = wrapAdd(kFrameLeft, roundToPixel(x));
    return PixelPoint{column, wrapAdd(wrapAdd(vars.yBase, kFrameTop), roundToPixel(p))};
}

} // namespace

void drawRay(ChartContext& ctx, const Ray& ray) {
    WorkingVariables& vars = ctx.vars;
    const std::string caption(ctx.chart.relation.rule(ray.role).caption);
    ctx.canvas.markScale(ray.role, caption);
    PixelPoint farEnd{};
    for (std::int32_t counter = 0; counter <= 20; ++counter) {
        vars.iRight = counter;
        vars.vRight = store(counter);
        const float v = vars.vRight;
        const PixelPoint point = pointOf(ctx, ray, v);
        if (ray.ticksAcross) {
            ctx.canvas.moveTo(point.x, wrapSub(point.y, 5));
            ctx.canvas.lineTo(point.x, wrapAdd(point.y, 5));
        } else {
            ctx.canvas.moveTo(point.x, point.y);
            ctx.canvas.lineTo(wrapSub(point.x, 10), point.y);
        }
        ctx.canvas.markGraduation(ray.role, v, point.x, point.y);
        // v holds a whole number no greater than 20, which a float represents exactly, so
        // comparing with == is reliable.
        if (v < 11 || v == 15 || v == 20) {
            const std::string label = formatFixed(v, 0);
            if (ray.ticksAcross) {
                ctx.canvas.textOut(point.x, wrapAdd(point.y, 2), label);
            } else {
                ctx.canvas.textOut(wrapSub(point.x, 20), wrapSub(point.y, 8), label);
            }
            ctx.canvas.markLabel(ray.role);
        }
        // After the loop this is the pixel of graduation 20, from which the caption is placed.
        farEnd = point;
    }
    // The ends are computed as the graduations 0 and 20 were, so the axis meets their ticks
    // without a rounding gap.
    const PixelPoint origin = pointOf(ctx, ray, 0.0F);
    ctx.canvas.moveTo(origin.x, origin.y);
    const PixelPoint end = pointOf(ctx, ray, 20.0F);
    ctx.canvas.lineTo(end.x, end.y);
    ctx.canvas.textOut(farEnd.x, wrapSub(farEnd.y, 30), caption);
}

} // namespace nomogram
