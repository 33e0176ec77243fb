#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::hasSequence;
using testing::runChartWith;

using Lines = std::vector<std::string>;

TEST(TestType4, DefaultFieldsDrawThreeLinesFromOnePoint) {
    const ChartRun run = runChartWith(testType4Click);
    ASSERT_FALSE(run.failure) << *run.failure;
    const auto lines = run.lines();
    const auto prologue = testing::prologueLines(testing::kCaptionsC, "TEST TYPE 4: NOMOGRAM", 255);
    ASSERT_GE(lines.size(), prologue.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + prologue.size()), prologue);

    EXPECT_EQ(run.vars.xLeft, 250);
    EXPECT_EQ(run.vars.yBase, 550);
    EXPECT_EQ(run.vars.modLeft, 15.0F);
    EXPECT_EQ(run.vars.modCenter, 15.0000229F);

    const std::vector<Lines> expected{
        // The left line from O up and to the left, v 10 and its far end, axis and caption.
        {"MoveTo 600 418", "LineTo 590 418", "TextOut 580 410 \"0\""},
        {"MoveTo 525 288", "LineTo 515 288", "TextOut 505 280 \"10\"", "MoveTo 518 275",
         "LineTo 508 275", "MoveTo 510 262"},
        {"MoveTo 450 158", "LineTo 440 158", "TextOut 430 150 \"20\"", "MoveTo 600 418",
         "LineTo 450 158", "TextOut 450 128 \"LEFT 0:20\"", "MoveTo 600 418", "LineTo 590 418",
         "TextOut 580 410 \"0\""},
        // The center line up and to the right.
        {"MoveTo 638 353", "LineTo 628 353", "TextOut 618 345 \"5\""},
        {"MoveTo 675 288", "LineTo 665 288", "TextOut 655 280 \"10\""},
        {"MoveTo 750 158", "LineTo 740 158", "TextOut 730 150 \"20\"", "MoveTo 600 418",
         "LineTo 750 158", "TextOut 750 128 \"CENTER 0:20\""},
        // The right line: ticks across it, labels 2 pixels below it.
        {"MoveTo 600 413", "LineTo 600 423", "TextOut 600 420 \"0\""},
        {"MoveTo 750 413", "LineTo 750 423", "TextOut 750 420 \"10\"", "MoveTo 765 413",
         "LineTo 765 423", "MoveTo 780 413"},
        {"MoveTo 900 413", "LineTo 900 423", "TextOut 900 420 \"20\"", "MoveTo 600 418",
         "LineTo 900 418", "TextOut 900 388 \"RIGHT 0:20\""},
    };
    for (const Lines& sequence : expected) {
        EXPECT_TRUE(hasSequence(lines, sequence)) << sequence.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 900 388 \"RIGHT 0:20\"");
    EXPECT_EQ(run.vars.iRight, 20);
    EXPECT_EQ(run.vars.vRight, 20.0F);
}

TEST(TestType4, MarksItsScalesForAStraightEdge) {
    const ChartMarks marks = testing::marksOf(testType4Click);
    const auto scales = testing::scaleCaptions(marks);
    ASSERT_EQ(scales.size(), 3U);
    EXPECT_EQ(scales[0], std::make_pair(ScaleRole::Left, std::string("LEFT 0:20")));
    EXPECT_EQ(scales[1], std::make_pair(ScaleRole::Center, std::string("CENTER 0:20")));
    EXPECT_EQ(scales[2], std::make_pair(ScaleRole::Right, std::string("RIGHT 0:20")));

    // The line from L 10 (525, 288) to R 10 (750, 418) crosses the center line at C 5:
    // 1/5 = 1/10 + 1/10.
    const auto miss = testing::missBy(marks, 10, 10, 5);
    ASSERT_TRUE(miss);
    EXPECT_LT(*miss, 1.0);
}

TEST(TestType4, FieldsMoveAndTurnTheLines) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        // The far ends (v 20) of the left, center and right lines, with their axes from O.
        Lines axes;
    } cases[] = {
        // bValue and yDisp move O to (450 + bValue, 568 + yDisp).
        {{{Field::bValue, "0"}, {Field::yDisp, "0"}},
         {"MoveTo 450 568", "LineTo 300 308", "MoveTo 450 568", "LineTo 600 308", "MoveTo 450 568",
          "LineTo 750 568"}},
        // vAngle 90: the left line points left, the center line shrinks onto O.
        {{{Field::vAngle, "90"}},
         {"MoveTo 600 418", "LineTo 300 418", "MoveTo 600 418", "LineTo 600 418", "MoveTo 600 418",
          "LineTo 900 418"}},
        // vAngle 0: all three lines on the horizontal, the center one twice as long.
        {{{Field::vAngle, "0"}},
         {"MoveTo 600 418", "LineTo 900 418", "MoveTo 600 418", "LineTo 1200 418", "MoveTo 600 418",
          "LineTo 900 418"}},
        // mRvalue 0: everything at O.
        {{{Field::mRvalue, "0"}},
         {"MoveTo 600 418", "LineTo 600 418", "MoveTo 600 418", "LineTo 600 418", "MoveTo 600 418",
          "LineTo 600 418"}},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(testType4Click, c.fields);
        ASSERT_FALSE(run.failure) << *run.failure;
        Lines axes;
        const auto lines = run.lines();
        for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
            if (lines[i + 2].find("0:20\"") != std::string::npos) {
                axes.push_back(lines[i]);
                axes.push_back(lines[i + 1]);
            }
        }
        EXPECT_EQ(axes, c.axes) << c.axes[1];
    }
    // On the horizontal the left line keeps its ticks pointing left.
    EXPECT_TRUE(hasSequence(runChartWith(testType4Click, {{Field::vAngle, "0"}}).lines(),
                            {"MoveTo 900 418", "LineTo 890 418", "TextOut 880 410 \"20\""}));
}

TEST(TestType4, FailuresLeaveWhatWasDrawn) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        const char* message;
        // The last line drawn before the failure; empty when nothing changed on the window.
        std::string lastDrawn;
        std::int32_t xLeft, yBase;
        float modLeft;
    } cases[] = {
        {{{Field::bValue, "abc"}}, "\"abc\" is an invalid integer", "", 0, 0, 0.0F},
        {{{Field::vAngle, "60.0"}}, "\"60.0\" is an invalid integer", "", 250, 0, 0.0F},
        {{{Field::mRvalue, ""}}, "\"\" is an invalid integer", "", 250, 550, 0.0F},
        {{{Field::yDisp, "abc"}}, "\"abc\" is an invalid integer", "PenColor 255", 250, 550, 15.0F},
        // The left line's v 2 lies past the integer range, above O.
        {{{Field::mRvalue, "1000000000"}},
         "\"-2598078976\" is an invalid integer",
         "TextOut -749997110 -1299039056 \"1\"",
         250,
         550,
         1.5e9F},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(testType4Click, c.fields);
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
        EXPECT_EQ(run.vars.xLeft, c.xLeft) << c.message;
        EXPECT_EQ(run.vars.yBase, c.yBase) << c.message;
        EXPECT_EQ(run.vars.modLeft, c.modLeft) << c.message;
    }
}

} // namespace
} // namespace nomogram
