#include "reading/chart_reading.h"

#include "reading/value_text.h"

#include <string_view>
#include <utility>

namespace nomogram {
namespace {

// A given value on its scale: the point, or the failure that says why there is none.
std::variant<ScaleReading, ReadingFailure> givenValue(const ChartMarks& marks,
                                                      const ChartRelation& relation,
                                                      const WorkingVariables& vars, ScaleRole role,
                                                      long double v) {
    const MarkedScale* scale = marks.scale(role);
    const std::optional<ValueRange> range = scale ? drawnRange(*scale) : std::nullopt;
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

} // namespace

ReadingOutcome readMarks(const ChartMarks& marks, const ChartRelation& relation,
                         const WorkingVariables& vars, long double left, long double right) {
    auto fromLeft = givenValue(marks, relation, vars, ScaleRole::Left, left);
    if (auto* failure = std::get_if<ReadingFailure>(&fromLeft)) {
        return *failure;
    }
    auto fromRight = givenValue(marks, relation, vars, ScaleRole::Right, right);
    if (auto* failure = std::get_if<ReadingFailure>(&fromRight)) {
        return *failure;
    }
    const MarkedScale* center = marks.scale(ScaleRole::Center);
    if (center == nullptr) {
        return ReadingFailure{"the chart draws no center scale"};
    }
    ChartReading reading{
        .left = std::get<ScaleReading>(std::move(fromLeft)),
        .right = std::get<ScaleReading>(std::move(fromRight)),
        .center = ScaleReading{ScaleRole::Center, center->caption, relation.center.unit,
                               relation.answer(left, right), std::nullopt},
        .graphical = std::nullopt,
        .isopleth = {},
    };
    const Line edge{*reading.left.at, *reading.right.at};
    if (edge.from == edge.to) {
        return ReadingFailure{valueText(left, reading.left.unit) + " and " +
                              valueText(right, reading.right.unit) + " lie at one point, " +
                              pointText(edge.from) + ", which fixes no straight edge"};
    }
    reading.graphical = crossingNearest(*center, relation.function(ScaleRole::Center, vars), edge);
    if (reading.graphical) {
        reading.center.at = reading.graphical->at;
    }
    reading.isopleth = extended(edge, kIsoplethOvershoot);
    return reading;
}

} // namespace nomogram
