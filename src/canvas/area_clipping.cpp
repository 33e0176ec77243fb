/*
 * Holds the box arithmetic that keeps drawn shapes near the drawing area: building the boxes,
 * testing whether two meet and cutting a segment to one.
 */
#include "canvas/area_clipping.h"

#include "drawing/prologue.h"

#include <algorithm>

namespace nomogram {

Box drawingAreaBox() {
    return {kAreaLeft, kAreaTop, kAreaRight, kAreaBottom};
}

Box penArea(std::int32_t penWidth) {
    const double margin = penWidth;
    const Box area = drawingAreaBox();
    return {area.left - margin, area.top - margin, area.right + margin, area.bottom + margin};
}

Point pixelCentre(std::int32_t x, std::int32_t y) {
    return {static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5};
}

bool meet(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::optional<Line> clipped(Point from, Point to, const Box& box) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double enter = 0.0;
    double leave = 1.0;
    const auto limit = [&](double p, double q) {
        // A line parallel to this edge never crosses it, so it only has to lie on the inner side.
        if (p == 0.0) {
            return q >= 0.0;
        }
        const double t = q / p;
        // Negative p means the line enters through this edge, positive that it leaves: from x =
        // 135 to 1135, the limits 335 and 1015 give enter 0.2 and leave 0.88.
        if (p < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        return enter <= leave;
    };
    const bool inside = limit(-dx, from.x - box.left) && limit(dx, box.right - from.x) &&
                        limit(-dy, from.y - box.top) && limit(dy, box.bottom - from.y);
    if (!inside) {
        return std::nullopt;
    }
    return Line{{from.x + dx * enter, from.y + dy * enter},
                {from.x + dx * leave, from.y + dy * leave}};
}

} // namespace nomogram
