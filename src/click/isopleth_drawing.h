#pragma once

#include "click/chart_click.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"
#include "reading/chart_reading.h"
#include "reading/geometry.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nomogram {

// A straight edge to lay across a chart: through the points of a value on its left scale and a
// value on its right scale.
struct IsoplethValues {
    long double left;
    long double right;
};

// "40,3": the values as --isopleth takes them.
std::string isoplethText(const IsoplethValues& values);

// One straight edge asked for, and what came of it: the reading whose isopleth was drawn, or why
// none could be.
struct LaidIsopleth {
    IsoplethValues values;
    ReadingOutcome outcome;
};

// A chart drawn with its straight edges.
struct DrawnChart {
    // The chart's own failure; then no straight edge is laid.
    std::optional<std::string> failure;
    // In the order asked for.
    std::vector<LaidIsopleth> isopleths;
};

// Draws the click's chart and then, on top, the isopleth of each pair of values that reads on
// it. The chart is read from the marks of this very drawing. Without isopleths it draws exactly
// what drawClick draws.
DrawnChart drawWithIsopleths(const ChartClick& click, std::span<const IsoplethValues> isopleths,
                             Canvas& canvas, RecommendationDisplay& recommendations);

// The straight edge's line in its colour, its ends rounded to pixels.
void drawIsopleth(Canvas& canvas, const Line& isopleth);

} // namespace nomogram
