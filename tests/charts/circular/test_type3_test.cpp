/*
 * Checks the picture and the scale marks of testType3Click, a circular chart that multiplies: the
 * edge through L and R meets the diameter at C = L × R. The first test compares the opening lines
 * and two working variables, the second looks for the lines around chosen graduations, and the
 * third checks captions, values and one position among the recorded marks. Each test runs the
 * chart for itself, so their order does not matter.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::runChartWith;
using Lines = std::vector<std::string>;

TEST(TestType3, PrologueThenCircleAndDiameterAllInColour100) {
    const ChartRun run = runChartWith(testType3Click);
    ASSERT_FALSE(run.failure);
    auto expected = testing::prologueLines(testing::kCaptionsB, "TEST TYPE 3: NOMOGRAM", 100);
    // Marks where the prologue ends before the circle's lines join the expected ones; the pen
    // check starts from here.
    const auto prologueSize = expected.size();
    for (const char* line : {"Arc 390 58 960 628 0 4000", "Arc 390 58 960 628 4000 2000",
                             "MoveTo 390 343", "LineTo 960 343"}) {
        expected.emplace_back(line);
    }
    const Lines lines = run.lines();
    // Stops the test before a short trace could put the end iterator below out of range.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    // The pen keeps the prologue's colour and width to the end.
    EXPECT_TRUE(std::none_of(lines.begin() + static_cast<long>(prologueSize), lines.end(),
                             [](const std::string& l) { return l.starts_with("Pen"); }));
    // The two working variables hold the ends of the diameter, the same x values as in its MoveTo
    // and LineTo.
    EXPECT_EQ(run.vars.xLeft, 390);
    EXPECT_EQ(run.vars.xRight, 960);
}

// With centre (675, 343) and radius 285, a value v on the circle has x = 675 + 285·(1 − v²)/(1 +
// v²) and lies 285·2v/(1 + v²) below the centre for L, above it for R. L 2 gives −0.6 and 0.8,
// hence (504, 571). On the diameter x = 675 + 285·(1 − c)/(1 + c), so C 4 is also at 504, straight
// between L 2 and R 2.
TEST(TestType3, GraduationsLieWhereTheConstructionPutsThem) {
    const Lines lines = runChartWith(testType3Click).lines();
    const struct {
        const char* what;
        // Consecutive lines of the trace. Circle ticks are 15 pixels long with the label at their
        // end; diameter ticks go 10 pixels down with the label 20 below the line.
        Lines sequence;
    } cases[] = {
        {"L 0 and R 0 at the diameter's right end, ticks flat",
         {"MoveTo 960 343", "LineTo 975 343", "TextOut 975 343 \"0\"", "MoveTo 675 628"}},
        {"L 1 lowest point, tick down",
         {"MoveTo 675 628", "LineTo 675 643", "TextOut 675 643 \"1\""}},
        {"L 2", {"MoveTo 504 571", "LineTo 504 586", "TextOut 504 586 \"2\""}},
        {"L 3 last vertical tick", {"MoveTo 447 514", "LineTo 447 529", "TextOut 447 529 \"3\""}},
        {"L 4 first flat tick", {"MoveTo 424 477", "LineTo 439 477", "TextOut 439 477 \"4\""}},
        {"L 10 and the caption",
         {"TextOut 411 399 \"10\"", "TextOut 390 614 \"L: bottom: 1 to 10\""}},
        {"R 1 highest point, tick into the circle",
         {"MoveTo 675 58", "LineTo 675 73", "TextOut 675 73 \"1\""}},
        {"R 2", {"MoveTo 504 115", "LineTo 504 130", "TextOut 504 130 \"2\""}},
        {"R 3", {"MoveTo 447 172", "LineTo 447 187", "TextOut 447 187 \"3\""}},
        {"R 4 flat", {"MoveTo 424 209", "LineTo 439 209", "TextOut 439 209 \"4\""}},
        {"R 20 and the caption",
         {"MoveTo 391 315", "LineTo 406 315", "TextOut 406 315 \"20\"",
          "TextOut 390 72 \"R: top: 1 to 20\""}},
        {"C 0 at the right end", {"MoveTo 960 343", "LineTo 960 353", "TextOut 960 363 \"0\""}},
        {"C 1 at the centre", {"MoveTo 675 343", "LineTo 675 353", "TextOut 675 363 \"1\""}},
        {"C 2", {"MoveTo 580 343", "LineTo 580 353", "TextOut 580 363 \"2\""}},
        {"C 4", {"MoveTo 504 343", "LineTo 504 353", "TextOut 504 363 \"4\""}},
        {"C 9", {"MoveTo 447 343", "LineTo 447 353", "TextOut 447 363 \"9\""}},
        {"C 20 and the caption, last",
         {"MoveTo 417 343", "LineTo 417 353", "TextOut 417 363 \"20\"",
          "TextOut 675 323 \"C: center: 1 to 20\""}},
    };
    for (const auto& c : cases) {
        // A missing case is reported by name and the loop goes on to the others.
        EXPECT_TRUE(testing::hasSequence(lines, c.sequence)) << c.what;
    }
    // The center caption also closes the last case above; here it must be the end of the whole
    // trace.
    EXPECT_EQ(lines.back(), "TextOut 675 323 \"C: center: 1 to 20\"");
    // Three labels 0 at the right end: two beside it, the diameter's below it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TextOut 975 343 \"0\""), 2);
}

TEST(TestType3, MarksItsScalesForAStraightEdge) {
    const ChartMarks marks = testing::marksOf(testType3Click);
    const std::vector<std::pair<ScaleRole, std::string>> scales{
        {ScaleRole::Left, "L: bottom: 1 to 10"},
        {ScaleRole::Right, "R: top: 1 to 20"},
        {ScaleRole::Center, "C: center: 1 to 20"}};
    EXPECT_EQ(testing::scaleCaptions(marks), scales);
    // Counts from 0 and includes last, so upTo(10) has 11 values. The captions say "1 to", yet
    // each scale also marks a 0, at the right end of the diameter.
    const auto upTo = [](int last) {
        std::vector<long double> values;
        for (int v = 0; v <= last; ++v) {
            values.push_back(v);
        }
        return values;
    };
    EXPECT_EQ(testing::valuesOf(marks, ScaleRole::Left), upTo(10));
    EXPECT_EQ(testing::valuesOf(marks, ScaleRole::Right), upTo(20));
    EXPECT_EQ(testing::valuesOf(marks, ScaleRole::Center), upTo(20));
    const auto l2 = testing::graduationAt(marks, ScaleRole::Left, 2);
    // Fatal, since the position is read through l2 next.
    ASSERT_TRUE(l2);
    EXPECT_EQ(l2->at.x, 504);
    EXPECT_EQ(l2->at.y, 571);
}

} // namespace
} // namespace nomogram
