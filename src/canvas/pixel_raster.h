#pragma once

#include <cstdint>
#include <functional>

namespace nomogram {

// The pixels of the drawing primitives, clipped to a rectangle so that lines of any 32-bit length
// cost only the pixels that are visible.
using PixelSink = std::function<void(std::int32_t x, std::int32_t y)>;

// The pixels that may be plotted: left and top included, right and bottom excluded.
struct PixelClip {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// A straight line from (x0, y0) towards (x1, y1); the end pixel is excluded.
void rasterLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                const PixelClip& clip, const PixelSink& plot);

// An arc of the ellipse inscribed in the rectangle, angles in sixteenths of a degree, counter-
// clockwise on the screen from three o'clock; a start plus length past 5760 wraps around once.
void rasterArc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
               std::int32_t startAngle, std::int32_t angleLength, const PixelClip& clip,
               const PixelSink& plot);

} // namespace nomogram
