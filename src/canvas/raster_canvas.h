#pragma once

#include "drawing/canvas.h"

#include <QFont>
#include <QImage>
#include <algorithm>

namespace nomogram {

// Draws pixel-exactly onto an image whose pixel (0, 0) is the client area's origin: one-pixel
// lines without their end pixel, rectangles without their right and bottom edges, text without
// antialiasing on an opaque white cell.
class RasterCanvas final : public Canvas {
  public:
    explicit RasterCanvas(QImage& image);

    void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
    void setPenColor(Color color) override;
    void setPenWidth(std::int32_t width) override;
    void arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t startAngle, std::int32_t angleLength) override;

    // Draws from now on only inside the rectangle, its right and bottom edges excluded, as well as
    // inside the image.
    void clipTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

  private:
    bool inClip(std::int64_t x, std::int64_t y) const {
        return x >= clipLeft_ && x < clipRight_ && y >= clipTop_ && y < clipBottom_;
    }

    void plotPen(std::int32_t x, std::int32_t y);

    QImage& image_;
    QFont font_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    QRgb penColor_;
    std::int32_t penWidth_ = 1;
    std::int32_t clipLeft_ = 0;
    std::int32_t clipTop_ = 0;
    std::int32_t clipRight_;
    std::int32_t clipBottom_;
};

// 0x00BBGGRR to Qt's colour.
QRgb toRgb(Color color);

// The width in pixels that a pen width draws with: at least one, and bounded so that a wild
// value costs no more than a broad stroke.
inline std::int32_t drawnPenWidth(std::int32_t width) {
    return std::clamp(width, 1, 64);
}

} // namespace nomogram
