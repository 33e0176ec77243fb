#pragma once

#include "charts/working_variables.h"
#include "drawing/canvas.h"

#include <cstdint>

namespace nomogram {

// The working variables a scale of a role draws with: the left scale stands on xLeft with the
// modulus mLeft and counts with iLeft and vLeft; the center and right scales likewise.
struct ScaleSlots {
    std::int32_t WorkingVariables::*line;
    std::int32_t WorkingVariables::*modulus;
    std::int32_t WorkingVariables::*counter;
    float WorkingVariables::*value;
};

ScaleSlots slotsOf(ScaleRole role);

} // namespace nomogram
