/*
 * Runs every chart in the registry and compares its trace, its marked scales and its working
 * variables with the chart's row of expected figures. The rows come from four family functions,
 * are gathered once by allFigures and are then shared unchanged by the tests. ChartFiguresTest
 * looks up the row by the chart's name in SetUp, before each test body uses it. Many parts of a
 * row are optional: an empty list or an unset value turns its check off, so a sparse row passes
 * with less checked.
 */
#include "charts/chart_registry.h"
#include "support/chart_figures.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_expectations.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace nomogram {
namespace {

using testing::ChartFigures;
using testing::ChartRun;
using testing::Lines;

const std::vector<ChartFigures>& allFigures() {
    // Built on the first call, which comes from a running test, so the constants at namespace
    // scope that the tables copy are initialised by then. The vector never changes afterwards,
    // which keeps pointers to its rows valid.
    static const std::vector<ChartFigures> rows = [] {
        std::vector<ChartFigures> all;
        for (auto family : {testing::parallelFigures, testing::zFigures, testing::circularFigures,
                            testing::angledFigures}) {
            std::ranges::move(family(), std::back_inserter(all));
        }
        return all;
    }();
    return rows;
}

// Gives null for a chart without a row. The name must match exactly, unlike in findChart, which
// ignores case.
const ChartFigures* figuresOf(std::string_view chart) {
    const auto found = std::ranges::find(allFigures(), chart, &ChartFigures::chart);
    return found == allFigures().end() ? nullptr : &*found;
}

// Every row is of a chart in the registry, once.
TEST(ChartFiguresTable, EachRowIsOfOneChart) {
    for (const ChartFigures& row : allFigures()) {
        const ChartEntry* chart = findChart(row.chart);
        ASSERT_NE(chart, nullptr) << row.chart;
        // findChart would also accept a row whose name differs in case, and figuresOf would then
        // miss that row; this comparison demands the registry's own spelling.
        EXPECT_EQ(chart->controlName, row.chart);
        EXPECT_EQ(std::ranges::count(allFigures(), row.chart, &ChartFigures::chart), 1)
            << row.chart;
    }
}

// One test of each kind per chart in the registry; a chart without a row fails them all.
class ChartFiguresTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        row_ = figuresOf(GetParam());
        // A fatal failure in SetUp keeps the test body from running, so row() is never called on a
        // null pointer.
        ASSERT_NE(row_, nullptr) << "no figures for the chart " << GetParam()
                                 << ": add its row to its family's table";
    }

    const ChartEntry& chart() const { return testing::chartNamed(GetParam()); }
    const ChartFigures& row() const { return *row_; }
    Lines prologue() const {
        return testing::prologueLines(row().captions, row().title, row().scaleColor);
    }

  private:
    const ChartFigures* row_ = nullptr;
};

TEST_P(ChartFiguresTest, DefaultPictureStandsOnItsFigures) {
    const ChartRun run = testing::runChartWith(chart(), {}, row().earlier);
    ASSERT_FALSE(run.failure) << *run.failure;
    const Lines lines = run.lines();

    Lines opening = prologue();
    const std::size_t prologueSize = opening.size();
    opening.insert(opening.end(), row().opening.begin(), row().opening.end());
    // There must be at least one line beyond the opening. Stopping here also keeps the iterator
    // ranges below inside the trace.
    ASSERT_GT(lines.size(), opening.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(opening.size())),
              opening);
    // The pen keeps the prologue's colour and width to the end.
    EXPECT_TRUE(std::none_of(lines.begin() + static_cast<std::ptrdiff_t>(prologueSize), lines.end(),
                             [](const std::string& l) { return l.starts_with("Pen"); }));

    for (const Lines& expected : row().sequences) {
        EXPECT_TRUE(testing::hasSequence(lines, expected)) << expected.front();
    }
    for (const testing::Tick& tick : row().unlabelledTicks) {
        EXPECT_TRUE(testing::hasUnlabelledTick(lines, tick.moveTo, tick.lineTo)) << tick.moveTo;
    }
    for (const testing::TextColumn& column : row().columns) {
        EXPECT_EQ(testing::textsAt(lines, column.x), column.texts) << "at x " << column.x;
    }
    for (const testing::LineCount& count : row().counts) {
        EXPECT_EQ(testing::countStarting(lines, count.prefix), count.count) << count.prefix;
    }
    // The list covers the whole trace in order, the prologue's title included. The text lies
    // between the first quote and the line's last character: in TextOut 600 420 "0" the quote is
    // at 16 and the size 19, so one character is taken from 17.
    if (row().texts) {
        Lines texts;
        for (const std::string& line : lines) {
            if (line.starts_with("TextOut")) {
                const auto quote = line.find('"');
                texts.push_back(line.substr(quote + 1, line.size() - quote - 2));
            }
        }
        EXPECT_EQ(texts, *row().texts);
    }
    EXPECT_EQ(lines.back(), row().lastLine);

    // Starts from what the variables held before the run and puts in the row's values. With
    // allVars set, the comparison then also shows that the chart left every variable the row
    // doesn't name as it was.
    WorkingVariables expected = row().earlier;
    for (const testing::VarIs& var : row().vars) {
        var.expectIn(run.vars);
        var.setIn(expected);
    }
    if (row().allVars) {
        EXPECT_EQ(run.vars, expected);
    }
    for (const testing::VarNear& near : row().near) {
        EXPECT_NEAR(run.vars.*near.var, near.value, near.within);
    }
}

