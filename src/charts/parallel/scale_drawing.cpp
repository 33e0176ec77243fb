/*
 * Paints a ParallelScale on the canvas. The graduation loop writes each counter and value into the
 * chart's shared working variables, then asks the scale's callbacks for position, tick, reading
 * and labels. The axis and captions follow, and the order matters because an axis end may be taken
 * from the value the loop left behind. Positions are rounded to whole pixels before the frame
 * offsets are added.
 */
#include "charts/parallel/scale_drawing.h"

#include "drawing/arithmetic.h"
#include "drawing/prologue.h"
#include "drawing/round_to_pixel.h"

#include <utility>

namespace nomogram {
namespace {

using W = WorkingVariables;

// Counter and value can be borrowed from another role through countsWith, while the line is the
// scale's own.
std::int32_t W::*counterSlot(const ParallelScale& scale) {
    return slotsOf(scale.countsWith.value_or(scale.role)).counter;
}

std::int32_t W::*lineSlot(const ParallelScale& scale) {
    return slotsOf(scale.role).line;
}

} // namespace

float W::*valueSlot(const ParallelScale& scale) {
    return slotsOf(scale.countsWith.value_or(scale.role)).value;
}

std::int32_t linePixel(std::int32_t offset) {
    return wrapAdd(kFrameLeft, roundToPixel(static_cast<float>(offset)));
}

std::int32_t rowOf(const ChartContext& ctx, float position) {
    return wrapAdd(wrapAdd(ctx.vars.yBase, kFrameTop), roundToPixel(position));
}

void drawGraduations(ChartContext& ctx, const ParallelScale& scale) {
    WorkingVariables& vars = ctx.vars;
    ctx.canvas.markScale(scale.role, ctx.chart.relation.rule(scale.role).caption);
    // An empty range is still marked as a scale, but leaves the counter and value variables as
    // they were.
    if (scale.first > scale.last) {
        return;
    }
    // The end is tested after the body, so the counter variable stays at last rather than one past
    // it, and the increment can't overflow even at the largest integer.
    for (std::int32_t counter = scale.first;; ++counter) {
        vars.*counterSlot(scale) = counter;
        vars.*valueSlot(scale) = store(scale.valueOf(counter));
        // Read back after storing, so that position, tick and labels all work from the same
        // single-precision value.
        const float v = vars.*valueSlot(scale);
        const float p = scale.position(ctx, v);
        const std::int32_t rp = roundToPixel(p);
        const std::int32_t x = linePixel(vars.*lineSlot(scale));
        const std::int32_t row = wrapAdd(wrapAdd(vars.yBase, kFrameTop), rp);
        ctx.canvas.moveTo(x, row);
        const Tick tick = scale.tick(v);
        ctx.canvas.lineTo(wrapSub(x, tick.length), row);
        // There is no moveTo in between: the second stroke goes on from the end of the first.
        if (tick.continuedTo != 0) {
            ctx.canvas.lineTo(wrapSub(x, tick.continuedTo), row);
        }
        ctx.canvas.markGraduation(scale.role, scale.reading(v), x, row);
        const std::vector<Label> labels = scale.labels(v);
        for (const Label& label : labels) {
            ctx.canvas.textOut(wrapSub(x, label.offset), wrapAdd(wrapAdd(vars.yBase, 10), rp),
                               label.text);
        }
        // Marked once per graduation, even where it carries two labels.
        if (!labels.empty()) {
            ctx.canvas.markLabel(scale.role);
        }
        if (counter == scale.last) {
            break;
        }
    }
}

void drawAxis(ChartContext& ctx, const ParallelScale& scale) {
    const std::int32_t x = linePixel(ctx.vars.*lineSlot(scale));
    ctx.canvas.moveTo(x, rowOf(ctx, scale.axisFrom(ctx)));
    ctx.canvas.lineTo(x, rowOf(ctx, scale.axisTo(ctx)));
}

void drawCaptions(ChartContext& ctx, const ParallelScale& scale) {
    for (const Caption& caption : scale.captions) {
        const std::int32_t rp = roundToPixel(scale.captionAt(ctx));
        const std::string text = caption.text.empty()
                                     ? std::string(ctx.chart.relation.rule(scale.role).caption)
                                     : caption.text;
        ctx.canvas.textOut(wrapAdd(linePixel(ctx.vars.*lineSlot(scale)), caption.dx),
                           wrapAdd(wrapAdd(ctx.vars.yBase, caption.dy), rp), text);
    }
}

void drawScale(ChartContext& ctx, const ParallelScale& scale) {
    drawGraduations(ctx, scale);
    drawAxis(ctx, scale);
    drawCaptions(ctx, scale);
}

Caption captionAbove(std::string text) {
    // drawCaptions adds dy to yBase without the frame's top that rowOf includes, so −2 already
    // lies well above the tick's row.
    return Caption{0, -2, std::move(text)};
}

} // namespace nomogram
