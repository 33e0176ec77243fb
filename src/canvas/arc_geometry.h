#pragma once

#include <cstdint>
#include <optional>

namespace nomogram {

// An arc of an ellipse with axes along x and y. The point of parameter t is
// (cx + rx cos t, cy - ry sin t): t runs counter-clockwise on the screen from three o'clock.
struct EllipseArc {
    double cx = 0.0;
    double cy = 0.0;
    double rx = 0.0;
    double ry = 0.0;
    double from = 0.0; // the start's parameter, in radians
    double span = 0.0; // counter-clockwise, in radians, in (0, 2 pi]
};

// The arc that the canvas operation Arc draws: of the ellipse inscribed in the rectangle, from the
// direction startAngle to startAngle + angleLength (sixteenths of a degree, counter-clockwise from
// three o'clock), where an end past 5760 wraps around once. Nothing for an empty arc.
std::optional<EllipseArc> canvasArc(std::int32_t left, std::int32_t top, std::int32_t right,
                                    std::int32_t bottom, std::int32_t startAngle,
                                    std::int32_t angleLength);

} // namespace nomogram
