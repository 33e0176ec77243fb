#pragma once

#include "charts/chart_context.h"

#include <span>
#include <string_view>

namespace nomogram {

using ChartHandler = void (*)(ChartContext&);

struct ChartEntry {
    std::string_view controlName; // the button's name, e.g. "hdial"
    ChartHandler handler;
};

// The fifteen charts in the order of the buttons' tab order.
std::span<const ChartEntry> allCharts();

// The chart of a button name, compared without regard to case; nullptr when there is none.
const ChartEntry* findChart(std::string_view controlName);

} // namespace nomogram
