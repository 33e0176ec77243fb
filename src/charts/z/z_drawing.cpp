#include "charts/z/z_drawing.h"

#include "charts/parallel/scale_drawing.h"
#include "charts/z/z_construction.h"
#include "drawing/arithmetic.h"
#include "drawing/round_to_pixel.h"

namespace nomogram {
namespace {

std::int32_t rowOfOffset(const WorkingVariables& vars, std::int32_t offset) {
    return wrapAdd(wrapAdd(vars.yBase, 18), offset);
}

} // namespace

std::int32_t zLinePixel(std::int32_t offset) {
    return wrapAdd(350, offset);
}

Pixel drawLineGraduation(ChartContext& ctx, ScaleRole role, long double reading,
                         std::int32_t lineOffset, float position) {
    const Pixel point{zLinePixel(lineOffset), rowOf(ctx, position)};
    ctx.canvas.moveTo(point.x, point.y);
    ctx.canvas.lineTo(wrapSub(point.x, 10), point.y);
    ctx.canvas.markGraduation(role, reading, point.x, point.y);
    return point;
}

void drawLineAxis(ChartContext& ctx, std::int32_t lineOffset, float from, float to) {
    const std::int32_t x = zLinePixel(lineOffset);
    ctx.canvas.moveTo(x, rowOf(ctx, from));
    ctx.canvas.lineTo(x, rowOf(ctx, to));
}

Pixel drawDiagonalGraduation(ChartContext& ctx, float c, long double reading,
                             std::int32_t tickLength) {
    const DiagonalPoint at = diagonalPoint(ctx.vars, c);
    const std::int32_t x = wrapAdd(350, roundToPixel(at.x));
    const Pixel point{x, rowOf(ctx, at.y)};
    ctx.canvas.moveTo(point.x, point.y);
    ctx.canvas.lineTo(wrapSub(point.x, tickLength), point.y);
    ctx.canvas.markGraduation(ScaleRole::Center, reading, point.x, point.y);
    return point;
}

void drawDiagonal(ChartContext& ctx) {
    const WorkingVariables& vars = ctx.vars;
    ctx.canvas.moveTo(zLinePixel(vars.xLeft), rowOfOffset(vars, vars.diagLeftY));
    ctx.canvas.lineTo(zLinePixel(vars.xRight), rowOfOffset(vars, vars.diagRightY));
}

void drawDiagonalCaption(ChartContext& ctx, const std::string& caption) {
    const WorkingVariables& vars = ctx.vars;
    // Half of a 64-bit width always fits, so only the offsets wrap, like every pixel sum.
    const auto halfWidth = static_cast<std::int32_t>(diagonalWidth(vars) / 2);
    ctx.canvas.textOut(wrapAdd(450, halfWidth), wrapAdd(wrapAdd(vars.yBase, 68), vars.diagRightY),
                       caption);
}

} // namespace nomogram
