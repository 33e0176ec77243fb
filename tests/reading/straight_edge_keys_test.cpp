#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "reading/straight_edge_model.h"
#include "support/edge_model.h"
#include "support/straight_edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace nomogram {
namespace {

using testing::edgeOver;

// The screen pixel a point of the chart lies in.
std::pair<long, long> pixelOf(Point p) {
    return {std::lround(p.x), std::lround(p.y)};
}

Point endOf(const StraightEdgeModel& edge, EdgeEnd end) {
    return end == EdgeEnd::Left ? edge.line()->from : edge.line()->to;
}

// Up and Down to the end of each outer scale of every chart: each key that moves an end moves it
// to another pixel, Up ends on the scale's end that lies higher on the screen (further right
// where both lie level) and Down on the other.
TEST(StraightEdgeKeys, EveryStepMovesAndUpGoesUpTheScale) {
    for (const ChartEntry& chart : allCharts()) {
        const ChartMarks marks = testing::marksOf(chart);
        for (const EdgeEnd end : {EdgeEnd::Left, EdgeEnd::Right}) {
            const auto& graduations = testing::graduationsOf(
                marks, end == EdgeEnd::Left ? ScaleRole::Left : ScaleRole::Right);
            const auto first = pixelOf(graduations.front().at);
            const auto last = pixelOf(graduations.back().at);
            const bool lastIsUp =
                last.second != first.second ? last.second < first.second : last.first > first.first;
            const std::string what =
                std::string(chart.controlName) + (end == EdgeEnd::Left ? " left" : " right");
            StraightEdgeModel edge = edgeOver(chart);
            ASSERT_TRUE(edge.step(end, StepDirection::Up, StepSize::Graduation)) << what;
            for (const StepDirection direction : {StepDirection::Up, StepDirection::Down}) {
                const bool up = direction == StepDirection::Up;
                std::size_t steps = 0;
                for (auto before = pixelOf(endOf(edge, end));
                     edge.step(end, direction, StepSize::Graduation);
                     before = pixelOf(endOf(edge, end))) {
                    ASSERT_NE(pixelOf(endOf(edge, end)), before)
                        << what << (up ? " up" : " down") << " from " << before.first << ","
                        << before.second;
                    ASSERT_LE(++steps, graduations.size()) << what;
                }
                EXPECT_EQ(pixelOf(endOf(edge, end)), up == lastIsUp ? last : first)
                    << what << (up ? " up" : " down");
            }
        }
    }
}

// The edge reads a scale it reaches within half a pixel of its end; a pin takes a point up to
// the snapping distance from its scale, and no further.
TEST(StraightEdgeKeys, TheEdgesSlackAndThePinsReach) {
    const struct {
        Point from;
        std::string latitude;
    } laid[] = {
        {{400.3, 437}, "39.9837°"},
        {{400.6, 437}, "off scale"},
    };
    for (const auto& c : laid) {
        StraightEdgeModel edge = edgeOver("hdial");
        edge.press(c.from, true);
        edge.drag(Point{700, 485}, true);
        edge.release();
        ASSERT_TRUE(edge.isLaid()) << c.from.x;
        EXPECT_EQ(edge.readout().front().value, c.latitude) << c.from.x;
    }
    const struct {
        Point at;
        bool pins;
    } pins[] = {{{396, 437}, true}, {{395.99, 437}, false}, {{404, 437}, true}};
    for (const auto& c : pins) {
        StraightEdgeModel edge = edgeOver("hdial");
        EXPECT_EQ(edge.pin(c.at, true), c.pins) << c.at.x;
        EXPECT_EQ(edge.isPinned(), c.pins) << c.at.x;
    }
}

// An edge that crosses neither outer scale starts its keys from the graduation nearest one of its
// ends; where both ends lie equally near one, from the first end's. Laid along hdial's latitudes,
// 3 px beside 39° at (400, 434) and 42° at (400, 441).
TEST(StraightEdgeKeys, OfTwoEndsEquallyNearAGraduationTheFirstWins) {
    const struct {
        Point first;
        Point second;
        Point afterDown;
    } cases[] = {
        {{397, 434}, {397, 441}, {400, 437}}, // from 39° down to 40°
        {{397, 441}, {397, 434}, {400, 443}}, // from 42° down to 43°
    };
    for (const auto& c : cases) {
        StraightEdgeModel edge = edgeOver("hdial");
        edge.press(c.first, true);
        edge.drag(c.second, true);
        edge.release();
        ASSERT_TRUE(edge.step(EdgeEnd::Left, StepDirection::Down, StepSize::Graduation));
        EXPECT_EQ(edge.line()->from, c.afterDown) << c.first.y;
    }
}

// A key pressed while an end is dragged ends the drag: the pointer moves the edge no more.
TEST(StraightEdgeKeys, AKeyDuringADragEndsIt) {
    StraightEdgeModel edge = edgeOver("hdial");
    edge.press(Point{400, 437}, false);
    edge.drag(Point{700, 485}, false);
    ASSERT_TRUE(edge.isDragging());
    ASSERT_TRUE(edge.step(EdgeEnd::Right, StepDirection::Up, StepSize::Graduation));
    EXPECT_FALSE(edge.isDragging());
    const Line stepped = *edge.line();
    edge.drag(Point{650, 300}, false);
    EXPECT_EQ(edge.line()->from, stepped.from);
    EXPECT_EQ(edge.line()->to, stepped.to);
}

} // namespace
} // namespace nomogram
