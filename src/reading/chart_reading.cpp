/*
 * Reads a drawn chart along a straight edge laid through a left and a right value. readMarks turns
 * each value into a point with placeValue, stopping at the first failure, and hands both to
 * readPlaced, which builds the reading. The center carries two separate results: the exact answer
 * from the relation and the graphical crossing found on the recorded graduations. Failures travel
 * as ReadingFailure values in the returned variants.
 */
#include "reading/chart_reading.h"

#include "reading/value_text.h"

#include <string_view>
#include <utility>

namespace nomogram {

PlacedValue placeValue(const ChartMarks& marks, const ChartRelation& relation,
                       const WorkingVariables& vars, ScaleRole role, Extended v) {
    const MarkedScale* scale = marks.scale(role);
    const std::optional<ValueRange> range = scale ? drawnRange(*scale) : std::nullopt;
    // An empty range covers both a scale that was not marked and one for which drawnRange gives
    // nothing, so scale is non-null from here on.
    if (!range) {
        return ReadingFailure{"the chart draws no " + std::string(roleName(role)) + " scale"};
    }
    const Unit unit = relation.rule(role).unit;
    const std::optional<Point> at = pointOfValue(*scale, relation.function(role, vars), v);
    if (!at) {
        return ReadingFailure{labelled(scale->caption, exactValueText(v, unit)) +
                              " lies outside the range its scale draws, " +
                              valueText(range->low, unit) + " to " + valueText(range->high, unit)};
    }
    return ScaleReading{role, scale->caption, unit, v, at};
}

ReadingOutcome readPlaced(const ChartMarks& marks, const ChartRelation& relation,
                          const WorkingVariables& vars, ScaleReading left, ScaleReading right) {
    const MarkedScale* center = marks.scale(ScaleRole::Center);
    if (center == nullptr) {
        return ReadingFailure{"the chart draws no center scale"};
    }
    // Both value and at must be set on each side, as placeValue leaves them; they are dereferenced
    // unchecked. The values are copied out first because left and right are moved into the reading
    // below.
    const Extended leftValue = *left.value;
    const Extended rightValue = *right.value;
    ChartReading reading{
        .left = std::move(left),
        .right = std::move(right),
        .center = ScaleReading{ScaleRole::Center, center->caption, relation.center.unit,
                               relation.answer(leftValue, rightValue), std::nullopt},
        .graphical = std::nullopt,
        .isopleth = {},
    };
    const Line edge{*reading.left.at, *reading.right.at};
    if (edge.from == edge.to) {
        return ReadingFailure{valueText(leftValue, reading.left.unit) + " and " +
                              valueText(rightValue, reading.right.unit) + " lie at one point, " +
                              pointText(edge.from) + ", which fixes no straight edge"};
    }
    // A miss is not a failure: the center keeps its exact value while its point and graphical stay
    // empty.
    reading.graphical = crossingNearest(*center, relation.function(ScaleRole::Center, vars), edge);
    if (reading.graphical) {
        reading.center.at = reading.graphical->at;
    }
    reading.isopleth = extended(edge, kIsoplethOvershoot);
    return reading;
}

ReadingOutcome readMarks(const ChartMarks& marks, const ChartRelation& relation,
                         const WorkingVariables& vars, Extended left, Extended right) {
    PlacedValue fromLeft = placeValue(marks, relation, vars, ScaleRole::Left, left);
    if (auto* failure = std::get_if<ReadingFailure>(&fromLeft)) {
        return *failure;
    }
    PlacedValue fromRight = placeValue(marks, relation, vars, ScaleRole::Right, right);
    if (auto* failure = std::get_if<ReadingFailure>(&fromRight)) {
        return *failure;
    }
    return readPlaced(marks, relation, vars, std::get<ScaleReading>(std::move(fromLeft)),
                      std::get<ScaleReading>(std::move(fromRight)));
}

} // namespace nomogram
