#pragma once

#include "charts/chart_context.h"
#include "charts/circular/circular_construction.h"
#include "charts/pixel_point.h"
#include "charts/tick.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nomogram {

// Where a circular chart's scale lies: on a half of the circle or on the diameter.
enum class Placement { LowerHalf, UpperHalf, Diameter };

struct CircleLabel {
    PixelPoint at;
    std::string text;
};

// One scale of a circular chart, read by drawCircularScale: a graduation for each whole value
// from 0 to `last`.
struct CircularScale {
    ScaleRole role;
    Placement on;
    std::int32_t last;
    // What the value places: g on the circle (see circlePoint), c on the diameter (see
    // diameterPoint).
    std::function<Extended(std::int32_t v)> placed;
    // The quantity a reader sees at a graduation.
    Extended (*reading)(std::int32_t v) = [](std::int32_t v) -> Extended { return v; };
    // Along the point's tick direction; a diameter's ticks point down.
    std::function<Tick(std::int32_t v)> tick;
    std::function<std::vector<CircleLabel>(std::int32_t v, const CirclePoint& p)> labels;
    // Where the scale's own caption, as its chart's entry names it, stands.
    std::function<PixelPoint(const Circle& circle)> captionAt;
};

void drawCircularScale(ChartContext& ctx, const Circle& circle, const CircularScale& scale);

// The captions of the two halves: at the diameter's left end, 14 pixels inside the circle's
// square, below for the lower half and above for the upper.
PixelPoint belowCircle(const Circle& circle);
PixelPoint aboveCircle(const Circle& circle);

} // namespace nomogram
