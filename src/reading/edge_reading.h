#pragma once

#include "charts/chart_relation.h"
#include "charts/working_variables.h"
#include "drawing/geometry.h"
#include "reading/chart_marks.h"
#include "reading/scale_geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace nomogram {

// What a straight edge laid anywhere across a drawn chart reads on one of its scales.
struct EdgeScaleReading {
    ScaleRole role;
    std::string caption;
    Unit unit;
    // Where the edge crosses the scale nearest the edge's first point; nothing: off scale.
    std::optional<ScaleCrossing> crossing;
};

struct EdgeReading {
    // The chart's scales in the order it drew them.
    std::vector<EdgeScaleReading> scales;
    // The center value the relation gives for the left and right readings, where the edge
    // crosses both and the relation has an answer.
    std::optional<Extended> exact;
};

// Reads a chart drawn, through a MarkingCanvas, with the working variables `vars`, along the
// straight line through the edge's two points.
EdgeReading readEdge(const ChartMarks& marks, const ChartRelation& relation,
                     const WorkingVariables& vars, const Line& edge);

} // namespace nomogram
