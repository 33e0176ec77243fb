/*
 * Checks the trace and final variables of mPdialClick, whose right scale stands twice as far from
 * the center as its left one, so that all three moduli differ. The default run is compared by
 * prologue, sequences, number columns and tick counts. Two further runs must mirror each other,
 * and a last one must stop at the first declination. The scales are drawn as hours, distances,
 * declinations, and the failure's line count relies on that order.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/trace_expectations.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::hasSequence;
using testing::runChartWith;
using Strings = std::vector<std::string>;

const Strings kPrologue =
    testing::prologueLines(testing::kCaptionsA, "POLAR/MERIDIAN DIAL NOMOGRAM", 255);

TEST(MPdial, DefaultPictureMatchesItsFigures) {
    const ChartRun run = runChartWith(mPdialClick);
    ASSERT_FALSE(run.failure);
    const auto lines = run.lines();
    // Strictly greater, because the first line after the prologue is read by index further down.
    ASSERT_GT(lines.size(), kPrologue.size());
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + kPrologue.size()), kPrologue);

    EXPECT_EQ(run.vars.xRight, 500);
    EXPECT_EQ(run.vars.gapRight, 300);
    EXPECT_EQ(run.vars.mRight, 255);
    // 255 × 150 div 300 is 127, and 255 × 127 div 382 is 84; both fractions are cut off, not
    // rounded.
    EXPECT_EQ(run.vars.mLeft, 127);
    EXPECT_EQ(run.vars.mCenter, 84);
    EXPECT_EQ(run.vars.yBase, 640);

    // A quarter hour: a tick without labels.
    EXPECT_EQ(lines[kPrologue.size()], "MoveTo 400 508");
    EXPECT_TRUE(testing::hasUnlabelledTick(lines, "MoveTo 400 508", "LineTo 390 508"));
    const Strings sequences[] = {
        {"MoveTo 400 510", "LineTo 390 510", "TextOut 370 502 \"1.00\"",
         "TextOut 430 502 \"0.27\""},
        {"MoveTo 400 583", "LineTo 390 583", "TextOut 370 575 \"5.00\"",
         "TextOut 430 575 \"3.73\""},
        {"MoveTo 400 658", "LineTo 390 658", "MoveTo 400 508", "LineTo 400 658",
         "TextOut 370 468 \"Hour from noon\"", "TextOut 400 488 \"Dist to hr.ln\""},
        {"MoveTo 550 424", "LineTo 545 424", "TextOut 530 416 \"0.1\""},
        {"MoveTo 550 508", "LineTo 540 508", "TextOut 530 500 \"1\""},
        {"MoveTo 550 573", "LineTo 540 573", "TextOut 530 565 \"6\"", "MoveTo 550 424",
         "LineTo 550 573", "TextOut 550 404 \"Cal pt dist\"",
         "TextOut 550 364 \"Consider type 2 nomogram\""},
        {"MoveTo 850 60", "LineTo 840 60", "TextOut 830 52 \"1\""},
        {"MoveTo 850 418", "LineTo 840 418", "TextOut 830 410 \"24\"", "MoveTo 850 60",
         "LineTo 850 418", "TextOut 850 40 \"Declination\""},
    };
    for (const Strings& expected : sequences) {
        EXPECT_TRUE(hasSequence(lines, expected)) << expected.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 850 40 \"Declination\"");

    // Whole distances get the long ticks.
    const auto ticksTo = [&lines](const std::string& end) {
        // The added space keeps "LineTo 540" from also matching a longer x such as 5400.
        return std::ranges::count_if(
            lines, [&end](const std::string& line) { return line.starts_with(end + " "); });
    };
    // The scale has 60 ticks, one per tenth from 0.1 to 6.0: 6 whole distances and 54 others.
    EXPECT_EQ(ticksTo("LineTo 540"), 6);
    EXPECT_EQ(ticksTo("LineTo 545"), 54);

    // The caption is drawn at the same x as the hour numbers, so it ends their column.
    EXPECT_EQ(testing::textsAt(lines, 370),
              (Strings{"1.00", "2.00", "3.00", "4.00", "5.00", "Hour from noon"}));
    // These are tan(15° × H) for the hours 1 to 5: 0.27 at 1, 1.00 at 3 and 3.73 at 5.
    EXPECT_EQ(testing::textsAt(lines, 430), (Strings{"0.27", "0.58", "1.00", "1.73", "3.73"}));
    EXPECT_EQ(testing::textsAt(lines, 530), (Strings{"0.1", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(testing::textsAt(lines, 830),
              (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "24"}));

    // The hour scale counts with iCenter, the distance scale with iLeft; both keep the counter.
    EXPECT_EQ(run.vars.iCenter, 23);
    // The count itself, not the 5.75 hours it stands for; likewise vLeft ends at 60, not at the
    // distance 6.0.
    EXPECT_EQ(run.vars.vCenter, 23.0F);
    EXPECT_EQ(run.vars.iLeft, 60);
    EXPECT_EQ(run.vars.vLeft, 60.0F);
    EXPECT_EQ(run.vars.iRight, 24);
    EXPECT_EQ(run.vars.vRight, 24.0F);
}

TEST(MPdial, NegativeModuliMirrorTheScalesAboutTheZeroRow) {
    const ChartRun mirror =
        runChartWith(mPdialClick, {{Field::mRvalue, "-17"}, {Field::yDisp, "0"}});
    // Fits 15 × (mRvalue + 7): -17 gives 15 × -10, and the partner run's 3 gives 15 × 10.
    EXPECT_EQ(mirror.vars.mRight, -150);
    EXPECT_EQ(mirror.vars.mLeft, -75);
    EXPECT_EQ(mirror.vars.mCenter, -50);
    testing::expectMirrored(runChartWith(mPdialClick, {{Field::mRvalue, "3"}, {Field::yDisp, "0"}}),
                            mirror, 640 + 18);
}

TEST(MPdial, FailuresEndTheChartAtTheirStep) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        const char* message;
        // Hours take 23 ticks of two lines, ten numbers, two axis lines and two captions;
        // distances take 60 ticks of two lines, seven numbers and the same four.
        std::size_t linesDrawn;
        std::int32_t iCenter, iLeft, iRight;
    } cases[] = {
        // The hours and distances stay within 85 pixels of the zero row and in range; 1° of
        // declination lies 448 pixels up, past -2^31.
        {{{Field::yDisp, "-2147483648"}},
         "\"-2147484160\" is an invalid integer",
         kPrologue.size() + (23 * 2 + 10 + 4) + (60 * 2 + 7 + 4),
         23,
         60,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.front().second);
        const ChartRun run = runChartWith(mPdialClick, c.fields);
        testing::expectFailure(run, c.message, kPrologue, c.linesDrawn);
        // The three counters together show where the run stopped: two scales complete, the third
        // at its first value.
        EXPECT_EQ(run.vars.iCenter, c.iCenter);
        EXPECT_EQ(run.vars.iLeft, c.iLeft);
        EXPECT_EQ(run.vars.iRight, c.iRight);
    }
}

} // namespace
} // namespace nomogram
