#pragma once

#include "click/isopleth_drawing.h"

#include <optional>
#include <string>
#include <vector>

namespace nomogram {

// A chart written in one format, and what went wrong on the way.
struct Rendered {
    std::string bytes;
    // The chart's own failure, when it failed part way.
    std::optional<std::string> failure;
    // For each straight edge that could not be laid: "--isopleth 60,3: MESSAGE", and for a fan
    // that could not be: "--fan-left 60: MESSAGE".
    std::vector<std::string> isoplethFailures;
};

// The bytes written of a drawn chart, with its failures.
Rendered renderedChart(std::string bytes, const DrawnChart& drawn);

} // namespace nomogram
