/*
 * Draws a chart and lays straight edges over it. The chart is drawn through a marking canvas,
 * whose marks, together with the working variables the chart set, are then read for each pair of
 * values and swept for the fan.
 */
#include "click/isopleth_drawing.h"

#include "charts/chart_relation.h"
#include "reading/marking_canvas.h"
#include "reading/value_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace nomogram {
namespace {

// Nearest pixel, halves away from zero as the charts round; clamped first, as a wild chart's
// points may lie beyond the 32-bit range, and a point that is no number at all taken as 0
// rather than converted.
std::int32_t pixelOf(double v) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Converting a double outside the 32-bit range is undefined, hence the clamp before the cast.
    // For example, -2.5 becomes -3 and 1e12 becomes 2147483647.
    return std::isnan(v) ? 0 : static_cast<std::int32_t>(std::round(std::clamp(v, low, high)));
}

} // namespace

std::string isoplethText(const IsoplethValues& values) {
    return exactValueText(Extended(values.left)) + "," + exactValueText(Extended(values.right));
}

DrawnChart drawWithIsopleths(const ChartClick& click, const StraightEdges& edges, Canvas& canvas,
                             RecommendationDisplay& recommendations) {
    MarkingCanvas marking(&canvas);
    WorkingVariables vars;
    DrawnChart drawn{drawClick(click, marking, recommendations, vars), {}, std::nullopt};
    if (drawn.failure) {
        return drawn;
    }
    for (const IsoplethValues& values : edges.isopleths) {
        ReadingOutcome outcome = readMarks(marking.marks(), click.chart->relation, vars,
                                           Extended(values.left), Extended(values.right));
        if (const auto* reading = std::get_if<ChartReading>(&outcome)) {
            // Goes to `canvas` and not through `marking`, so that an edge does not add to the
            // marks the next reading uses.
            drawIsopleth(canvas, reading->isopleth);
        }
        // Moved only after the drawing, as `reading` points into `outcome`. Pairs that could not
        // be read are kept too, so the results match the pairs asked for one to one.
        drawn.isopleths.push_back({values, std::move(outcome)});
    }
    if (const auto& fan = edges.fan) {
        drawn.fan = LaidFan{*fan, sweepMarks(marking.marks(), click.chart->relation, vars, *fan)};
        if (const auto* sweep = std::get_if<ChartSweep>(&drawn.fan->outcome)) {
            for (const SweepRow& row : sweep->rows) {
                // A swept value without a reading is skipped, and the rest of the fan is still
                // drawn.
                if (const auto* reading = std::get_if<ChartReading>(&row.reading)) {
                    drawIsopleth(canvas, reading->isopleth);
                }
            }
        }
    }
    return drawn;
}

void drawIsopleth(Canvas& canvas, const Line& isopleth) {
    canvas.setPenColor(kStraightEdgeColor);
    canvas.moveTo(pixelOf(isopleth.from.x), pixelOf(isopleth.from.y));
    canvas.lineTo(pixelOf(isopleth.to.x), pixelOf(isopleth.to.y));
}

} // namespace nomogram
