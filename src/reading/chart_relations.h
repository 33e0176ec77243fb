#pragma once

#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "reading/scale_function.h"

#include <optional>
#include <span>
#include <string_view>

namespace nomogram {

// What the values of a scale count.
enum class Unit { Number, Degrees, Hours };

// "°" after degrees, " h" after hours, nothing after a pure number.
std::string_view unitSuffix(Unit unit);

// How one scale of a chart places its values, and what they count.
struct ScaleRule {
    // The scale's function F (see ScaleFunction), given the working variables the chart was drawn
    // with: a Z chart's diagonal depends on the ratio of its two moduli.
    long double (*function)(long double v, const WorkingVariables& vars);
    Unit unit;
};

// The relation a chart solves, answer = f(left, right), and how each of its scales is
// graduated: the one piece of reading that differs from chart to chart.
struct ChartRelation {
    std::string_view controlName;
    // The relation as a dial maker writes it, e.g. "tan H = sin φ × tan(15° × t)".
    std::string_view formula;
    // The exact center value for a left and a right value; nothing where the relation has no
    // answer (a quotient by zero, a sun that never sets).
    std::optional<long double> (*answer)(long double left, long double right);
    ScaleRule left;
    ScaleRule center;
    ScaleRule right;

    const ScaleRule& rule(ScaleRole role) const;
    ScaleFunction function(ScaleRole role, const WorkingVariables& vars) const;
};

// One relation for each of the fifteen charts.
std::span<const ChartRelation> allRelations();

// The relation of a chart by its control name as the registry holds it; nullptr when there is
// none.
const ChartRelation* findRelation(std::string_view controlName);

} // namespace nomogram
