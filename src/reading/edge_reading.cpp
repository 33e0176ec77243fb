/*
 * Reads an arbitrary edge against the scales a chart marked, rather than starting from given
 * values. readEdge finds each scale's crossing first, then feeds the left and right crossings to
 * the relation.
 */
#include "reading/edge_reading.h"

namespace nomogram {
namespace {

std::optional<Extended> valueOn(const EdgeReading& reading, ScaleRole role) {
    for (const EdgeScaleReading& scale : reading.scales) {
        if (scale.role == role && scale.crossing) {
            return scale.crossing->value;
        }
    }
    return std::nullopt;
}

} // namespace

EdgeReading readEdge(const ChartMarks& marks, const ChartRelation& relation,
                     const WorkingVariables& vars, const Line& edge) {
    EdgeReading reading;
    for (const MarkedScale& scale : marks.scales) {
        reading.scales.push_back(
            EdgeScaleReading{scale.role, scale.caption, relation.rule(scale.role).unit,
                             crossingNearest(scale, relation.function(scale.role, vars), edge)});
    }
    const std::optional<Extended> left = valueOn(reading, ScaleRole::Left);
    const std::optional<Extended> right = valueOn(reading, ScaleRole::Right);
    // With C = L + R, crossings at 2 and 3 give an exact 5; if either side is missed, exact stays
    // empty.
    if (left && right) {
        reading.exact = relation.answer(*left, *right);
    }
    return reading;
}

} // namespace nomogram
