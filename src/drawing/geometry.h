#pragma once

#include <optional>

namespace nomogram {

// A point of the drawing in client-area pixels, not rounded.
struct Point {
    double x;
    double y;

    friend bool operator==(const Point&, const Point&) = default;
};

// The straight line through two points, directed from `from` to `to`; as a segment it ends at
// both.
struct Line {
    Point from;
    Point to;
};

// The point a fraction t of the way from a to b.
Point between(Point a, Point b, double t);

double distance(Point a, Point b);

// Where the straight line crosses the segment from a to b, as the fraction of the way from a;
// nothing when it misses the segment or runs along it.
std::optional<double> crossingFraction(const Line& line, Point a, Point b);

// The segment carried on `by` pixels past each of its ends.
Line extended(const Line& segment, double by);

} // namespace nomogram
