#pragma once

#include "drawing/geometry.h"
#include "reading/chart_marks.h"
#include "reading/scale_function.h"

#include <optional>
#include <vector>

namespace nomogram {

// The lowest and highest values a scale draws.
struct ValueRange {
    Extended low;
    Extended high;

    bool contains(Extended v) const { return low <= v && v <= high; }
};

// Nothing for a scale without graduations.
std::optional<ValueRange> drawnRange(const MarkedScale& scale);

// Where a straight line crosses a scale, and what a reader makes of it there.
struct ScaleCrossing {
    // Interpolated between the two neighbouring graduations with the scale's function.
    Extended value;
    Point at;
    // The values of those two graduations, in drawing order.
    Extended previous;
    Extended next;

    // The graduation step at the crossing.
    Extended step() const;
};

// Every place the line crosses the polyline of the scale's graduations, in drawing order. A line
// that runs along a stretch of the scale does not cross it there, nor does a stretch between two
// graduations that the scale only joins through infinity.
std::vector<ScaleCrossing> crossings(const MarkedScale& scale, const ScaleFunction& f,
                                     const Line& line);

// The crossing nearest the line's `from` point; nothing when the line misses the scale's extent,
// that is when the scale is off the line.
std::optional<ScaleCrossing> crossingNearest(const MarkedScale& scale, const ScaleFunction& f,
                                             const Line& line);

// The point of a value, interpolated between its two neighbouring graduations; nothing when the
// value lies outside the range the scale draws.
std::optional<Point> pointOfValue(const MarkedScale& scale, const ScaleFunction& f, Extended v);

} // namespace nomogram
