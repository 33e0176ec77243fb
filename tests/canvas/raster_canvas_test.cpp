#include "canvas/arc_geometry.h"
#include "canvas/pixel_raster.h"
#include "canvas/raster_canvas.h"
#include "charts/fields.h"
#include "click/run_chart.h"
#include "numerics/trigonometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace nomogram {
namespace {

// The ink of the tests' strokes: colour 100.
constexpr std::uint32_t kColour100 = 0xFF640000;

class RasterCanvasTest : public ::testing::Test {
  protected:
    RasterCanvasTest() { canvas.setPenColor(100); }

    bool inked(int x, int y) const { return image.at(x, y) == kColour100; }

    long inkedCount() const { return std::ranges::count(image.pixels, kColour100); }

    void fill(std::uint32_t rgb) { std::ranges::fill(image.pixels, rgb); }

    RgbImage image{1035, 698, kOpaqueWhite};
    RasterCanvas canvas{image};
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
        fill(kOpaqueWhite);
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
    const std::uint32_t black = rgbOf(0);
    fill(black);
    canvas.fillRect(335, 3, 1015, 683);
    EXPECT_EQ(image.at(335, 3), kOpaqueWhite);
    EXPECT_EQ(image.at(1014, 682), kOpaqueWhite);
    EXPECT_EQ(image.at(1015, 682), black);
    EXPECT_EQ(image.at(1014, 683), black);
    EXPECT_EQ(image.at(334, 3), black);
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
        fill(kOpaqueWhite);
        canvas.arc(0, 0, 100, 100, q.start, 1440);
        EXPECT_TRUE(inked(q.x0, q.y0)) << "start of " << q.start;
        EXPECT_TRUE(inked(q.x1, q.y1)) << "end of " << q.start;
    }
}

// A line's pixels are stepped along it, yet each lies where rounding its own point puts it: step i
// along the major axis at i × delta / steps on the other, halves away from zero; lines in every
// direction, clipped anywhere, and long enough to take the 128-bit path.
TEST(RasterLine, PutsEveryPixelWhereItsOwnPointRounds) {
    const auto expected = [](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                             const PixelClip& clip) {
        __extension__ using Wide = __int128;
        std::vector<std::pair<std::int32_t, std::int32_t>> pixels;
        const Wide dx = Wide{x1} - x0;
        const Wide dy = Wide{y1} - y0;
        const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
        const Wide steps = xMajor ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
        const Wide delta = xMajor ? dy : dx;
        // Only the steps whose major coordinate lies in the clip, in the line's order.
        const Wide origin = xMajor ? x0 : y0;
        const int direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
        const Wide lowest = xMajor ? clip.left : clip.top;
        const Wide highest = (xMajor ? clip.right : clip.bottom) - 1;
        for (Wide major = direction > 0 ? lowest : highest; major >= lowest && major <= highest;
             major += direction) {
            const Wide i = (major - origin) * direction;
            if (i < 0 || i >= steps) {
                continue;
            }
            const Wide twice = 2 * i * (delta < 0 ? -delta : delta) + steps;
            const Wide minor = (xMajor ? y0 : x0) + (delta < 0 ? -1 : 1) * (twice / (2 * steps));
            const Wide x = xMajor ? major : minor;
            const Wide y = xMajor ? minor : major;
            if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) {
                pixels.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
            }
        }
        return pixels;
    };
    const PixelClip clip{-50, -40, 700, 650};
    // Lines of 2^31 steps, whose point at the origin's major coordinate lies exactly half a pixel
    // from its start's minor one: the 128-bit path's halves, away from zero either way.
    constexpr std::int32_t kFar = 1 << 30;
    const struct {
        std::int32_t x0, y0, x1, y1;
        std::pair<std::int32_t, std::int32_t> half;
    } halves[] = {
        {-kFar, 10, kFar, 11, {0, 11}},
        {-kFar, 10, kFar, 9, {0, 9}},
        {10, -kFar, 11, kFar, {11, 0}},
        {10, kFar, 9, -kFar, {9, 0}},
    };
    for (const auto& c : halves) {
        std::vector<std::pair<std::int32_t, std::int32_t>> drawn;
        rasterLine(c.x0, c.y0, c.x1, c.y1, clip,
                   [&](std::int32_t x, std::int32_t y) { drawn.emplace_back(x, y); });
        EXPECT_NE(std::ranges::find(drawn, c.half), drawn.end()) << c.x1 << "," << c.y1;
        EXPECT_EQ(drawn, expected(c.x0, c.y0, c.x1, c.y1, clip)) << c.x1 << "," << c.y1;
    }
    std::mt19937 random(1035);
    std::uniform_int_distribution<std::int32_t> near(-200, 900);
    std::uniform_int_distribution<std::int32_t> far(-2'000'000'000, 2'000'000'000);
    for (int i = 0; i < 3000; ++i) {
        const bool wide = i % 10 == 0;
        const std::int32_t x0 = near(random);
        const std::int32_t y0 = near(random);
        const std::int32_t x1 = wide ? far(random) : near(random);
        const std::int32_t y1 = wide ? far(random) : (i % 7 == 0 ? y0 : near(random));
        std::vector<std::pair<std::int32_t, std::int32_t>> drawn;
        rasterLine(x0, y0, x1, y1, clip,
                   [&](std::int32_t x, std::int32_t y) { drawn.emplace_back(x, y); });
        ASSERT_EQ(drawn, expected(x0, y0, x1, y1, clip))
            << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
}

