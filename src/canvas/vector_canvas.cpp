#include "canvas/vector_canvas.h"

#include "canvas/arc_geometry.h"
#include "canvas/chart_font.h"
#include "canvas/raster_canvas.h"
#include "drawing/arithmetic.h"
#include "drawing/prologue.h"
#include "drawing/text_escaping.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <numbers>
#include <optional>
#include <utility>

namespace nomogram {
namespace {

const QRectF kArea(kAreaLeft, kAreaTop, kAreaRight - kAreaLeft, kAreaBottom - kAreaTop);

// The centre of a pixel.
QPointF centre(std::int32_t x, std::int32_t y) {
    return {static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5};
}

// The part of the segment inside the rectangle (Liang-Barsky), so that a line of any 32-bit
// length is written with coordinates near the area.
std::optional<std::pair<QPointF, QPointF>> clipped(QPointF from, QPointF to, const QRectF& box) {
    const QPointF delta = to - from;
    double enter = 0.0;
    double leave = 1.0;
    const auto limit = [&](double p, double q) {
        if (p == 0.0) {
            return q >= 0.0;
        }
        const double t = q / p;
        if (p < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        return enter <= leave;
    };
    const bool inside =
        limit(-delta.x(), from.x() - box.left()) && limit(delta.x(), box.right() - from.x()) &&
        limit(-delta.y(), from.y() - box.top()) && limit(delta.y(), box.bottom() - from.y());
    if (!inside) {
        return std::nullopt;
    }
    return std::pair{from + delta * enter, from + delta * leave};
}

// Whether two rectangles share a point; unlike QRectF::intersects, also for one without width or
// height (an ellipse flattened to a line).
bool meet(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// The area widened by the pen, so that a line along its edge keeps its caps.
QRectF penArea(std::int32_t penWidth) {
    const double margin = penWidth;
    return kArea.adjusted(-margin, -margin, margin, margin);
}

} // namespace

VectorCanvas::VectorCanvas(QPainter& painter) : painter_(painter), font_(chartFont()) {
    painter_.save();
    painter_.translate(-kAreaLeft, -kAreaTop);
    painter_.setClipRect(kArea, Qt::IntersectClip);
}

VectorCanvas::~VectorCanvas() {
    painter_.restore();
}

QPen VectorCanvas::pen() const {
    // A square cap covers the end points' pixels, so the frame's corners close as on screen.
    return QPen(penColor_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void VectorCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    const QRectF rect = QRectF(QPointF(left, top), QPointF(right, bottom)) & kArea;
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
        if (const auto part = clipped(centre(penX_, penY_), centre(x, y), penArea(penWidth_))) {
            painter_.setPen(pen());
            painter_.drawLine(part->first, part->second);
        }
    }
    moveTo(x, y);
}

void VectorCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    // A control character has no glyph to print, and no place in an SVG file.
    const QString string = QString::fromStdString(xmlCharacters(text));
    const TextCell cell = chartTextCell(string);
    const QRectF rect(x, y, cell.width, cell.height);
    if (cell.width > 0 && meet(rect, kArea)) {
        painter_.fillRect(rect, Qt::white);
        painter_.setPen(Qt::black);
        painter_.setFont(font_);
        painter_.drawText(QPointF(x, static_cast<double>(y) + cell.ascent), string);
    }
    moveTo(wrapAdd(x, cell.width), y);
}

void VectorCanvas::setPenColor(Color color) {
    penColor_ = QColor(toRgb(color));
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
    const QPointF middle = QPointF(found->cx, found->cy) + QPointF(0.5, 0.5);
    const QRectF box(middle - QPointF(found->rx, found->ry),
                     middle + QPointF(found->rx, found->ry));
    if (!meet(box, penArea(penWidth_))) {
        return;
    }
    // The painter's arc angles are the ellipse's parameters, in degrees.
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    QPainterPath path;
    path.arcMoveTo(box, found->from * kDegrees);
    path.arcTo(box, found->from * kDegrees, found->span * kDegrees);
    painter_.setPen(pen());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

} // namespace nomogram
