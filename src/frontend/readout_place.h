#pragma once

#include "canvas/rgb_image.h"
#include "drawing/geometry.h"

#include <optional>

namespace nomogram {

// A rectangle of whole pixels in client-area coordinates; empty when its width or height is 0.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const {
        return x >= left && x <= right() && y >= top && y <= bottom();
    }
    PixelBox intersected(const PixelBox& other) const;

    bool operator==(const PixelBox&) const = default;
};

// The inside of the chart's plot frame, where the readout may lie.
PixelBox readoutFrame();

// Where a readout box of `width` x `height` pixels goes: the corner of `within` (the plot frame's
// inside, or the part of it in view) where it covers the fewest of the chart's drawn pixels
// (`area`, the drawing area from (335, 3)) and of the edge's, and of those the one farthest from
// the edge's middle. A box larger than `within` keeps its size, from `within`'s top left.
PixelBox readoutPlace(int width, int height, const PixelBox& within, const RgbImage& area,
                      const std::optional<Line>& edge);

} // namespace nomogram
