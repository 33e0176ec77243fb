/*
 * Checks the chart drawn by anaGnomonClick, which has three upright scales: latitude at x 400,
 * declination at x 700 and the center scale midway at x 550. The default run is examined through
 * its drawing lines, its recorded marks and its final working variables. Two more tests change the
 * yDisp field: one compares the shifted picture with the plain one, the other drives a coordinate
 * out of range and checks how far the chart got.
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

TEST(AnaGnomon, DefaultPictureStandsOnItsFigures) {
    const ChartRun run = runChartWith(anaGnomonClick);
    // The streamed dereference is evaluated only when the assertion fails, which is when failure
    // holds a message.
    ASSERT_FALSE(run.failure) << *run.failure;
    const auto lines = run.lines();
    const auto prologue = testing::prologueLines(
        testing::kCaptionsA,
        "ANALEMMATIC: calendar on N|S line, and m (minor radius) DIAL NOMOGRAM", 255);
    ASSERT_GT(lines.size(), prologue.size());
    // The literal 12 is the length of the prologue; should the prologue grow or shrink, the
    // comparison fails, and the drawn count in the failure test needs the same change.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), prologue);

    // The scales are logarithmic: rows lie at 48 − 330·log10(cos latitude), 48 − 330·log10(tan
    // declination) and 48 − 165·log10(center value). An edge therefore reads cos latitude × tan
    // declination at x 550. Latitude 40° is at row 86 and declination 20° at 193; halfway, about
    // 139.5, is the row of 0.766 × 0.364 = 0.279. The second number beside a latitude is its sine,
    // such as 0.643 for 40°.
    const std::vector<std::vector<std::string>> runs{
        // Latitude 10° at the top: a long tick and no number; 11° a short one.
        {"MoveTo 400 50", "LineTo 390 50", "MoveTo 400 51", "LineTo 395 51"},
        {"MoveTo 400 57", "LineTo 390 57", "TextOut 380 49 \"20\"", "TextOut 405 49 \"0.342\""},
        {"TextOut 380 78 \"40\"", "TextOut 405 78 \"0.643\""},
        // 80° at the bottom, the axis down from 10°, "Latitude" over the top and the minor-radius
        // caption under the bottom; then the declination scale, drawn before the center one.
        {"MoveTo 400 299", "LineTo 390 299", "TextOut 380 291 \"80\"", "TextOut 405 291 \"0.985\"",
         "MoveTo 400 50", "LineTo 400 299", "TextOut 360 30 \"Latitude\"",
         "TextOut 405 314 \"m (minor\"", "TextOut 405 329 \"N or S\"",
         "TextOut 405 344 \"radius) \"", "MoveTo 700 628", "LineTo 690 628", "LineTo 680 628",
         "TextOut 660 620 \"1.00\""},
        // Numbered declinations carry a tick continued to 20 pixels; the others a 10-pixel one.
        {"MoveTo 700 297", "LineTo 690 297", "LineTo 680 297", "TextOut 660 289 \"10.00\"",
         "MoveTo 700 283", "LineTo 690 283", "MoveTo 700 270"},
        {"MoveTo 700 193", "LineTo 690 193", "LineTo 680 193", "TextOut 660 185 \"20.00\"",
         "MoveTo 700 185"},
        // 24° at the top, unnumbered; the axis from 1°; "Declination" 60 pixels left of the line.
        {"MoveTo 700 164", "LineTo 690 164", "MoveTo 700 628", "LineTo 700 164",
         "TextOut 640 149 \"Declination\"", "MoveTo 550 328"},
        {"MoveTo 550 213", "LineTo 540 213", "TextOut 500 205 \"0.100\"", "MoveTo 550 200",
         "LineTo 545 200", "MoveTo 550 189"},
        {"MoveTo 550 48", "LineTo 540 48", "TextOut 500 40 \"1.000\"", "MoveTo 550 328",
         "LineTo 550 48", "TextOut 490 348 \"calendar N or S\"",
         "TextOut 490 363 \"from equinox line\"", "TextOut 490 378 \"but on N|S line\"",
         "TextOut 390 468 \"This all assumes a M (major radius) E or W\"",
         "TextOut 390 483 \"to N|S line of 1\""},
    };
    for (const auto& group : runs) {
        // Each group must be consecutive, but the groups are searched for separately, so their
        // order among themselves is not checked.
        EXPECT_TRUE(testing::hasSequence(lines, group)) << group.front();
    }
    EXPECT_EQ(lines.back(), "TextOut 390 483 \"to N|S line of 1\"");

    using Texts = std::vector<std::string>;
    // Picking texts by their x column gives the complete list of numbers on a scale, so an extra
    // or missing one shows up here even if the groups above match.
    EXPECT_EQ(testing::textsAt(lines, 380), (Texts{"20", "30", "40", "50", "60", "70", "80"}));
    EXPECT_EQ(testing::textsAt(lines, 660),
              (Texts{"1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00", "8.00", "9.00",
                     "10.00", "15.00", "20.00"}));
    EXPECT_EQ(testing::textsAt(lines, 500),
              (Texts{"0.020", "0.040", "0.060", "0.080", "0.100", "0.200", "0.300", "0.400",
                     "0.500", "0.600", "0.700", "0.800", "0.900", "1.000"}));
    // The trailing space ends the x value, so that a longer number beginning with 540 cannot
    // match. Ten ticks reach this far against fourteen numbers at x 500: a numbered center
    // graduation need not have a long tick.
    EXPECT_EQ(testing::countStarting(lines, "LineTo 540 "), 10);

    const ChartMarks marks = testing::marksOf(anaGnomonClick);
    // Each row gives role, first value, last value and number of graduations. The center scale
    // goes from 0.02 to 1 in steps of 0.02, which makes 0.98/0.02 + 1 = 50.
    testing::expectScaleSpans(marks, {{ScaleRole::Left, 10, 80, 71},
                                      {ScaleRole::Right, 1, 24, 24},
                                      {ScaleRole::Center, 0.02L, 1, 50}});

    // Compared as a whole, so a variable not assigned here must still have its default after the
    // run.
    WorkingVariables expected;
    // The x values are 350 less than the drawn columns: 50, 200 and 350 against 400, 550 and 700.
    expected.xLeft = 50;
    expected.xCenter = 200;
    expected.xRight = 350;
    expected.gapLeft = 150;
    expected.gapRight = 150;
    expected.mRight = 330;
    expected.mLeft = 330;
    // Half the outer 330, because the center scale lies midway and its rows are the mean of the
    // outer rows.
    expected.mCenter = 165;
    expected.yBase = 180;
    // The index and value variables keep the last graduation of their scale: 80°, 24° and the
    // fiftieth center step, 1.0.
    expected.iLeft = 80;
    expected.vLeft = 80.0F;
    expected.iRight = 24;
    expected.vRight = 24.0F;
    expected.iCenter = 50;
    expected.vCenter = 1.0F;
    EXPECT_EQ(run.vars, expected);
}

TEST(AnaGnomon, YDispShiftsTheWholePicture) {
    const ChartRun plain = runChartWith(anaGnomonClick);
    // Setting yDisp to 0 puts the rows 150 pixels lower than in the default picture. The runs
    // differ in this one field, so any other difference is an error.
    const ChartRun shifted = runChartWith(anaGnomonClick, {{Field::yDisp, "0"}});
    EXPECT_EQ(testing::scaleLines(shifted),
              testing::withRows(testing::scaleLines(plain), [](long long y) { return y + 150; }));
}

TEST(AnaGnomon, FailuresEndTheChartAtTheirStep) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        std::string message;
        // For 10° to 56° this is 12 prologue lines, 47 ticks of two lines and two texts at each of
        // 20°, 30°, 40° and 50°: 12 + 94 + 8 = 114.
        std::size_t drawn; // lines before the error
        std::int32_t mLeft, iLeft;
    } cases[] = {
        // Latitude 57° lies past the 32-bit range; 10° to 56° were drawn, 20° to 50° numbered.
        {{{Field::yDisp, "2147483500"}},
         "\"2147483648\" is an invalid integer",
         12 + 47 * 2 + 4 * 2,
         330,
         57},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(anaGnomonClick, c.fields);
        SCOPED_TRACE(c.message);
        testing::expectFailure(
            run, c.message,
            testing::prologueLines(
                testing::kCaptionsA,
                "ANALEMMATIC: calendar on N|S line, and m (minor radius) DIAL NOMOGRAM", 255),
            c.drawn);
        // mLeft was set before the failure and iLeft still names the latitude being drawn, so the
        // variables show the step at which the chart stopped.
        EXPECT_EQ(run.vars.mLeft, c.mLeft) << c.message;
        EXPECT_EQ(run.vars.iLeft, c.iLeft) << c.message;
    }
}

} // namespace
} // namespace nomogram
