#include "web/fresh_area_canvas.h"

#include <algorithm>

namespace nomogram {

FreshAreaCanvas::FreshAreaCanvas(Canvas& canvas, RgbImage& image, std::int32_t left,
                                 std::int32_t top)
    : canvas_(canvas), image_(image), left_(left), top_(top) {}

void FreshAreaCanvas::finish() {
    if (!fresh_) {
        std::fill(image_.pixels.begin(), image_.pixels.end(), kOpaqueWhite);
        fresh_ = true;
    }
}

void FreshAreaCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                               std::int32_t bottom) {
    const bool whole = left <= left_ && top <= top_ && right >= left_ + image_.width &&
                       bottom >= top_ + image_.height;
    if (whole) {
        fresh_ = true;
    }
    finish();
    canvas_.fillRect(left, top, right, bottom);
}

void FreshAreaCanvas::moveTo(std::int32_t x, std::int32_t y) {
    canvas_.moveTo(x, y);
}

void FreshAreaCanvas::lineTo(std::int32_t x, std::int32_t y) {
    finish();
    canvas_.lineTo(x, y);
}

void FreshAreaCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    finish();
    canvas_.textOut(x, y, text);
}

void FreshAreaCanvas::setPenColor(Color color) {
    canvas_.setPenColor(color);
}

void FreshAreaCanvas::setPenWidth(std::int32_t width) {
    canvas_.setPenWidth(width);
}

void FreshAreaCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom, std::int32_t startAngle, std::int32_t angleLength) {
    finish();
    canvas_.arc(left, top, right, bottom, startAngle, angleLength);
}

} // namespace nomogram
