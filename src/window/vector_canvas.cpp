/*
 * Turns canvas calls into painter calls, keeping the pixel canvas's conventions for end points,
 * pen position and clipping. All coordinates stay those of the client area, since the constructor
 * shifts the painter's origin. The calls share a pen position, colour and width: moveTo sets the
 * position, lineTo and textOut advance it, and arc leaves it alone. Shapes wholly outside the area
 * are dropped before they reach the painter.
 */
#include "window/vector_canvas.h"

#include "canvas/arc_geometry.h"
#include "canvas/area_clipping.h"
#include "canvas/raster_canvas.h"
#include "drawing/arithmetic.h"
#include "drawing/prologue.h"
#include "window/chart_font.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <numbers>
#include <optional>
#include <utility>

namespace nomogram {
namespace {

const QRectF kArea(kAreaLeft, kAreaTop, kAreaSize, kAreaSize);

QPointF toQt(Point point) {
    return {point.x, point.y};
}

} // namespace

VectorCanvas::VectorCanvas(QPainter& painter, ThinLines thinLines)
    : painter_(painter), thinLines_(thinLines), font_(chartFont()) {
    painter_.save();
    painter_.translate(-kAreaLeft, -kAreaTop);
    // Set after the translation, so kArea is read in client coordinates. Intersecting keeps any
    // clip the painter already had.
    painter_.setClipRect(kArea, Qt::IntersectClip);
}

VectorCanvas::~VectorCanvas() {
    // Matches the save() in the constructor, so the painter must outlive the canvas and be active
    // still.
    painter_.restore();
}

QPen VectorCanvas::pen() const {
    // A square cap covers the end points' pixels, so the frame's corners close as on screen.
    QPen pen(penColor_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // A cosmetic pen ignores the painter's scale. Wider pens scale with the drawing in either
    // mode.
    pen.setCosmetic(penWidth_ == 1 && thinLines_ == ThinLines::OneDevicePixel);
    return pen;
}

void VectorCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    const QRectF rect = QRectF(QPointF(left, top), QPointF(right, bottom)) & kArea;
    // The corners are compared as well because intersecting normalises a reversed rectangle: left
    // 400 and right 350 would otherwise fill a strip.
    if (right > left && bottom > top && !rect.isEmpty()) {
        painter_.fillRect(rect, Qt::white);
    }
}

void VectorCanvas::moveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void VectorCanvas::lineTo(std::int32_t x, std::int32_t y) {
    // A line to its own start point draws nothing, as on screen.
    if (x != penX_ || y != penY_) {
        if (const auto part =
                clipped(pixelCentre(penX_, penY_), pixelCentre(x, y), penArea(penWidth_))) {
            painter_.setPen(pen());
            painter_.drawLine(toQt(part->from), toQt(part->to));
        }
    }
    // The pen goes to the full end point even when the line was clipped or not drawn.
    moveTo(x, y);
}

void VectorCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const TextCell cell = chartTextCell(text);
    const Box box{static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(x) + cell.width, static_cast<double>(y) + cell.height};
    if (cell.width > 0 && meet(box, drawingAreaBox())) {
        painter_.fillRect(QRectF(x, y, cell.width, cell.height), Qt::white);
        painter_.setPen(Qt::black);
        painter_.setFont(font_);
        // drawText places the baseline, not the top: with y 100 and an ascent of 11 the baseline
        // is at 111.
        painter_.drawText(QPointF(x, static_cast<double>(y) + cell.ascent),
                          QString::fromStdString(text));
    }
    moveTo(wrapAdd(x, cell.width), y);
}

void VectorCanvas::setPenColor(Color color) {
    penColor_ = QColor::fromRgb(rgbOf(color));
}

void VectorCanvas::setPenWidth(std::int32_t width) {
    penWidth_ = drawnPenWidth(width);
}

void VectorCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       std::int32_t startAngle, std::int32_t angleLength) {
    const std::optional<EllipseArc> found =
        canvasArc(left, top, right, bottom, startAngle, angleLength);
    if (!found) {
        return;
    }
    // Half a pixel moves the centre to the middle of its pixel: a centre x of 675 with radius 100
    // gives a box from 575.5 to 775.5.
    const QPointF middle = QPointF(found->cx, found->cy) + QPointF(0.5, 0.5);
    const QRectF box(middle - QPointF(found->rx, found->ry),
                     middle + QPointF(found->rx, found->ry));
    if (!meet(Box{box.left(), box.top(), box.right(), box.bottom()}, penArea(penWidth_))) {
        return;
    }
    // The painter's arc angles are the ellipse's parameters, in degrees.
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    QPainterPath path;
    // Without this move, arcTo would first draw a line from the path's origin to the start of the
    // arc.
    path.arcMoveTo(box, found->from * kDegrees);
    path.arcTo(box, found->from * kDegrees, found->span * kDegrees);
    painter_.setPen(pen());
    // A brush left set on the painter would fill the arc.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

} // namespace nomogram
