#pragma once

#include "click/chart_click.h"
#include "drawing/canvas.h"
#include "drawing/geometry.h"
#include "drawing/recommendations.h"
#include "reading/chart_reading.h"
#include "reading/chart_sweep.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nomogram {

// A straight edge to lay across a chart: through the points of a value on its left scale and a
// value on its right scale.
struct IsoplethValues {
    Extended left;
    Extended right;
};

// The straight edges to lay across a chart after it is drawn: one through each pair of values, in
// the order given, then the fan of a sweep, where one is asked for.
struct StraightEdges {
    std::vector<IsoplethValues> isopleths;
    std::optional<SweepSettings> fan;
};

// "40,3": the values as --isopleth takes them.
std::string isoplethText(const IsoplethValues& values);

// One straight edge asked for, and what came of it: the reading whose isopleth was drawn, or why
// none could be.
struct LaidIsopleth {
    IsoplethValues values;
    ReadingOutcome outcome;
};

// The fan asked for, and what came of it: the sweep whose edges were drawn, or why there is none.
struct LaidFan {
    SweepSettings settings;
    SweepOutcome outcome;
};

// A chart drawn with its straight edges.
struct DrawnChart {
    // The chart's own failure; then no straight edge is laid.
    std::optional<std::string> failure;
    // In the order asked for.
    std::vector<LaidIsopleth> isopleths;
    std::optional<LaidFan> fan;
};

// Draws the click's chart and then, on top, the isopleth of each pair of values that reads on
// it, and the fan: the straight edge from the held value to each swept graduation. The chart is
// read from the marks of this very drawing. Without straight edges it draws exactly what
// drawClick draws.
DrawnChart drawWithIsopleths(const ChartClick& click, const StraightEdges& edges, Canvas& canvas,
                             RecommendationDisplay& recommendations);

// The straight edge's line in its colour, its ends rounded to pixels.
void drawIsopleth(Canvas& canvas, const Line& isopleth);

} // namespace nomogram
