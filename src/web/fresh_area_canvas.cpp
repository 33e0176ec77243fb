#include "web/fresh_area_canvas.h"

#include <emscripten/emscripten.h>

#include <cstddef>

// The browser's own fill of the module's memory: several times faster than a loop of stores in
// WebAssembly without bulk-memory instructions, which this build cannot use.
EM_JS(void, nomogramFillBytes, (std::uint8_t * first, std::size_t count, int value),
      { HEAPU8.fill(value, first, first + count); });

namespace nomogram {
namespace {

// Every byte of opaque white is 255, in either pixel order.
static_assert(kOpaqueWhite == 0xFFFFFFFFU);

void whiten(RgbImage& image) {
    nomogramFillBytes(reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                      image.pixels.size() * sizeof(image.pixels.front()), 0xFF);
}

} // namespace

FreshAreaCanvas::FreshAreaCanvas(Canvas& canvas, RgbImage& image, std::int32_t left,
                                 std::int32_t top)
    : canvas_(canvas), image_(image), left_(left), top_(top) {}

void FreshAreaCanvas::finish() {
    if (!fresh_) {
        whiten(image_);
        fresh_ = true;
    }
}

void FreshAreaCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                               std::int32_t bottom) {
    const bool whole = left <= left_ && top <= top_ && right >= left_ + image_.width &&
                       bottom >= top_ + image_.height;
    if (whole) {
        // The canvas below would fill it white too, slower.
        whiten(image_);
        fresh_ = true;
        return;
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
