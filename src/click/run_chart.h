#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"

#include <optional>
#include <string>

namespace nomogram {

// Runs a chart on the fields, labels and canvas given, with the working variables `vars`, which
// keep what the chart set; the failure message when it failed, nothing when it completed. A
// failed chart leaves what it drew.
std::optional<std::string> runChart(const ChartEntry& chart, const FieldSource& fields,
                                    RecommendationDisplay& recommendations, Canvas& canvas,
                                    WorkingVariables& vars);

} // namespace nomogram
