#pragma once

#include "drawing/canvas.h"
#include "drawing/geometry.h"
#include "numerics/extended.h"

#include <string>
#include <vector>

namespace nomogram {

// A graduation as the chart drew it: the value a reader sees there, its point, and whether the
// chart wrote a label beside it.
struct Graduation {
    Extended value;
    Point at;
    bool labelled = false;
};

// One scale of a drawn chart: the part it plays, its caption and its graduations in drawing
// order.
struct MarkedScale {
    ScaleRole role;
    std::string caption;
    std::vector<Graduation> graduations;
};

// What a chart marked while it was drawn, its scales in the order it marked them.
struct ChartMarks {
    std::vector<MarkedScale> scales;

    // The scale of a role; nullptr when the chart marked none (it failed before it).
    const MarkedScale* scale(ScaleRole role) const;
};

} // namespace nomogram
