#include "reading/scale_geometry.h"
#include "support/reading_measures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nomogram {
namespace {

const ScaleFunction kLinear = [](long double v) { return v; };
const ScaleFunction kLog = [](long double v) { return std::log10(v); };

// A vertical scale at x 100: 0 at y 0 down to 10 at y 100.
MarkedScale linearScale() {
    MarkedScale scale{ScaleRole::Center, "C", {}};
    for (int v = 0; v <= 10; ++v) {
        scale.graduations.push_back(Graduation{static_cast<long double>(v), Point{100, 10.0 * v}});
    }
    return scale;
}

// A logarithmic decade: 1 at y 0, 10 at y 100, each value at 100 × log10 v.
MarkedScale logScale() {
    MarkedScale scale{ScaleRole::Left, "log", {}};
    for (int v = 1; v <= 10; v += 9) {
        scale.graduations.push_back(
            Graduation{static_cast<long double>(v), Point{0, 100 * std::log10(v)}});
    }
    return scale;
}

Line horizontalAt(double y) {
    return Line{Point{0, y}, Point{200, y}};
}

TEST(ScaleGeometry, ACrossingReadsBetweenItsTwoNeighbouringGraduations) {
    const auto c = crossingNearest(linearScale(), kLinear, horizontalAt(37.5));
    ASSERT_TRUE(c);
    EXPECT_NEAR(static_cast<double>(c->value), 3.75, 1e-12);
    EXPECT_EQ(c->at, (Point{100, 37.5}));
    EXPECT_EQ(c->previous, 3);
    EXPECT_EQ(c->next, 4);
    EXPECT_EQ(testing::stepOf(*c), 1);
}

// Halfway down a log decade stands the square root of 10, not 5.5: the scale's function, not the
// value, is interpolated, and inverted.
TEST(ScaleGeometry, ANonLinearScaleInterpolatesItsFunction) {
    const auto c = crossingNearest(logScale(), kLog, Line{Point{-50, 50}, Point{50, 50}});
    ASSERT_TRUE(c);
    EXPECT_NEAR(static_cast<double>(c->value), std::sqrt(10.0), 1e-9);
    const auto at = pointOfValue(logScale(), kLog, std::sqrt(10.0L));
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->y, 50, 1e-9);
}

TEST(ScaleGeometry, ALineThatMissesTheScalesExtentIsOffScale) {
    const struct {
        const char* what;
        Line line;
    } cases[] = {
        {"above its top end", horizontalAt(-0.5)},
        {"below its bottom end", horizontalAt(100.5)},
        {"along the scale itself", Line{Point{100, -20}, Point{100, 300}}},
        {"parallel beside it", Line{Point{90, -20}, Point{90, 300}}},
        {"two points that coincide", Line{Point{100, 50}, Point{100, 50}}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(crossingNearest(linearScale(), kLinear, c.line)) << c.what;
    }
    // Its two ends still count.
    EXPECT_TRUE(crossingNearest(linearScale(), kLinear, horizontalAt(0)));
    EXPECT_TRUE(crossingNearest(linearScale(), kLinear, horizontalAt(100)));
}

TEST(ScaleGeometry, ALineThroughAGraduationCrossesOnceThere) {
    const auto all = crossings(linearScale(), kLinear, horizontalAt(40));
    ASSERT_EQ(all.size(), 1U);
    EXPECT_EQ(all.front().value, 4);
}

// A scale bent into a V: a line across both arms crosses twice, and the crossing nearest the
// line's first point is the one read.
TEST(ScaleGeometry, OfTwoCrossingsTheOneNearestTheEdgesStartIsRead) {
    const MarkedScale vee{
        ScaleRole::Left,
        "V",
        {Graduation{0, Point{0, 0}}, Graduation{1, Point{50, 100}}, Graduation{2, Point{100, 0}}}};
    const Line fromLeft = horizontalAt(50);
    EXPECT_EQ(crossings(vee, kLinear, fromLeft).size(), 2U);
    EXPECT_NEAR(static_cast<double>(crossingNearest(vee, kLinear, fromLeft)->value), 0.5, 1e-12);
    const Line fromRight{fromLeft.to, fromLeft.from};
    EXPECT_NEAR(static_cast<double>(crossingNearest(vee, kLinear, fromRight)->value), 1.5, 1e-12);
}

TEST(ScaleGeometry, APointOfAValueExistsOnlyWithinTheDrawnRange) {
    const MarkedScale scale = linearScale();
    const auto range = drawnRange(scale);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->low, 0);
    EXPECT_EQ(range->high, 10);
    EXPECT_EQ(pointOfValue(scale, kLinear, 0), (Point{100, 0}));
    EXPECT_EQ(pointOfValue(scale, kLinear, 10), (Point{100, 100}));
    EXPECT_EQ(pointOfValue(scale, kLinear, 2.5L), (Point{100, 25}));
    EXPECT_FALSE(pointOfValue(scale, kLinear, -0.001L));
    EXPECT_FALSE(pointOfValue(scale, kLinear, 10.001L));
    EXPECT_FALSE(pointOfValue(scale, kLinear, std::nanl("")));
    EXPECT_FALSE(drawnRange(MarkedScale{ScaleRole::Left, "", {}}));
}

// Values that fall as the scale is drawn read as well as rising ones, and a function with no
// finite value at a graduation (log10 of 0) falls back to the value itself.
TEST(ScaleGeometry, FallingValuesAndUnusableFunctionsStillRead) {
    MarkedScale falling = linearScale();
    for (Graduation& g : falling.graduations) {
        g.value = 10 - g.value;
    }
    const auto c = crossingNearest(falling, kLinear, horizontalAt(25));
    ASSERT_TRUE(c);
    EXPECT_NEAR(static_cast<double>(c->value), 7.5, 1e-12);
    EXPECT_EQ(pointOfValue(falling, kLinear, 7.5L), (Point{100, 25}));

    const auto fromZero = crossingNearest(linearScale(), kLog, horizontalAt(5));
    ASSERT_TRUE(fromZero);
    EXPECT_NEAR(static_cast<double>(fromZero->value), 0.5, 1e-12);
}

// A scale placed by 100 / (2.2 - v), as a Z chart's diagonal can be: from 1 at y 83.3 it runs
// down past infinity and comes back up to 3 at y -125. The straight stretch between the two is
// not part of it, though every value's point still follows the function.
TEST(ScaleGeometry, AStretchThroughInfinityIsNotCrossed) {
    const ScaleFunction f = [](long double v) { return 1 / (2.2L - v); };
    const MarkedScale scale{ScaleRole::Center,
                            "pole",
                            {Graduation{1, Point{0, 100 / 1.2}}, Graduation{3, Point{0, -125}}}};
    EXPECT_FALSE(crossingNearest(scale, f, horizontalAt(0)));
    const auto at = pointOfValue(scale, f, 2.5L);
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->y, 100 / -0.3, 1e-6);
}

} // namespace
} // namespace nomogram
