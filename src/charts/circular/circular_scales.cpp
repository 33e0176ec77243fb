/*
 * Draws one scale of a circular chart from the callbacks held in a CircularScale. A value goes
 * through `placed` and pointOf to a point on the circle or the diameter, the tick is drawn there,
 * and the labels are asked for with that same point. Beside the drawing itself, the canvas is told
 * of the scale, its graduations and its labels.
 */
#include "charts/circular/circular_scales.h"

#include "drawing/arithmetic.h"

#include <string_view>
#include <vector>

namespace nomogram {
namespace {

CirclePoint pointOf(const Circle& circle, const CircularScale& scale, Extended placed) {
    switch (scale.on) {
    case Placement::LowerHalf:
        return circlePoint(circle, placed, Half::Lower);
    case Placement::UpperHalf:
        return circlePoint(circle, placed, Half::Upper);
    case Placement::Diameter:
        break;
    }
    return CirclePoint{diameterPoint(circle, placed), TickDirection::Down};
}

} // namespace

void drawCircularScale(ChartContext& ctx, const Circle& circle, const CircularScale& scale) {
    const std::string caption(ctx.chart.relation.rule(scale.role).caption);
    ctx.canvas.markScale(scale.role, caption);
    for (std::int32_t v = 0; v <= scale.last; ++v) {
        const CirclePoint p = pointOf(circle, scale, scale.placed(v));
        const PixelPoint at = drawCircleTick(ctx.canvas, p, scale.tick(v));
        ctx.canvas.markGraduation(scale.role, scale.reading(v), at.x, at.y);
        const std::vector<CircleLabel> labels = scale.labels(v, p);
        for (const CircleLabel& label : labels) {
            textAt(ctx.canvas, label.at, label.text);
        }
        // One mark for a graduation that has labels, however many it has: two texts at one value
        // still count once.
        if (!labels.empty()) {
            ctx.canvas.markLabel(scale.role);
        }
    }
    textAt(ctx.canvas, scale.captionAt(circle), caption);
}

PixelPoint belowCircle(const Circle& circle) {
    return PixelPoint{circle.left, wrapSub(circle.bottom, 14)};
}

PixelPoint aboveCircle(const Circle& circle) {
    return PixelPoint{circle.left, wrapAdd(circle.top, 14)};
}

} // namespace nomogram
