/*
 * Holds one click, a chart with its field texts, and replays it on a given canvas with fresh
 * working variables, so no drawing depends on an earlier one.
 */
#include "app/command/chart_click.h"

#include "charts/run_chart.h"
#include "charts/working_variables.h"

#include <cstddef>
#include <utility>

namespace nomogram {

// Keeps a pointer to the entry, which must therefore outlive the click.
ChartClick::ChartClick(const ChartEntry& entry) : chart(&entry) {
    for (const Field f : kAllFields) {
        setField(f, std::string(initialFieldText(f)));
    }
}

// The enumerator's value is the array index.
void ChartClick::setField(Field f, std::string text) {
    fieldTexts[static_cast<std::size_t>(f)] = std::move(text);
}

const std::string& ChartClick::field(Field f) const {
    return fieldTexts[static_cast<std::size_t>(f)];
}

std::optional<std::string> drawClick(const ChartClick& click, Canvas& canvas,
                                     RecommendationDisplay& recommendations) {
    FieldTexts fields;
    for (const Field f : kAllFields) {
        fields.setFieldText(f, click.field(f));
    }
    WorkingVariables vars;
    ChartContext ctx{fields, recommendations, canvas, vars};
    return runChart(click.chart->handler, ctx);
}

} // namespace nomogram
