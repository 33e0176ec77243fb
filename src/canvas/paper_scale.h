#pragma once

namespace nomogram {

// One pixel of the drawing area is this long on paper, so a straight edge reads a printed chart
// as the screen: 680 pixels make 170 mm.
inline constexpr double kMillimetresPerPixel = 0.25;

} // namespace nomogram
