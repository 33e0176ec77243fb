#pragma once

#include "charts/chart_context.h"
#include "charts/pixel_point.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nomogram {

// A text `dx`, `dy` pixels from a graduation's point.
struct ZLabel {
    std::int32_t dx;
    std::int32_t dy;
    std::string text;
};

// A caption at (line pixel + dx, yBase + dy + roundToPixel(position of the caption's f)). An
// empty text stands for the scale's own caption, as its chart's entry names it.
struct ZCaption {
    std::int32_t dx;
    std::int32_t dy;
    std::string_view text = {};
};

// The counter itself as the value: a scale graduated in whole units.
Extended countedValue(std::int32_t counter);

// One scale of a Z chart, read by drawZScales: the left line, the right line or the diagonal.
struct ZScale {
    // Counts with the variables its role gives it (see z_drawing.cpp).
    std::int32_t first;
    std::int32_t last;
    // The value stored in the value variable for a counter.
    Extended (*valueOf)(std::int32_t counter);
    // The quantity a reader sees at a graduation.
    Extended (*reading)(std::int32_t counter);
    // On the two lines: the scale function of a stored value, stored; its position is taken from
    // it (see leftPosition, rightPosition). On the diagonal the stored value is C itself.
    float (*function)(float v) = nullptr;
    // The tick's length leftwards; every tick on the two lines is 10 pixels.
    std::int32_t (*tick)(float v) = [](float) { return 10; };
    std::function<std::vector<ZLabel>(float v)> labels;
    // The lines' axis, from the stored f at its start to the stored f at its end, and the
    // captions, placed from f at captionF.
    float axisFromF = 0;
    float axisToF = 0;
    std::vector<ZCaption> captions = {};
    float captionF = 0;
};

// Draws a Z chart's three scales from their rows: the left line; then the diagonal's left end at
// the left scale's start, and the right scale's base at the height of the left one's end; the
// right line, whose end is the diagonal's right end; the diagonal's graduations, the diagonal
// itself and its caption.
void drawZScales(ChartContext& ctx, const ZScale& left, const ZScale& right, const ZScale& center);

} // namespace nomogram
