#include "canvas/chart_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace nomogram {
namespace {

constexpr std::uint32_t kInk = 0xFF000000;

// Hinted advances, and the font's kerning pairs rounded each to whole pixels ("V:" and "E:" draw
// closer than their advances): the widths the window has always given these labels.
TEST(ChartGlyphs, CellsOfChartTexts) {
    const struct {
        const char* text;
        std::int32_t width;
    } cases[] = {{"", 0},
                 {"0", 6},
                 {"0.0", 15},
                 {"V:30", 21},
                 {"Latitude: 0 to 90", 80},
                 {"Y from E:W equinox line", 116},
                 {"HORIZONTAL DIAL NOMOGRAM", 159}};
    for (const auto& c : cases) {
        const TextCell cell = chartTextCell(c.text);
        EXPECT_EQ(cell.width, c.width) << c.text;
        EXPECT_EQ(cell.height, 11) << c.text;
        EXPECT_EQ(cell.ascent, 9) << c.text;
    }
}

TEST(ChartGlyphs, BytesThatAreNotUtf8CountAsTheReplacementCharacter) {
    const std::int32_t replacement = chartTextCell("\xEF\xBF\xBD").width;
    EXPECT_GT(replacement, 0);
    for (const char* text : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80"}) {
        // An overlong or a surrogate is one replacement for each of its bytes.
        const auto bytes = static_cast<std::int32_t>(std::string(text).size());
        EXPECT_EQ(chartTextCell(text).width, replacement * bytes) << text;
    }
    EXPECT_EQ(chartTextCell("a\xFF"
                            "b")
                  .width,
              chartTextCell("a").width + replacement + chartTextCell("b").width);
    EXPECT_EQ(chartTextCell("\xC2\xB0").width, chartTextCell("°").width);
}

struct Bounds {
    std::int32_t left = INT32_MAX;
    std::int32_t top = INT32_MAX;
    std::int32_t right = INT32_MIN;
    std::int32_t bottom = INT32_MIN;
    long count = 0;
};

Bounds inkBounds(const RgbImage& image) {
    Bounds bounds;
    for (std::int32_t y = 0; y < image.height; ++y) {
        for (std::int32_t x = 0; x < image.width; ++x) {
            if (image.at(x, y) == kInk) {
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y),
                          std::max(bounds.right, x), std::max(bounds.bottom, y), bounds.count + 1};
            }
        }
    }
    return bounds;
}

// Monochrome glyphs inside their cell: ink or untouched, nothing in between, and the descender of
// "g" below the baseline still in the cell.
TEST(ChartGlyphs, GlyphsAreMonochromeAndStayInTheirCell) {
    RgbImage image(100, 40, kOpaqueWhite);
    drawChartText(image, 20, 10, "Hg 0.5", kInk);
    const TextCell cell = chartTextCell("Hg 0.5");
    const Bounds ink = inkBounds(image);
    EXPECT_GT(ink.count, 40);
    EXPECT_GE(ink.left, 20);
    EXPECT_LT(ink.right, 20 + cell.width);
    EXPECT_GE(ink.top, 10);
    EXPECT_LT(ink.bottom, 10 + cell.height);
    EXPECT_GT(ink.bottom, 10 + cell.ascent - 1) << "the descender";
    EXPECT_TRUE(std::ranges::all_of(
        image.pixels, [](std::uint32_t pixel) { return pixel == kInk || pixel == kOpaqueWhite; }));
}

TEST(ChartGlyphs, TextIsCutAtTheImageEdges) {
    RgbImage whole(60, 20, kOpaqueWhite);
    drawChartText(whole, 5, 5, "88", kInk);
    // The same text moved left and up, partly out of the image.
    RgbImage shifted(60, 20, kOpaqueWhite);
    drawChartText(shifted, -3, -4, "88", kInk);
    long compared = 0;
    for (std::int32_t y = 0; y < whole.height; ++y) {
        for (std::int32_t x = 0; x < whole.width; ++x) {
            if (shifted.contains(x - 8, y - 9)) {
                EXPECT_EQ(shifted.at(x - 8, y - 9), whole.at(x, y)) << x << "," << y;
                compared += whole.at(x, y) == kInk ? 1 : 0;
            }
        }
    }
    EXPECT_GT(compared, 5);
    // Far outside, or at the ends of the coordinate range, nothing is drawn.
    RgbImage untouched(60, 20, kOpaqueWhite);
    for (const auto& [x, y] : {std::pair<std::int64_t, std::int64_t>{INT32_MIN, 5},
                               {INT32_MAX, 5},
                               {5, INT32_MIN},
                               {5, INT32_MAX},
                               {-200, 5}}) {
        drawChartText(untouched, x, y, "TEXT", kInk);
    }
    EXPECT_EQ(inkBounds(untouched).count, 0);
}

} // namespace
} // namespace nomogram
