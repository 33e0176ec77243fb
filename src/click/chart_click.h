#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"

#include <optional>
#include <string>

namespace nomogram {

// One click of a chart button with the texts its four fields held: enough to draw the chart
// again, anywhere.
struct ChartClick {
    explicit ChartClick(const ChartEntry& entry);

    void setField(Field field, std::string text);
    const std::string& field(Field field) const;
    // Puts the four texts into fields a chart reads.
    void copyFieldsTo(FieldTexts& fields) const;

    const ChartEntry* chart;
    FieldTexts fieldTexts; // the initial texts at first
};

// Runs the click's handler on fresh working variables, as on a fresh window; the failure message
// when the chart failed.
std::optional<std::string> drawClick(const ChartClick& click, Canvas& canvas,
                                     RecommendationDisplay& recommendations);

// The same on the working variables `vars`, which keep what the chart set for reading it; fresh
// ones draw what a fresh window draws.
std::optional<std::string> drawClick(const ChartClick& click, Canvas& canvas,
                                     RecommendationDisplay& recommendations,
                                     WorkingVariables& vars);

} // namespace nomogram
