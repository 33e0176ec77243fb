#pragma once

#include "charts/pixel_point.h"
#include "charts/tick.h"
#include "charts/working_variables.h"
#include "drawing/canvas.h"

#include <cstdint>
#include <string>

namespace nomogram {

// The circle of a circular chart and its horizontal diameter, in window coordinates (not
// offset by the frame's left edge): the circle is inscribed in the square (left, top)-(right,
// bottom).
struct Circle {
    std::int32_t left;  // xLeft, the diameter's left end
    std::int32_t right; // xRight, the diameter's right end
    std::int32_t top;
    std::int32_t bottom;
    std::int32_t d; // the diameter in pixels
};

// Writes xLeft and xRight, the only working variables of the circular charts.
Circle circularSetup(WorkingVariables& vars);

// The circle by two arcs (0 to 15 degrees drawn twice), then the diameter.
void drawCircleAndDiameter(Canvas& canvas, const Circle& circle);

// A point of a scale, each coordinate as stored in single precision.
struct ScalePoint {
    float x;
    float y;
};

// The pixel of p moved by (dx, dy); each coordinate is moved, stored, then rounded.
PixelPoint pixelOf(ScalePoint p, std::int32_t dx = 0, std::int32_t dy = 0);

enum class Half { Lower, Upper };

// Near either end of the diameter a tick lies flat and points right; elsewhere it points down.
enum class TickDirection { Right, Down };

struct CirclePoint {
    ScalePoint at;
    TickDirection tick;
};

// Where the chord from the diameter's left end, leaning at arctan g to the diameter, meets the
// circle on the given half.
CirclePoint circlePoint(const Circle& circle, Extended g, Half half);

// The point of value c on the diameter, d / (1 + c) from its left end.
ScalePoint diameterPoint(const Circle& circle, Extended c);

// The pixel `distance` along a circle point's tick.
PixelPoint alongTick(const CirclePoint& p, std::int32_t distance);

// MoveTo the point's pixel, then the tick in the point's direction (a tick pointing down with a
// negative length points up); gives the point's pixel.
PixelPoint drawCircleTick(Canvas& canvas, const CirclePoint& p, Tick tick);

void textAt(Canvas& canvas, PixelPoint at, const std::string& text);

} // namespace nomogram
