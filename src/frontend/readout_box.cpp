/*
 * Turns the straight edge's readout into a box with text positions, ready to be painted. The
 * pinned end's value gets its extra word before anything is measured, since that word can widen
 * the values' column. The finished size then goes to readoutPlace, which chooses the corner.
 */
#include "frontend/readout_box.h"

#include "frontend/pinned_end_mark.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace nomogram {

std::string cssColor(const PaintColor& color) {
    // Eight characters hold "#", six hex digits and the closing null; the opacity is left out.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", color.red, color.green, color.blue);
    return text.data();
}

std::optional<ReadoutBox> layoutReadout(const StraightEdgeModel& edge, const TextMeasure& measure,
                                        const RgbImage& area, const PixelBox& visible) {
    std::vector<ReadoutLine> lines = edge.readout();
    if (lines.empty()) {
        return std::nullopt;
    }
    std::optional<EdgeEnd> pinned;
    std::optional<PixelBox> mark;
    if (const auto& end = edge.pinnedEnd(); end && edge.line() && lines.size() >= 2) {
        // With four lines (left, center, right, answer) the right scale's value is at index 4 - 2
        // = 2. The check for two lines keeps that subtraction from going below zero.
        pinned = end->role == ScaleRole::Right ? EdgeEnd::Right : EdgeEnd::Left;
        // The lines are the scales from left to right, then the exact answer.
        ReadoutLine& held = lines[*pinned == EdgeEnd::Left ? 0 : lines.size() - 2];
        held.value = pinnedValueText(held.value);
        // The pinned end is the edge's first.
        mark = pinMark(edge.line()->from);
    }
    int captions = 0;
    int values = 0;
    for (const ReadoutLine& line : lines) {
        captions = std::max(captions, measure.width(line.caption));
        values = std::max(values, measure.width(line.value));
    }
    const int lineHeight = measure.lineHeight();
    // Captions 40 wide and values 60 wide give 40 + 12 + 60 + 2 * 4 = 120.
    const int width = captions + kReadoutColumnGap + values + 2 * kReadoutPadding;
    const int height = static_cast<int>(lines.size()) * lineHeight + 2 * kReadoutPadding;
    const PixelBox frame = readoutFrame();
    PixelBox within = frame.intersected(visible);
    if (within.isEmpty()) {
        within = frame;
    }
    const PixelBox box = readoutPlace(width, height, within, area, edge.line());
    // The lines are moved out here, so the height had to be taken from their count earlier. A box
    // at left 100 with captions 40 wide starts them at 104 and the values at 156.
    return ReadoutBox{box,
                      box.left + kReadoutPadding,
                      box.left + kReadoutPadding + captions + kReadoutColumnGap,
                      box.top + kReadoutPadding,
                      lineHeight,
                      std::move(lines),
                      pinned,
                      mark};
}

} // namespace nomogram
