#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/working_variables.h"
#include "reading/chart_marks.h"
#include "reading/chart_reading.h"
#include "reading/chart_sweep.h"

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

MarkedRun runMarked(const ChartEntry& chart, const FieldSource& fields);

// Runs a chart with the fields given, drawing nothing, and reads it. Fails as readMarks does,
// and with the chart's own message when the chart fails.
ReadingOutcome readChart(const ChartEntry& chart, const FieldSource& fields, Extended left,
                         Extended right);

// Runs a chart with the fields given, drawing nothing, and sweeps it. Fails as sweepMarks does,
// and with the chart's own message when the chart fails.
SweepOutcome sweepChart(const ChartEntry& chart, const FieldSource& fields,
                        const SweepSettings& settings);

} // namespace nomogram
