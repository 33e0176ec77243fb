#pragma once

#include "charts/parallel/log_scale.h"

#include <vector>

namespace nomogram {

// What the two analemmatic charts share: scales graduated by −log10, the latitude scale's ticks
// and numbers, and the center scale of distances from the equinox line.

// m × (−log10 f) + yDisp.
float negatedLogPosition(const ChartContext& ctx, std::int32_t modulus, Extended f);

// 10 pixels on the tens of degrees, else 5.
Tick latitudeTick(float v);
// The latitude, then the minor radius sin(latitude) with 2 pi taken as 6.2832.
std::vector<Label> latitudeLabels(float v);

// Distances 0.02 to 1 by 0.02 on iCenter and vCenter, numbered below `numberedBelow` and on every
// tenth, with the given captions under the scale.
ParallelScale distanceScale(Extended numberedBelow, std::vector<Caption> captions);

// The closing note under the center scale.
inline constexpr const char* kMajorRadiusNote = "This all assumes a M (major radius) E or W";
inline constexpr const char* kMajorRadiusNoteEnd = "to N|S line of 1";

} // namespace nomogram
