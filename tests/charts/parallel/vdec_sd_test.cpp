/*
 * Checks vdecSDClick against exact lines at chosen graduations, the span of each scale and the
 * complete set of working variables after a default run. A second run with opposite moduli must
 * give the same strokes reflected about the zero row, which tests every tick without listing it.
 * The last test makes a row overflow at the start of the third scale and checks the counters and
 * the number of lines left behind.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_expectations.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::runChartWith;

TEST(VdecSD, DefaultPictureStandsOnItsFigures) {
    // Set to recognisable values so that the final comparison shows whether the chart writes to
    // them; it counts the center scale with iLeft and vLeft instead.
    WorkingVariables earlier;
    earlier.iCenter = 7;
    earlier.vCenter = 0.5F;
    const ChartRun run = runChartWith(vdecSDClick, {}, earlier);
    ASSERT_FALSE(run.failure) << *run.failure;
    const auto lines = run.lines();
    const auto prologue = testing::prologueLines(testing::kCaptionsA, "VERTICAL DECLINER SD", 255);
    // Guards the slice of 12 lines below, which is the whole prologue.
    ASSERT_GT(lines.size(), prologue.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), prologue);

    const std::vector<std::vector<std::string>> runs{
        // Latitude: the tens carry a 10-pixel tick continued to 20 and a number 30 pixels left.
        {"MoveTo 400 606", "LineTo 390 606", "LineTo 380 606", "TextOut 370 598 \"20\"",
         "MoveTo 400 599", "LineTo 390 599", "MoveTo 400 592"},
        {"MoveTo 400 543", "LineTo 390 543", "LineTo 380 543", "TextOut 370 535 \"30\""},
        // 60° at the top, the axis up from 20°, the caption 40 pixels above 60°; then SD 1° with a
        // short tick and its number, 2° with neither.
        {"MoveTo 400 393", "LineTo 390 393", "LineTo 380 393", "TextOut 370 385 \"60\"",
         "MoveTo 400 606", "LineTo 400 393", "TextOut 370 353 \"Latitude:\"", "MoveTo 550 192",
         "LineTo 545 192", "TextOut 530 184 \"1\"", "MoveTo 550 239", "LineTo 545 239"},
        // SD 10° has a long tick and one number.
        {"MoveTo 550 350", "LineTo 540 350", "TextOut 530 342 \"10\"", "MoveTo 550 356"},
        {"MoveTo 550 505", "LineTo 540 505", "TextOut 530 497 \"60\"", "MoveTo 550 192",
         "LineTo 550 505", "TextOut 550 172 \"SD:\"", "MoveTo 700 64", "LineTo 690 64",
         "MoveTo 700 104"},
        // Wall declination: the tens are continued to 15 pixels, numbered 40 pixels left.
        {"MoveTo 700 228", "LineTo 690 228", "LineTo 685 228", "TextOut 660 220 \"10\""},
        {"MoveTo 700 459", "LineTo 690 459", "LineTo 685 459", "TextOut 660 451 \"70\"",
         "MoveTo 700 64", "LineTo 700 459", "TextOut 700 44 \"Wall Declination\""},
    };
    // Each group must appear in the trace as a sequence, so the order of tick, continued tick and
    // number is checked along with their places. The group's first line names it when it is
    // missing.
    for (const auto& group : runs) {
        EXPECT_TRUE(testing::hasSequence(lines, group)) << group.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 700 44 \"Wall Declination\"");

    // Runs the chart again for its reported graduations. The last figure is the count: 3 to 70 in
    // whole degrees is 68.
    const ChartMarks marks = testing::marksOf(vdecSDClick);
    testing::expectScaleSpans(marks, {{ScaleRole::Left, 20, 60, 41},
                                      {ScaleRole::Center, 1, 60, 60},
                                      {ScaleRole::Right, 3, 70, 68}});

    // A copy of the earlier values with only the chart's own results replaced, so a write to a
    // variable not listed here fails too. The moduli are 150 × (10 + 11) div 10 = 315 and 315 ×
    // 315 div 630 = 157, truncated from 157.5.
    WorkingVariables expected = earlier;
    expected.xLeft = 50;
    expected.xCenter = 200;
    expected.xRight = 350;
    expected.gapLeft = 150;
    expected.gapRight = 150;
    expected.mRight = 315;
    expected.mLeft = 315;
    expected.mCenter = 157;
    expected.yBase = 600;
    expected.iLeft = 60;
    expected.vLeft = 60.0F;
    expected.iRight = 70;
    expected.vRight = 70.0F;
    EXPECT_EQ(run.vars, expected);
}

TEST(VdecSD, NegatedModuliMirrorEveryStrokeAboutTheZeroRow) {
    // mRvalue -32 gives mRight -315, mLeft -315 and mCenter -157: the defaults negated.
    const ChartRun plain = runChartWith(vdecSDClick);
    // 150 × (-32 + 11) div 10 is -315. Division truncates toward zero, so mCenter is -157, the
    // exact opposite of 157; rounding down would give -158 and spoil the mirror image on the
    // center scale.
    const ChartRun mirrored = runChartWith(vdecSDClick, {{Field::mRvalue, "-32"}});
    ASSERT_FALSE(mirrored.failure) << *mirrored.failure;
    // yBase 600 + 18 and the default yDisp of -150 make 468, so the tick of 20° moves from row 606
    // to 330.
    const long long zeroRow = 600 + 18 - 150;
    // Texts are left out because they stand above their ticks, which a reflection would turn into
    // below.
    EXPECT_EQ(testing::strokes(testing::scaleLines(mirrored)),
              testing::withRows(testing::strokes(testing::scaleLines(plain)),
                                [](long long y) { return 2 * zeroRow - y; }));
}

TEST(VdecSD, FailuresEndTheChartAtTheirStep) {
    const struct {
        Field field;
        const char* text;
        std::string message;
        // After the 12 prologue lines, latitude takes 95: 41 ticks of two lines, two more for each
        // of the five tens, two for the axis and one caption. SD takes 130: 60 ticks of two lines,
        // seven numbers and the same three.
        std::size_t drawn; // lines before the error
        std::int32_t mLeft, iLeft, iRight;
    } cases[] = {
        // Latitude and SD fit; the first wall declination lies past the 32-bit range.
        {Field::yDisp, "-2147483400", "\"-2147483904\" is an invalid integer", 12 + 95 + 130, 315,
         60, 3},
    };
    // SD's highest row, 276 above the zero row, gives -2147483676, which as a float rounds to the
    // lowest 32-bit value and still fits. The wall scale begins 404 above, at -2147483804, which
    // rounds to -2147483904.
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(vdecSDClick, {{c.field, c.text}});
        SCOPED_TRACE(c.text);
        testing::expectFailure(
            run, c.message,
            testing::prologueLines(testing::kCaptionsA, "VERTICAL DECLINER SD", 255), c.drawn);
        EXPECT_EQ(run.vars.mLeft, c.mLeft) << c.text;
        EXPECT_EQ(run.vars.iLeft, c.iLeft) << c.text;
        // The counter is set before the row is worked out, so it names the graduation that failed.
        EXPECT_EQ(run.vars.iRight, c.iRight) << c.text;
    }
}

} // namespace
} // namespace nomogram
