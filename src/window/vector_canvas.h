#pragma once

#include "drawing/canvas.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

namespace nomogram {

// Draws as vector graphics through a painter (an SVG generator, a PDF writer, a printer): the
// drawing area (335, 3)-(1015, 683) of the client area lands on the painter's (0, 0)-(680, 680),
// clipped to it. Lines and arcs run through the centres of the pixels the window draws, one
// pixel wide; text is real text in the chart font on its white cell.
class VectorCanvas final : public Canvas {
  public:
    // How wide a one-pixel pen draws: one pixel of the drawing, scaled with it as on paper, or one
    // pixel of the device whatever the scale, as on a screen of higher resolution, where a line
    // one and a half device pixels wide would fall on one or on two of them.
    enum class ThinLines { ScaledWithDrawing, OneDevicePixel };

    // Keeps the painter's state and gives it back when the canvas goes.
    explicit VectorCanvas(QPainter& painter, ThinLines thinLines = ThinLines::ScaledWithDrawing);
    ~VectorCanvas() override;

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
    QPen pen() const;

    QPainter& painter_;
    ThinLines thinLines_;
    QFont font_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    QColor penColor_ = Qt::black;
    std::int32_t penWidth_ = 1;
};

} // namespace nomogram