TEST_P(ChartFiguresTest, MarksItsScalesForAStraightEdge) {
    const ChartMarks marks = testing::marksOf(chart());
    if (!row().scales.empty()) {
        EXPECT_EQ(testing::scaleCaptions(marks), row().scales);
    }
    for (const testing::ScaleSpan& span : row().spans) {
        testing::expectScaleSpans(marks, {span});
    }
    for (const auto& [role, values] : row().values) {
        EXPECT_EQ(testing::valuesOf(marks, role), values);
    }
    if (row().graduationCount) {
        EXPECT_EQ(testing::graduationCount(marks), *row().graduationCount);
    }
    for (const testing::GraduationIs& expected : row().graduations) {
        const auto graduation = testing::graduationAt(marks, expected.role, expected.value);
        // Stops before a missing graduation is dereferenced. A row that gives no position asks
        // only that the graduation exists.
        ASSERT_TRUE(graduation) << static_cast<double>(expected.value);
        if (expected.at) {
            EXPECT_EQ(graduation->at.x, expected.at->first) << static_cast<double>(expected.value);
            EXPECT_EQ(graduation->at.y, expected.at->second) << static_cast<double>(expected.value);
        }
    }
    // A straight edge laid over the left and right values must pass less than one pixel from the
    // center value, as with 10 and 10 against 5 on testType4.
    for (const testing::Alignment& a : row().aligned) {
        const auto miss = testing::missBy(marks, a.left, a.right, a.center);
        ASSERT_TRUE(miss);
        EXPECT_LT(*miss, 1.0) << static_cast<double>(a.left) << " / "
                              << static_cast<double>(a.right);
    }
}

TEST_P(ChartFiguresTest, OtherFieldsReshapeThePicture) {
    for (const testing::FieldCase& c : row().fieldCases) {
        // The trace is named after the first field's text, so a field case needs at least one
        // field.
        SCOPED_TRACE(c.fields.front().second);
        const ChartRun run = testing::runChartWith(chart(), c.fields);
        ASSERT_FALSE(run.failure) << *run.failure;
        for (const testing::VarIs& var : c.vars) {
            var.expectIn(run.vars);
        }
        const Lines lines = run.lines();
        for (const Lines& expected : c.sequences) {
            EXPECT_TRUE(testing::hasSequence(lines, expected)) << expected.front();
        }
        if (!c.lastLine.empty()) {
            EXPECT_EQ(lines.back(), c.lastLine);
        }
    }
    // A twin compares two runs of the same chart with each other, not with fixed figures: the
    // second is either the first mirrored about a position or its scale lines with by added to
    // each y. The list other must not be empty, since its first text names the trace.
    for (const testing::Twin& twin : row().twins) {
        SCOPED_TRACE(twin.other.front().second);
        const ChartRun run = testing::runChartWith(chart(), twin.fields);
        const ChartRun other = testing::runChartWith(chart(), twin.other);
        if (twin.kind == testing::Twin::Kind::MirroredAbout) {
            testing::expectMirrored(run, other, twin.by);
        } else {
            ASSERT_FALSE(run.failure) << *run.failure;
            ASSERT_FALSE(other.failure) << *other.failure;
            EXPECT_EQ(testing::scaleLines(other),
                      testing::withRows(testing::scaleLines(run),
                                        [&twin](long long y) { return y + twin.by; }));
        }
    }
}

// A failing chart ends at its step with the error last, leaving what it drew and the working
// variables it had written by then.
TEST_P(ChartFiguresTest, FailuresEndTheChartAtTheirStep) {
    for (const testing::Failure& c : row().failures) {
        SCOPED_TRACE(c.fields.front().second + ": " + c.message);
        const ChartRun run = testing::runChartWith(chart(), c.fields);
        EXPECT_EQ(run.failure, c.message);
        const Lines lines = run.lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Error " + quotedText(c.message));
        if (c.drawn) {
            testing::expectFailure(run, c.message, prologue(), *c.drawn);
        }
        // There are three cases: unset checks nothing, empty means that the error is the only
        // line, and other text must be the line just before the error.
        if (c.lastDrawn) {
            if (c.lastDrawn->empty()) {
                EXPECT_EQ(lines.size(), 1U);
            } else {
                ASSERT_GE(lines.size(), 2U);
                EXPECT_EQ(lines[lines.size() - 2], *c.lastDrawn);
            }
        }
        for (const std::string& line : c.drew) {
            EXPECT_TRUE(run.has(line)) << line;
        }
        // The last line of the default picture must be absent, which shows that the chart stopped
        // early. A failure that comes after that line has been drawn doesn't fit this table.
        EXPECT_FALSE(run.has(row().lastLine));
        for (const testing::VarIs& var : c.vars) {
            var.expectIn(run.vars);
        }
    }
}

std::vector<std::string> chartNames() {
    std::vector<std::string> names;
    for (const ChartEntry& chart : allCharts()) {
        names.emplace_back(chart.controlName);
    }
    return names;
}

// The chart's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores, as GoogleTest requires. A chart added to the registry gets these tests
// without a change here and fails them until its family's table has a row for it.
INSTANTIATE_TEST_SUITE_P(EveryChart, ChartFiguresTest, ::testing::ValuesIn(chartNames()),
                         [](const ::testing::TestParamInfo<std::string>& chart) {
                             return chart.param;
                         });

} // namespace
} // namespace nomogram
