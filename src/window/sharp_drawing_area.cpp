/*
 * Draws a click's chart on a white square image scaled for the device.
 */
#include "window/sharp_drawing_area.h"

#include "drawing/prologue.h"
#include "window/vector_canvas.h"

#include <QPainter>
#include <cmath>

namespace nomogram {

QImage sharpDrawingArea(const ChartClick& click, qreal devicePixelRatio) {
    // Rounded up so that no part of the area is cut off: 680 at a ratio of 1.33 is 904.4 and gives
    // 905.
    const int side = static_cast<int>(std::ceil(kAreaSize * devicePixelRatio));
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    VectorCanvas canvas(painter, VectorCanvas::ThinLines::OneDevicePixel);
    NoRecommendationLabels labels;
    drawClick(click, canvas, labels);
    return image;
}

} // namespace nomogram
