/*
 * Runs a chart handler against a recording canvas and a recommendation display that discards its
 * input. The marks are fetched after runChart returns, so a chart that reports failure still
 * yields its partial marks.
 */
#include "reading/marked_run.h"

#include "charts/run_chart.h"
#include "drawing/recommendations.h"
#include "reading/marking_canvas.h"

namespace nomogram {
namespace {

class NoRecommendations final : public RecommendationDisplay {
  public:
    void showRecommendations(const Recommendations&) override {}
};

} // namespace

MarkedRun runMarked(ChartHandler handler, const FieldSource& fields) {
    MarkingCanvas canvas;
    NoRecommendations recommendations;
    MarkedRun run;
    ChartContext ctx{fields, recommendations, canvas, run.vars};
    run.failure = runChart(handler, ctx);
    run.marks = canvas.marks();
    return run;
}

} // namespace nomogram
