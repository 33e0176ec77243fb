/*
 * Unpacks the chart's entry for drawPrologue; the entry's recommendations pointer is dereferenced,
 * so it must be set.
 */
#include "charts/chart_prologue.h"

#include "drawing/prologue.h"

#include <string>

namespace nomogram {

void drawChartPrologue(ChartContext& ctx) {
    drawPrologue(ctx.recommendations, ctx.canvas, *ctx.chart.recommendations,
                 std::string(ctx.chart.title), ctx.chart.scaleColor);
}

} // namespace nomogram
