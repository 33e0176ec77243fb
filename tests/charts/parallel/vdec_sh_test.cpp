/*
 * Runs vdecSHClick and compares its trace, its marks and its final variables with worked figures.
 * The chart solves sin SH = cos φ × cos D by adding logarithms, so a graduation stands modulus ×
 * -log10 of its cosine or sine above a common zero row. One test pins the default picture, one
 * mirrors it with negated moduli, and one stops it inside the latitude scale, the first to be
 * drawn.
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

TEST(VdecSH, DefaultPictureStandsOnItsFigures) {
    // The run starts from leftover values, so that the comparison at the end shows whether the
    // chart writes these two variables.
    WorkingVariables earlier;
    earlier.iCenter = 7;
    earlier.vCenter = 0.5F;
    const ChartRun run = runChartWith(vdecSHClick, {}, earlier);
    ASSERT_FALSE(run.failure) << *run.failure;
    const auto lines = run.lines();
    const auto prologue = testing::prologueLines(testing::kCaptionsA, "VERTICAL DECLINER SH", 255);
    ASSERT_GT(lines.size(), prologue.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), prologue);

    // Every row stands 200 pixels lower than yBase + 18 + yDisp alone would put it.
    const std::vector<std::vector<std::string>> runs{
        {"MoveTo 400 477", "LineTo 390 477", "LineTo 380 477", "TextOut 370 469 \"20\"",
         "MoveTo 400 473", "LineTo 390 473"},
        {"MoveTo 400 344", "LineTo 390 344", "LineTo 380 344", "TextOut 370 336 \"40\""},
        // Latitude 60° at the top, its axis and caption; SH starts at 15° with a short tick and no
        // number.
        {"MoveTo 400 66", "LineTo 390 66", "LineTo 380 66", "TextOut 370 58 \"60\"",
         "MoveTo 400 477", "LineTo 400 66", "TextOut 370 26 \"Latitude:\"", "MoveTo 550 78",
         "LineTo 545 78", "MoveTo 550 98"},
        {"MoveTo 550 169", "LineTo 540 169", "TextOut 530 161 \"20\""},
        {"MoveTo 550 471", "LineTo 540 471", "TextOut 530 463 \"60\"", "MoveTo 550 78",
         "LineTo 550 471", "TextOut 550 58 \"SH:\""},
        // Wall declination: the tens are continued to 20 pixels and numbered 30 pixels left.
        {"MoveTo 700 508", "LineTo 690 508", "LineTo 680 508", "TextOut 670 500 \"10\"",
         "MoveTo 700 506", "LineTo 690 506"},
        {"MoveTo 700 424", "LineTo 690 424", "LineTo 680 424", "TextOut 670 416 \"30\""},
        // Its caption stands over the 60° top, its last value.
        {"MoveTo 700 66", "LineTo 690 66", "LineTo 680 66", "TextOut 670 58 \"60\"",
         "MoveTo 700 508", "LineTo 700 66", "TextOut 700 46 \"Wall Declination\""},
    };
    for (const auto& group : runs) {
        EXPECT_TRUE(testing::hasSequence(lines, group)) << group.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 700 46 \"Wall Declination\"");

    const ChartMarks marks = testing::marksOf(vdecSHClick);
    // An entry holds the role, the first and last value and the number of graduations. The scales
    // step by one degree: 60 - 20 + 1 = 41.
    testing::expectScaleSpans(marks, {{ScaleRole::Left, 20, 60, 41},
                                      {ScaleRole::Center, 15, 60, 46},
                                      {ScaleRole::Right, 10, 60, 51}});

    // Starting from a copy of earlier makes the comparison cover the fields not set below too:
    // iCenter 7 and vCenter 0.5 must come through unchanged, although a center scale was drawn.
    WorkingVariables expected = earlier;
    // The strokes stand 350 pixels to the right of these columns: 50 is drawn at 400, 200 at 550
    // and 350 at 700.
    expected.xLeft = 50;
    expected.xCenter = 200;
    expected.xRight = 350;
    expected.gapLeft = 150;
    expected.gapRight = 150;
    expected.mRight = 1500;
    expected.mLeft = 1500;
    // 1500 × 1500 / (1500 + 1500) = 750, so with equal gaps the edge reads the product halfway
    // across. Latitude 40° at row 344 and wall declination 30° at row 424 meet the center at row
    // 384, 134 above the zero row 518, and 10^(-134/750) = 0.663 = cos 40° × cos 30°.
    expected.mCenter = 750;
    expected.yBase = 450;
    expected.iLeft = 60;
    expected.vLeft = 60.0F;
    expected.iRight = 60;
    expected.vRight = 60.0F;
    EXPECT_EQ(run.vars, expected);
}

TEST(VdecSH, NegatedModuliMirrorEveryStrokeAboutTheLoweredZeroRow) {
    const ChartRun plain = runChartWith(vdecSHClick);
    const ChartRun mirrored = runChartWith(vdecSHClick, {{Field::mRvalue, "-10"}});
    ASSERT_FALSE(mirrored.failure) << *mirrored.failure;
    EXPECT_EQ(mirrored.vars.mCenter, -750);
    // This is row 518, so a stroke at row 477 must come back at 1036 - 477 = 559.
    const long long zeroRow = 450 + 18 - 150 + 200;
    EXPECT_EQ(testing::strokes(testing::scaleLines(mirrored)),
              testing::withRows(testing::strokes(testing::scaleLines(plain)),
                                [](long long y) { return 2 * zeroRow - y; }));
}

TEST(VdecSH, FailuresEndTheChartAtTheirStep) {
    // The figures fit a position rounded to single precision, whose values past -2^31 stand 256
    // apart. Latitude 56° lies 378.7 pixels up, and -2147483600 + 200 - 378.7 is nearer to
    // -2147483904 than to -2^31. Latitude 55°, 362.1 up, still rounds to -2^31 and is drawn.
    const struct {
        Field field;
        const char* text;
        std::string message;
        // The count is 12 prologue lines, a move and a short stroke for each of 36 latitudes, and
        // a longer stroke and a number for 20°, 30°, 40° and 50°.
        std::size_t drawn; // lines before the error
        std::int32_t mLeft, iLeft;
    } cases[] = {
        // Latitude 56° lies past the 32-bit range; 20° to 55° were drawn.
        {Field::yDisp, "-2147483600", "\"-2147483904\" is an invalid integer", 12 + 36 * 2 + 4 * 2,
         1500, 56},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(vdecSHClick, {{c.field, c.text}});
        SCOPED_TRACE(c.text);
        testing::expectFailure(
            run, c.message,
            testing::prologueLines(testing::kCaptionsA, "VERTICAL DECLINER SH", 255), c.drawn);
        // The modulus is already set when the scale fails, and iLeft names the graduation that
        // could not be placed.
        EXPECT_EQ(run.vars.mLeft, c.mLeft) << c.text;
        EXPECT_EQ(run.vars.iLeft, c.iLeft) << c.text;
    }
}

} // namespace
} // namespace nomogram
