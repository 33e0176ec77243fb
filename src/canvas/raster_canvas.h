#pragma once

#include "canvas/pixel_raster.h"
#include "canvas/rgb_image.h"
#include "drawing/canvas.h"

#include <algorithm>

namespace nomogram {

// Draws pixel-exactly onto an image of the client area, or of a part of it: one-pixel lines
// without their end pixel, rectangles without their right and bottom edges, text without
// antialiasing on an opaque white cell. Every pixel the image holds comes out as on an image of the
// whole client area.
class RasterCanvas final : public Canvas {
  public:
    // The image's pixel (0, 0) shows the client area's pixel (left, top); its words hold the
    // pixels in `order`.
    explicit RasterCanvas(RgbImage& image, std::int32_t left = 0, std::int32_t top = 0,
                          PixelOrder order = PixelOrder::Argb);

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
    // The pen's centres whose square may reach the image.
    PixelClip penClip() const;

    RgbImage& image_;
    std::int32_t left_;
    std::int32_t top_;
    PixelOrder order_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    std::uint32_t penWord_;
    std::int32_t penWidth_ = 1;
};

// The width in pixels that a pen width draws with: at least one, and bounded so that a wild
// value costs no more than a broad stroke.
inline std::int32_t drawnPenWidth(std::int32_t width) {
    return std::clamp(width, 1, 64);
}

} // namespace nomogram
