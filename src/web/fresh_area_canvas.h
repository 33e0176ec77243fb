#pragma once

#include "canvas/rgb_image.h"
#include "drawing/canvas.h"

#include <string>

namespace nomogram {

// Draws a new chart over the image of the one before: the image is made white before the first
// pixel is drawn, unless that first drawing is a fill of the whole image, as every chart's
// prologue is. A click then fills its 680 x 680 pixels once instead of twice, and with the
// browser's own fill.
class FreshAreaCanvas final : public Canvas {
  public:
    // `image` shows the client area from (left, top); `canvas` draws on it.
    FreshAreaCanvas(Canvas& canvas, RgbImage& image, std::int32_t left, std::int32_t top);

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
    // Makes the image white before the first drawing that does not cover it all. A chart that
    // draws nothing leaves the image as it was: the chart shown stays the one before.
    void finish();

    Canvas& canvas_;
    RgbImage& image_;
    std::int32_t left_;
    std::int32_t top_;
    bool fresh_ = false;
};

} // namespace nomogram
