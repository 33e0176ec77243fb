#pragma once

#include "charts/chart_context.h"
#include "charts/scale_slots.h"
#include "charts/tick.h"
#include "drawing/canvas.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nomogram {

// A label text whose top-left corner stands `offset` pixels left of the line (negative: right),
// 8 pixels above the tick.
struct Label {
    std::int32_t offset;
    std::string text;
};

// A caption at (line x + dx, yBase + dy + roundToPixel(caption position)). An empty text stands
// for the scale's own caption, as its chart's entry names it.
struct Caption {
    std::int32_t dx;
    std::int32_t dy;
    std::string text = {};
};

// One scale of a parallel-scale chart, read by drawScale.
struct ParallelScale {
    ScaleRole role;
    // The role whose counter and value the scale counts with, where it is not its own.
    std::optional<ScaleRole> countsWith = std::nullopt;
    std::int32_t first;
    std::int32_t last;
    // The value stored in the value variable for a counter.
    std::function<Extended(std::int32_t counter)> valueOf;
    // The position of a stored value; it reads yDisp itself.
    std::function<float(const ChartContext&, float v)> position;
    // Drawn leftwards from the line.
    std::function<Tick(float v)> tick;
    std::function<std::vector<Label>(float v)> labels;
    std::function<float(const ChartContext&)> axisFrom;
    std::function<float(const ChartContext&)> axisTo;
    std::vector<Caption> captions;
    std::function<float(const ChartContext&)> captionAt;
    // The quantity a reader sees at a graduation, where it is not the stored value itself.
    std::function<Extended(float v)> reading = [](float v) { return v; };
};

// The pixel x of a line: the frame's left edge plus the line's offset taken through a
// single-precision real.
std::int32_t linePixel(std::int32_t offset);
// The pixel row of a position: yBase + the frame's top + roundToPixel(p).
std::int32_t rowOf(const ChartContext& ctx, float position);

// The three steps of a scale, in this order: graduations, axis, captions.
void drawGraduations(ChartContext& ctx, const ParallelScale& scale);
void drawAxis(ChartContext& ctx, const ParallelScale& scale);
void drawCaptions(ChartContext& ctx, const ParallelScale& scale);
void drawScale(ChartContext& ctx, const ParallelScale& scale);

// The value variable the scale counts with.
float WorkingVariables::*valueSlot(const ParallelScale& scale);

// The common caption, the scale's own unless a text is given: on the line, 20 pixels above its
// position.
Caption captionAbove(std::string text = {});

} // namespace nomogram
