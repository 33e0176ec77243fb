/*
 * Checks sunRiseSetClick through the trace and the working variables that its runs leave behind.
 * The default run fixes exact rows, labels and end values; later runs change yDisp, bValue or
 * mRvalue and are held against worked moduli or against a second run. The last test pushes a
 * position out of the integer range. Scale lines begin right after kPrologue, so its length is the
 * offset to the first graduation.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/trace_expectations.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::hasSequence;
using testing::runChartWith;
using Strings = std::vector<std::string>;

const Strings kPrologue =
    testing::prologueLines(testing::kCaptionsA, "SUNRISE/SUNSET NOMOGRAM", 255);

TEST(SunRiseSet, DefaultPictureMatchesItsFigures) {
    const ChartRun run = runChartWith(sunRiseSetClick);
    ASSERT_FALSE(run.failure);
    const auto lines = run.lines();
    // Keeps the prologue's slice inside the trace; a shorter one would put the end iterator out of
    // bounds.
    ASSERT_GT(lines.size(), kPrologue.size());
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + kPrologue.size()), kPrologue);

    EXPECT_EQ(run.vars.xRight, 350);
    // 220 × (10 + 3) div 10 is 286 for an mRvalue of 10. A bValue of 150 makes mLeft the same, and
    // mCenter is 286 × 286 div 572 = 143.
    EXPECT_EQ(run.vars.mRight, 286);
    EXPECT_EQ(run.vars.mLeft, 286);
    EXPECT_EQ(run.vars.mCenter, 143);
    EXPECT_EQ(run.vars.yBase, 690);

    EXPECT_EQ(Strings(lines.begin() + kPrologue.size(), lines.begin() + kPrologue.size() + 3),
              (Strings{"MoveTo 400 55", "LineTo 395 55", "TextOut 380 47 \"1\""}));
    // Columns are the working x plus 350, so xRight 350 is drawn at 700. Numbers stand 20 pixels
    // left of their line and 8 above their tick.
    const Strings sequences[] = {
        {"MoveTo 400 626", "LineTo 390 626", "TextOut 380 618 \"60\"", "MoveTo 400 55",
         "LineTo 400 626", "TextOut 400 35 \"Latitude\""},
        {"MoveTo 550 556", "LineTo 540 556", "TextOut 530 548 \"1\""},
        {"MoveTo 550 389", "LineTo 540 389", "MoveTo 550 556", "LineTo 550 389",
         "TextOut 550 536 \"Hour from noon\""},
        {"MoveTo 700 55", "LineTo 690 55", "TextOut 680 47 \"1\""},
        {"MoveTo 700 457", "LineTo 690 457", "TextOut 680 449 \"24\"", "MoveTo 700 55",
         "LineTo 700 457", "TextOut 700 35 \"Declination\""},
    };
    for (const Strings& expected : sequences) {
        EXPECT_TRUE(hasSequence(lines, expected)) << expected.front();
    }
    // A quarter hour lies below the axis, which starts at 1 hour.
    EXPECT_TRUE(testing::hasUnlabelledTick(lines, "MoveTo 550 558", "LineTo 540 558"));
    EXPECT_EQ(lines.back(), "TextOut 700 35 \"Declination\"");

    EXPECT_EQ(testing::textsAt(lines, 380), (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                     "10", "20", "30", "40", "50", "60"}));
    EXPECT_EQ(testing::textsAt(lines, 530), (Strings{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(testing::textsAt(lines, 680),
              (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "24"}));

    EXPECT_EQ(run.vars.iLeft, 60);
    // The center scale counts quarter hours: 23 × 0.25 is the 5.75 expected in vCenter.
    EXPECT_EQ(run.vars.iCenter, 23);
    EXPECT_EQ(run.vars.iRight, 24);
    EXPECT_EQ(run.vars.vLeft, 60.0F);
    EXPECT_EQ(run.vars.vCenter, 5.75F);
    EXPECT_EQ(run.vars.vRight, 24.0F);
}

TEST(SunRiseSet, YDispShiftsTheWholeDrawing) {
    // The default picture stands at a yDisp of -150, so -100 moves it down by 50.
    testing::expectShifted(runChartWith(sunRiseSetClick),
                           runChartWith(sunRiseSetClick, {{Field::yDisp, "-100"}}), 50);
}

TEST(SunRiseSet, FieldsSetTheModuliAndLines) {
    // A negative bValue puts the right scale left of the center one and still draws.
    const ChartRun crossed = runChartWith(sunRiseSetClick, {{Field::bValue, "-100"}});
    EXPECT_FALSE(crossed.failure);
    // 200 - 100 is 100, drawn at column 450, left of the center line at 550. mLeft is 286 × 150
    // div -100 = -429, and mCenter is 286 × -429 div -143 = 858.
    EXPECT_EQ(crossed.vars.xRight, 100);
    EXPECT_EQ(crossed.vars.mLeft, -429);
    EXPECT_EQ(crossed.vars.mCenter, 858);
    EXPECT_EQ(crossed.lines().back(), "TextOut 450 35 \"Declination\"");

    const ChartRun mirror =
        runChartWith(sunRiseSetClick, {{Field::mRvalue, "-5"}, {Field::yDisp, "0"}});
    // mRvalue -5 gives 220 × -2 div 10 = -44 and -1 gives 220 × 2 div 10 = 44, so the two runs
    // have opposite moduli. With yDisp 0 the zero row is 690 + 18, the row they mirror about.
    EXPECT_EQ(mirror.vars.mRight, -44);
    EXPECT_EQ(mirror.vars.mLeft, -44);
    EXPECT_EQ(mirror.vars.mCenter, -22);
    testing::expectMirrored(
        runChartWith(sunRiseSetClick, {{Field::mRvalue, "-1"}, {Field::yDisp, "0"}}), mirror,
        690 + 18);
}

TEST(SunRiseSet, FailuresEndTheChartAtTheirStep) {
    // -503 added to this yDisp is -2147484151. The message shows -2147484160 because floats of
    // that size are 256 apart.
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        const char* message;
        std::size_t linesDrawn;
        std::int32_t iLeft;
    } cases[] = {
        // 1° latitude lies 503 pixels above the zero row, past the 32-bit range from there.
        {{{Field::yDisp, "-2147483648"}},
         "\"-2147484160\" is an invalid integer",
         kPrologue.size(),
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.front().second);
        const ChartRun run = runChartWith(sunRiseSetClick, c.fields);
        testing::expectFailure(run, c.message, kPrologue, c.linesDrawn);
        EXPECT_EQ(run.vars.iLeft, c.iLeft);
    }
}

} // namespace
} // namespace nomogram
