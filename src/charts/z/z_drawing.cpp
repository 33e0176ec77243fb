#include "charts/z/z_drawing.h"

#include "charts/parallel/scale_drawing.h"
#include "charts/scale_slots.h"
#include "charts/z/z_construction.h"
#include "drawing/arithmetic.h"
#include "drawing/prologue.h"
#include "drawing/round_to_pixel.h"

#include <vector>

namespace nomogram {
namespace {

// The pixel x of a vertical Z scale whose line lies `offset` from the plot frame's left edge.
std::int32_t zLinePixel(std::int32_t offset) {
    return wrapAdd(kFrameLeft, offset);
}

std::int32_t rowOfOffset(const WorkingVariables& vars, std::int32_t offset) {
    return wrapAdd(wrapAdd(vars.yBase, kFrameTop), offset);
}

std::string_view ownCaption(const ChartContext& ctx, ScaleRole role) {
    return ctx.chart.relation.rule(role).caption;
}

void drawLabels(ChartContext& ctx, ScaleRole role, const ZScale& scale, float v, PixelPoint at) {
    const std::vector<ZLabel> labels = scale.labels(v);
    for (const ZLabel& label : labels) {
        ctx.canvas.textOut(wrapAdd(at.x, label.dx), wrapAdd(at.y, label.dy), label.text);
    }
    if (!labels.empty()) {
        ctx.canvas.markLabel(role);
    }
}

// The counter and value variables a Z chart's scale counts with: those of the next role round, the
// left line's in iRight and vRight, the right line's in iCenter and vCenter, the diagonal's in
// iLeft and vLeft, as every Z chart leaves them.
ScaleSlots countingSlots(ScaleRole role) {
    switch (role) {
    case ScaleRole::Left:
        return slotsOf(ScaleRole::Right);
    case ScaleRole::Right:
        return slotsOf(ScaleRole::Center);
    case ScaleRole::Center:
        break;
    }
    return slotsOf(ScaleRole::Left);
}

// Counts a scale's graduations into its working variables; `draw` draws one and gives its point.
template <typename Graduation>
void countGraduations(ChartContext& ctx, ScaleRole role, const ZScale& scale, Graduation draw) {
    WorkingVariables& vars = ctx.vars;
    const ScaleSlots slots = countingSlots(role);
    for (std::int32_t counter = scale.first; counter <= scale.last; ++counter) {
        vars.*slots.counter = counter;
        vars.*slots.value = store(scale.valueOf(counter));
        const float v = vars.*slots.value;
        drawLabels(ctx, role, scale, v, draw(counter, v));
    }
}

// A vertical scale: graduations with a tick of 10 pixels to the left, its axis and captions.
void drawLineScale(ChartContext& ctx, ScaleRole role, const ZScale& scale) {
    const auto position = role == ScaleRole::Left ? leftPosition : rightPosition;
    const std::int32_t WorkingVariables::*line = slotsOf(role).line;
    ctx.canvas.markScale(role, ownCaption(ctx, role));
    countGraduations(ctx, role, scale, [&](std::int32_t counter, float v) {
        const float p = position(ctx, scale.function(v));
        const PixelPoint at{zLinePixel(ctx.vars.*line), rowOf(ctx, p)};
        ctx.canvas.moveTo(at.x, at.y);
        ctx.canvas.lineTo(wrapSub(at.x, scale.tick(v)), at.y);
        ctx.canvas.markGraduation(role, scale.reading(counter), at.x, at.y);
        return at;
    });
    const float from = position(ctx, scale.axisFromF);
    const float to = position(ctx, scale.axisToF);
    const std::int32_t x = zLinePixel(ctx.vars.*line);
    ctx.canvas.moveTo(x, rowOf(ctx, from));
    ctx.canvas.lineTo(x, rowOf(ctx, to));
    const std::int32_t rp = roundToPixel(position(ctx, scale.captionF));
    for (const ZCaption& caption : scale.captions) {
        const std::string_view text = caption.text.empty() ? ownCaption(ctx, role) : caption.text;
        ctx.canvas.textOut(wrapAdd(zLinePixel(ctx.vars.*line), caption.dx),
                           wrapAdd(wrapAdd(ctx.vars.yBase, caption.dy), rp), std::string(text));
    }
}

// The diagonal's graduations at the points of C, each with its tick to the left.
void drawDiagonalScale(ChartContext& ctx, const ZScale& scale) {
    ctx.canvas.markScale(ScaleRole::Center, ownCaption(ctx, ScaleRole::Center));
    countGraduations(ctx, ScaleRole::Center, scale, [&](std::int32_t counter, float c) {
        const std::int32_t tick = scale.tick(c);
        const DiagonalPoint point = diagonalPoint(ctx.vars, c);
        const PixelPoint at{wrapAdd(kFrameLeft, roundToPixel(point.x)), rowOf(ctx, point.y)};
        ctx.canvas.moveTo(at.x, at.y);
        ctx.canvas.lineTo(wrapSub(at.x, tick), at.y);
        ctx.canvas.markGraduation(ScaleRole::Center, scale.reading(counter), at.x, at.y);
        return at;
    });
}

void drawDiagonal(ChartContext& ctx) {
    const WorkingVariables& vars = ctx.vars;
    ctx.canvas.moveTo(zLinePixel(vars.xLeft), rowOfOffset(vars, vars.diagLeftY));
    ctx.canvas.lineTo(zLinePixel(vars.xRight), rowOfOffset(vars, vars.diagRightY));
}

// 50 pixels below the diagonal's right end, at x 450 plus half the diagonal's width: its
// middle, for a diagonal that starts at xLeft 100.
void drawDiagonalCaption(ChartContext& ctx) {
    const WorkingVariables& vars = ctx.vars;
    // Half of a 64-bit width always fits, so only the offsets wrap, like every pixel sum.
    const auto halfWidth = static_cast<std::int32_t>(diagonalWidth(vars) / 2);
    ctx.canvas.textOut(wrapAdd(450, halfWidth),
                       wrapAdd(wrapAdd(vars.yBase, kFrameTop + 50), vars.diagRightY),
                       std::string(ownCaption(ctx, ScaleRole::Center)));
}

} // namespace

Extended countedValue(std::int32_t counter) {
    return counter;
}

void drawZScales(ChartContext& ctx, const ZScale& left, const ZScale& right, const ZScale& center) {
    WorkingVariables& vars = ctx.vars;
    drawLineScale(ctx, ScaleRole::Left, left);
    vars.diagLeftY = roundToPixel(leftPosition(ctx, left.axisFromF));
    vars.rightBase = roundToPixel(left.axisToF);
    drawLineScale(ctx, ScaleRole::Right, right);
    vars.diagRightY = roundToPixel(rightPosition(ctx, right.axisToF));
    measureDiagonal(vars);
    drawDiagonalScale(ctx, center);
    drawDiagonal(ctx);
    drawDiagonalCaption(ctx);
}

} // namespace nomogram
