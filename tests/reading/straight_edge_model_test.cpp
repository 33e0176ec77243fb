/*
 * Checks how a straight edge laid over a chart answers the mouse and the keys: where its two ends
 * come to rest and what it then reads. The tests put a fresh edge over a chart drawn with the
 * initial fields, except one that gives it no chart, then press, drag, pin or step it and compare
 * its line and readout. Expected points come from the chart's own marks or are pixel figures for
 * hdial, which some tests first check against those marks. A line must be laid before its ends can
 * be read, so the order of calls within a test matters.
 */
#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "reading/straight_edge_model.h"
#include "support/chart_run.h"
#include "support/edge_model.h"
#include "support/straight_edge.h"
#include "text/format_fixed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace nomogram {
namespace {

using testing::edgeOver;

// One whole mouse gesture. False goes with both points, under which an end close to an outer
// graduation snaps to it.
void drag(StraightEdgeModel& edge, Point from, Point to) {
    edge.press(from, false);
    edge.drag(to, false);
    edge.release();
}

// Keeps the readout's order, so front() is the left scale's value and back() the exact answer. An
// edge that reads nothing gives an empty list.
std::vector<std::string> valuesOf(const StraightEdgeModel& edge) {
    std::vector<std::string> values;
    for (const ReadoutLine& line : edge.readout()) {
        values.push_back(line.value);
    }
    return values;
}

// The chart is run once, on the first call, and the tests share its marks. The static keeps the
// returned reference good for the rest of the program.
const ChartMarks& hdialMarks() {
    static const ChartMarks marks = testing::marksOf(*findChart("hdial"));
    return marks;
}

Point graduationPoint(ScaleRole role, long double value) {
    return testing::graduationAt(hdialMarks(), role, value).value().at;
}

// Latitude 40° lies at (400, 437) and 3 hours at (700, 485) on hdial with the initial fields.
TEST(StraightEdgeModel, SnapsOnlyToOuterGraduationsWithinFourPixels) {
    // The cases below are pixel offsets from these two points, so the test stops here if the chart
    // puts them elsewhere.
    ASSERT_EQ(graduationPoint(ScaleRole::Left, 40), (Point{400, 437}));
    ASSERT_EQ(graduationPoint(ScaleRole::Right, 3), (Point{700, 485}));
    struct Case {
        Point from;
        Point to;
        Line laid;
    };
    // In the second case the left end is 4.1 pixels from 40° and stays, while the right one is 2
    // pixels from 3 hours and snaps: each end is judged by itself.
    const std::vector<Case> cases{
        // Exactly four pixels from 40° still snaps.
        {{396, 437}, {700, 485}, {{400, 437}, {700, 485}}},
        // A little more does not.
        {{395.9, 437}, {702, 485}, {{395.9, 437}, {700, 485}}},
        // Near the center scale's graduation 41 the end stays: only the outer scales snap.
        {{400, 437}, {552, 477}, {{400, 437}, {552, 477}}},
    };
    for (const Case& c : cases) {
        // A new edge for each case, so no earlier line carries over.
        StraightEdgeModel edge = edgeOver("hdial");
        drag(edge, c.from, c.to);
        ASSERT_TRUE(edge.line());
        EXPECT_EQ(edge.line()->from, c.laid.from) << c.from.x;
        EXPECT_EQ(edge.line()->to, c.laid.to) << c.to.x;
    }
}

TEST(StraightEdgeModel, AClickEndsAPinOnTheNearestGraduation) {
    StraightEdgeModel edge = edgeOver("hdial");
    // The point is about 1.4 pixels from 40°, so the held end snaps. The line exists from here on,
    // before any drag.
    ASSERT_TRUE(edge.pin(Point{401, 438}, false));
    EXPECT_EQ(edge.line()->from, (Point{400, 437}));
    edge.drag(Point{710, 490}, false);
    // The drag left the free end some 11 pixels from 3 hours, out of reach. This press, 2 pixels
    // away, is what snaps it and lets go of the pin.
    edge.press(Point{702, 485}, false);
    edge.release();
    EXPECT_FALSE(edge.isPinned());
    EXPECT_EQ(edge.line()->to, (Point{700, 485}));
    EXPECT_EQ(valuesOf(edge).front(), "40°");
    EXPECT_EQ(valuesOf(edge).back(), "32.7324°");
}

TEST(StraightEdgeModel, ReadsLeftCenterRightAndTheExactAnswer) {
    StraightEdgeModel edge = edgeOver("hdial");
    EXPECT_TRUE(edge.readout().empty());
    EXPECT_EQ(edge.readoutText(), "");
    drag(edge, Point{400, 437}, Point{700, 485});
    const std::vector<ReadoutLine> lines = edge.readout();
    // The lines run left, center, right, exact; their number is asserted before they are indexed.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], (ReadoutLine{"Latitude", "40°"}));
    EXPECT_EQ(lines[2], (ReadoutLine{"Hour from local noon", "3 h"}));
    // The figure agrees with arctan(sin 40° × tan 45°) = arctan 0.642788, 3 hours being 45° of
    // hour angle.
    EXPECT_EQ(lines[3], (ReadoutLine{"exact", "32.7324°"}));
    EXPECT_TRUE(edge.readoutText().ends_with("Hour from local noon\t3 h\nexact\t32.7324°\n"));
    ASSERT_TRUE(edge.isopleth());
    EXPECT_EQ(edge.isopleth()->left.value, 40);
    // No end is pinned after a plain drag, so there is nothing to sweep.
    EXPECT_FALSE(edge.sweep());

    // The separator outlasts the call, so the value is taken first and the point put back before
    // the check. The same edge now reads with a comma without being laid again: the text is made
    // when the readout is asked for.
    setDecimalSeparator(",");
    const std::string exact = edge.readout().back().value;
    setDecimalSeparator(".");
    EXPECT_EQ(exact, "32,7324°");
}

// Without a chart nothing moves and nothing reads.
TEST(StraightEdgeModel, NothingHappensBeforeAChart) {
    StraightEdgeModel edge;
    drag(edge, Point{400, 437}, Point{700, 485});
    EXPECT_FALSE(edge.isLaid());
    EXPECT_FALSE(edge.pin(Point{400, 437}, false));
    EXPECT_FALSE(edge.step(EdgeEnd::Left, StepDirection::Up, StepSize::Graduation));
    EXPECT_FALSE(edge.pinEnd(EdgeEnd::Left));
    // Asked again because the refused pin and steps must not have laid an edge either.
    EXPECT_FALSE(edge.isLaid());
}

// The keys lay the edge between the outer scales' middle graduations, then move one end at a
// time along its scale's graduations; the readout follows.
TEST(StraightEdgeModel, KeysStepAnEndAlongItsScale) {
    for (const ChartEntry& chart : allCharts()) {
        const std::string name(chart.controlName);
        StraightEdgeModel edge = edgeOver(name);
        const ChartMarks marks = testing::marksOf(chart);
        const auto& left = testing::graduationsOf(marks, ScaleRole::Left);
        const auto& right = testing::graduationsOf(marks, ScaleRole::Right);
        // The first step only lays the edge. Its end and direction do not count yet: both ends go
        // to index size / 2, which is 2 for four graduations as for five.
        ASSERT_TRUE(edge.step(EdgeEnd::Left, StepDirection::Up, StepSize::Graduation)) << name;
        ASSERT_TRUE(edge.line()) << name;
        EXPECT_EQ(edge.line()->from, left[left.size() / 2].at) << name;
        EXPECT_EQ(edge.line()->to, right[right.size() / 2].at) << name;
        // A copy, since the steps below change the edge's own line.
        const Line middle = *edge.line();
        const std::string before = edge.readoutText();

        ASSERT_TRUE(edge.step(EdgeEnd::Left, StepDirection::Up, StepSize::Graduation)) << name;
        EXPECT_NE(edge.line()->from, middle.from) << name;
        // Up may mean a larger or a smaller value, depending on the chart, so the test asks only
        // for another graduation of the same scale.
        EXPECT_NE(std::ranges::find(left, edge.line()->from, &Graduation::at), left.end()) << name;
        EXPECT_EQ(edge.line()->to, middle.to) << name;
        EXPECT_NE(edge.readoutText(), before) << name;
        // One step down must undo one step up exactly, in the text as well as the point.
        ASSERT_TRUE(edge.step(EdgeEnd::Left, StepDirection::Down, StepSize::Graduation)) << name;
        EXPECT_EQ(edge.line()->from, middle.from) << name;
        EXPECT_EQ(edge.readoutText(), before) << name;

        ASSERT_TRUE(edge.step(EdgeEnd::Right, StepDirection::Down, StepSize::Graduation)) << name;
        EXPECT_NE(edge.line()->to, middle.to) << name;
        EXPECT_EQ(edge.line()->from, middle.from) << name;
    }
}

TEST(StraightEdgeModel, PageKeysStepToLabelledGraduationsAndStopAtTheEnd) {
    StraightEdgeModel edge = edgeOver("hdial");
    const auto& left = testing::graduationsOf(hdialMarks(), ScaleRole::Left);
    drag(edge, Point{400, 437}, Point{700, 485});
    // Starts from where the mouse laid it.
    ASSERT_TRUE(edge.step(EdgeEnd::Left, StepDirection::Down, StepSize::Labelled));
    // Looks the end up by its point; it must be found before its label can be asked about.
    const auto at = std::ranges::find(left, edge.line()->from, &Graduation::at);
    ASSERT_NE(at, left.end());
    EXPECT_TRUE(at->labelled);
    // Down the screen on a straight scale.
    EXPECT_GT(edge.line()->from.y, 437);
    EXPECT_EQ(edge.line()->to, (Point{700, 485}));
    int steps = 0;
    // Climbs until a step is refused, which is how the end of the scale shows. The bound keeps a
    // step that never refuses from looping forever.
    while (edge.step(EdgeEnd::Left, StepDirection::Up, StepSize::Graduation)) {
        ++steps;
        ASSERT_LT(steps, 1000);
    }
    const Point top = edge.line()->from;
    // The marks may list a scale from either end, so the top one may be first or last.
    EXPECT_TRUE(top == left.front().at || top == left.back().at);
    EXPECT_FALSE(edge.step(EdgeEnd::Left, StepDirection::Up, StepSize::Labelled));
    EXPECT_EQ(edge.line()->from, top);
}

// An edge the mouse laid between graduations: its ends start from the graduations nearest where
// it reads its scales. Latitude 41° lies 2 pixels below 40°.
TEST(StraightEdgeModel, AMouseEdgeStepsFromItsNearestGraduation) {
    ASSERT_EQ(graduationPoint(ScaleRole::Left, 41), (Point{400, 439}));
    StraightEdgeModel edge = edgeOver("hdial");
    // It crosses the latitudes at about 438.9, nearest 41°.
    edge.press(Point{390, 437.4}, true);
    // The line falls 47.6 pixels over 320, so at x = 400 it is at 437.4 + 1.49, or 438.9: 0.1 from
    // 41° and 1.9 from 40°.
    edge.drag(Point{710, 485}, true);
    edge.release();
    ASSERT_TRUE(edge.step(EdgeEnd::Left, StepDirection::Up, StepSize::Graduation));
    EXPECT_EQ(edge.line()->from, (Point{400, 437}));
    // Stepping the left end settles the right one too: it crossed x = 700 at about 483.5 and goes
    // to 3 hours.
    EXPECT_EQ(edge.line()->to, (Point{700, 485}));
    EXPECT_EQ(edge.readout().front().value, "40°");
}

TEST(StraightEdgeModel, AKeyPinnedEndSweepsAndMovesWithItsKeys) {
    StraightEdgeModel edge = edgeOver("hdial");
    drag(edge, Point{400, 437}, Point{700, 485});
    ASSERT_TRUE(edge.pinEnd(EdgeEnd::Right));
    ASSERT_TRUE(edge.isPinned());
    EXPECT_EQ(edge.pinnedEnd()->role, ScaleRole::Right);
    EXPECT_EQ(edge.pinnedEnd()->value, 3);
    // The pinned end comes first, as a double-click there lays it.
    EXPECT_EQ(edge.line()->from, (Point{700, 485}));
    const auto sweep = edge.sweep();
    // The pin is what gives the edge a sweep; both the optional and the kind it holds are asserted
    // before std::get.
    ASSERT_TRUE(sweep);
    ASSERT_TRUE(std::holds_alternative<ChartSweep>(*sweep));
    EXPECT_EQ(std::get<ChartSweep>(*sweep).held.value, 3);
    // The free end follows the pointer still.
    edge.drag(Point{420, 300}, false);
    EXPECT_EQ(edge.line()->to, (Point{420, 300}));
    // Stepping the pinned end keeps it pinned and first in the line. Its new value and its new
    // point must name the same graduation.
    ASSERT_TRUE(edge.step(EdgeEnd::Right, StepDirection::Up, StepSize::Graduation));
    EXPECT_NE(edge.pinnedEnd()->value, 3);
    EXPECT_EQ(edge.line()->from, graduationPoint(ScaleRole::Right, edge.pinnedEnd()->value));
}

} // namespace
} // namespace nomogram