// Arcs plot the pixels of the sine and cosine the charts compute in extended precision, though
// the C library's are used where they cannot differ: ellipses whose centres lie on half pixels put
// points exactly on halves, where only the exact values decide.
TEST(RasterArc, PlotsThePixelsOfTheExtendedSineAndCosine) {
    const auto pixelsOf = [](const auto& draw) {
        std::vector<std::pair<std::int32_t, std::int32_t>> pixels;
        draw([&](std::int32_t x, std::int32_t y) { pixels.emplace_back(x, y); });
        return pixels;
    };
    const PixelClip clip{-5000, -5000, 5000, 5000};
    std::mt19937 random(5760);
    std::uniform_int_distribution<std::int32_t> corner(-400, 400);
    std::uniform_int_distribution<std::int32_t> size(0, 1200);
    std::uniform_int_distribution<std::int32_t> angle(-6000, 6000);
    for (int i = 0; i < 300; ++i) {
        const std::int32_t left = corner(random);
        const std::int32_t top = corner(random);
        const std::int32_t right = left + size(random);
        const std::int32_t bottom = i % 3 == 0 ? top + (right - left) : top + size(random);
        const std::int32_t start = i % 2 == 0 ? 0 : angle(random);
        const std::int32_t length = i % 4 == 0 ? 5760 : angle(random);
        const auto drawn = pixelsOf([&](const PixelSink& plot) {
            rasterArc(left, top, right, bottom, start, length, clip, plot);
        });
        const auto exact = pixelsOf([&](const PixelSink& plot) {
            const std::optional<EllipseArc> arc =
                canvasArc(left, top, right, bottom, start, length);
            if (!arc) {
                return;
            }
            const auto samples = static_cast<std::int64_t>(
                std::ceil(arc->span * std::max({arc->rx, arc->ry, 1.0})) + 1.0);
            const auto pointAt = [&](std::int64_t k) {
                const auto [sine, cosine] = extendedSinCos(
                    arc->from + arc->span * static_cast<double>(k) / static_cast<double>(samples));
                return std::pair{
                    static_cast<std::int32_t>(std::llround(arc->cx + arc->rx * cosine)),
                    static_cast<std::int32_t>(std::llround(arc->cy - arc->ry * sine))};
            };
            auto previous = pointAt(0);
            for (std::int64_t k = 1; k <= samples; ++k) {
                const auto next = pointAt(k);
                rasterLine(previous.first, previous.second, next.first, next.second, clip, plot);
                previous = next;
            }
            plot(previous.first, previous.second);
        });
        ASSERT_EQ(drawn, exact) << left << " " << top << " " << right << " " << bottom << " "
                                << start << " " << length;
    }
}

