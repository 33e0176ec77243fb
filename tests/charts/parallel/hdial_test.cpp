/*
 * Compares what hdialClick draws and stores with figures worked out in advance, for the default
 * fields, for moduli of either sign and for yDisp values at both ends of the 32-bit range. The
 * default trace is checked by its prologue, by selected graduations, by whole columns of numbers
 * and by its last line, so a missing, extra or misplaced line has several ways to show. Rows hang
 * from yBase + 18 + yDisp, 485 by default and 635 when yDisp is 0.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/trace_expectations.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <utility>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::hasSequence;
using testing::runChartWith;
using Strings = std::vector<std::string>;

// Shared by the picture test and the failure test; its size is also the base of the line counts
// expected on failure.
const Strings kPrologue =
    testing::prologueLines(testing::kCaptionsA, "HORIZONTAL DIAL NOMOGRAM", 255);

TEST(Hdial, DefaultPictureMatchesItsFigures) {
    const ChartRun run = runChartWith(hdialClick);
    ASSERT_FALSE(run.failure);
    const auto lines = run.lines();
    // Guards the iterator arithmetic below, which would run past the end of a shorter trace.
    ASSERT_GT(lines.size(), kPrologue.size());
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + kPrologue.size()), kPrologue);

    EXPECT_EQ(run.vars.xRight, 350);
    // Fits 18 × (mRvalue + 4), so the default 10 gives 18 × 14 = 252. With equal gaps mLeft
    // matches it and mCenter is half.
    EXPECT_EQ(run.vars.mRight, 252);
    EXPECT_EQ(run.vars.mLeft, 252);
    EXPECT_EQ(run.vars.mCenter, 126);
    EXPECT_EQ(run.vars.yBase, 617);

    // Each graduation: its tick, then its label where the scale's rule selects it.
    const Strings graduations[] = {
        {"MoveTo 400 42", "LineTo 395 42", "TextOut 380 34 \"1\""},
        {"MoveTo 400 218", "LineTo 395 218", "TextOut 380 210 \"5\""},
        {"MoveTo 400 293", "LineTo 390 293", "TextOut 380 285 \"10\""},
        {"MoveTo 400 456", "LineTo 390 456", "TextOut 380 448 \"50\""},
        {"MoveTo 400 42", "LineTo 400 456", "TextOut 400 22 \"Latitude\""},
        {"MoveTo 550 263", "LineTo 545 263", "TextOut 530 255 \"1\""},
        {"MoveTo 550 580", "LineTo 540 580", "TextOut 530 572 \"80\""},
        {"MoveTo 550 263", "LineTo 550 580", "TextOut 550 243 \"Local hour angle\""},
        {"MoveTo 700 341", "LineTo 690 341", "TextOut 670 333 \"1.00\""},
        {"MoveTo 700 485", "LineTo 690 485", "TextOut 670 477 \"3.00\""},
        {"MoveTo 700 662", "LineTo 690 662", "MoveTo 700 187", "LineTo 700 662",
         "TextOut 700 167 \"Hour from local noon\""},
    };
    for (const Strings& expected : graduations) {
        EXPECT_TRUE(hasSequence(lines, expected)) << expected.front();
    }
    // Ticks without a label: 15° latitude, 45° hour-line angle (on the zero row), a quarter hour
    // and 1.25 hours.
    for (const auto& [moveTo, lineTo] : {std::pair{"MoveTo 400 337", "LineTo 395 337"},
                                         std::pair{"MoveTo 550 485", "LineTo 545 485"},
                                         std::pair{"MoveTo 700 187", "LineTo 690 187"},
                                         std::pair{"MoveTo 700 367", "LineTo 690 367"}}) {
        // The sequences above would not notice a stray number beside a tick, so ticks that must
        // stay bare are checked on their own.
        EXPECT_TRUE(testing::hasUnlabelledTick(lines, moveTo, lineTo)) << moveTo;
    }
    EXPECT_EQ(lines.back(), "TextOut 700 167 \"Hour from local noon\"");

    // Numbers run by units to 10 and then by tens; the hour column has whole hours only, though
    // the ticks are quarters.
    EXPECT_EQ(testing::textsAt(lines, 380),
              (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50"}));
    EXPECT_EQ(testing::textsAt(lines, 530),
              (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50",
                       "60", "70", "80"}));
    EXPECT_EQ(testing::textsAt(lines, 670), (Strings{"1.00", "2.00", "3.00", "4.00", "5.00"}));

    EXPECT_EQ(run.vars.iLeft, 50);
    EXPECT_EQ(run.vars.iCenter, 80);
    // Counts quarter hours: 21 / 4 is the 5.25 expected in vRight.
    EXPECT_EQ(run.vars.iRight, 21);
    EXPECT_EQ(run.vars.vLeft, 50.0F);
    EXPECT_EQ(run.vars.vCenter, 80.0F);
    EXPECT_EQ(run.vars.vRight, 5.25F);
}

TEST(Hdial, NegativeModuliMirrorTheScalesAboutTheZeroRow) {
    const ChartRun mirror = runChartWith(hdialClick, {{Field::mRvalue, "-5"}, {Field::yDisp, "0"}});
    // mRvalue -5 lies one below -4, where the modulus is 0, giving 18 × -1.
    EXPECT_EQ(mirror.vars.mRight, -18);
    EXPECT_EQ(mirror.vars.mLeft, -18);
    EXPECT_EQ(mirror.vars.mCenter, -9);
    // mRvalue -3 gives the same moduli with the positive sign.
    const ChartRun run = runChartWith(hdialClick, {{Field::mRvalue, "-3"}, {Field::yDisp, "0"}});
    EXPECT_EQ(run.vars.mLeft, 18);
    // With yDisp 0 the zero row is 617 + 18 = 635, and a row d pixels above it in one run must lie
    // d below it in the other.
    testing::expectMirrored(run, mirror, 617 + 18);
}

TEST(Hdial, FailuresEndTheChartAtTheirStep) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        const char* message;
        // The second case counts 34 latitude ticks of two lines and 12 numbers: 1 to 10, 20 and
        // 30.
        std::size_t linesDrawn;
        std::int32_t iLeft;
    } cases[] = {
        // 1° lies 443 pixels above the zero row, past the 32-bit range from there.
        {{{Field::yDisp, "-2147483648"}},
         "\"-2147484160\" is an invalid integer",
         kPrologue.size(),
         1},
        // Latitudes up to 34° still round to 2147483520; 35° rounds to 2^31.
        {{{Field::yDisp, "2147483647"}},
         "\"2147483648\" is an invalid integer",
         kPrologue.size() + 34 * 2 + 12,
         35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.front().second);
        const ChartRun run = runChartWith(hdialClick, c.fields);
        testing::expectFailure(run, c.message, kPrologue, c.linesDrawn);
        // The counter already holds the failing latitude, because it is stored before the row is
        // converted.
        EXPECT_EQ(run.vars.iLeft, c.iLeft);
    }
}

} // namespace
} // namespace nomogram
