#pragma once

#include "reading/chart_sweep.h"

#include <string>
#include <string_view>

namespace nomogram {

// A sweep's table as CSV (RFC 4180): a header row with the columns' heads, then a record a row,
// lines ended by CR LF, values as the shortest decimal text that reads back as the same double,
// with a point whatever the locale, and an empty field where a row has no value.
std::string tableCsv(const ChartSweep& sweep);

// One field of a CSV record: as it is, or in double quotes, each quote doubled, when it holds a
// comma, a double quote, a line break or a blank at either end.
std::string csvField(std::string_view text);

} // namespace nomogram
