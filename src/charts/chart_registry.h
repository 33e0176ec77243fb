#pragma once

#include "charts/chart_relation.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"

#include <span>
#include <string_view>

namespace nomogram {

struct ChartContext;
using ChartHandler = void (*)(ChartContext&);

// Everything about one chart: the one place a chart is described. Its own file defines it, with
// the handler that draws it (set-up, prologue, then its scales by its family's drawer) and the
// relation a reader reads it by; the registry lists it.
struct ChartEntry {
    std::string_view controlName; // the button's name, e.g. "hdial"
    std::string_view caption;     // the button's caption, e.g. "ana:x:y"
    // What the chart answers, the start of its button's tooltip, e.g. "Horizontal dial: hour-line
    // angle H from latitude φ and time t".
    std::string_view answers;
    std::string_view title; // drawn above the plot frame
    // The captions of the recommendation labels, and the pen the scales are drawn in.
    const Recommendations* recommendations;
    Color scaleColor;
    // Draws the chart; a handler that fails throws ChartFailure at the failing step, leaving what
    // it drew.
    ChartHandler handler;
    // The relation it solves; the marks its scales leave carry the captions of its rules.
    ChartRelation relation;
};

// The fifteen charts in the order of the buttons' tab order.
std::span<const ChartEntry> allCharts();

// The chart of a button name, compared without regard to case; nullptr when there is none.
const ChartEntry* findChart(std::string_view controlName);

} // namespace nomogram
