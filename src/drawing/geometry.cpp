#include "drawing/geometry.h"
#include "numerics/logarithm.h"

#include <cmath>

namespace nomogram {
namespace {

// Which side of the line p lies on, scaled by the line's length: the cross product.
double side(const Line& line, Point p) {
    return (line.to.x - line.from.x) * (p.y - line.from.y) -
           (line.to.y - line.from.y) * (p.x - line.from.x);
}

} // namespace

Point between(Point a, Point b, double t) {
    return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

double distance(Point a, Point b) {
    return extendedHypot(b.x - a.x, b.y - a.y);
}

std::optional<double> crossingFraction(const Line& line, Point a, Point b) {
    const double sideA = side(line, a);
    const double sideB = side(line, b);
    // Both on the line: the segment runs along it (or has no length), with no single crossing.
    if (sideA == sideB) {
        return std::nullopt;
    }
    if ((sideA > 0 && sideB > 0) || (sideA < 0 && sideB < 0)) {
        return std::nullopt;
    }
    return sideA / (sideA - sideB);
}

Line extended(const Line& segment, double by) {
    const double length = distance(segment.from, segment.to);
    if (length == 0) {
        return segment;
    }
    const double dx = (segment.to.x - segment.from.x) / length * by;
    const double dy = (segment.to.y - segment.from.y) / length * by;
    return Line{Point{segment.from.x - dx, segment.from.y - dy},
                Point{segment.to.x + dx, segment.to.y + dy}};
}

} // namespace nomogram
