#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::hasSequence;
using testing::runChartWith;

using Lines = std::vector<std::string>;

TEST(TestType2, DefaultFieldsDrawTheZConstruction) {
    const ChartRun run = runChartWith(testType2Click);
    ASSERT_FALSE(run.failure) << *run.failure;
    const auto lines = run.lines();
    const auto prologue = testing::prologueLines(testing::kCaptionsA, "TEST TYPE 2: NOMOGRAM", 255);
    ASSERT_GE(lines.size(), prologue.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + prologue.size()), prologue);

    const WorkingVariables& vars = run.vars;
    EXPECT_EQ(vars.xLeft, 100);
    EXPECT_EQ(vars.xRight, 450);
    EXPECT_EQ(vars.yBase, 250);
    EXPECT_EQ(vars.modLeft, 20.0F);
    EXPECT_EQ(vars.modRight, 30.0F);
    EXPECT_EQ(vars.rightBase, 20);
    EXPECT_EQ(vars.diagLeftY, -150);
    EXPECT_EQ(vars.diagRightY, 170);
    EXPECT_EQ(vars.diagLength, static_cast<float>(std::sqrt(224900.0)));
    EXPECT_NEAR(vars.diagLength, 474.236, 5e-4);

    const std::vector<Lines> expected{
        // L 0 with its label, L 10, L 15 labelled, L 16 with a tick only, L 20 and the axis.
        {"MoveTo 450 118", "LineTo 440 118", "TextOut 430 110 \"0\"", "MoveTo 450 138"},
        {"MoveTo 450 318", "LineTo 440 318", "TextOut 430 310 \"10\"", "MoveTo 450 338"},
        {"MoveTo 450 418", "LineTo 440 418", "TextOut 430 410 \"15\"", "MoveTo 450 438",
         "LineTo 440 438", "MoveTo 450 458"},
        {"MoveTo 450 518", "LineTo 440 518", "MoveTo 450 118", "LineTo 450 518",
         "TextOut 450 88 \"LEFT 0:20\"", "MoveTo 800 438"},
        // R 0 at the bottom, R 10 at the top, the axis between them and the caption.
        {"MoveTo 800 438", "LineTo 790 438", "TextOut 765 430 \"0.00\""},
        {"MoveTo 800 138", "LineTo 790 138", "TextOut 765 130 \"10.00\"", "MoveTo 800 138",
         "LineTo 800 438", "TextOut 770 398 \"RIGHT 0:10\""},
        // C 0 with a long tick and two labels, C 1, 2 and 5 with short ticks, C 10 long.
        {"MoveTo 450 118", "LineTo 435 118", "TextOut 460 108 \"0.0\"", "TextOut 430 118 \"0\""},
        {"MoveTo 590 246", "LineTo 585 246", "TextOut 570 246 \"1\""},
        {"MoveTo 650 301", "LineTo 645 301", "TextOut 630 301 \"2\""},
        {"MoveTo 719 364", "LineTo 714 364", "TextOut 699 364 \"5\""},
        // C 10, the diagonal and its caption end the chart.
        {"MoveTo 754 396", "LineTo 739 396", "TextOut 734 396 \"10\"", "MoveTo 450 118",
         "LineTo 800 438", "TextOut 625 488 \"LEFT/RIGHT\""},
    };
    for (const Lines& sequence : expected) {
        EXPECT_TRUE(hasSequence(lines, sequence)) << sequence.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 625 488 \"LEFT/RIGHT\"");

    EXPECT_EQ(vars.iRight, 20);
    EXPECT_EQ(vars.vRight, 20.0F);
    EXPECT_EQ(vars.iCenter, 10);
    EXPECT_EQ(vars.vCenter, 10.0F);
    EXPECT_EQ(vars.iLeft, 10);
    EXPECT_EQ(vars.vLeft, 10.0F);
    // C 10 divides the diagonal 10 : 1.5.
    EXPECT_NEAR(vars.diagPos, vars.diagLength * 10.0 / 11.5, 1e-3);
}

