/*
 * Draws the canvas operations into an RgbImage that may show only part of the client area.
 * Coordinates arrive in client pixels and are shifted by left_ and top_ just before the image is
 * touched. Lines and arcs produce pen centres, which plotPen widens into squares, while rectangles
 * and text cells go through fill. The pen's position, colour and width persist between calls, and
 * operations that move the pen do so even when nothing is visible, so a partial image matches the
 * whole one.
 */
#include "canvas/raster_canvas.h"

#include "canvas/chart_glyphs.h"
#include "canvas/line_pixels.h"
#include "canvas/pixel_raster.h"
#include "drawing/arithmetic.h"

#include <algorithm>

namespace nomogram {

// Keeps a reference, so the image must outlive the canvas. The pen starts out black.
RasterCanvas::RasterCanvas(RgbImage& image, std::int32_t left, std::int32_t top, PixelOrder order)
    : image_(image), left_(left), top_(top), order_(order), penWord_(pixelWordOf(0, order)) {}

PixelClip RasterCanvas::penClip() const {
    const std::int32_t margin = penWidth_;
    return {left_ - margin, top_ - margin, left_ + image_.width + margin,
            top_ + image_.height + margin};
}

void RasterCanvas::fill(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) {
    // The bounds are 64-bit because textOut may pass an edge beyond the 32-bit range. Clamping x1
    // to at least x0 keeps a reversed rectangle from giving std::fill a backward range; for
    // reversed rows the loop does not run.
    const auto x0 =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(left - left_, 0, image_.width));
    const auto x1 =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(right - left_, x0, image_.width));
    const auto y0 =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(top - top_, 0, image_.height));
    const auto y1 =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(bottom - top_, 0, image_.height));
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
            const std::int64_t px = static_cast<std::int64_t>(x) + dx - offset - left_;
            const std::int64_t py = static_cast<std::int64_t>(y) + dy - offset - top_;
            // penClip lets through centres whose square lies partly or wholly outside, so each
            // pixel is tested.
            if (image_.contains(px, py)) {
                image_.at(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py)) = penWord_;
            }
        }
    }
}

void RasterCanvas::lineTo(std::int32_t x, std::int32_t y) {
    forEachLinePixel(penX_, penY_, x, y, penClip(),
                     [this](std::int32_t px, std::int32_t py) { plotPen(px, py); });
    // The end pixel was left out; a following lineTo starts there and plots it.
    moveTo(x, y);
}

void RasterCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const TextCell cell = chartTextCell(text);
    const std::int64_t right = static_cast<std::int64_t>(x) + cell.width;
    const std::int64_t bottom = static_cast<std::int64_t>(y) + cell.height;
    const bool visible =
        right > left_ && x < left_ + image_.width && bottom > top_ && y < top_ + image_.height;
    if (visible) {
        fill(x, y, right, bottom);
        // Text is black whatever the pen's colour.
        drawChartText(image_, std::int64_t{x} - left_, std::int64_t{y} - top_, text,
                      pixelWordOf(0, order_));
    }
    moveTo(wrapAdd(x, cell.width), y);
}

void RasterCanvas::setPenColor(Color color) {
    penWord_ = pixelWordOf(color, order_);
}

void RasterCanvas::setPenWidth(std::int32_t width) {
    penWidth_ = drawnPenWidth(width);
}

void RasterCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       std::int32_t startAngle, std::int32_t angleLength) {
    rasterArc(left, top, right, bottom, startAngle, angleLength, penClip(),
              [this](std::int32_t px, std::int32_t py) { plotPen(px, py); });
}

} // namespace nomogram
