#pragma once

#include "drawing/geometry.h"
#include "reading/scale_geometry.h"

#include <cmath>
#include <optional>

namespace nomogram::testing {

// How far p lies from the straight line (not the segment); nothing when the line's two points
// coincide and so fix no direction.
inline std::optional<double> distanceFrom(const Line& line, Point p) {
    const double length = distance(line.from, line.to);
    if (length == 0) {
        return std::nullopt;
    }
    const double cross = (line.to.x - line.from.x) * (p.y - line.from.y) -
                         (line.to.y - line.from.y) * (p.x - line.from.x);
    return std::fabs(cross) / length;
}

// The graduation step at a crossing.
inline long double stepOf(const ScaleCrossing& crossing) {
    return std::fabs(crossing.next - crossing.previous);
}

} // namespace nomogram::testing
