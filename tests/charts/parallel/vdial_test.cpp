/*
 * Runs vdialClick and checks its trace, moduli and loop variables. The chart solves tan H = cos φ
 * × tan(15° × t) with logarithmic scales: latitudes rise from the zero row, while hour-line angles
 * and hours run downward through it, since their tangents pass 1 at 45° and at 3 hours. The tests
 * cover the default picture, the moduli that mRvalue gives, and a latitude whose row leaves the
 * 32-bit range.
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

// Both tests that look at the trace use this: it is compared with the first lines, and its size is
// the offset at which the scales begin.
const Strings kPrologue =
    testing::prologueLines(testing::kCaptionsA, "VERTICAL DIAL NOMOGRAM", 255);

TEST(Vdial, DefaultPictureMatchesItsFigures) {
    const ChartRun run = runChartWith(vdialClick);
    ASSERT_FALSE(run.failure);
    const auto lines = run.lines();
    ASSERT_GT(lines.size(), kPrologue.size());
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + kPrologue.size()), kPrologue);

    EXPECT_EQ(run.vars.xRight, 350);
    EXPECT_EQ(run.vars.mRight, 324);
    EXPECT_EQ(run.vars.mLeft, 324);
    // 324 × 324 / (324 + 324) = 162: with equal outer moduli the center scale has half their size.
    EXPECT_EQ(run.vars.mCenter, 162);
    EXPECT_EQ(run.vars.yBase, 560);

    // The latitude scale starts on the zero row 428 and rises to 85°, where its caption stands.
    EXPECT_EQ(Strings(lines.begin() + kPrologue.size(), lines.begin() + kPrologue.size() + 3),
              (Strings{"MoveTo 400 428", "LineTo 395 428", "TextOut 380 420 \"1\""}));
    // Rows follow from the zero row 428 = 560 + 18 - 150. Latitude 85° is 324 × -log10(cos 85°) =
    // 343 above it, at 85; angle 80° is 162 × log10(tan 80°) = 122 below it, at 550; 1 hour is 324
    // × -log10(tan 15°) = 185 above it, at 243.
    const Strings sequences[] = {
        {"MoveTo 400 85", "LineTo 395 85", "MoveTo 400 428", "LineTo 400 85",
         "TextOut 400 65 \"Latitude\""},
        {"MoveTo 550 143", "LineTo 545 143", "TextOut 530 135 \"1\""},
        {"MoveTo 550 550", "LineTo 540 550", "TextOut 530 542 \"80\"", "MoveTo 550 143",
         "LineTo 550 550", "TextOut 550 123 \"Local hour angle\""},
        {"MoveTo 700 243", "LineTo 690 243", "TextOut 660 235 \"1.00\""},
        {"MoveTo 700 428", "LineTo 690 428", "TextOut 660 420 \"3.00\""},
        {"MoveTo 700 655", "LineTo 690 655", "MoveTo 700 45", "LineTo 700 655",
         "TextOut 700 25 \"Hour from local noon\""},
    };
    for (const Strings& expected : sequences) {
        EXPECT_TRUE(hasSequence(lines, expected)) << expected.front();
    }
    // Ticks without a label: 45° latitude, 45° hour-line angle on the zero row, a quarter hour.
    for (const auto& [moveTo, lineTo] : {std::pair{"MoveTo 400 379", "LineTo 395 379"},
                                         std::pair{"MoveTo 550 428", "LineTo 545 428"},
                                         std::pair{"MoveTo 700 45", "LineTo 690 45"}}) {
        EXPECT_TRUE(testing::hasUnlabelledTick(lines, moveTo, lineTo)) << moveTo;
    }
    EXPECT_EQ(lines.back(), "TextOut 700 25 \"Hour from local noon\"");

    const Strings degrees{"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8", "9",
                          "10", "20", "30", "40", "50", "60", "70", "80"};
    // The captions stand at columns 400, 550 and 700, so these columns hold numbers only. Both
    // degree scales give the same list because the latitudes past 80° carry no number.
    EXPECT_EQ(testing::textsAt(lines, 380), degrees);
    EXPECT_EQ(testing::textsAt(lines, 530), degrees);
    EXPECT_EQ(testing::textsAt(lines, 660), (Strings{"1.00", "2.00", "3.00", "4.00", "5.00"}));

    EXPECT_EQ(run.vars.iLeft, 85);
    EXPECT_EQ(run.vars.iCenter, 80);
    // The hour scale counts quarter hours: 21 × 0.25 = 5.25, the last value before the tangent's
    // pole at 6 hours.
    EXPECT_EQ(run.vars.iRight, 21);
    EXPECT_EQ(run.vars.vLeft, 85.0F);
    EXPECT_EQ(run.vars.vCenter, 80.0F);
    EXPECT_EQ(run.vars.vRight, 5.25F);
}

TEST(Vdial, FieldsSetTheModuli) {
    // mRvalue 6 gives the horizontal dial's default moduli.
    const ChartRun run = runChartWith(vdialClick, {{Field::mRvalue, "6"}});
    // The outer moduli here fit 18 × (mRvalue + 8): 6 gives 18 × 14 = 252, and the default 324
    // belongs to 10.
    EXPECT_EQ(run.vars.mRight, 252);
    EXPECT_EQ(run.vars.mLeft, 252);
    EXPECT_EQ(run.vars.mCenter, 126);

    // -11 and -5 lie equally far from -8, where the modulus is zero, so they give -54 and 54 and
    // the two pictures mirror each other. With yDisp 0 the mirror row is 560 + 18 = 578.
    const ChartRun mirror =
        runChartWith(vdialClick, {{Field::mRvalue, "-11"}, {Field::yDisp, "0"}});
    EXPECT_EQ(mirror.vars.mRight, -54);
    EXPECT_EQ(mirror.vars.mLeft, -54);
    EXPECT_EQ(mirror.vars.mCenter, -27);
    testing::expectMirrored(runChartWith(vdialClick, {{Field::mRvalue, "-5"}, {Field::yDisp, "0"}}),
                            mirror, 560 + 18);
}

TEST(Vdial, FailuresEndTheChartAtTheirStep) {
    // Single-precision values past -2^31 stand 256 apart, so a row is lost once it lies more than
    // 128 pixels up. Latitude 66° is 126.6 up and rounds back to -2^31; 67° is 132.2 up and rounds
    // to -2147483904.
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        const char* message;
        // The latitudes 1° to 66° take two lines each, and the numbers 1 to 9 and 10 to 60 by tens
        // add 15.
        std::size_t linesDrawn;
        std::int32_t iLeft;
    } cases[] = {
        // Near the zero row the latitudes stay in range; 67° lies 132 pixels up, where the
        // position rounds past -2^31.
        {{{Field::yDisp, "-2147483648"}},
         "\"-2147483904\" is an invalid integer",
         kPrologue.size() + 66 * 2 + 15,
         67},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.front().second);
        const ChartRun run = runChartWith(vdialClick, c.fields);
        testing::expectFailure(run, c.message, kPrologue, c.linesDrawn);
        EXPECT_EQ(run.vars.iLeft, c.iLeft);
    }
}

} // namespace
} // namespace nomogram