TEST(TestType2, MarksItsScalesForAStraightEdge) {
    const ChartMarks marks = testing::marksOf(testType2Click);
    const auto scales = testing::scaleCaptions(marks);
    ASSERT_EQ(scales.size(), 3U);
    EXPECT_EQ(scales[0], std::make_pair(ScaleRole::Left, std::string("LEFT 0:20")));
    EXPECT_EQ(scales[1], std::make_pair(ScaleRole::Right, std::string("RIGHT 0:10")));
    EXPECT_EQ(scales[2], std::make_pair(ScaleRole::Center, std::string("LEFT/RIGHT")));
    EXPECT_EQ(testing::graduationCount(marks), 21U + 11U + 11U);

    // The line from L 10 (450, 318) to R 10 (800, 138) passes through C 1 (590, 246).
    const auto c1 = testing::graduationAt(marks, ScaleRole::Center, 1);
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->at.x, 590);
    EXPECT_EQ(c1->at.y, 246);
    // The line from L 20 (450, 518) to R 2 (800, 378) through C 10, the end of the scale.
    for (const auto& [left, right, center] : {std::tuple{10, 10, 1}, std::tuple{20, 2, 10}}) {
        const auto miss = testing::missBy(marks, left, right, center);
        ASSERT_TRUE(miss);
        EXPECT_LT(*miss, 1.0) << left << " / " << right;
    }
}

TEST(TestType2, FieldsReshapeTheDiagonal) {
    const struct {
        const char* bValue;
        const char* mRvalue;
        const char* yDisp;
        float diagLength;
        Lines diagonal;
    } cases[] = {
        // The right scale on the left one's line: a vertical diagonal of 320 pixels.
        {"-200", "10", "-150", 320.0F, {"MoveTo 450 118", "LineTo 450 438"}},
        // yDisp moves both zeros: the left one down, the right one up.
        {"150",
         "10",
         "0",
         static_cast<float>(std::sqrt(350.0 * 350 + 20 * 20)),
         {"MoveTo 450 268", "LineTo 800 288"}},
        // A negative modulus turns the left scale upward; the chart completes.
        {"150",
         "-1",
         "-150",
         static_cast<float>(std::sqrt(224900.0)),
         {"MoveTo 450 118", "LineTo 800 438"}},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(
            testType2Click,
            {{Field::bValue, c.bValue}, {Field::mRvalue, c.mRvalue}, {Field::yDisp, c.yDisp}});
        ASSERT_FALSE(run.failure) << *run.failure;
        EXPECT_EQ(run.vars.diagLength, c.diagLength) << c.bValue << " " << c.yDisp;
        const auto lines = run.lines();
        EXPECT_EQ(Lines(lines.end() - 3, lines.end() - 1), c.diagonal)
            << c.bValue << " " << c.yDisp;
    }
    // mRvalue -1: L 20 lies 40 pixels above the zero.
    EXPECT_TRUE(runChartWith(testType2Click, {{Field::mRvalue, "-1"}}).has("MoveTo 450 78"));
}

// A diagonal far wider or taller than 46341 pixels, whose squares no 32-bit integer holds, keeps
// its true length and draws its points and caption where they belong.
TEST(TestType2, LongDiagonalsKeepTheirTrueLength) {
    const struct {
        const char* bValue;
        const char* yDisp;
        double width, height;
        const char* caption;
    } cases[] = {
        {"3000000", "-2147483000", 3000200.0, 4294966016.0,
         "TextOut 1500550 2147483326 \"LEFT/RIGHT\""},
        // xRight wraps to -2147483596; the diagonal runs 2147483696 pixels to the left.
        {"2147483400", "-150", -2147483696.0, 320.0, "TextOut -1073741398 488 \"LEFT/RIGHT\""},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(
            testType2Click,
            {{Field::bValue, c.bValue}, {Field::yDisp, c.yDisp}, {Field::mRvalue, "1"}});
        ASSERT_FALSE(run.failure) << *run.failure;
        EXPECT_EQ(run.vars.diagLength, static_cast<float>(std::hypot(c.width, c.height)))
            << c.bValue;
        EXPECT_EQ(run.lines().back(), c.caption);
        // C 1 divides the diagonal 1 : 15.
        EXPECT_NEAR(run.vars.diagPos, run.vars.diagLength * 10.0 / 25.0,
                    run.vars.diagLength * 1e-6);
    }
}

