#pragma once

#include "charts/chart_context.h"
#include "charts/chart_registry.h"

#include <optional>
#include <string>

namespace nomogram {

// Runs one click handler; the failure message when it failed, nothing when it completed.
std::optional<std::string> runChart(ChartHandler handler, ChartContext& ctx);

} // namespace nomogram
