#pragma once

#include "charts/parallel/scale_drawing.h"

#include <vector>

namespace nomogram {

// Degree scales graduated every degree: a long tick at every tenth degree, a short one between.
Tick decadeTick(float degrees);

// Every degree up to 10 labelled, then every tenth degree, each 20 pixels left of the line.
std::vector<Label> decadeLabels(float degrees);

} // namespace nomogram