TEST(TestType2, FailuresLeaveWhatWasDrawn) {
    const std::string kPrologueEnd = "PenColor 255";
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        const char* message;
        // The last line drawn before the failure; empty when nothing changed on the window.
        std::string lastDrawn;
        // The center counter when the chart stopped.
        std::int32_t iLeft;
    } cases[] = {
        {{{Field::bValue, "abc"}}, "\"abc\" is an invalid integer", "", 0},
        {{{Field::mRvalue, "1.5"}}, "\"1.5\" is an invalid integer", "", 0},
        {{{Field::yDisp, "abc"}}, "\"abc\" is an invalid integer", kPrologueEnd, 0},
        // modLeft 0: both vertical scales are drawn, no diagonal.
        {{{Field::mRvalue, "0"}}, "Division by zero", "TextOut 770 398 \"RIGHT 0:10\"", 0},
        // modRight / modLeft of -1, -3 and -5 make C 1, 3 and 5 unreachable.
        {{{Field::mRvalue, "-15"}}, "Division by zero", "TextOut 430 118 \"0\"", 1},
        {{{Field::mRvalue, "-5"}}, "Division by zero", "TextOut -270 -522 \"2\"", 3},
        {{{Field::mRvalue, "-3"}}, "Division by zero", "TextOut -970 -1162 \"4\"", 5},
        // Both ends of the diagonal at one point: 0 / 0.
        {{{Field::bValue, "-200"}, {Field::yDisp, "10"}},
         "Invalid floating point operation",
         "TextOut 420 238 \"RIGHT 0:10\"",
         0},
        // C 9 lies 1.5 diagonal widths left of the left scale, out of the integer range.
        {{{Field::bValue, "1500000000"}, {Field::mRvalue, "-1"}},
         "\"-2250000128\" is an invalid integer",
         "TextOut -1714285494 -248 \"8\"",
         9},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(testType2Click, c.fields);
        EXPECT_EQ(run.failure, c.message) << c.message;
        const auto lines = run.lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Error " + quoted(c.message));
        if (c.lastDrawn.empty()) {
            EXPECT_EQ(lines.size(), 1U) << c.message;
        } else {
            ASSERT_GE(lines.size(), 2U);
            EXPECT_EQ(lines[lines.size() - 2], c.lastDrawn) << c.message;
        }
        EXPECT_EQ(run.vars.iLeft, c.iLeft) << c.message;
        EXPECT_FALSE(run.has("TextOut 625 488 \"LEFT/RIGHT\"")) << c.message;
    }
}

TEST(TestType2, FailuresKeepTheVariablesWrittenBeforeThem) {
    const ChartRun badB = runChartWith(testType2Click, {{Field::bValue, "abc"}});
    EXPECT_EQ(badB.vars.xLeft, 100);
    EXPECT_EQ(badB.vars.xRight, 0);
    const ChartRun badM = runChartWith(testType2Click, {{Field::mRvalue, "abc"}});
    EXPECT_EQ(badM.vars.xRight, 450);
    EXPECT_EQ(badM.vars.yBase, 250);
    EXPECT_EQ(badM.vars.modRight, 0.0F);

    // modLeft 0 collapses all 21 left graduations onto the zero, the 12 labels with them.
    const ChartRun collapsed = runChartWith(testType2Click, {{Field::mRvalue, "0"}});
    const auto lines = collapsed.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "LineTo 440 118"), 21);
    EXPECT_EQ(collapsed.vars.diagLength, static_cast<float>(std::sqrt(224900.0)));
}

} // namespace
} // namespace nomogram
