/*
 * Keeps a chart together with its field texts and draws it by handing both to runChart. The
 * shorter drawClick supplies working variables that end with the call; the longer one leaves them
 * with the caller.
 */
#include "click/chart_click.h"

#include "click/run_chart.h"

#include <utility>

namespace nomogram {

// Keeps only the entry's address, so the entry must outlive the click and its copies.
ChartClick::ChartClick(const ChartEntry& entry) : chart(&entry) {}

void ChartClick::setField(Field f, std::string text) {
    fieldTexts.setFieldText(f, std::move(text));
}

const std::string& ChartClick::field(Field f) const {
    return fieldTexts.text(f);
}

void ChartClick::copyFieldsTo(FieldTexts& fields) const {
    fields = fieldTexts;
}

std::optional<std::string> drawClick(const ChartClick& click, Canvas& canvas,
                                     RecommendationDisplay& recommendations) {
    WorkingVariables vars;
    return drawClick(click, canvas, recommendations, vars);
}

std::optional<std::string> drawClick(const ChartClick& click, Canvas& canvas,
                                     RecommendationDisplay& recommendations,
                                     WorkingVariables& vars) {
    return runChart(*click.chart, click.fieldTexts, recommendations, canvas, vars);
}

} // namespace nomogram
