/*
 * Runs a chart on a marking canvas that is given no canvas to draw on, then reads or sweeps the
 * marks. The working variables travel with the marks, because both readings need them.
 */
#include "click/marked_run.h"

#include "click/run_chart.h"
#include "drawing/recommendations.h"
#include "reading/marking_canvas.h"

namespace nomogram {

MarkedRun runMarked(const ChartEntry& chart, const FieldSource& fields) {
    MarkingCanvas canvas;
    NoRecommendationLabels recommendations;
    MarkedRun run;
    run.failure = runChart(chart, fields, recommendations, canvas, run.vars);
    // Taken after a failure as well, so callers must look at `failure` before they rely on the
    // marks, as the two functions below do.
    run.marks = canvas.marks();
    return run;
}

ReadingOutcome readChart(const ChartEntry& chart, const FieldSource& fields, Extended left,
                         Extended right) {
    const MarkedRun run = runMarked(chart, fields);
    if (run.failure) {
        return ReadingFailure{*run.failure};
    }
    return readMarks(run.marks, chart.relation, run.vars, Extended(left), Extended(right));
}

SweepOutcome sweepChart(const ChartEntry& chart, const FieldSource& fields,
                        const SweepSettings& settings) {
    const MarkedRun run = runMarked(chart, fields);
    if (run.failure) {
        return ReadingFailure{*run.failure};
    }
    return sweepMarks(run.marks, chart.relation, run.vars, settings);
}

} // namespace nomogram
