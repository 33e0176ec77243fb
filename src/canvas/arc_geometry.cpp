/*
 * Turns a canvas arc, given as a rectangle and angles in sixteenths of a degree, into a centre,
 * radii and a parameter range. The sweep is worked out in whole sixteenths first, then both ends
 * are converted to ellipse parameters.
 */
#include "canvas/arc_geometry.h"
#include "numerics/arctangent.h"
#include "numerics/trigonometry.h"

#include <cmath>
#include <numbers>

namespace nomogram {

std::optional<EllipseArc> canvasArc(std::int32_t left, std::int32_t top, std::int32_t right,
                                    std::int32_t bottom, std::int32_t startAngle,
                                    std::int32_t angleLength) {
    constexpr std::int64_t kFullTurn = 5760;
    std::int64_t end = static_cast<std::int64_t>(startAngle) + angleLength;
    if (end > kFullTurn) {
        end -= kFullTurn;
    }
    // The end may lie below the start, where % is negative: 5000 plus 1000 wraps to 240, and the
    // difference -4760 becomes 1000.
    std::int64_t sweep = ((end - startAngle) % kFullTurn + kFullTurn) % kFullTurn;
    if (sweep == 0) {
        // Zero is both the empty arc and the whole turn; the length tells them apart.
        if (angleLength == 0) {
            return std::nullopt;
        }
        sweep = kFullTurn;
    }
    EllipseArc arc;
    arc.cx = (static_cast<double>(left) + right) / 2.0;
    arc.cy = (static_cast<double>(top) + bottom) / 2.0;
    arc.rx = std::fabs(static_cast<double>(right) - left) / 2.0;
    arc.ry = std::fabs(static_cast<double>(bottom) - top) / 2.0;
    // The angles are directions seen from the centre; on an ellipse that is not a circle the
    // point in a direction has another parameter.
    const auto parameterOf = [&](double sixteenths) {
        const double direction = sixteenths / 16.0 * std::numbers::pi / 180.0;
        const auto [sine, cosine] = extendedSinCos(direction);
        // With rx 2 and ry 1, the direction 45 degrees has the parameter atan2(2, 1), about 63
        // degrees.
        return extendedAtan2(arc.rx * sine, arc.ry * cosine);
    };
    arc.from = parameterOf(static_cast<double>(startAngle));
    arc.span = parameterOf(static_cast<double>(startAngle + sweep)) - arc.from;
    while (arc.span <= 0.0) {
        arc.span += 2.0 * std::numbers::pi;
    }
    // Both ends coincide here, and rounding could leave a tiny positive span that the loop
    // accepts.
    if (sweep == kFullTurn) {
        arc.span = 2.0 * std::numbers::pi;
    }
    return arc;
}

} // namespace nomogram
