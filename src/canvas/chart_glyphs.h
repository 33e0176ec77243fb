#pragma once

#include "canvas/rgb_image.h"

#include <cstdint>
#include <string_view>

namespace nomogram {

// The chart font's size: the height of its em square in pixels.
inline constexpr int kChartFontPixelSize = 10;

// The cell a text takes in the chart font, in pixels: its width is also how far the pen moves.
struct TextCell {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t ascent = 0;
};

// The cell of a UTF-8 text (a byte that is not UTF-8 counts as the replacement character).
TextCell chartTextCell(std::string_view text);

// Sets the pixels of the text's glyphs, monochrome and hinted, to `rgb`, with the top-left corner
// of its cell at (x, y). Only the glyphs are drawn, not the cell.
void drawChartText(RgbImage& image, std::int64_t x, std::int64_t y, std::string_view text,
                   std::uint32_t rgb);

} // namespace nomogram
