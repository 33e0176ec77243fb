/*
 * Checks vdecDLClick at three depths: the exact lines at chosen graduations, the first value, last
 * value and count of each scale, and the complete set of working variables. Two further runs are
 * compared with the default drawing line by line, one shifted by yDisp and one mirrored by
 * opposite moduli. The last test makes a row overflow in the third scale and counts the lines
 * drawn before it.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_expectations.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <utility>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::runChartWith;

TEST(VdecDL, DefaultPictureStandsOnItsFigures) {
    // Values the chart is expected to leave alone. They differ from what a run would give by
    // default, so a chart that wrote or cleared them would fail the comparison of all variables at
    // the end.
    WorkingVariables earlier;
    earlier.iCenter = 7;
    earlier.vCenter = 0.5F;
    const ChartRun run = runChartWith(vdecDLClick, {}, earlier);
    ASSERT_FALSE(run.failure) << *run.failure;
    const auto lines = run.lines();
    const auto prologue = testing::prologueLines(testing::kCaptionsA, "VERTICAL DECLINER DL", 255);
    ASSERT_GT(lines.size(), prologue.size());
    // 12 is the length of the prologue, the same count that scaleLines drops.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), prologue);

    const std::vector<std::vector<std::string>> runs{
        // Latitude 30° at the bottom: its tick continued to 20 pixels, its number 30 pixels left.
        {"MoveTo 400 592", "LineTo 390 592", "LineTo 380 592", "TextOut 370 584 \"30\"",
         "MoveTo 400 587", "LineTo 390 587"},
        // 80° at the top, the axis up from 30°, the caption 40 pixels above 80°; DL 1° with a
        // short tick and a number, 2° with neither.
        {"MoveTo 400 490", "LineTo 390 490", "LineTo 380 490", "TextOut 370 482 \"80\"",
         "MoveTo 400 592", "LineTo 400 490", "TextOut 370 450 \"Latitude:\"", "MoveTo 550 186",
         "LineTo 545 186", "TextOut 530 178 \"1\"", "MoveTo 550 237", "LineTo 545 237"},
        // DL 10° has a long tick, no second stroke and one number.
        {"MoveTo 550 358", "LineTo 540 358", "TextOut 530 350 \"10\"", "MoveTo 550 366"},
        {"MoveTo 550 529", "LineTo 540 529", "TextOut 530 521 \"60\"", "MoveTo 550 186",
         "LineTo 550 529", "TextOut 550 166 \"DL:\"", "MoveTo 700 46", "LineTo 690 46"},
        // Wall declination: the tens continued to 20 pixels, numbered 40 pixels left.
        {"MoveTo 700 228", "LineTo 690 228", "LineTo 680 228", "TextOut 660 220 \"10\"",
         "MoveTo 700 243"},
        {"MoveTo 700 570", "LineTo 690 570", "LineTo 680 570", "TextOut 660 562 \"60\"",
         "MoveTo 700 46", "LineTo 700 570", "TextOut 700 26 \"Wall Declination\""},
    };
    for (const auto& group : runs) {
        EXPECT_TRUE(testing::hasSequence(lines, group)) << group.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 700 26 \"Wall Declination\"");

    // Each entry gives a scale's first value, last value and number of graduations: 30 to 80 in
    // whole degrees is 51.
    const ChartMarks marks = testing::marksOf(vdecDLClick);
    testing::expectScaleSpans(marks, {{ScaleRole::Left, 30, 80, 51},
                                      {ScaleRole::Center, 1, 60, 60},
                                      {ScaleRole::Right, 3, 60, 58}});

    // Starts from the earlier values, so iCenter 7 and vCenter 0.5 must survive. The center scale
    // counts with iLeft and vLeft, which is why they end at 60, the last DL, and not at latitude
    // 80. The moduli are 150 × (10 + 13) div 10 = 345 and 345 × 345 div 690 = 172.
    WorkingVariables expected = earlier;
    expected.xLeft = 50;
    expected.xCenter = 200;
    expected.xRight = 350;
    expected.gapLeft = 150;
    expected.gapRight = 150;
    expected.mRight = 345;
    expected.mLeft = 345;
    expected.mCenter = 172;
    expected.yBase = 620;
    expected.iLeft = 60;
    expected.vLeft = 60.0F;
    expected.iRight = 60;
    expected.vRight = 60.0F;
    EXPECT_EQ(run.vars, expected);
}

TEST(VdecDL, YDispShiftsThePictureAndNegatedModuliMirrorIt) {
    const ChartRun plain = runChartWith(vdecDLClick);
    const ChartRun shifted = runChartWith(vdecDLClick, {{Field::yDisp, "-100"}});
    // yDisp goes from the default's -150 to -100. The prologue is left out because it is drawn
    // before yDisp is read and does not move.
    EXPECT_EQ(testing::scaleLines(shifted),
              testing::withRows(testing::scaleLines(plain), [](long long y) { return y + 50; }));

    // mRvalue -36 gives mRight -345, mLeft -345 and mCenter -172: the defaults negated.
    const ChartRun mirrored = runChartWith(vdecDLClick, {{Field::mRvalue, "-36"}});
    ASSERT_FALSE(mirrored.failure) << *mirrored.failure;
    // The zero row is yBase + 18 + yDisp, here 488.
    const long long zeroRow = 620 + 18 - 150;
    // Only strokes are compared: a number stands 8 pixels above its tick, and its mirror image
    // would stand 8 below. The tick of 30° at row 592 must come out at 2 × 488 - 592 = 384.
    EXPECT_EQ(testing::strokes(testing::scaleLines(mirrored)),
              testing::withRows(testing::strokes(testing::scaleLines(plain)),
                                [](long long y) { return 2 * zeroRow - y; }));
}

TEST(VdecDL, FailuresEndTheChartAtTheirStep) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        std::string message;
        // 117 lines for latitude are 51 ticks of two lines, two more for each of the six tens, two
        // for the axis and one caption. The 130 for DL are 60 ticks of two lines, seven numbers
        // and the same three.
        std::size_t drawn; // lines before the error
        std::int32_t mLeft, iLeft, iRight;
    } cases[] = {
        // Latitude and DL fit; the first wall declination lies past the 32-bit range.
        {{{Field::yDisp, "-2147483400"}},
         "\"-2147483904\" is an invalid integer",
         12 + 117 + 130,
         345,
         60,
         3},
    };
    // The highest DL row, 302 above the zero row, gives -2147483702, which as a float rounds to
    // -2147483648 and just fits. The first wall declination, 442 above, gives -2147483842 and
    // rounds to -2147483904, which does not.
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(vdecDLClick, c.fields);
        SCOPED_TRACE(c.message);
        testing::expectFailure(
            run, c.message,
            testing::prologueLines(testing::kCaptionsA, "VERTICAL DECLINER DL", 255), c.drawn);
        EXPECT_EQ(run.vars.mLeft, c.mLeft) << c.message;
        // 60 shows that the DL scale was finished, and iRight 3 that the wall scale stopped at its
        // first value.
        EXPECT_EQ(run.vars.iLeft, c.iLeft) << c.message;
        EXPECT_EQ(run.vars.iRight, c.iRight) << c.message;
    }
}

} // namespace
} // namespace nomogram
