/*
 * Runs mPdial2Click, which draws two parallel scales joined by a diagonal and solves u = tan δ /
 * cos(15° × H). Declinations run down the left line as 1200 × tan δ, hours stand on the right line
 * by their cosine, and an edge between them cuts the diagonal at u. The tests check the default
 * picture and its variables, the marks an edge is read from, a negative left modulus, and the
 * point at which bad fields stop the chart.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::hasSequence;
using testing::runChartWith;

using Lines = std::vector<std::string>;

TEST(MPdial2, DefaultFieldsDrawDeclinationHourAndDistance) {
    const ChartRun run = runChartWith(mPdial2Click);
    ASSERT_FALSE(run.failure) << *run.failure;
    const auto lines = run.lines();
    const auto prologue =
        testing::prologueLines(testing::kCaptionsA, "POLAR/MERIDIAN DIAL NOMOGRAM", 255);
    ASSERT_GE(lines.size(), prologue.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + prologue.size()), prologue);

    const WorkingVariables& vars = run.vars;
    // Strokes stand 350 pixels to the right of these columns, at 450 and 800. The declination zero
    // is at row 240 + 18 - 150 = 108.
    EXPECT_EQ(vars.xLeft, 100);
    EXPECT_EQ(vars.xRight, 450);
    EXPECT_EQ(vars.yBase, 240);
    EXPECT_EQ(vars.modLeft, 1200.0F);
    EXPECT_EQ(vars.modRight, 300.0F);
    EXPECT_EQ(vars.rightBase, 0);
    // The diagonal falls from -150 to 150, that is 300 pixels over a width of 350: 350² + 300² =
    // 212500.
    EXPECT_EQ(vars.diagLeftY, -150);
    EXPECT_EQ(vars.diagRightY, 150);
    EXPECT_EQ(vars.diagLength, static_cast<float>(std::sqrt(212500.0)));
    EXPECT_NEAR(vars.diagLength, 460.977, 5e-4);

    // A point u lies at the fraction u / (u + 300/1200) of the diagonal. For u = 1 that is 1 /
    // 1.25 = 0.8, which gives column 450 + 0.8 × 350 = 730 and row 108 + 0.8 × 300 = 348.
    const std::vector<Lines> expected{
        // Declination 0°, 10°, 24° and the axis between the first and the last.
        {"MoveTo 450 108", "LineTo 440 108", "TextOut 430 100 \"0\""},
        {"MoveTo 450 320", "LineTo 440 320", "TextOut 430 312 \"10\"", "MoveTo 450 341",
         "LineTo 440 341", "MoveTo 450 363"},
        {"MoveTo 450 642", "LineTo 440 642", "TextOut 430 634 \"24\"", "MoveTo 450 108",
         "LineTo 450 642", "TextOut 450 78 \"Declination\"", "MoveTo 800 108"},
        // A quarter hour between whole hours: a tick, no label.
        {"MoveTo 800 109", "LineTo 790 109", "MoveTo 800 111"},
        // The hour axis from 0 to 6 hours and the two captions above it.
        {"MoveTo 800 108", "LineTo 800 408", "TextOut 770 68 \"Hour from noon\"",
         "TextOut 800 88 \"Dist to hr.ln\""},
        // Distance points: 0 and 0.1 labelled on the right, 1, 2 and 3 long ticks only.
        {"MoveTo 450 108", "LineTo 435 108", "TextOut 460 98 \"0.0\"", "MoveTo 550 194",
         "LineTo 545 194", "TextOut 560 184 \"0.1\""},
        {"MoveTo 683 308", "LineTo 678 308", "TextOut 693 298 \"0.5\""},
        {"MoveTo 730 348", "LineTo 715 348", "MoveTo 735 352", "LineTo 730 352"},
        {"MoveTo 761 375", "LineTo 746 375", "MoveTo 763 376"},
        {"MoveTo 773 385", "LineTo 758 385", "MoveTo 450 108", "LineTo 800 408",
         "TextOut 625 458 \"CAL PT DIST\""},
    };
    for (const Lines& sequence : expected) {
        EXPECT_TRUE(hasSequence(lines, sequence)) << sequence.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 625 458 \"CAL PT DIST\"");

    // Each whole hour: its row, the hour on the left of the line, tan(15° × H) on the right.
    const struct {
        int row;
        const char* hour;
        const char* tangent;
    } hours[] = {{108, "0.00", "0.00"},     {118, "1.00", "0.27"}, {148, "2.00", "0.58"},
                 {196, "3.00", "1.00"},     {258, "4.00", "1.73"}, {330, "5.00", "3.73"},
                 {408, "6.00", "753696.00"}};
    for (const auto& h : hours) {
        const std::string row = std::to_string(h.row);
        // Labels are placed by their upper edge, 8 pixels above the tick they belong to.
        const std::string labelRow = std::to_string(h.row - 8);
        EXPECT_TRUE(hasSequence(lines, {"MoveTo 800 " + row, "LineTo 790 " + row,
                                        "TextOut 765 " + labelRow + " \"" + h.hour + "\"",
                                        "TextOut 805 " + labelRow + " \"" + h.tangent + "\""}))
            << h.hour;
    }

    // The variables do not follow the scale roles. iLeft counts the distance points in tenths, 30
    // for u = 3.0, although that scale is marked as the center. The other two counters both end at
    // 24, as the scales do: 24° of declination and 24 quarter hours, which make 6 hours.
    EXPECT_EQ(vars.iRight, 24);
    EXPECT_EQ(vars.vRight, 24.0F);
    EXPECT_EQ(vars.iCenter, 24);
    EXPECT_EQ(vars.vCenter, 24.0F);
    EXPECT_EQ(vars.iLeft, 30);
    EXPECT_EQ(vars.vLeft, 3.0F);
    // u 3 divides the diagonal 3 : 0.25.
    EXPECT_NEAR(vars.diagPos, vars.diagLength * 3.0 / 3.25, 1e-3);
}

TEST(MPdial2, MarksItsScalesForAStraightEdge) {
    const ChartMarks marks = testing::marksOf(mPdial2Click);
    const auto scales = testing::scaleCaptions(marks);
    // The size must hold before the entries are indexed. They come in drawing order, with the
    // diagonal last, not in the order left, center, right.
    ASSERT_EQ(scales.size(), 3U);
    EXPECT_EQ(scales[0], std::make_pair(ScaleRole::Left, std::string("Declination")));
    EXPECT_EQ(scales[1], std::make_pair(ScaleRole::Right, std::string("Hour from noon")));
    EXPECT_EQ(scales[2], std::make_pair(ScaleRole::Center, std::string("CAL PT DIST")));

    // 1200 × tan 20° = 437 puts the declination at row 108 + 437 = 545. The edge from there to 3
    // hours at row 196 crosses the diagonal at u = 0.364 / 0.707 = 0.515.
    const auto delta = testing::graduationAt(marks, ScaleRole::Left, 20);
    const auto hours = testing::graduationAt(marks, ScaleRole::Right, 3);
    ASSERT_TRUE(delta && hours);
    EXPECT_EQ(delta->at.x, 450);
    EXPECT_EQ(delta->at.y, 545);
    EXPECT_EQ(hours->at.x, 800);
    EXPECT_EQ(hours->at.y, 196);
    // The quarter hours read as hours.
    EXPECT_TRUE(testing::graduationAt(marks, ScaleRole::Right, 5.75L));
}

TEST(MPdial2, NegativeModuliTurnTheDeclinationScaleUpward) {
    // modLeft -80: declination 24° lies 36 pixels above the zero.
    const ChartRun run = runChartWith(mPdial2Click, {{Field::mRvalue, "-6"}});
    ASSERT_FALSE(run.failure) << *run.failure;
    // The modulus fits 80 × (mRvalue + 5): -6 gives -80, -5 gives 0, and the default 1200 belongs
    // to 10.
    EXPECT_EQ(run.vars.modLeft, -80.0F);
    EXPECT_TRUE(hasSequence(run.lines(), {"MoveTo 450 108", "LineTo 450 72"}));
    // The chart still completes: the divisor of a distance point is now u - 300/80 = u - 3.75,
    // which does not reach zero for u from 0 to 3.
    EXPECT_EQ(run.lines().back(), "TextOut 625 458 \"CAL PT DIST\"");
}

// Each case stops the chart at a later or earlier step, which shows the order of its work: bValue
// and mRvalue are read before anything is drawn, yDisp only after the pen is set, then come the
// two vertical scales with their captions, and the diagonal last. With bValue -200 and yDisp 0 the
// right line falls on the left one and both ends of the diagonal lie at column 450, row 258.
TEST(MPdial2, FailuresLeaveWhatWasDrawn) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        const char* message;
        // The last line drawn before the failure; empty when nothing changed on the window.
        std::string lastDrawn;
    } cases[] = {
        {{{Field::bValue, "abc"}}, "\"abc\" is an invalid integer", ""},
        {{{Field::mRvalue, "1.5"}}, "\"1.5\" is an invalid integer", ""},
        {{{Field::yDisp, "abc"}}, "\"abc\" is an invalid integer", "PenColor 255"},
        // modLeft 0: both vertical scales and their captions, no diagonal.
        {{{Field::mRvalue, "-5"}}, "Division by zero", "TextOut 800 88 \"Dist to hr.ln\""},
        // Both ends of the diagonal at one point: 0 / 0 at the first distance point.
        {{{Field::bValue, "-200"}, {Field::yDisp, "0"}},
         "Invalid floating point operation",
         "TextOut 450 -62 \"Dist to hr.ln\""},
        // Declination 1° lies past the integer range.
        {{{Field::mRvalue, "2000000000"}},
         "\"2792807936\" is an invalid integer",
         "TextOut 430 100 \"0\""},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(mPdial2Click, c.fields);
        EXPECT_EQ(run.failure, c.message) << c.message;
        const auto lines = run.lines();
        ASSERT_FALSE(lines.empty());
        // The error is the last line of the trace, so the last thing drawn is the line before it.
        // A trace of one line means that nothing was drawn.
        EXPECT_EQ(lines.back(), "Error " + quoted(c.message));
        if (c.lastDrawn.empty()) {
            EXPECT_EQ(lines.size(), 1U) << c.message;
        } else {
            ASSERT_GE(lines.size(), 2U);
            EXPECT_EQ(lines[lines.size() - 2], c.lastDrawn) << c.message;
        }
        // The distance points are counted in iLeft, and no case gets past the first of them, u =
        // 0.
        EXPECT_EQ(run.vars.iLeft, 0) << c.message;
    }
    // The columns and yBase are set before mRvalue is read, so they keep their values when it
    // fails, while modLeft is still at 0.
    const ChartRun badM = runChartWith(mPdial2Click, {{Field::mRvalue, "abc"}});
    EXPECT_EQ(badM.vars.xRight, 450);
    EXPECT_EQ(badM.vars.yBase, 240);
    EXPECT_EQ(badM.vars.modLeft, 0.0F);
}

} // namespace
} // namespace nomogram
