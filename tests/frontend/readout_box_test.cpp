#include "canvas/rgb_image.h"
#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "drawing/canvas.h"
#include "frontend/readout_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace nomogram {
namespace {

// The straight edge is blue everywhere: in both front ends and in `render --isopleth`.
TEST(ReadoutBox, TheEdgeIsPaintedInTheIsoplethsColour) {
    const std::uint32_t rgb = rgbOf(kStraightEdgeColor) & 0xFFFFFFU;
    EXPECT_EQ(rgb, 0x0066CCU);
    EXPECT_EQ(kEdgePaint.red, rgb >> 16U);
    EXPECT_EQ(kEdgePaint.green, (rgb >> 8U) & 0xFFU);
    EXPECT_EQ(kEdgePaint.blue, rgb & 0xFFU);
    EXPECT_EQ(kEdgePaint.alpha, 255);
    EXPECT_EQ(cssColor(kEdgePaint), "#0066cc");
    EXPECT_EQ(cssColor(kReadoutFill), "#ffffff");
}

// Every character 7 pixels wide, lines 15 pixels tall.
class FixedMeasure final : public TextMeasure {
  public:
    int width(std::string_view text) const override { return 7 * static_cast<int>(text.size()); }
    int lineHeight() const override { return 15; }
};

StraightEdgeModel hdialEdge() {
    const ChartEntry& hdial = *findChart("hdial");
    const MarkedRun run = runMarked(hdial, FieldTexts());
    StraightEdgeModel edge;
    edge.setChart(run.marks, run.vars, &hdial.relation);
    return edge;
}

TEST(ReadoutBox, ColumnsPaddingAndPlace) {
    const RgbImage blank(680, 680, kOpaqueWhite);
    const PixelBox nothingInView{0, 0, 0, 0};
    StraightEdgeModel edge = hdialEdge();
    EXPECT_FALSE(layoutReadout(edge, FixedMeasure(), blank, nothingInView));

    // From latitude 40° to 3 hours.
    edge.press(Point{400, 437}, false);
    edge.drag(Point{700, 485}, false);
    edge.release();
    const auto laid = layoutReadout(edge, FixedMeasure(), blank, nothingInView);
    ASSERT_TRUE(laid);
    const std::vector<ReadoutLine> lines = edge.readout();
    EXPECT_EQ(laid->lines, lines);
    std::size_t captions = 0;
    std::size_t values = 0;
    for (const ReadoutLine& line : lines) {
        captions = std::max(captions, line.caption.size());
        values = std::max(values, line.value.size());
    }
    const int captionsWidth = 7 * static_cast<int>(captions);
    EXPECT_EQ(laid->box.width, captionsWidth + kReadoutColumnGap + 7 * static_cast<int>(values) +
                                   2 * kReadoutPadding);
    EXPECT_EQ(laid->box.height, 15 * static_cast<int>(lines.size()) + 2 * kReadoutPadding);
    // Nothing in view: placed in the whole frame.
    EXPECT_EQ(laid->box,
              readoutPlace(laid->box.width, laid->box.height, readoutFrame(), blank, edge.line()));
    EXPECT_EQ(laid->captionLeft, laid->box.left + kReadoutPadding);
    EXPECT_EQ(laid->valueLeft, laid->captionLeft + captionsWidth + kReadoutColumnGap);
    EXPECT_EQ(laid->firstLineTop, laid->box.top + kReadoutPadding);
    EXPECT_EQ(laid->lineHeight, 15);
    EXPECT_FALSE(laid->pinned);

    // Only the bottom right of the chart in view: the box stays in it.
    const PixelBox view{700, 400, 400, 400};
    const auto inView = layoutReadout(edge, FixedMeasure(), blank, view);
    ASSERT_TRUE(inView);
    EXPECT_GE(inView->box.left, 700);
    EXPECT_GE(inView->box.top, 400);

    EXPECT_FALSE(laid->pinMark);
}

// The pinned end, by key or by a double click, is shown alike in both front ends: the model's
// square centred on the end the edge starts from, and the word after that end's value only.
TEST(ReadoutBox, ThePinnedEndIsMarkedAndNamed) {
    const RgbImage blank(680, 680, kOpaqueWhite);
    struct Case {
        const char* how;
        std::function<bool(StraightEdgeModel&)> pin;
        EdgeEnd end;
    };
    const Case cases[] = {
        {"P", [](StraightEdgeModel& edge) { return edge.pinEnd(EdgeEnd::Left); }, EdgeEnd::Left},
        {"Shift+P", [](StraightEdgeModel& edge) { return edge.pinEnd(EdgeEnd::Right); },
         EdgeEnd::Right},
        // The free end then follows the pointer to latitude 40°.
        {"double click at 3 h",
         [](StraightEdgeModel& edge) {
             const bool pinned = edge.pin({700, 485}, false);
             edge.drag(Point{400, 437}, false);
             return pinned;
         },
         EdgeEnd::Right},
    };
    for (const Case& c : cases) {
        StraightEdgeModel edge = hdialEdge();
        ASSERT_TRUE(c.pin(edge)) << c.how;
        const auto laid = layoutReadout(edge, FixedMeasure(), blank, readoutFrame());
        ASSERT_TRUE(laid) << c.how;
        EXPECT_EQ(laid->pinned, c.end) << c.how;
        const Point from = edge.line()->from;
        EXPECT_EQ(laid->pinMark, (PixelBox{static_cast<int>(std::lround(from.x)) - 3,
                                           static_cast<int>(std::lround(from.y)) - 3, 7, 7}))
            << c.how;
        std::vector<ReadoutLine> expected = edge.readout();
        ReadoutLine& held = expected[c.end == EdgeEnd::Left ? 0 : 2];
        held.value += " pinned";
        EXPECT_EQ(laid->lines, expected) << c.how;
        // What is copied is the readings alone.
        EXPECT_EQ(edge.readoutText().find("pinned"), std::string::npos) << c.how;
    }
}

} // namespace
} // namespace nomogram
