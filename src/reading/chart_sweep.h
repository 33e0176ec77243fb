#pragma once

#include "charts/chart_relation.h"
#include "charts/working_variables.h"
#include "reading/chart_marks.h"
#include "reading/chart_reading.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nomogram {

// Which graduations of the swept scale a sweep lays the straight edge to.
enum class SweptGraduations { Labelled, Every };

// What a sweep holds and what it sweeps: a value held on one outer scale, and which graduations
// of the other outer scale the straight edge is laid to.
struct SweepSettings {
    ScaleRole held;
    Extended value;
    SweptGraduations graduations = SweptGraduations::Labelled;
};

// A scale as the head of a table's column names it.
struct ScaleHeading {
    ScaleRole role;
    std::string caption;
    Unit unit;
};

// The straight edge from the held value to one graduation of the swept scale.
struct SweepRow {
    // The graduation's value.
    Extended swept;
    // What the edge reads: where it crosses the center scale and the value there (or that it
    // misses it), and the exact value by the chart's relation; or, when the held point and the
    // graduation coincide, why no edge could be laid.
    ReadingOutcome reading;
};

// One value held on an outer scale, the other outer scale swept over its graduations: a dial
// maker's whole table of answers from one chart.
struct ChartSweep {
    // The chart's relation as a dial maker writes it.
    std::string_view formula;
    // The held value with its point.
    ScaleReading held;
    ScaleHeading swept;
    ScaleHeading center;
    SweptGraduations graduations;
    // In the order the chart drew the swept graduations.
    std::vector<SweepRow> rows;
};

using SweepOutcome = std::variant<ChartSweep, ReadingFailure>;

// The outer scale that is swept when `held` is held: right for left, left for right.
ScaleRole sweptRole(ScaleRole held);

// Sweeps a chart drawn, through a MarkingCanvas, with the working variables `vars`: holds the
// settings' value on its outer scale and lays the straight edge from it to each of the other
// outer scale's graduations. Fails when the held value lies outside the range its scale draws,
// or the chart drew no such scales; a graduation whose edge misses the center scale is a row
// that says so.
SweepOutcome sweepMarks(const ChartMarks& marks, const ChartRelation& relation,
                        const WorkingVariables& vars, const SweepSettings& settings);

} // namespace nomogram
