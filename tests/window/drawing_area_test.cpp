/*
 * Draws charts through a bare drawing area and compares its pixels with those renderPng makes for
 * an equivalent click. Field texts go into the area's front end, and draw() then takes only the
 * chart. One area serves the whole test, so each step starts from the fields and picture the last
 * one left.
 */
#include "canvas/png_encoding.h"
#include "charts/chart_registry.h"
#include "output/chart_images.h"
#include "window/drawing_area.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

// Builds a click with one field replaced; findChart's result is dereferenced unchecked, so the
// name must be a registered chart.
ChartClick clickOf(std::string_view chart, Field field, std::string text) {
    ChartClick click(*findChart(chart));
    click.setField(field, std::move(text));
    return click;
}

// The drawing area on its own, without the window around it.
TEST(DrawingArea, DrawsAClickAsRenderDoesAndKeepsTheLastChartThatClearedIt) {
    DrawingArea area(nullptr);
    // Made before show(), because a child added to a visible parent stays hidden until shown
    // itself.
    QLabel covered(QStringLiteral("painted over"), &area);
    covered.setGeometry(344, 16, 358, 271);
    area.show();
    ASSERT_TRUE(covered.isVisible());
    FrontEnd& model = area.frontEnd();

    const ChartClick hdial = clickOf("hdial", Field::bValue, "150");
    FrontEnd::Drawn drawn = area.draw(*hdial.chart);
    EXPECT_EQ(drawn.failure, std::nullopt);
    // Equal bytes need the model's fields and the click's to hold the same texts.
    EXPECT_EQ(encodePng(area.areaImage()), renderPng(hdial).bytes);
    EXPECT_EQ(drawn.recommendations, kRecommendationsA);
    EXPECT_FALSE(covered.isVisible());
    ASSERT_TRUE(area.shownChart());
    EXPECT_EQ(area.shownChart()->chart, hdial.chart);

    // A set-up failure draws nothing: hdial is still the chart shown.
    const RgbImage before = area.areaImage();
    model.setField(Field::vAngle, "abc");
    drawn = area.draw(*findChart("testType4"));
    ASSERT_TRUE(drawn.failure);
    EXPECT_TRUE(drawn.failure->text.starts_with("\"abc\" is an invalid integer."));
    EXPECT_FALSE(drawn.drewAnything);
    EXPECT_EQ(area.areaImage(), before);
    EXPECT_EQ(area.shownChart()->chart, hdial.chart);

    // A failure part way shows what the chart drew.
    model.setField(Field::vAngle, "60");
    // With vAngle a number again, drawing gets past set-up and fails only at yDisp.
    model.setField(Field::yDisp, "x");
    const ChartClick failing = clickOf("testType4", Field::yDisp, "x");
    drawn = area.draw(*failing.chart);
    ASSERT_TRUE(drawn.failure);
    EXPECT_TRUE(drawn.failure->text.starts_with("\"x\" is an invalid integer."));
    EXPECT_EQ(area.shownChart()->chart, failing.chart);
    EXPECT_EQ(drawn.recommendations, kRecommendationsC);
    EXPECT_EQ(encodePng(area.areaImage()), renderPng(failing).bytes);
}

} // namespace
} // namespace nomogram
