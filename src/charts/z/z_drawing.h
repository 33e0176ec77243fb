#pragma once

#include "charts/chart_context.h"
#include "drawing/canvas.h"

#include <cstdint>
#include <string>

namespace nomogram {

// A drawn point of the window.
struct Pixel {
    std::int32_t x;
    std::int32_t y;
};

// The pixel x of a vertical Z scale whose line lies `offset` from the plot frame's left edge.
std::int32_t zLinePixel(std::int32_t offset);

// A graduation of a vertical scale at position p: the point, a tick of 10 pixels to the left,
// the mark of the value read there. Gives the point for the labels.
Pixel drawLineGraduation(ChartContext& ctx, ScaleRole role, long double reading,
                         std::int32_t lineOffset, float position);

// The axis of a vertical scale, from one position to the other.
void drawLineAxis(ChartContext& ctx, std::int32_t lineOffset, float from, float to);

// A graduation of the center scale at the point of c on the diagonal, with a tick `tickLength`
// pixels to the left. Gives the point for the labels.
Pixel drawDiagonalGraduation(ChartContext& ctx, float c, long double reading,
                             std::int32_t tickLength);

// The diagonal itself, from the left zero to the right zero.
void drawDiagonal(ChartContext& ctx);

// The center scale's caption, 50 pixels below the diagonal's right end, at x 450 plus half the
// diagonal's width: its middle, for a diagonal that starts at xLeft 100.
void drawDiagonalCaption(ChartContext& ctx, const std::string& caption);

} // namespace nomogram
