#include "canvas/raster_canvas.h"

#include "canvas/chart_glyphs.h"
#include "canvas/pixel_raster.h"
#include "drawing/arithmetic.h"

#include <algorithm>

namespace nomogram {

RasterCanvas::RasterCanvas(RgbImage& image) : image_(image) {}

void RasterCanvas::fill(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) {
    const auto x0 = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, image_.width));
    const auto x1 = static_cast<std::int32_t>(std::clamp<std::int64_t>(right, x0, image_.width));
    const auto y0 = static_cast<std::int32_t>(std::clamp<std::int64_t>(top, 0, image_.height));
    const auto y1 = static_cast<std::int32_t>(std::clamp<std::int64_t>(bottom, 0, image_.height));
    for (std::int32_t y = y0; y < y1; ++y) {
        std::fill(image_.row(y) + x0, image_.row(y) + x1, kOpaqueWhite);
    }
}

void RasterCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    fill(left, top, right, bottom);
}

void RasterCanvas::moveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::plotPen(std::int32_t x, std::int32_t y) {
    // A wider pen is a square centred on the line's pixel.
    const std::int32_t offset = (penWidth_ - 1) / 2;
    for (std::int32_t dy = 0; dy < penWidth_; ++dy) {
        for (std::int32_t dx = 0; dx < penWidth_; ++dx) {
            const std::int64_t px = static_cast<std::int64_t>(x) + dx - offset;
            const std::int64_t py = static_cast<std::int64_t>(y) + dy - offset;
            if (image_.contains(px, py)) {
                image_.at(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py)) = penRgb_;
            }
        }
    }
}

void RasterCanvas::lineTo(std::int32_t x, std::int32_t y) {
    const std::int32_t margin = penWidth_;
    rasterLine(penX_, penY_, x, y, image_.width + margin, image_.height + margin,
               [this](std::int32_t px, std::int32_t py) { plotPen(px, py); });
    moveTo(x, y);
}

void RasterCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const TextCell cell = chartTextCell(text);
    const std::int64_t right = static_cast<std::int64_t>(x) + cell.width;
    const std::int64_t bottom = static_cast<std::int64_t>(y) + cell.height;
    const bool visible = right > 0 && x < image_.width && bottom > 0 && y < image_.height;
    if (visible) {
        fill(x, y, right, bottom);
        drawChartText(image_, x, y, text, rgbOf(0));
    }
    moveTo(wrapAdd(x, cell.width), y);
}

void RasterCanvas::setPenColor(Color color) {
    penRgb_ = rgbOf(color);
}

void RasterCanvas::setPenWidth(std::int32_t width) {
    penWidth_ = drawnPenWidth(width);
}

void RasterCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       std::int32_t startAngle, std::int32_t angleLength) {
    rasterArc(left, top, right, bottom, startAngle, angleLength, image_.width + penWidth_,
              image_.height + penWidth_,
              [this](std::int32_t px, std::int32_t py) { plotPen(px, py); });
}

} // namespace nomogram
