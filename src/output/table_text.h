#pragma once

#include "click/chart_click.h"
#include "reading/chart_sweep.h"

#include <string>
#include <vector>

namespace nomogram {

// A sweep as `nomogram table` prints it for a terminal: four lines naming the chart and its
// relation, the fields, the held value and what was swept, a blank line, then the table in
// aligned columns, values in six significant digits and "-" where a row has none:
//   hdial: tan H = sin φ × tan(15° × t)
//   fields: mRvalue 10, bValue 150, yDisp -150, vAngle 60
//   held: Latitude = 40°, at (400, 437)
//   swept: Hour from local noon, its labelled graduations
//
//   Hour from local noon (h)  x (px)  y (px)  Local hour angle read (°)  exact (°)  ...
//   1                         550     ...
std::string tableText(const ChartClick& click, const ChartSweep& sweep);

// The lines above the table that name the held value and what was swept:
// "held: Latitude = 40°, at (400, 437)" and "swept: Hour from local noon, its labelled
// graduations".
std::string heldLine(const ChartSweep& sweep);
std::string sweptLine(const ChartSweep& sweep);

// The table's cells as the text shows them, the heads of the columns first: values in six
// significant digits, "-" where a row has none.
std::vector<std::vector<std::string>> tableCells(const ChartSweep& sweep);

} // namespace nomogram
