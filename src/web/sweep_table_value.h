#pragma once

#include "frontend/sweep_table_view.h"

#include <emscripten/val.h>

namespace nomogram {

// The view as the page shows it: { title, heading, headings, rows, copyText, csv (the file's
// bytes), csvFileName, every }.
emscripten::val sweepTableValue(const SweepTableView& view);

} // namespace nomogram
