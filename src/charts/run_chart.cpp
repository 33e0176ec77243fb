/*
 * Turns a thrown ChartFailure into a returned message, while any other exception passes through to
 * the caller.
 */
#include "charts/run_chart.h"

#include "drawing/failure.h"

namespace nomogram {

std::optional<std::string> runChart(ChartHandler handler, ChartContext& ctx) {
    try {
        handler(ctx);
    } catch (const ChartFailure& failure) {
        return std::string(failure.what());
    }
    return std::nullopt;
}

} // namespace nomogram
