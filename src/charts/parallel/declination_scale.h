#pragma once

#include "charts/parallel/scale_drawing.h"

namespace nomogram {

// The sun's declination on the right line, 1° to 24°, graduated by log10 tan δ with positions
// computed whole; labels at 1° to 10°, 15° and 24°. Shared by the sunrise and sunset chart and
// the polar and meridian dial.
ParallelScale declinationScale();

} // namespace nomogram
