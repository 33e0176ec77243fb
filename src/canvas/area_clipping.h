#pragma once

#include "drawing/geometry.h"

#include <cstdint>
#include <optional>

namespace nomogram {

// A rectangle of the client area, edges included.
struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

// The drawing area (335, 3)-(1015, 683).
Box drawingAreaBox();

// The drawing area widened by the pen, so that a line along its edge keeps its caps.
Box penArea(std::int32_t penWidth);

// The centre of a pixel: the vector outputs draw lines through the centres of the pixels the
// window draws.
Point pixelCentre(std::int32_t x, std::int32_t y);

// Whether two boxes share a point, also for one without width or height (an ellipse flattened to
// a line).
bool meet(const Box& a, const Box& b);

// The part of the segment inside the box (Liang-Barsky), so that a line of any 32-bit length is
// written with coordinates near the area; nothing when it misses the box.
std::optional<Line> clipped(Point from, Point to, const Box& box);

} // namespace nomogram
