#pragma once

#include "numerics/extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nomogram {

// 0x00BBGGRR.
using Color = std::uint32_t;

inline constexpr Color kFrameColor = 100;
inline constexpr Color kScaleRed = 255;
inline constexpr Color kWhite = 0xFFFFFF;
// The straight edge laid across a chart: a clear blue that no chart draws in.
inline constexpr Color kStraightEdgeColor = 0xCC6600;

// The three scales of a chart by the part they play in its relation: the two given values
// (left, right) and the answer (center).
enum class ScaleRole { Left, Center, Right };

// The drawing surface a chart draws on. Coordinates are client-area pixels of the window.
class Canvas {
  public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    // Fills with white; the right and bottom edges are excluded.
    virtual void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) = 0;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    // A line from the pen position to (x, y) without its end pixel; the pen moves to (x, y).
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
    // Text with its cell's top-left corner at (x, y), on an opaque white background; the pen
    // moves to the end of the text.
    virtual void textOut(std::int32_t x, std::int32_t y, const std::string& text) = 0;
    virtual void setPenColor(Color color) = 0;
    virtual void setPenWidth(std::int32_t width) = 0;
    // An arc of the ellipse inscribed in the rectangle, angles in sixteenths of a degree,
    // counter-clockwise on the screen from three o'clock.
    virtual void arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                     std::int32_t startAngle, std::int32_t angleLength) = 0;

    // Where a chart's scales lie, for reading the chart with a straight edge. They draw nothing.
    virtual void markScale(ScaleRole /*role*/, std::string_view /*caption*/) {}
    virtual void markGraduation(ScaleRole /*role*/, Extended /*value*/, double /*x*/,
                                double /*y*/) {}
    // The graduation the scale marked last carries a label: a dial maker's table takes these.
    virtual void markLabel(ScaleRole /*role*/) {}
};

} // namespace nomogram
