#pragma once

#include "click/chart_click.h"
#include "reading/chart_sweep.h"

#include <string>

namespace nomogram {

// A sweep as one JSON object: the chart, its relation, the four field texts, the held value with
// its point, the swept and the center scale, and an array of rows, each an object with the
// swept value, the crossing's x and y, the value read, the exact one and the difference (null
// where the row has none) and a note (null when there is nothing to say). Values are written as
// the shortest decimal text that reads back as the same double.
std::string tableJson(const ChartClick& click, const ChartSweep& sweep);

} // namespace nomogram
