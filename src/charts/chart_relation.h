#pragma once

#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "numerics/extended.h"

#include <functional>
#include <optional>
#include <string_view>

namespace nomogram {

// What the values of a scale count.
enum class Unit { Number, Degrees, Hours };

// One scale of a chart as a reader sees it.
struct ScaleRule {
    // The caption the scale is known by; a caption drawn over several lines is one text here.
    std::string_view caption;
    // The scale's function F, given the working variables the chart was drawn with (a Z chart's
    // diagonal depends on the ratio of its two moduli): a point moves along the scale in step with
    // F(v), so between two graduations it is F, not v, that changes evenly.
    Extended (*function)(Extended v, const WorkingVariables& vars);
    Unit unit;
};

// The relation a chart solves, answer = f(left, right), and how each of its scales is
// graduated.
struct ChartRelation {
    // The relation as a dial maker writes it, e.g. "tan H = sin φ × tan(15° × t)".
    std::string_view formula;
    // The exact center value for a left and a right value; nothing where the relation has no
    // answer (a quotient by zero, a sun that never sets).
    std::optional<Extended> (*answer)(Extended left, Extended right);
    ScaleRule left;
    ScaleRule center;
    ScaleRule right;

    const ScaleRule& rule(ScaleRole role) const;
    // F of a scale for a chart drawn with the working variables `vars`.
    std::function<Extended(Extended)> function(ScaleRole role, const WorkingVariables& vars) const;
};

} // namespace nomogram
