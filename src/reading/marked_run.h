#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/working_variables.h"
#include "reading/chart_marks.h"

#include <optional>
#include <string>

namespace nomogram {

// A chart run for its marks alone: nothing drawn, fresh working variables.
struct MarkedRun {
    ChartMarks marks;
    WorkingVariables vars;
    // The chart's failure message; the marks then hold what it marked before it failed.
    std::optional<std::string> failure;
};

MarkedRun runMarked(ChartHandler handler, const FieldSource& fields);

} // namespace nomogram
