#include "canvas/pixel_raster.h"

#include "canvas/arc_geometry.h"
#include "canvas/line_pixels.h"
#include "numerics/trigonometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace nomogram {
namespace {

// Whether v rounds to the same integer as every value within `margin` of it: no half lies that
// close.
bool clearOfHalves(double v, double margin) {
    const double fromHalf = std::fabs(v - std::floor(v) - 0.5);
    return std::isfinite(v) && fromHalf > margin;
}

// The pixel of the point (cx + rx cos t, cy − ry sin t) with the sine and cosine extendedSinCos
// gives, which costs many times more than the C library's where the extended type is computed in
// software. The library's values lie within a few units in the last place of those, so they move
// each coordinate by far less than the margin below; where a coordinate lies farther than that
// from a half, both round to the same pixel. Only the rare point closer to one takes the exact
// values, so the pixels are the same whatever library the machine has.
std::pair<std::int64_t, std::int64_t> arcPixel(double cx, double cy, double rx, double ry,
                                               double t) {
    const double x = cx + rx * std::cos(t);
    const double y = cy - ry * std::sin(t);
    // 2^-40 of the radius: thousands of units in the last place of a sine; 2^-45 of the
    // coordinate for the roundings of the product and the sum.
    const auto margin = [](double radius, double v) {
        return std::ldexp(std::fabs(radius), -40) + std::ldexp(std::fabs(v), -45);
    };
    if (clearOfHalves(x, margin(rx, x)) && clearOfHalves(y, margin(ry, y))) {
        return {std::llround(x), std::llround(y)};
    }
    const auto [sine, cosine] = extendedSinCos(t);
    return {std::llround(cx + rx * cosine), std::llround(cy - ry * sine)};
}

} // namespace

void rasterLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                const PixelClip& clip, const PixelSink& plot) {
    forEachLinePixel(x0, y0, x1, y1, clip, plot);
}

void rasterArc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
               std::int32_t startAngle, std::int32_t angleLength, const PixelClip& clip,
               const PixelSink& plot) {
    const std::optional<EllipseArc> found =
        canvasArc(left, top, right, bottom, startAngle, angleLength);
    if (!found) {
        return;
    }
    // Named copies, not structured bindings: the lambdas below capture them.
    const double cx = found->cx;
    const double cy = found->cy;
    const double rx = found->rx;
    const double ry = found->ry;
    const double from = found->from;
    const double span = found->span;
    // Enough samples that neighbours are at most a pixel apart, within a sane bound.
    const double radius = std::max({rx, ry, 1.0});
    const auto samples =
        static_cast<std::int64_t>(std::min(std::ceil(span * radius) + 1.0, 4'000'000.0));
    const auto pointAt = [&](std::int64_t i) {
        return arcPixel(cx, cy, rx, ry,
                        from + span * static_cast<double>(i) / static_cast<double>(samples));
    };
    const auto clampToInt = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    auto previous = pointAt(0);
    for (std::int64_t i = 1; i <= samples; ++i) {
        const auto next = pointAt(i);
        rasterLine(clampToInt(previous.first), clampToInt(previous.second), clampToInt(next.first),
                   clampToInt(next.second), clip, plot);
        previous = next;
    }
    // Lines leave out their end pixel; the arc keeps its own.
    if (previous.first >= clip.left && previous.first < clip.right && previous.second >= clip.top &&
        previous.second < clip.bottom) {
        plot(static_cast<std::int32_t>(previous.first), static_cast<std::int32_t>(previous.second));
    }
}

} // namespace nomogram
