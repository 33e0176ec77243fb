/*
 * Runs anaXYClick through runChartWith and checks the line trace, the marks and the working
 * variables it leaves. The default picture comes first, then one with negated moduli, then one
 * whose rows leave the 32-bit range. Lines are expected in drawing order: prologue, latitude
 * scale, hour scale, center scale. Rows are measured from a zero row at yBase + 18 + yDisp, which
 * is 200 + 18 - 150 = 68 by default, so a change of base or modulus moves the literal rows below.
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

TEST(AnaXY, DefaultPictureStandsOnItsFigures) {
    const ChartRun run = runChartWith(anaXYClick);
    // The message is streamed only when the assertion fails, so the failure is dereferenced only
    // when there is one.
    ASSERT_FALSE(run.failure) << *run.failure;
    const auto lines = run.lines();
    const auto prologue = testing::prologueLines(
        testing::kCaptionsA, "ANALEMMATIC: X:Y and m (minor radius) DIAL NOMOGRAM", 255);
    // Must stop the test, because the copy below steps 12 lines into the trace. That 12 has to
    // equal the prologue's size, or the comparison fails on length alone.
    ASSERT_GT(lines.size(), prologue.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), prologue);

    // Rows fit 68 - 550 × log10(sin L) for latitude and 68 - 275 × log10(Y) for the center: 5°
    // lies 583 pixels down at 651, and 0.1 lies 275 down at 343.
    const std::vector<std::vector<std::string>> runs{
        // Latitude 5° at the bottom: a short tick, the latitude, then the minor radius sin 5°.
        {"MoveTo 400 651", "LineTo 395 651", "TextOut 380 643 \"5\"", "TextOut 405 643 \"0.087\"",
         "MoveTo 400 607", "LineTo 395 607", "TextOut 380 599 \"6\"", "TextOut 405 599 \"0.105\"",
         "MoveTo 400 571", "LineTo 395 571", "MoveTo 400 539"},
        {"MoveTo 400 486", "LineTo 390 486", "TextOut 380 478 \"10\"", "TextOut 405 478 \"0.174\""},
        {"TextOut 380 124 \"50\"", "TextOut 405 124 \"0.766\""},
        // 80° at the top, the axis, the three captions over it; then the hour scale, drawn before
        // the center one.
        {"MoveTo 400 72", "LineTo 390 72", "TextOut 380 64 \"80\"", "TextOut 405 64 \"0.985\"",
         "MoveTo 400 651", "LineTo 400 72", "TextOut 360 22 \"Latitude\"",
         "TextOut 410 32 \"m (minor N or\"", "TextOut 410 47 \"S radius) \"", "MoveTo 700 69",
         "LineTo 690 69", "MoveTo 700 70"},
        // Whole hours: a tick continued to 20 pixels, the hour, then X = sin(15° × H).
        {"MoveTo 700 151", "LineTo 690 151", "LineTo 680 151", "TextOut 660 143 \"3.00\"",
         "TextOut 705 143 \"0.707\"", "MoveTo 700 167"},
        {"MoveTo 700 391", "LineTo 690 391", "LineTo 680 391", "TextOut 660 383 \"5.00\"",
         "TextOut 705 383 \"0.966\"", "MoveTo 700 458", "LineTo 690 458", "MoveTo 700 69",
         "LineTo 700 458", "TextOut 640 34 \"Hour from\"", "TextOut 640 49 \"local noon\"",
         "TextOut 710 49 \"X from N:S line\"", "MoveTo 550 535", "LineTo 545 535",
         "TextOut 500 527 \"0.020\""},
        {"MoveTo 550 343", "LineTo 540 343", "TextOut 500 335 \"0.100\""},
        // The center axis runs from 0.02 up to 1; the captions hang below the scale.
        {"MoveTo 550 68", "LineTo 540 68", "TextOut 500 60 \"1.000\"", "MoveTo 550 535",
         "LineTo 550 68", "TextOut 550 561 \"Y from E:W equinox line\"",
         "TextOut 550 581 \"This all assumes a M (major radius) E or W\"",
         "TextOut 550 596 \"to N|S line of 1\""},
    };
    for (const auto& group : runs) {
        EXPECT_TRUE(testing::hasSequence(lines, group)) << group.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 550 596 \"to N|S line of 1\"");

    using Texts = std::vector<std::string>;
    // Comparing the whole column also catches a number too many, which the sequences above would
    // let through.
    EXPECT_EQ(testing::textsAt(lines, 380),
              (Texts{"5", "6", "10", "20", "30", "40", "50", "60", "70", "80"}));
    EXPECT_EQ(testing::textsAt(lines, 660), (Texts{"1.00", "2.00", "3.00", "4.00", "5.00"}));
    EXPECT_EQ(
        testing::textsAt(lines, 500),
        (Texts{"0.020", "0.040", "0.060", "0.080", "0.100", "0.120", "0.140", "0.160", "0.180",
               "0.200", "0.300", "0.400", "0.500", "0.600", "0.700", "0.800", "0.900", "1.000"}));
    // Long center ticks on the tenths 0.1 to 1 only.
    EXPECT_EQ(testing::countStarting(lines, "LineTo 540 "), 10);

    const ChartMarks marks = testing::marksOf(anaXYClick);
    // First value, last value and count: 5° to 80° is 76 ticks, quarter hours up to 5.25 are 21,
    // and steps of 0.02 up to 1 are 50.
    testing::expectScaleSpans(marks, {{ScaleRole::Left, 5, 80, 76},
                                      {ScaleRole::Right, 0.25L, 5.25L, 21},
                                      {ScaleRole::Center, 0.02L, 1, 50}});

    // The whole set is compared, so a variable not assigned here must still hold its initial value
    // after the run.
    WorkingVariables expected;
    expected.xLeft = 50;
    expected.xCenter = 200;
    expected.xRight = 350;
    expected.gapLeft = 150;
    expected.gapRight = 150;
    expected.mRight = 550;
    expected.mLeft = 550;
    expected.mCenter = 275;
    expected.yBase = 200;
    expected.iLeft = 80;
    expected.vLeft = 80.0F;
    expected.iRight = 21;
    expected.vRight = 5.25F;
    expected.iCenter = 50;
    expected.vCenter = 1.0F;
    EXPECT_EQ(run.vars, expected);
}

TEST(AnaXY, NegatedModuliMirrorEveryStrokeAboutTheZeroRow) {
    const ChartRun plain = runChartWith(anaXYClick);
    const ChartRun mirrored = runChartWith(anaXYClick, {{Field::mRvalue, "-10"}});
    ASSERT_FALSE(mirrored.failure) << *mirrored.failure;
    EXPECT_EQ(mirrored.vars.mCenter, -275);
    // The default yDisp of -150 applies in both runs, so they share this row.
    const long long zeroRow = 200 + 18 - 150;
    // Reflection about row 68 maps y to 136 - y: the 5° tick at 651 has to come out at -515.
    EXPECT_EQ(testing::strokes(testing::scaleLines(mirrored)),
              testing::withRows(testing::strokes(testing::scaleLines(plain)),
                                [](long long y) { return 2 * zeroRow - y; }));
}

TEST(AnaXY, FailuresEndTheChartAtTheirStep) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        std::string message;
        // 177 is 76 latitude ticks of two lines, ten pairs of numbers, two axis lines and three
        // captions. 33 is twelve quarter hours of two lines, plus a second stroke and two numbers
        // at hours 1, 2 and 3.
        std::size_t drawn; // lines before the error
        std::int32_t mLeft, iLeft, iRight;
    } cases[] = {
        // With mLeft 55 the latitude scale fits; 3.25 h lies past the 32-bit range.
        {{{Field::bValue, "1500"}, {Field::yDisp, "2147483500"}},
         "\"2147483648\" is an invalid integer",
         12 + 177 + 33,
         55,
         80,
         13},
    };
    // bValue 1500 shrinks mLeft to 550 × 150 div 1500 = 55 but leaves mRight at 550, so the hour
    // scale is the one that overflows.
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(anaXYClick, c.fields);
        SCOPED_TRACE(c.message);
        testing::expectFailure(
            run, c.message,
            testing::prologueLines(testing::kCaptionsA,
                                   "ANALEMMATIC: X:Y and m (minor radius) DIAL NOMOGRAM", 255),
            c.drawn);
        EXPECT_EQ(run.vars.mLeft, c.mLeft) << c.message;
        EXPECT_EQ(run.vars.iLeft, c.iLeft) << c.message;
        EXPECT_EQ(run.vars.iRight, c.iRight) << c.message;
    }
}

} // namespace
} // namespace nomogram
