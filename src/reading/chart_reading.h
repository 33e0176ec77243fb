#pragma once

#include "charts/chart_relation.h"
#include "charts/working_variables.h"
#include "drawing/geometry.h"
#include "reading/chart_marks.h"
#include "reading/scale_geometry.h"

#include <optional>
#include <string>
#include <variant>

namespace nomogram {

// One scale of a reading.
struct ScaleReading {
    ScaleRole role;
    std::string caption;
    Unit unit;
    // The value given, or on the center scale the exact answer of the chart's relation; nothing
    // where the relation has none.
    std::optional<Extended> value;
    // Where the straight edge meets the scale; nothing when it misses it (off scale).
    std::optional<Point> at;
};

// A straight edge laid through the points of a left and a right value.
struct ChartReading {
    ScaleReading left;
    ScaleReading right;
    ScaleReading center;
    // The center as a reader finds it on the graduations where the edge crosses them; nothing
    // when the edge misses the center scale.
    std::optional<ScaleCrossing> graphical;
    // The edge to draw: from the left point to the right one, carried on past both.
    Line isopleth;
};

struct ReadingFailure {
    std::string message;
};

using ReadingOutcome = std::variant<ChartReading, ReadingFailure>;

// How far the drawn edge runs on past the two points it is laid through.
inline constexpr double kIsoplethOvershoot = 20;

// A value given on one of the outer scales, with its point there, or why it has none.
using PlacedValue = std::variant<ScaleReading, ReadingFailure>;

// Places a value on the scale of `role` of a chart drawn, through a MarkingCanvas, with the
// working variables `vars`. Fails when the chart drew no such scale or the value lies outside the
// range it draws.
PlacedValue placeValue(const ChartMarks& marks, const ChartRelation& relation,
                       const WorkingVariables& vars, ScaleRole role, Extended v);

// Reads the chart along the straight edge through a placed left and right value (each with its
// value and point). Fails when the two points coincide.
ReadingOutcome readPlaced(const ChartMarks& marks, const ChartRelation& relation,
                          const WorkingVariables& vars, ScaleReading left, ScaleReading right);

// Reads a chart that was drawn, through a MarkingCanvas, with the working variables `vars`.
// Fails when a value lies outside the range its scale draws, or when the two points coincide.
ReadingOutcome readMarks(const ChartMarks& marks, const ChartRelation& relation,
                         const WorkingVariables& vars, Extended left, Extended right);

} // namespace nomogram
