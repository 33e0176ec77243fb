/*
 * Provides the geometry and drawing steps of a circular chart. circularSetup gives the circle that
 * the other steps take; circlePoint and diameterPoint turn values into positions in single
 * precision, and pixelOf rounds those to pixels only after any offset has been added.
 */
#include "charts/circular/circular_construction.h"

#include "drawing/arithmetic.h"
#include "drawing/round_to_pixel.h"

#include <cmath>

namespace nomogram {
namespace {

// Sixteenths of a degree: the first arc covers 0 to 250 degrees, the second 250 to 375.
constexpr std::int32_t kFirstArcLength = 4000;
constexpr std::int32_t kSecondArcLength = 2000;

// The real y of the diameter: d / 2 + top.
Extended diameterY(const Circle& circle) {
    return divide(circle.d, 2) + circle.top;
}

void lineTo(Canvas& canvas, PixelPoint p) {
    canvas.lineTo(p.x, p.y);
}

} // namespace

// The diameter is 960 - 390 = 570, and top and bottom must stay equally far apart (628 - 58 = 570)
// for the arcs to form a circle.
Circle circularSetup(WorkingVariables& vars) {
    vars.xLeft = 390;
    vars.xRight = 960;
    return Circle{.left = vars.xLeft,
                  .right = vars.xRight,
                  .top = 58,
                  .bottom = 628,
                  .d = wrapSub(vars.xRight, vars.xLeft)};
}

void drawCircleAndDiameter(Canvas& canvas, const Circle& circle) {
    canvas.arc(circle.left, circle.top, circle.right, circle.bottom, 0, kFirstArcLength);
    canvas.arc(circle.left, circle.top, circle.right, circle.bottom, kFirstArcLength,
               kSecondArcLength);
    // This gives (58 + 628) / 2 = 343, the same height as diameterY: 570 / 2 + 58.
    const std::int32_t y = intDiv(wrapAdd(circle.top, circle.bottom), 2);
    canvas.moveTo(circle.left, y);
    canvas.lineTo(circle.right, y);
}

PixelPoint pixelOf(ScalePoint p, std::int32_t dx, std::int32_t dy) {
    return PixelPoint{roundToPixel(store(static_cast<Extended>(p.x) + dx)),
                      roundToPixel(store(static_cast<Extended>(p.y) + dy))};
}

// A chord at arctan g reaches d / (1 + g²) along the diameter, and the height follows from h² =
// along × (d - along). For d = 570, g = 1 gives along = 285 and h = 285, not below 142.5, so the
// tick points down; g = 0 gives the right end with h = 0 and a tick to the right. Lower adds h
// because y grows downward.
CirclePoint circlePoint(const Circle& circle, Extended g, Half half) {
    const Extended d = circle.d;
    // Distance from the left end along the diameter, and height above or below it.
    const float along = store(divide(d, 1.0_ext + g * g));
    const float h = store(squareRoot(d * along - static_cast<Extended>(along) * along));
    const Extended height = half == Half::Lower ? h : -static_cast<Extended>(h);
    // The decision is taken on h as stored, against d / 4 in extended precision.
    const bool nearEnd = extendedFabs(h) < divide(d, 4);
    return CirclePoint{
        .at = ScalePoint{store(circle.left + static_cast<Extended>(along)),
                         store(diameterY(circle) + height)},
        .tick = nearEnd ? TickDirection::Right : TickDirection::Down,
    };
}

// A straight line from g1 on one half to g2 on the other crosses the diameter at c = g1 × g2. With
// d = 570, g1 = 1 and g2 = 2 it crosses 570 / 3 = 190 from the left end. c must not be -1.
ScalePoint diameterPoint(const Circle& circle, Extended c) {
    return ScalePoint{store(circle.left + divide(circle.d, 1.0_ext + c)), store(diameterY(circle))};
}

PixelPoint alongTick(const CirclePoint& p, std::int32_t distance) {
    return p.tick == TickDirection::Right ? pixelOf(p.at, distance, 0) : pixelOf(p.at, 0, distance);
}

PixelPoint drawCircleTick(Canvas& canvas, const CirclePoint& p, Tick tick) {
    const PixelPoint at = pixelOf(p.at);
    canvas.moveTo(at.x, at.y);
    lineTo(canvas, alongTick(p, tick.length));
    // continuedTo is measured from the point, not from the first stroke's end: length 5 and
    // continuedTo 10 draw to 5, then on to 10. Zero means no second stroke.
    if (tick.continuedTo != 0) {
        lineTo(canvas, alongTick(p, tick.continuedTo));
    }
    return at;
}

void textAt(Canvas& canvas, PixelPoint at, const std::string& text) {
    canvas.textOut(at.x, at.y, text);
}

} // namespace nomogram
