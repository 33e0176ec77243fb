/*
 * Calls a chart's handler on a context built from the arguments, and turns a ChartFailure into its
 * message.
 */
#include "click/run_chart.h"

#include "charts/chart_context.h"
#include "numerics/failure.h"

namespace nomogram {

std::optional<std::string> runChart(const ChartEntry& chart, const FieldSource& fields,
                                    RecommendationDisplay& recommendations, Canvas& canvas,
                                    WorkingVariables& vars) {
    ChartContext ctx{chart, fields, recommendations, canvas, vars};
    try {
        // Only ChartFailure is caught; an exception of another type passes on to the caller.
        chart.handler(ctx);
    } catch (const ChartFailure& failure) {
        return std::string(failure.what());
    }
    return std::nullopt;
}

} // namespace nomogram
