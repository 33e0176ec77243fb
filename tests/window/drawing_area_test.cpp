#include "canvas/png_encoding.h"
#include "charts/chart_registry.h"
#include "output/chart_images.h"
#include "window/drawing_area.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

class ShownCaptions final : public RecommendationDisplay {
  public:
    void showRecommendations(const Recommendations& captions) override { shown = captions; }
    std::optional<Recommendations> shown;
};

ChartClick clickOf(std::string_view chart, Field field, std::string text) {
    ChartClick click(*findChart(chart));
    click.setField(field, std::move(text));
    return click;
}

// The drawing area on its own, without the window around it.
TEST(DrawingArea, DrawsAClickAsRenderDoesAndKeepsTheLastChartThatClearedIt) {
    DrawingArea area(nullptr);
    QLabel covered(QStringLiteral("painted over"), &area);
    covered.setGeometry(344, 16, 358, 271);
    area.show();
    ASSERT_TRUE(covered.isVisible());
    ShownCaptions captions;

    const ChartClick hdial = clickOf("hdial", Field::bValue, "150");
    EXPECT_EQ(area.draw(hdial, captions), std::nullopt);
    EXPECT_EQ(encodePng(area.areaImage()), renderPng(hdial).bytes);
    EXPECT_EQ(captions.shown, kRecommendationsA);
    EXPECT_FALSE(covered.isVisible());
    ASSERT_TRUE(area.shownChart());
    EXPECT_EQ(area.shownChart()->chart, hdial.chart);

    // A set-up failure draws nothing: hdial is still the chart shown.
    const RgbImage before = area.areaImage();
    EXPECT_EQ(area.draw(clickOf("testType4", Field::vAngle, "abc"), captions),
              "\"abc\" is an invalid integer");
    EXPECT_EQ(area.areaImage(), before);
    EXPECT_EQ(area.shownChart()->chart, hdial.chart);

    // A failure part way shows what the chart drew.
    const ChartClick failing = clickOf("testType4", Field::yDisp, "x");
    EXPECT_EQ(area.draw(failing, captions), "\"x\" is an invalid integer");
    EXPECT_EQ(area.shownChart()->chart, failing.chart);
    EXPECT_EQ(captions.shown, kRecommendationsC);
    EXPECT_EQ(encodePng(area.areaImage()), renderPng(failing).bytes);
}

} // namespace
} // namespace nomogram
