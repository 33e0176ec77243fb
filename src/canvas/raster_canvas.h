#pragma once

#include "canvas/rgb_image.h"
#include "drawing/canvas.h"

#include <algorithm>

namespace nomogram {

// Draws pixel-exactly onto an image whose pixel (0, 0) is the client area's origin: one-pixel
// lines without their end pixel, rectangles without their right and bottom edges, text without
// antialiasing on an opaque white cell.
class RasterCanvas final : public Canvas {
  public:
    explicit RasterCanvas(RgbImage& image);

    void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
    void setPenColor(Color color) override;
    void setPenWidth(std::int32_t width) override;
    void arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t startAngle, std::int32_t angleLength) override;

  private:
    void plotPen(std::int32_t x, std::int32_t y);
    void fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

    RgbImage& image_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    std::uint32_t penRgb_ = rgbOf(0);
    std::int32_t penWidth_ = 1;
};

// The width in pixels that a pen width draws with: at least one, and bounded so that a wild
// value costs no more than a broad stroke.
inline std::int32_t drawnPenWidth(std::int32_t width) {
    return std::clamp(width, 1, 64);
}

} // namespace nomogram
