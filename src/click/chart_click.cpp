#include "click/chart_click.h"

#include "click/run_chart.h"

#include <cstddef>
#include <utility>

namespace nomogram {

ChartClick::ChartClick(const ChartEntry& entry) : chart(&entry) {
    for (const Field f : kAllFields) {
        setField(f, std::string(initialFieldText(f)));
    }
}

void ChartClick::setField(Field f, std::string text) {
    fieldTexts[static_cast<std::size_t>(f)] = std::move(text);
}

const std::string& ChartClick::field(Field f) const {
    return fieldTexts[static_cast<std::size_t>(f)];
}

void ChartClick::copyFieldsTo(FieldTexts& fields) const {
    for (const Field f : kAllFields) {
        fields.setFieldText(f, field(f));
    }
}

std::optional<std::string> drawClick(const ChartClick& click, Canvas& canvas,
                                     RecommendationDisplay& recommendations) {
    WorkingVariables vars;
    return drawClick(click, canvas, recommendations, vars);
}

std::optional<std::string> drawClick(const ChartClick& click, Canvas& canvas,
                                     RecommendationDisplay& recommendations,
                                     WorkingVariables& vars) {
    FieldTexts fields;
    click.copyFieldsTo(fields);
    return runChart(*click.chart, fields, recommendations, canvas, vars);
}

} // namespace nomogram
