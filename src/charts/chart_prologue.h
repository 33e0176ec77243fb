#pragma once

#include "charts/chart_context.h"

namespace nomogram {

// The prologue of the chart being drawn: its entry's recommendation captions, title and scale
// colour.
void drawChartPrologue(ChartContext& ctx);

} // namespace nomogram
