/*
 * Selects a scale's rule by its role and binds the rule's function to the working variables of one
 * drawing.
 */
#include "charts/chart_relation.h"

namespace nomogram {

const ScaleRule& ChartRelation::rule(ScaleRole role) const {
    switch (role) {
    case ScaleRole::Left:
        return left;
    case ScaleRole::Right:
        return right;
    case ScaleRole::Center:
        break;
    }
    return center;
}

std::function<Extended(Extended)> ChartRelation::function(ScaleRole role,
                                                          const WorkingVariables& vars) const {
    const auto f = rule(role).function;
    // Both are captured by value, so the result keeps the variables as they were at this call,
    // even when another chart changes them later.
    return [f, vars](Extended v) { return f(v, vars); };
}

} // namespace nomogram