// The circle of the circular charts is closed and runs through every scale point.
TEST(RasterArc, CircleIsClosedAndPassesThroughTheScalePoints) {
    RgbImage image(1035, 698, kOpaqueWhite);
    RasterCanvas canvas(image);
    canvas.setPenColor(100);
    canvas.arc(390, 58, 960, 628, 0, 4000);
    canvas.arc(390, 58, 960, 628, 4000, 2000);
    const auto ink = [&](int x, int y) { return image.at(x, y) == kColour100; };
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
    std::vector<bool> seen(image.pixels.size());
    std::queue<std::pair<int, int>> open;
    open.emplace(675, 343);
    bool escaped = false;
    while (!open.empty() && !escaped) {
        const auto [x, y] = open.front();
        open.pop();
        if (!image.contains(x, y)) {
            continue;
        }
        const auto index = static_cast<std::size_t>(y * image.width + x);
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

namespace nomogram {
namespace {

// Drawn onto an image of only the drawing area, every pixel comes out as on the whole client
// area: lines, wide pens, texts and arcs that cross the area's edges, and fills that overlap it.
TEST(RasterCanvasOnAPart, DrawsThePixelsOfTheWholeClientArea) {
    const auto draw = [](Canvas& canvas) {
        canvas.setPenColor(255);
        canvas.fillRect(300, 0, 400, 50);
        canvas.moveTo(300, 2);
        canvas.lineTo(1100, 700); // through the area, corner to corner
        canvas.moveTo(-2000000000, 400);
        canvas.lineTo(2000000000, 401);
        canvas.textOut(320, 300, "across the left edge");
        canvas.textOut(990, 678, "and the corner");
        canvas.setPenWidth(5);
        canvas.moveTo(333, 100);
        canvas.lineTo(333, 600); // outside, but its square pen reaches in
        canvas.arc(1000, -10, 1030, 20, 0, 5760);
        canvas.setPenWidth(1);
        canvas.arc(200, 200, 500, 500, 0, 5760);
    };
    RgbImage whole(1035, 698, kOpaqueWhite);
    RasterCanvas wholeCanvas(whole);
    draw(wholeCanvas);
    RgbImage part(680, 680, kOpaqueWhite);
    RasterCanvas partCanvas(part, 335, 3);
    draw(partCanvas);
    EXPECT_EQ(part, whole.part(335, 3, 680, 680));
    EXPECT_NE(part, RgbImage(680, 680, kOpaqueWhite));
}

// The page's order: every chart, coloured pens and the edge's colour included, gives the same
// pixels as the window's order with red and blue in each other's place.
TEST(RasterCanvasInPageOrder, HoldsTheSamePixelsAsBytesRGBA) {
    for (const ChartEntry& chart : allCharts()) {
        const auto draw = [&chart](PixelOrder order) {
            RgbImage area(680, 680, kOpaqueWhite);
            RasterCanvas canvas(area, 335, 3, order);
            const FieldTexts fields;
            NoRecommendationLabels labels;
            WorkingVariables vars;
            runChart(chart, fields, labels, canvas, vars);
            canvas.setPenColor(kStraightEdgeColor);
            canvas.moveTo(340, 10);
            canvas.lineTo(1000, 670);
            return area;
        };
        const RgbImage window = draw(PixelOrder::Argb);
        RgbImage swapped = window;
        for (std::uint32_t& word : swapped.pixels) {
            word = (word & 0xFF00FF00U) | ((word >> 16U) & 0xFFU) | ((word & 0xFFU) << 16U);
        }
        EXPECT_EQ(draw(PixelOrder::RgbaBytes), swapped) << chart.controlName;
        EXPECT_NE(window, swapped) << chart.controlName << " draws no colour";
    }
}

} // namespace
} // namespace nomogram
