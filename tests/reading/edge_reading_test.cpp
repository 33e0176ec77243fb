/*
 * Lays straight edges, given in pixels, across charts run with no field text set, and checks what
 * is read off them. Each run supplies the chart's marks and variables, and the edge is read
 * against both together with the chart's relation. A scale the edge misses stays in the reading
 * with an empty crossing, and the exact answer is a separate value that may be absent.
 */
#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "reading/edge_reading.h"
#include "support/chart_run.h"
#include "support/reading_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace nomogram {
namespace {

// The lookup is dereferenced unchecked, so the name must be that of a registered chart.
EdgeReading readDefault(const char* chart, Line edge) {
    const FieldTexts fields;
    const ChartEntry& entry = *findChart(chart);
    const MarkedRun run = runMarked(entry, fields);
    return readEdge(run.marks, entry.relation, run.vars, edge);
}

std::vector<ScaleRole> rolesOf(const EdgeReading& reading) {
    std::vector<ScaleRole> roles;
    for (const EdgeScaleReading& scale : reading.scales) {
        roles.push_back(scale.role);
    }
    return roles;
}

// The reference points into the reading, which must outlive it. An absent role throws, so a scale
// missing from the reading cannot pass for one the edge merely misses.
const EdgeScaleReading& on(const EdgeReading& reading, ScaleRole role) {
    for (const EdgeScaleReading& scale : reading.scales) {
        if (scale.role == role) {
            return scale;
        }
    }
    throw std::logic_error("no such scale");
}

// An edge dragged past latitude 40° (400, 437) and 3 hours (700, 485), beyond both.
TEST(EdgeReading, ReadsEveryScaleTheEdgeCrossesAndTheExactAnswer) {
    // The edge falls 64 px over 400, or 0.16 per pixel, which puts it at y 437 where x is 400 and
    // at y 485 where x is 700.
    const EdgeReading reading = readDefault("hdial", Line{Point{350, 429}, Point{750, 493}});
    EXPECT_EQ(rolesOf(reading),
              (std::vector<ScaleRole>{ScaleRole::Left, ScaleRole::Center, ScaleRole::Right}));
    EXPECT_EQ(on(reading, ScaleRole::Left).caption, "Latitude");
    EXPECT_EQ(on(reading, ScaleRole::Left).unit, Unit::Degrees);
    EXPECT_EQ(on(reading, ScaleRole::Right).unit, Unit::Hours);
    const auto& left = on(reading, ScaleRole::Left).crossing;
    const auto& center = on(reading, ScaleRole::Center).crossing;
    const auto& right = on(reading, ScaleRole::Right).crossing;
    ASSERT_TRUE(left && center && right);
    EXPECT_NEAR(static_cast<double>(left->value), 40, 1e-9);
    EXPECT_NEAR(static_cast<double>(right->value), 3, 1e-9);
    // The graphical value is held only to half a graduation step, the exact one to the rounding of
    // 32.73: atan(sin 40° × tan 45°) is about 32.7324°.
    EXPECT_LE(std::fabs(center->value - 32.73L), testing::stepOf(*center) / 2);
    ASSERT_TRUE(reading.exact);
    EXPECT_NEAR(static_cast<double>(*reading.exact), 32.73, 0.005);
}

TEST(EdgeReading, AScaleTheEdgeMissesIsOffScale) {
    // Far above every scale.
    const EdgeReading above = readDefault("hdial", Line{Point{360, 5}, Point{370, 5}});
    for (const EdgeScaleReading& scale : above.scales) {
        EXPECT_FALSE(scale.crossing) << scale.caption;
    }
    EXPECT_FALSE(above.exact);

    // Steeply down: across the latitude and angle scales, below the end of the time scale.
    const EdgeReading steep = readDefault("hdial", Line{Point{400, 300}, Point{550, 500}});
    EXPECT_TRUE(on(steep, ScaleRole::Left).crossing);
    EXPECT_TRUE(on(steep, ScaleRole::Center).crossing);
    EXPECT_FALSE(on(steep, ScaleRole::Right).crossing);
    // Crossing the center scale is not enough for an exact answer when an outer scale has no
    // value.
    EXPECT_FALSE(steep.exact);
}

// The circle's halves and diameter: the edge from L 2 (504, 571) to R 1 (675, 58).
TEST(EdgeReading, ReadsACircularChart) {
    const EdgeReading reading = readDefault("testType3", Line{Point{504, 571}, Point{675, 58}});
    const auto& left = on(reading, ScaleRole::Left).crossing;
    const auto& center = on(reading, ScaleRole::Center).crossing;
    const auto& right = on(reading, ScaleRole::Right).crossing;
    ASSERT_TRUE(left && center && right);
    EXPECT_NEAR(static_cast<double>(left->value), 2, 1e-9);
    EXPECT_NEAR(static_cast<double>(right->value), 1, 1e-9);
    EXPECT_NEAR(static_cast<double>(center->value), 2, 1e-9);
    // The edge rises 3 px for each pixel to the right, so 76 px on from x 504 it stands at 571 -
    // 228 = 343.
    EXPECT_EQ(center->at, (Point{580, 343}));
    ASSERT_TRUE(reading.exact);
    EXPECT_NEAR(static_cast<double>(*reading.exact), 2, 1e-9);
}

// The Z chart draws its diagonal last, and the readout keeps that order.
TEST(EdgeReading, KeepsTheOrderTheChartDrewItsScalesIn) {
    const EdgeReading reading = readDefault("testType2", Line{Point{450, 318}, Point{800, 138}});
    EXPECT_EQ(rolesOf(reading),
              (std::vector<ScaleRole>{ScaleRole::Left, ScaleRole::Right, ScaleRole::Center}));
    ASSERT_TRUE(on(reading, ScaleRole::Center).crossing);
    EXPECT_NEAR(static_cast<double>(on(reading, ScaleRole::Center).crossing->value), 1, 1e-9);
}

} // namespace
} // namespace nomogram
