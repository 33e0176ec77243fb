#pragma once

#include "canvas/rgb_image.h"
#include "charts/chart_relation.h"
#include "charts/working_variables.h"
#include "click/chart_click.h"
#include "drawing/prologue.h"
#include "reading/chart_marks.h"
#include "reading/straight_edge_model.h"

#include <optional>

namespace nomogram {

// The chart the page shows, and the straight edge over it: what every binding of the page reads.
struct ShownChart {
    // The click that drew it, for what names the chart and its fields; nothing before any.
    std::optional<ChartClick> click;
    StraightEdgeModel edge;
    // The chart's pixels the readout is placed among, in the page's byte order (R, G, B, A).
    RgbImage area{kAreaSize, kAreaSize, kOpaqueWhite};
    // What the chart marked, to lay an edge through two values as `render --isopleth` does.
    ChartMarks marks;
    WorkingVariables vars;
    const ChartRelation* relation = nullptr;
};

// The page has one chart area.
ShownChart& shownChart();

} // namespace nomogram
