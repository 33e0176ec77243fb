#pragma once

#include "canvas/raster_canvas.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

namespace nomogram {

// The window's canvas: draws in client-area coordinates into the kept image of the area a chart's
// prologue clears, and nowhere else, and hides the widgets lying over that area (the children of
// `controls`, placed in client-area coordinates) once a fill has painted over them.
class ClientAreaCanvas final : public Canvas {
  public:
    // `areaImage` holds the drawing area (335, 3)-(1015, 683).
    ClientAreaCanvas(RgbImage& areaImage, const QWidget& controls);

    void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void moveTo(std::int32_t x, std::int32_t y) override { raster_.moveTo(x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override { raster_.lineTo(x, y); }
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override {
        raster_.textOut(x, y, text);
    }
    void setPenColor(Color color) override { raster_.setPenColor(color); }
    void setPenWidth(std::int32_t width) override { raster_.setPenWidth(width); }
    void arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t startAngle, std::int32_t angleLength) override {
        raster_.arc(left, top, right, bottom, startAngle, angleLength);
    }

  private:
    RasterCanvas raster_;
    const QWidget& controls_;
};

} // namespace nomogram
