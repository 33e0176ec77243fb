#pragma once

#include "frontend/readout_place.h"

#include <cmath>
#include <string>
#include <string_view>

namespace nomogram {

// How every front end shows which end of the straight edge is pinned: a filled square in the
// edge's colour centred on that end, large enough to stand out from the scale's ticks under it,
// and a word after the end's value in the readout.
inline constexpr int kPinMarkSide = 7;
inline constexpr std::string_view kPinnedWord = "pinned";

// The square marking a pinned end at `end`, in client-area pixels: centred on the pixel the
// edge's line starts from there.
inline PixelBox pinMark(const Point& end) {
    constexpr int half = kPinMarkSide / 2;
    return PixelBox{static_cast<int>(std::lround(end.x)) - half,
                    static_cast<int>(std::lround(end.y)) - half, kPinMarkSide, kPinMarkSide};
}

// A pinned end's value as the readout shows it: "40° pinned".
inline std::string pinnedValueText(std::string_view value) {
    return std::string(value) + " " + std::string(kPinnedWord);
}

} // namespace nomogram
