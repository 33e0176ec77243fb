#pragma once

#include "click/chart_click.h"
#include "reading/chart_sweep.h"
#include "reading/straight_edge_model.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nomogram {

// The table of the sweep from the pinned end of the straight edge, as both front ends show, copy
// and save it.
struct SweepTableView {
    std::string title;   // "Table of the sweep: hdial"
    std::string heading; // the lines `nomogram table` prints above its table
    std::vector<std::string> headings;
    // The shown cells of each row: numbers with the decimal separator of the chart's labels,
    // nothing where a row has no value, then the note.
    std::vector<std::vector<std::string>> rows;
    // What Copy puts on the clipboard: a line of headings and one per row, cells tab-separated.
    std::string copyText;
    // What Save as CSV writes (the bytes of `nomogram table --format csv`), and its file's name.
    std::string csv;
    std::string csvFileName; // "hdial-table.csv"
    SweptGraduations graduations;
};

// Why there is no table of the sweep while no end of the straight edge is pinned.
inline constexpr std::string_view kNoPinnedEnd =
    "Pin an end of the straight edge first: double-click an outer scale or press P.";

// The view of the sweep from `edge`'s pinned end over the other outer scale's graduations
// (labelled or every one); why there is none otherwise (no end pinned, or the sweep failed).
std::variant<SweepTableView, std::string> sweepTableView(const ChartClick& shown,
                                                         const StraightEdgeModel& edge,
                                                         SweptGraduations graduations);

} // namespace nomogram
