#pragma once

#include "charts/chart_relation.h"
#include "charts/working_variables.h"
#include "reading/chart_marks.h"
#include "reading/geometry.h"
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
    std::optional<long double> value;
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

// Reads a chart that was drawn, through a MarkingCanvas, with the working variables `vars`.
// Fails when a value lies outside the range its scale draws, or when the two points coincide.
ReadingOutcome readMarks(const ChartMarks& marks, const ChartRelation& relation,
                         const WorkingVariables& vars, long double left, long double right);

} // namespace nomogram
