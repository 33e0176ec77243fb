#pragma once

#include "drawing/canvas.h"
#include "drawing/recommendations.h"

#include <string>

namespace nomogram {

// What every chart does between its set-up and its scales: the recommendation captions, the
// cleared drawing area, the title, the plot frame, and the pen in the chart's scale colour.
void drawPrologue(RecommendationDisplay& display, Canvas& canvas, const Recommendations& captions,
                  const std::string& title, Color scaleColor);

// The cleared drawing area (right and bottom excluded) and the plot frame.
inline constexpr std::int32_t kAreaLeft = 335;
inline constexpr std::int32_t kAreaTop = 3;
inline constexpr std::int32_t kAreaRight = 1015;
inline constexpr std::int32_t kAreaBottom = 683;
// The drawing area is square.
inline constexpr std::int32_t kAreaSize = kAreaRight - kAreaLeft;
static_assert(kAreaSize == kAreaBottom - kAreaTop);
inline constexpr std::int32_t kFrameLeft = 350;
inline constexpr std::int32_t kFrameTop = 18;
inline constexpr std::int32_t kFrameRight = 1000;
inline constexpr std::int32_t kFrameBottom = 668;

} // namespace nomogram
