/*
 * Builds a table of readings by holding one outer value and laying the edge to the other outer
 * scale's graduations. sweepMarks places the held value once, checks that the swept and center
 * scales exist, then has readPlaced read each chosen graduation. Failures before the loop end the
 * sweep; a failure from readPlaced is stored in its row and the sweep goes on.
 */
#include "reading/chart_sweep.h"

#include "reading/value_text.h"

#include <utility>

namespace nomogram {
namespace {

std::variant<ScaleHeading, ReadingFailure>
headingOf(const ChartMarks& marks, const ChartRelation& relation, ScaleRole role) {
    const MarkedScale* scale = marks.scale(role);
    if (scale == nullptr) {
        return ReadingFailure{"the chart draws no " + std::string(roleName(role)) + " scale"};
    }
    return ScaleHeading{role, scale->caption, relation.rule(role).unit};
}

bool taken(const Graduation& graduation, SweptGraduations graduations) {
    return graduations == SweptGraduations::Every || graduation.labelled;
}

} // namespace

// Center would also map to Left, so sweepMarks turns it away before calling this.
ScaleRole sweptRole(ScaleRole held) {
    return held == ScaleRole::Left ? ScaleRole::Right : ScaleRole::Left;
}

SweepOutcome sweepMarks(const ChartMarks& marks, const ChartRelation& relation,
                        const WorkingVariables& vars, const SweepSettings& settings) {
    const ScaleRole held = settings.held;
    if (held == ScaleRole::Center) {
        return ReadingFailure{"a sweep holds a value on the left or the right scale"};
    }
    PlacedValue placed = placeValue(marks, relation, vars, held, settings.value);
    if (auto* failure = std::get_if<ReadingFailure>(&placed)) {
        return *failure;
    }
    auto swept = headingOf(marks, relation, sweptRole(held));
    if (auto* failure = std::get_if<ReadingFailure>(&swept)) {
        return *failure;
    }
    auto center = headingOf(marks, relation, ScaleRole::Center);
    if (auto* failure = std::get_if<ReadingFailure>(&center)) {
        return *failure;
    }
    ChartSweep sweep{relation.formula,
                     std::get<ScaleReading>(std::move(placed)),
                     std::get<ScaleHeading>(std::move(swept)),
                     std::get<ScaleHeading>(std::move(center)),
                     settings.graduations,
                     {}};
    // The lookup can't give null here: headingOf has already found a scale of this role in the
    // same marks.
    for (const Graduation& graduation : marks.scale(sweep.swept.role)->graduations) {
        if (!taken(graduation, settings.graduations)) {
            continue;
        }
        // The edge runs to the graduation's own point, not to one interpolated for its value.
        const ScaleReading end{sweep.swept.role, sweep.swept.caption, sweep.swept.unit,
                               graduation.value, graduation.at};
        // readPlaced takes left before right, and the order matters for relations such as C = L /
        // R: holding 6 on the left against a graduation of 2 gives 3, while swapped it would give
        // 1/3.
        sweep.rows.push_back(
            SweepRow{graduation.value, held == ScaleRole::Left
                                           ? readPlaced(marks, relation, vars, sweep.held, end)
                                           : readPlaced(marks, relation, vars, end, sweep.held)});
    }
    return sweep;
}

} // namespace nomogram
