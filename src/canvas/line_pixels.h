#pragma once

#include "canvas/pixel_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace nomogram {
namespace line_pixels {

__extension__ using Wide = __int128;

// Rounds numerator / denominator (denominator > 0) to the nearest integer, halves away from zero.
inline Wide roundedQuotient(Wide numerator, Wide denominator) {
    const Wide magnitude =
        (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// The steps i in [0, steps) whose major coordinate origin + i × direction lies in [0, limit).
inline bool visibleSteps(std::int64_t origin, int direction, std::int64_t steps, std::int64_t limit,
                         std::int64_t& first, std::int64_t& last) {
    std::int64_t lo = 0;
    std::int64_t hi = steps - 1;
    if (direction > 0) {
        lo = std::max(lo, -origin);
        hi = std::min(hi, limit - 1 - origin);
    } else {
        lo = std::max(lo, origin - (limit - 1));
        hi = std::min(hi, origin);
    }
    first = lo;
    last = hi;
    return lo <= hi;
}

} // namespace line_pixels

// The pixels of a straight line from (x0, y0) towards (x1, y1), its end pixel excluded, that lie
// inside the clip, each given to plot(x, y): step i along the major axis puts the minor one at
// i × minor delta / steps, rounded to nearest with halves away from zero. A template, so that a
// raster's plot runs inside the loop instead of through a call per pixel.
template <typename Plot>
void forEachLinePixel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                      const PixelClip& clip, Plot&& plot) {
    using line_pixels::Wide;
    const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
    const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) {
        return;
    }
    const std::int64_t majorOrigin = xMajor ? x0 : y0;
    const std::int64_t minorOrigin = xMajor ? y0 : x0;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t majorStart = xMajor ? clip.left : clip.top;
    const std::int64_t majorEnd = xMajor ? clip.right : clip.bottom;
    const std::int64_t minorStart = xMajor ? clip.top : clip.left;
    const std::int64_t minorEnd = xMajor ? clip.bottom : clip.right;
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (!line_pixels::visibleSteps(majorOrigin - majorStart, direction, steps,
                                   majorEnd - majorStart, first, last)) {
        return;
    }
    const auto plotAt = [&](std::int64_t i, std::int64_t minor) {
        if (minor < minorStart || minor >= minorEnd) {
            return;
        }
        const auto major = static_cast<std::int32_t>(majorOrigin + i * direction);
        const auto minorPixel = static_cast<std::int32_t>(minor);
        if (xMajor) {
            plot(major, minorPixel);
        } else {
            plot(minorPixel, major);
        }
    };
    // Below 2^30 both, the rounded quotient is stepped in 64 bits: (2 i |delta| + steps) / 2 steps
    // gains 2 |delta| / 2 steps, at most one, per step.
    constexpr std::int64_t kNarrow = std::int64_t{1} << 30;
    if (steps < kNarrow && std::llabs(minorDelta) < kNarrow) {
        const std::int64_t gain = 2 * std::llabs(minorDelta);
        const std::int64_t divisor = 2 * steps;
        const std::int64_t sign = minorDelta < 0 ? -1 : 1;
        std::int64_t quotient = (first * gain + steps) / divisor;
        std::int64_t remainder = (first * gain + steps) % divisor;
        for (std::int64_t i = first; i <= last; ++i) {
            plotAt(i, minorOrigin + sign * quotient);
            remainder += gain;
            if (remainder >= divisor) {
                remainder -= divisor;
                ++quotient;
            }
        }
        return;
    }
    for (std::int64_t i = first; i <= last; ++i) {
        // Within a minor delta of the origin: 64 bits hold it.
        plotAt(i, minorOrigin + static_cast<std::int64_t>(line_pixels::roundedQuotient(
                                    static_cast<Wide>(i) * minorDelta, Wide{steps})));
    }
}

} // namespace nomogram
