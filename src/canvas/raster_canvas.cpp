#include "canvas/raster_canvas.h"

#include "canvas/chart_font.h"
#include "canvas/pixel_raster.h"
#include "drawing/arithmetic.h"

#include <QPainter>
#include <algorithm>

namespace nomogram {

QRgb toRgb(Color color) {
    return qRgb(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8U) & 0xFFU),
                static_cast<int>((color >> 16U) & 0xFFU));
}

RasterCanvas::RasterCanvas(QImage& image)
    : image_(image), font_(chartFont()), penColor_(qRgb(0, 0, 0)), clipRight_(image.width()),
      clipBottom_(image.height()) {}

void RasterCanvas::clipTo(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
    clipLeft_ = std::clamp(left, 0, image_.width());
    clipTop_ = std::clamp(top, 0, image_.height());
    clipRight_ = std::clamp(right, clipLeft_, image_.width());
    clipBottom_ = std::clamp(bottom, clipTop_, image_.height());
}

void RasterCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    const int x0 = static_cast<int>(std::clamp<std::int64_t>(left, clipLeft_, clipRight_));
    const int x1 = static_cast<int>(std::clamp<std::int64_t>(right, clipLeft_, clipRight_));
    const int y0 = static_cast<int>(std::clamp<std::int64_t>(top, clipTop_, clipBottom_));
    const int y1 = static_cast<int>(std::clamp<std::int64_t>(bottom, clipTop_, clipBottom_));
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + x0, line + std::max(x0, x1), toRgb(kWhite));
    }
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
            if (inClip(px, py)) {
                reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(py)))[px] = penColor_;
            }
        }
    }
}

void RasterCanvas::lineTo(std::int32_t x, std::int32_t y) {
    const std::int32_t margin = penWidth_;
    rasterLine(penX_, penY_, x, y, image_.width() + margin, image_.height() + margin,
               [this](std::int32_t px, std::int32_t py) { plotPen(px, py); });
    moveTo(x, y);
}

void RasterCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const QString string = QString::fromStdString(text);
    const auto [width, height, ascent] = chartTextCell(string);
    const bool visible = static_cast<std::int64_t>(x) + width > clipLeft_ &&
                         x<clipRight_&& static_cast<std::int64_t>(y) + height> clipTop_ &&
                         y < clipBottom_;
    if (visible) {
        QPainter painter(&image_);
        painter.setClipRect(
            QRect(QPoint(clipLeft_, clipTop_), QPoint(clipRight_ - 1, clipBottom_ - 1)));
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.fillRect(x, y, width, height, QColor(toRgb(kWhite)));
        painter.setPen(QColor(Qt::black));
        painter.drawText(x, y + ascent, string);
    }
    moveTo(wrapAdd(x, width), y);
}

void RasterCanvas::setPenColor(Color color) {
    penColor_ = toRgb(color);
}

void RasterCanvas::setPenWidth(std::int32_t width) {
    penWidth_ = drawnPenWidth(width);
}

void RasterCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       std::int32_t startAngle, std::int32_t angleLength) {
    rasterArc(left, top, right, bottom, startAngle, angleLength, image_.width() + penWidth_,
              image_.height() + penWidth_,
              [this](std::int32_t px, std::int32_t py) { plotPen(px, py); });
}

} // namespace nomogram
