/*
 * Checks the picture and the scale marks that hdial3Click produces, running the chart afresh in
 * each test and comparing the drawing calls as lines of text. One test pins the opening lines and
 * the unchanged pen, another looks for short runs of consecutive lines at chosen graduations, a
 * third compares the whole series of written texts, and the last reads the recorded marks instead
 * of the drawing. The expected figures belong to a circle centred at (675, 343) with radius 285:
 * latitudes run along its lower right quarter, hours along its upper half and angles along the
 * diameter.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::runChartWith;
using Lines = std::vector<std::string>;

TEST(Hdial3, PrologueCaptionsThenCircleAndDiameterAllInColour100) {
    const ChartRun run = runChartWith(hdial3Click);
    ASSERT_FALSE(run.failure);
    auto expected =
        testing::prologueLines(testing::kCaptionsB, "HORIZONTAL DIAL: TYPE 3: NOMOGRAM", 100);
    // Taken before the chart's own lines are appended, so that the pen check below starts right
    // after the prologue, whose own pen lines must not count.
    const auto prologueSize = expected.size();
    for (const char* line : {"TextOut 595 273 \"HORIZONTAL DIAL: for a vertical\"",
                             "TextOut 595 293 \"dial, use V: values\"", "Arc 390 58 960 628 0 4000",
                             "Arc 390 58 960 628 4000 2000", "MoveTo 390 343", "LineTo 960 343"}) {
        expected.emplace_back(line);
    }
    const Lines lines = run.lines();
    // Fatal on purpose: the iterator arithmetic below would run past the end of a shorter trace.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_TRUE(std::none_of(lines.begin() + static_cast<long>(prologueSize), lines.end(),
                             [](const std::string& l) { return l.starts_with("Pen"); }));
    EXPECT_EQ(lines.back(), "TextOut 595 363 \"Hour line angle: 0 to 90\"");
}

// The expected points follow from the angles. A latitude lies 2·arctan(sin latitude) below the
// right end of the diameter, an hour 30° per hour above it, and an angle A at x = 675 + 285·(1 −
// tan A)/(1 + tan A). Latitude 30 gives 53.13°, whose cosine 0.6 and sine 0.8 lead to (675 + 171,
// 343 + 228) = (846, 571).
TEST(Hdial3, GraduationsTicksAndLabels) {
    const Lines lines = runChartWith(hdial3Click).lines();
    const struct {
        const char* what;
        // Must appear as consecutive lines. Where a case ends with the MoveTo of the next
        // graduation, that line proves that nothing follows the tick or label: "MoveTo 691 628"
        // right after the label 70 rules out a V: text.
        Lines sequence;
    } cases[] = {
        {"latitude 0 at the right end, labelled with V:90 below",
         {"MoveTo 960 343", "LineTo 967 343", "LineTo 975 343", "TextOut 975 343 \"0\"",
          "TextOut 975 358 \"V:90\"", "MoveTo 960 353", "LineTo 967 353"}},
        {"latitude 10, flat long tick",
         {"MoveTo 943 439", "LineTo 950 439", "LineTo 958 439", "TextOut 958 439 \"10\"",
          "TextOut 958 454 \"V:80\""}},
        {"latitude 15 last flat tick, 16 first vertical",
         {"MoveTo 924 481", "LineTo 931 481", "MoveTo 920 489", "LineTo 920 496"}},
        {"latitude 30, vertical long tick, V: 13 pixels lower",
         {"MoveTo 846 571", "LineTo 846 578", "LineTo 846 586", "TextOut 846 586 \"30\"",
          "TextOut 846 599 \"V:60\""}},
        {"latitude 50", {"MoveTo 749 618", "LineTo 749 625", "LineTo 749 633"}},
        {"latitude 70 without V:",
         {"MoveTo 693 627", "LineTo 693 634", "LineTo 693 642", "TextOut 693 642 \"70\"",
          "MoveTo 691 628"}},
        {"latitude 90 lowest point, long tick, no label",
         {"MoveTo 675 628", "LineTo 675 635", "LineTo 675 643",
          "TextOut 390 614 \"Latitude: 0 to 90\""}},
        {"hour 0 and its label on latitude 0's",
         {"TextOut 390 614 \"Latitude: 0 to 90\"", "MoveTo 960 343", "LineTo 967 343",
          "LineTo 975 343", "TextOut 975 343 \"0\"", "MoveTo 958 306", "LineTo 965 306"}},
        {"quarter to one flat, one o'clock vertical",
         {"MoveTo 938 234", "LineTo 945 234", "MoveTo 922 200", "LineTo 922 207", "LineTo 922 215",
          "TextOut 922 215 \"1\""}},
        {"hour 3 highest point",
         {"MoveTo 675 58", "LineTo 675 65", "LineTo 675 73", "TextOut 675 73 \"3\""}},
        {"quarter to five vertical, five o'clock flat",
         {"MoveTo 449 170", "LineTo 449 177", "MoveTo 428 201", "LineTo 435 201", "LineTo 443 201",
          "TextOut 443 201 \"5\""}},
        {"hour 6 at the left end, flat long tick, no label",
         {"MoveTo 390 343", "LineTo 397 343", "LineTo 405 343",
          "TextOut 390 72 \"HOUR from noon: 0 to 6\""}},
        {"angle 0 long tick up, no label",
         {"MoveTo 960 343", "LineTo 960 336", "LineTo 960 328", "MoveTo 950 343"}},
        {"angle 10",
         {"MoveTo 875 343", "LineTo 875 336", "LineTo 875 328", "TextOut 870 318 \"10\""}},
        {"angle 30",
         {"MoveTo 751 343", "LineTo 751 336", "LineTo 751 328", "TextOut 746 318 \"30\""}},
        {"angle 45 at the centre, short tick",
         {"MoveTo 675 343", "LineTo 675 336", "MoveTo 670 343"}},
        {"angle 60",
         {"MoveTo 599 343", "LineTo 599 336", "LineTo 599 328", "TextOut 594 318 \"60\""}},
        {"angle 90 at the left end",
         {"MoveTo 390 343", "LineTo 390 336", "LineTo 390 328", "TextOut 385 318 \"90\"",
          "TextOut 595 363 \"Hour line angle: 0 to 90\""}},
    };
    for (const auto& c : cases) {
        // Not fatal, so one run reports each case that is missing, by its description.
        EXPECT_TRUE(testing::hasSequence(lines, c.sequence)) << c.what;
    }
}

TEST(Hdial3, WritesExactlyTheseTexts) {
    Lines texts;
    for (const std::string& line : runChartWith(hdial3Click).lines()) {
        if (line.starts_with("TextOut")) {
            // The text is the quoted tail of the line. In TextOut 975 343 "0" the quote is at
            // index 16 of 19 characters, so one character is taken from index 17, which drops both
            // quotes.
            const auto quote = line.find('"');
            texts.push_back(line.substr(quote + 1, line.size() - quote - 2));
        }
    }
    // Order and repeats count, since the vectors are compared whole. Each V: value is 90 minus the
    // latitude above it and stops after latitude 60. Latitude 90, hour 6 and angle 0 have ticks
    // but no entry here.
    const Lines expected{
        "HORIZONTAL DIAL: TYPE 3: NOMOGRAM",
        "HORIZONTAL DIAL: for a vertical",
        "dial, use V: values",
        "0",
        "V:90",
        "10",
        "V:80",
        "20",
        "V:70",
        "30",
        "V:60",
        "40",
        "V:50",
        "50",
        "V:40",
        "60",
        "V:30",
        "70",
        "80",
        "Latitude: 0 to 90",
        "0",
        "1",
        "2",
        "3",
        "4",
        "5",
        "HOUR from noon: 0 to 6",
        "10",
        "20",
        "30",
        "40",
        "50",
        "60",
        "70",
        "80",
        "90",
        "Hour line angle: 0 to 90",
    };
    EXPECT_EQ(texts, expected);
}

TEST(Hdial3, MarksItsScalesForAStraightEdge) {
    const ChartMarks marks = testing::marksOf(hdial3Click);
    const std::vector<std::pair<ScaleRole, std::string>> scales{
        {ScaleRole::Left, "Latitude: 0 to 90"},
        {ScaleRole::Right, "HOUR from noon: 0 to 6"},
        {ScaleRole::Center, "Hour line angle: 0 to 90"}};
    EXPECT_EQ(testing::scaleCaptions(marks), scales);
    std::vector<long double> degrees;
    for (int v = 0; v <= 90; ++v) {
        degrees.push_back(v);
    }
    std::vector<long double> hours;
    for (int q = 0; q <= 24; ++q) {
        // A quarter is exact in binary, so comparing these products for equality is sound; q = 24
        // gives 6.
        hours.push_back(q * 0.25L);
    }
    EXPECT_EQ(testing::valuesOf(marks, ScaleRole::Left), degrees);
    EXPECT_EQ(testing::valuesOf(marks, ScaleRole::Right), hours);
    EXPECT_EQ(testing::valuesOf(marks, ScaleRole::Center), degrees);
    const auto one = testing::graduationAt(marks, ScaleRole::Right, 1);
    // Fatal, because the checks below dereference the result.
    ASSERT_TRUE(one);
    // The same point as the tick's MoveTo 922 200 in the drawing: the mark holds the whole pixel,
    // not 675 + 285·cos 30° = 921.8.
    EXPECT_EQ(one->at.x, 922);
    EXPECT_EQ(one->at.y, 200);
}

// arctan(sin 50° × tan 30°) = 23.86°.
} // namespace
} // namespace nomogram
