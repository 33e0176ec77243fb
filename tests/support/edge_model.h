#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/marked_run.h"
#include "reading/straight_edge_model.h"

#include <string_view>

namespace nomogram::testing {

// The straight edge over a chart drawn with the initial fields.
inline StraightEdgeModel edgeOver(const ChartEntry& chart) {
    const MarkedRun run = runMarked(chart, FieldTexts{});
    StraightEdgeModel edge;
    edge.setChart(run.marks, run.vars, &chart.relation);
    return edge;
}

inline StraightEdgeModel edgeOver(std::string_view name) {
    return edgeOver(*findChart(name));
}

} // namespace nomogram::testing
