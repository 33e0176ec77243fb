#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"
#include "text/integer_parse.h"

#include <cstdint>

namespace nomogram {

// What a chart's click handler works with: its own entry, the fields it reads, the labels and
// canvas it draws on, and the working variables it shares with the other charts.
struct ChartContext {
    const ChartEntry& chart;
    const FieldSource& fields;
    RecommendationDisplay& recommendations;
    Canvas& canvas;
    WorkingVariables& vars;

    // Every read parses the field's current text anew.
    std::int32_t read(Field field) const { return parseInteger(fields.fieldText(field)); }
    std::int32_t yDisp() const { return read(Field::yDisp); }
};

} // namespace nomogram
