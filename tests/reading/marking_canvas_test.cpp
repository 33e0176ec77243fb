#include "canvas/trace_canvas.h"
#include "charts/chart_registry.h"
#include "click/run_chart.h"
#include "reading/marking_canvas.h"
#include "support/chart_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nomogram {
namespace {

// A chart drawn through the marking canvas draws exactly what it draws without it, failures
// included, while the marks are kept.
TEST(MarkingCanvas, PassesEveryDrawingCallOnUnchanged) {
    const std::vector<std::pair<Field, std::string>> fieldSets[] = {
        {}, {{Field::yDisp, "abc"}}, {{Field::mRvalue, "0"}}};
    for (const ChartEntry& chart : allCharts()) {
        for (const auto& fields : fieldSets) {
            const testing::ChartRun direct = testing::runChartWith(chart.handler, fields);

            FieldTexts texts;
            for (const auto& [field, text] : fields) {
                texts.setFieldText(field, text);
            }
            TraceCanvas trace;
            MarkingCanvas marking(&trace);
            WorkingVariables vars;
            const auto failure = runChart(chart, texts, trace, marking, vars);
            if (failure) {
                trace.recordFailure(*failure);
            }
            EXPECT_EQ(trace.text(), direct.trace) << chart.controlName;
            if (!failure) {
                EXPECT_EQ(marking.marks().scales.size(), 3U) << chart.controlName;
            }
        }
    }
}

TEST(MarkingCanvas, KeepsEachScaleWithItsGraduationsInDrawingOrder) {
    MarkingCanvas marking;
    marking.moveTo(1, 2);
    marking.markScale(ScaleRole::Left, "L");
    marking.markGraduation(ScaleRole::Left, 0, 10, 20);
    marking.markScale(ScaleRole::Right, "R");
    marking.markGraduation(ScaleRole::Right, 5, 30, 40);
    marking.markGraduation(ScaleRole::Left, 1, 10, 25.5);
    // A graduation of a scale the chart has not named yet starts it without a caption.
    marking.markGraduation(ScaleRole::Center, 2, 7, 8);

    const ChartMarks& marks = marking.marks();
    ASSERT_EQ(marks.scales.size(), 3U);
    EXPECT_EQ(marks.scales[0].role, ScaleRole::Left);
    EXPECT_EQ(marks.scales[1].role, ScaleRole::Right);
    EXPECT_EQ(marks.scales[2].role, ScaleRole::Center);
    EXPECT_EQ(marks.scales[2].caption, "");

    const MarkedScale* left = marks.scale(ScaleRole::Left);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->caption, "L");
    ASSERT_EQ(left->graduations.size(), 2U);
    EXPECT_EQ(left->graduations[0].value, 0);
    EXPECT_EQ(left->graduations[1].value, 1);
    EXPECT_EQ(left->graduations[1].at, (Point{10, 25.5}));
}

// Marking canvases nest: the inner one passes the marks on to the outer one as well.
TEST(MarkingCanvas, PassesTheMarksOnToo) {
    MarkingCanvas outer;
    MarkingCanvas inner(&outer);
    inner.markScale(ScaleRole::Center, "C");
    inner.markGraduation(ScaleRole::Center, 3, 1, 2);
    ASSERT_NE(outer.marks().scale(ScaleRole::Center), nullptr);
    EXPECT_EQ(outer.marks().scale(ScaleRole::Center)->caption, "C");
    EXPECT_EQ(outer.marks().scale(ScaleRole::Center)->graduations.size(), 1U);
    EXPECT_EQ(outer.marks().scale(ScaleRole::Left), nullptr);
}

// A label marks the graduation its scale marked last; one before any graduation marks none.
TEST(MarkingCanvas, ALabelMarksTheScalesLastGraduation) {
    MarkingCanvas outer;
    MarkingCanvas marking(&outer);
    marking.markLabel(ScaleRole::Left);
    marking.markGraduation(ScaleRole::Left, 0, 10, 20);
    marking.markGraduation(ScaleRole::Left, 1, 10, 30);
    marking.markGraduation(ScaleRole::Right, 5, 30, 40);
    marking.markLabel(ScaleRole::Left);
    for (const MarkingCanvas* canvas : {&marking, &outer}) {
        const std::vector<Graduation>& left = canvas->marks().scale(ScaleRole::Left)->graduations;
        ASSERT_EQ(left.size(), 2U);
        EXPECT_FALSE(left[0].labelled);
        EXPECT_TRUE(left[1].labelled);
        EXPECT_FALSE(canvas->marks().scale(ScaleRole::Right)->graduations[0].labelled);
    }
}

} // namespace
} // namespace nomogram
