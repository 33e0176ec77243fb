#include "canvas/raster_canvas.h"
#include "charts/chart_handlers.h"
#include "charts/fields.h"
#include "click/run_chart.h"

#include <QImage>
#include <gtest/gtest.h>

#include <queue>
#include <utility>

namespace nomogram {
namespace {

constexpr QRgb kInk = 0x640000; // colour 100

class RasterCanvasTest : public ::testing::Test {
  protected:
    RasterCanvasTest() : image(1035, 698, QImage::Format_RGB32), canvas(image) {
        image.fill(Qt::white);
        canvas.setPenColor(100);
    }

    bool inked(int x, int y) const { return (image.pixel(x, y) & 0xFFFFFFU) == kInk; }

    int inkedCount() const {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += inked(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    QImage image;
    RasterCanvas canvas;
};

TEST_F(RasterCanvasTest, LinesLeaveOutTheirEndPixel) {
    const struct {
        int x0, y0, x1, y1, pixels;
    } lines[] = {{10, 10, 20, 10, 10},
                 {10, 10, 10, 0, 10},
                 {10, 10, 15, 15, 5},
                 {30, 30, 30, 30, 0},
                 {50, 50, 41, 47, 9}};
    for (const auto& l : lines) {
        image.fill(Qt::white);
        canvas.moveTo(l.x0, l.y0);
        canvas.lineTo(l.x1, l.y1);
        EXPECT_EQ(inkedCount(), l.pixels) << l.x0 << "," << l.y0 << " to " << l.x1 << "," << l.y1;
        EXPECT_EQ(inked(l.x1, l.y1), false);
        if (l.pixels > 0) {
            EXPECT_TRUE(inked(l.x0, l.y0));
        }
    }
}

TEST_F(RasterCanvasTest, LinesOfAnyLengthDrawOnlyWhatIsVisible) {
    canvas.moveTo(500, -2147483647 - 1);
    canvas.lineTo(500, 2147483647);
    EXPECT_TRUE(inked(500, 0));
    EXPECT_TRUE(inked(500, 697));
    EXPECT_EQ(inkedCount(), 698);
    canvas.moveTo(-2000000000, -2000000000);
    canvas.lineTo(2000000000, 2000000000);
    EXPECT_TRUE(inked(300, 300));
}

TEST_F(RasterCanvasTest, FillLeavesOutTheRightAndBottomEdges) {
    image.fill(Qt::black);
    canvas.fillRect(335, 3, 1015, 683);
    EXPECT_EQ(image.pixel(335, 3) & 0xFFFFFFU, 0xFFFFFFU);
    EXPECT_EQ(image.pixel(1014, 682) & 0xFFFFFFU, 0xFFFFFFU);
    EXPECT_EQ(image.pixel(1015, 682) & 0xFFFFFFU, 0U);
    EXPECT_EQ(image.pixel(1014, 683) & 0xFFFFFFU, 0U);
    EXPECT_EQ(image.pixel(334, 3) & 0xFFFFFFU, 0U);
}

TEST_F(RasterCanvasTest, TextMovesThePenToItsEnd) {
    canvas.textOut(100, 100, "10");
    canvas.lineTo(100, 90);
    // The line starts where the text ends, on its top row.
    bool found = false;
    for (int x = 105; x < 140; ++x) {
        found = found || inked(x, 100);
    }
    EXPECT_TRUE(found);
    EXPECT_FALSE(inked(100, 95));
}

// Unlike a line, an arc sets the pixel it ends on. Each quarter of the circle in (0, 0)-(100, 100)
// alone, so that no other stroke covers its ends.
TEST_F(RasterCanvasTest, AnArcSetsBothItsEndPixels) {
    const struct {
        std::int32_t start;
        int x0, y0, x1, y1;
    } quarters[] = {{0, 100, 50, 50, 0},
                    {1440, 50, 0, 0, 50},
                    {2880, 0, 50, 50, 100},
                    {4320, 50, 100, 100, 50}};
    for (const auto& q : quarters) {
        image.fill(Qt::white);
        canvas.arc(0, 0, 100, 100, q.start, 1440);
        EXPECT_TRUE(inked(q.x0, q.y0)) << "start of " << q.start;
        EXPECT_TRUE(inked(q.x1, q.y1)) << "end of " << q.start;
    }
}

// The circle of the circular charts is closed and runs through every scale point.
TEST(RasterArc, CircleIsClosedAndPassesThroughTheScalePoints) {
    QImage image(1035, 698, QImage::Format_RGB32);
    image.fill(Qt::white);
    RasterCanvas canvas(image);
    canvas.setPenColor(100);
    canvas.arc(390, 58, 960, 628, 0, 4000);
    canvas.arc(390, 58, 960, 628, 4000, 2000);
    const auto ink = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFFU) == kInk; };
    for (const auto& [x, y] : {std::pair{675, 628},
                               {504, 571},
                               {447, 514},
                               {424, 477},
                               {675, 58},
                               {504, 115},
                               {447, 172},
                               {960, 343},
                               {390, 343}}) {
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                near = near || ink(x + dx, y + dy);
            }
        }
        EXPECT_TRUE(near) << x << "," << y;
    }
    // Closed: white flooded from the centre never reaches the outside.
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
    std::queue<std::pair<int, int>> open;
    open.emplace(675, 343);
    bool escaped = false;
    while (!open.empty() && !escaped) {
        const auto [x, y] = open.front();
        open.pop();
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(y * image.width() + x);
        if (seen[index] || ink(x, y)) {
            continue;
        }
        seen[index] = true;
        escaped = x < 380 || x > 970 || y < 48 || y > 638;
        open.emplace(x + 1, y);
        open.emplace(x - 1, y);
        open.emplace(x, y + 1);
        open.emplace(x, y - 1);
    }
    EXPECT_FALSE(escaped);
}

} // namespace
} // namespace nomogram
