#pragma once

#include "canvas/rgb_image.h"
#include "frontend/readout_place.h"
#include "reading/straight_edge_model.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace nomogram {

// An RGB colour with its opacity, as both front ends paint it.
struct PaintColor {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha = 255;
};

// How the straight edge and its readout look in every front end and in `render --isopleth`.
inline constexpr PaintColor kEdgePaint{0, 102, 204};
inline constexpr PaintColor kReadoutFill{255, 255, 255, 230};
inline constexpr PaintColor kReadoutText{0, 0, 0};
inline constexpr int kReadoutPadding = 4;
// Between the captions' column and the values' column.
inline constexpr int kReadoutColumnGap = 12;
// "#0066cc"
std::string cssColor(const PaintColor& color);

// How wide a front end's font draws a text, and how tall its lines are, in chart pixels.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual int width(std::string_view text) const = 0;
    virtual int lineHeight() const = 0;
};

// The readout box laid out: where it goes and where each text starts, in client-area pixels.
struct ReadoutBox {
    PixelBox box;
    int captionLeft;
    int valueLeft;
    // The top of the first line; each further line lies lineHeight below.
    int firstLineTop;
    int lineHeight;
    std::vector<ReadoutLine> lines;
    // Which end is pinned, its value's line in `lines` ending in kPinnedWord; nothing unpinned.
    std::optional<EdgeEnd> pinned;
    // The square to fill in the edge's colour on the pinned end (pinMark); nothing unpinned.
    std::optional<PixelBox> pinMark;
};

// The readout of `edge`, its pinned end's value followed by kPinnedWord, placed in the part of the
// plot frame in view (`visible`; the whole frame when nothing of it is in view), away from the
// chart's ink in `area`. Nothing without a readout.
std::optional<ReadoutBox> layoutReadout(const StraightEdgeModel& edge, const TextMeasure& measure,
                                        const RgbImage& area, const PixelBox& visible);

} // namespace nomogram
