/*
 * Checks that isopleths and fans are added after a chart without changing the chart itself. A
 * TraceCanvas records the drawing as text, so a test can compare the whole trace with that of the
 * plain chart followed by the lines expected for each edge. The expected edges come from a
 * separate reading or sweep of the same chart. Where no edge can be laid, the tests also follow
 * the outcome into renderedChart, which words the failure for the user.
 */
#include "canvas/trace_canvas.h"
#include "click/isopleth_drawing.h"
#include "click/marked_run.h"
#include "output/rendered.h"
#include "support/chart_run.h"
#include "support/reading_measures.h"
#include "support/straight_edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// What was drawn, as text, together with the outcome of each isopleth and of the fan.
struct Traced {
    std::string trace;
    DrawnChart drawn;
};

Traced traceWith(const ChartEntry& chart, const std::vector<IsoplethValues>& isopleths,
                 const testing::FieldValues& fields = {},
                 const std::optional<SweepSettings>& fan = std::nullopt) {
    ChartClick click(chart);
    for (const auto& [field, text] : fields) {
        click.setField(field, text);
    }
    TraceCanvas trace;
    // The same trace is passed for both of the last arguments, so that all the output lands in one
    // text.
    Traced traced{"", drawWithIsopleths(click, StraightEdges{isopleths, fan}, trace, trace)};
    if (traced.drawn.failure) {
        // The trace of a plain run also tells of a failed chart, so the failure is recorded here
        // to keep the two comparable. This must come before the text is taken.
        trace.recordFailure(*traced.drawn.failure);
    }
    traced.trace = trace.text();
    return traced;
}

// The chart as drawn without any straight edge.
std::string plainTrace(const ChartEntry& chart, const testing::FieldValues& fields = {}) {
    // This runs the chart's handler without drawWithIsopleths, so it is a measure independent of
    // the code under test.
    return testing::runChartWith(chart.handler, fields).trace;
}

std::string isoplethLines(const Line& isopleth) {
    // lround takes halves away from zero: 10.5 becomes 11 and -0.5 becomes -1, as drawIsopleth
    // does.
    const auto pixel = [](double v) { return std::to_string(std::lround(v)); };
    return "PenColor 13395456\nMoveTo " + pixel(isopleth.from.x) + " " + pixel(isopleth.from.y) +
           "\nLineTo " + pixel(isopleth.to.x) + " " + pixel(isopleth.to.y) + "\n";
}

TEST(IsoplethDrawing, WithoutIsoplethsEveryChartDrawsExactlyAsBefore) {
    // The initial fields, a text that is no integer, a zero and a negative number: a chart that
    // fails or draws oddly must do so in the same way on both paths.
    const std::vector<testing::FieldValues> fieldSets{
        {}, {{Field::yDisp, "x"}}, {{Field::bValue, "0"}}, {{Field::mRvalue, "-20"}}};
    for (const ChartEntry& chart : allCharts()) {
        for (const testing::FieldValues& fields : fieldSets) {
            const Traced traced = traceWith(chart, {}, fields);
            EXPECT_EQ(traced.trace, plainTrace(chart, fields)) << chart.controlName;
            EXPECT_TRUE(traced.drawn.isopleths.empty());
        }
    }
}

