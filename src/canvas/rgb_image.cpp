/*
 * Copies a rectangle row by row into a new image, without checking bounds, so the caller must keep
 * it inside the source.
 */
#include "canvas/rgb_image.h"

#include <algorithm>

namespace nomogram {

RgbImage RgbImage::part(std::int32_t left, std::int32_t top, std::int32_t partWidth,
                        std::int32_t partHeight) const {
    RgbImage result(partWidth, partHeight, kOpaqueWhite);
    for (std::int32_t y = 0; y < partHeight; ++y) {
        const std::uint32_t* from = row(top + y) + left;
        std::copy(from, from + partWidth, result.row(y));
    }
    return result;
}

} // namespace nomogram
