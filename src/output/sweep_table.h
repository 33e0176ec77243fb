#pragma once

#include "drawing/geometry.h"
#include "reading/chart_sweep.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nomogram {

// One row of a sweep's table: what the straight edge from the held value to one graduation
// reads, cell by cell.
struct TableRow {
    Extended swept;
    // Where the edge crosses the center scale.
    std::optional<double> x;
    std::optional<double> y;
    // The center value read from the graduations there.
    std::optional<Extended> read;
    // The center value by the chart's relation.
    std::optional<Extended> exact;
    // read − exact.
    std::optional<Extended> difference;
    // Empty, or why cells are missing: "off scale", "no exact value", or why no edge was laid.
    std::string note;

    // The values of the columns before the note, in their order; nothing where the row has none.
    std::array<std::optional<Extended>, 6> values() const;
};

// The columns, in order: the swept value, the crossing's x and y, the value read, the exact one,
// the difference and the note.
inline constexpr std::size_t kTableColumns = 7;

// A sweep as every table format writes it: the head of each column, with its unit, and the rows.
struct SweepTable {
    std::array<std::string, kTableColumns> headings;
    std::vector<TableRow> rows;
};

SweepTable sweepTable(const ChartSweep& sweep);

// "°", "h", or nothing for a pure number.
std::string unitAbbreviation(Unit unit);

// "labelled" or "every": which graduations were swept.
std::string_view graduationsName(SweptGraduations graduations);

} // namespace nomogram