// One straight edge per family, after the whole chart: through the points of both values, 20
// pixels past each, where a separate reading of the chart puts it.
TEST(IsoplethDrawing, TheEdgeIsDrawnLastThroughTheTwoPoints) {
    const struct {
        const char* chart;
        IsoplethValues values;
    } cases[] = {
        {"hdial", {40, 3}},      {"sunRiseSet", {40, 20}}, {"testType2", {10, 10}},
        {"mPdial2", {20, 3}},    {"testType3", {2, 1}},    {"hdial3", {50, 2}},
        {"testType4", {10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        const ChartEntry& chart = *findChart(c.chart);
        const Traced traced = traceWith(chart, {c.values});
        ASSERT_EQ(traced.drawn.isopleths.size(), 1U);
        const auto* reading = std::get_if<ChartReading>(&traced.drawn.isopleths[0].outcome);
        ASSERT_NE(reading, nullptr);

        FieldTexts fields;
        const ReadingOutcome separate = readChart(chart, fields, c.values.left, c.values.right);
        const Line& isopleth = std::get<ChartReading>(separate).isopleth;
        // Equality of the whole text shows both that the chart is untouched and that the edge
        // comes after it.
        EXPECT_EQ(traced.trace, plainTrace(chart) + isoplethLines(isopleth));

        // Rounded to pixels, the ends stay within a pixel of the line through both points, and
        // the segment covers both.
        const Line drawn{{std::round(isopleth.from.x), std::round(isopleth.from.y)},
                         {std::round(isopleth.to.x), std::round(isopleth.to.y)}};
        for (const Point given : {*reading->left.at, *reading->right.at}) {
            EXPECT_LT(*testing::distanceFrom(drawn, given), 1.0);
            // An end lies 20 pixels past the nearer point, and rounding moves it by at most about
            // 0.71, so 18 leaves room.
            EXPECT_GT(distance(drawn.from, given), 18);
            EXPECT_GT(distance(drawn.to, given), 18);
        }
        // The 40 is 20 pixels at each end. Rounding both ends can change the length by at most
        // about 1.42, hence 1.5.
        EXPECT_NEAR(distance(drawn.from, drawn.to),
                    distance(*reading->left.at, *reading->right.at) + 40, 1.5);
    }
}

TEST(IsoplethDrawing, AValueOffItsScaleLaysNoEdgeButTheOthersAreDrawn) {
    const ChartEntry& hdial = *findChart("hdial");
    const Traced traced = traceWith(hdial, {{60, 3}, {40, 3}, {40, 0.2L}});
    ASSERT_EQ(traced.drawn.isopleths.size(), 3U);
    // Outcomes keep the order of the values given, with an entry even for those that lay no edge,
    // so the middle one belongs to 40,3.
    const auto& laid = traced.drawn.isopleths[1].outcome;
    ASSERT_TRUE(std::holds_alternative<ChartReading>(laid));
    EXPECT_EQ(traced.trace,
              plainTrace(hdial) + isoplethLines(std::get<ChartReading>(laid).isopleth));

    const Rendered rendered = renderedChart("bytes", traced.drawn);
    EXPECT_EQ(rendered.bytes, "bytes");
    // An isopleth off its scale does not make the chart fail: the bytes are still delivered and
    // the reasons are listed apart. Latitude 60 is above the 50 where its scale ends, and 0.2 h is
    // below the first 0.25 h.
    EXPECT_FALSE(rendered.failure);
    EXPECT_EQ(rendered.isoplethFailures,
              (std::vector<std::string>{
                  "--isopleth 60,3: Latitude: 60° lies outside the range its scale draws, "
                  "1° to 50°",
                  "--isopleth 40,0.2: Hour from local noon: 0.2 h lies outside the range its "
                  "scale draws, 0.25 h to 5.25 h"}));
}

TEST(IsoplethDrawing, AFailedChartLaysNoEdge) {
    const ChartEntry& hdial = *findChart("hdial");
    const testing::FieldValues fields{{Field::yDisp, "x"}};
    const Traced traced = traceWith(hdial, {{40, 3}}, fields);
    EXPECT_EQ(traced.drawn.failure, "\"x\" is an invalid integer");
    // On a failed chart the isopleths are not tried at all, so there is no outcome for them, and
    // below just the chart's own failure is reported.
    EXPECT_TRUE(traced.drawn.isopleths.empty());
    EXPECT_EQ(traced.trace, plainTrace(hdial, fields));
    const Rendered rendered = renderedChart("", traced.drawn);
    EXPECT_EQ(rendered.failure, "\"x\" is an invalid integer");
    EXPECT_TRUE(rendered.isoplethFailures.empty());
}

// The fan after the chart and its isopleths: the edge of every row that lays one, as a separate
// sweep of the chart lays it; the row without an edge draws nothing.
TEST(IsoplethDrawing, AFanDrawsTheEdgeOfEachSweptGraduation) {
    // The last number is how many rows of the sweep lay an edge.
    const struct {
        const char* chart;
        SweepSettings fan;
        std::size_t edges;
    } cases[] = {
        {"hdial", {ScaleRole::Left, 40}, 5},
        {"hdial3", {ScaleRole::Right, 2, SweptGraduations::Every}, 91},
        {"testType4", {ScaleRole::Left, 0}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        const ChartEntry& chart = *findChart(c.chart);
        const Traced traced = traceWith(chart, {}, {}, c.fan);
        ASSERT_TRUE(traced.drawn.fan);
        ASSERT_TRUE(std::holds_alternative<ChartSweep>(traced.drawn.fan->outcome));

        FieldTexts fields;
        const SweepOutcome separate = sweepChart(chart, fields, c.fan);
        std::string edges;
        std::size_t count = 0;
        for (const SweepRow& row : std::get<ChartSweep>(separate).rows) {
            // A row whose reading failed holds another alternative and adds nothing to the
            // expected trace.
            if (const auto* reading = std::get_if<ChartReading>(&row.reading)) {
                edges += isoplethLines(reading->isopleth);
                ++count;
            }
        }
        // Without this count the comparison below would also pass if neither sweep laid any edge.
        EXPECT_EQ(count, c.edges);
        EXPECT_EQ(traced.trace, plainTrace(chart) + edges);
    }

    // The isopleths come first, then the fan.
    const ChartEntry& hdial = *findChart("hdial");
    const Traced both = traceWith(hdial, {{40, 3}}, {}, SweepSettings{ScaleRole::Right, 3});
    const Traced isoplethOnly = traceWith(hdial, {{40, 3}});
    const Traced fanOnly = traceWith(hdial, {}, {}, SweepSettings{ScaleRole::Right, 3});
    // The trace of the fan alone begins with the chart, which is cut off by its length to leave
    // just the edges of the fan.
    EXPECT_EQ(both.trace, isoplethOnly.trace + fanOnly.trace.substr(plainTrace(hdial).size()));
}

TEST(IsoplethDrawing, AFanHeldOffItsScaleOrOnAFailedChartDrawsNothing) {
    const ChartEntry& hdial = *findChart("hdial");
    const Traced off = traceWith(hdial, {{40, 3}}, {}, SweepSettings{ScaleRole::Left, 60});
    // The fan is present though it could not be swept; it carries the reason. On a failed chart,
    // further down, it is absent.
    ASSERT_TRUE(off.drawn.fan);
    const auto& laid = std::get<ChartReading>(off.drawn.isopleths[0].outcome);
    EXPECT_EQ(off.trace, plainTrace(hdial) + isoplethLines(laid.isopleth));
    // The message begins with the option as it would be typed, so --fan-left or --fan-right tells
    // which scale was held.
    EXPECT_EQ(renderedChart("", off.drawn).isoplethFailures,
              std::vector<std::string>{
                  "--fan-left 60: Latitude: 60° lies outside the range its scale draws, 1° to "
                  "50°"});
    const Traced offRight = traceWith(hdial, {}, {}, SweepSettings{ScaleRole::Right, 6});
    EXPECT_EQ(renderedChart("", offRight.drawn).isoplethFailures,
              std::vector<std::string>{"--fan-right 6: Hour from local noon: 6 h lies outside the "
                                       "range its scale draws, 0.25 h to 5.25 h"});

    const testing::FieldValues fields{{Field::yDisp, "x"}};
    const Traced failed = traceWith(hdial, {}, fields, SweepSettings{ScaleRole::Left, 40});
    EXPECT_FALSE(failed.drawn.fan);
    EXPECT_EQ(failed.trace, plainTrace(hdial, fields));
}

TEST(IsoplethDrawing, EndsRoundHalvesAwayFromZeroAndStayIn32Bits) {
    TraceCanvas trace;
    // The halves give -1 and 3. The end at 1e12 is held to the limits of a 32-bit integer,
    // 2147483647 and -2147483648.
    drawIsopleth(trace, Line{{-0.5, 2.5}, {1e12, -1e12}});
    // A coordinate that is not a number becomes 0; 1.49 goes down to 1, -1.5 to -2 and 0.5 up to
    // 1.
    drawIsopleth(trace, Line{{std::nan(""), 1.49}, {-1.5, 0.5}});
    EXPECT_EQ(trace.text(), "PenColor 13395456\nMoveTo -1 3\nLineTo 2147483647 -2147483648\n"
                            "PenColor 13395456\nMoveTo 0 1\nLineTo -2 1\n");
}

} // namespace
} // namespace nomogram
