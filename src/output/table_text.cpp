/*
 * Lays out a sweep for a terminal: tableText puts the chart, fields, held value and swept scale on
 * four lines, then passes the cells from tableCells to alignedColumns.
 */
#include "output/table_text.h"

#include "output/chart_images.h"
#include "output/sweep_table.h"
#include "output/text_columns.h"
#include "reading/value_text.h"
#include "text/text_escaping.h"

#include <optional>
#include <vector>

namespace nomogram {
namespace {

// The unit is left out because the column's heading names it.
std::string cell(const std::optional<Extended>& v) {
    return v ? valueText(*v) : "-";
}

} // namespace

// Needs both the held value and its point to be set, as both are dereferenced.
std::string heldLine(const ChartSweep& sweep) {
    const ScaleReading& held = sweep.held;
    return "held: " + held.caption + " = " + valueText(*held.value, held.unit) + ", at " +
           pointText(*held.at);
}

std::string sweptLine(const ChartSweep& sweep) {
    const bool every = sweep.graduations == SweptGraduations::Every;
    return "swept: " + sweep.swept.caption + ", " +
           (every ? "every graduation" : "its labelled graduations");
}

std::vector<std::vector<std::string>> tableCells(const ChartSweep& sweep) {
    const SweepTable table = sweepTable(sweep);
    std::vector<std::vector<std::string>> cells{{table.headings.begin(), table.headings.end()}};
    for (const TableRow& row : table.rows) {
        // The reference stays valid while the row is filled, since cells grows only at the next
        // turn of the outer loop.
        std::vector<std::string>& line = cells.emplace_back();
        for (const auto& value : row.values()) {
            line.push_back(cell(value));
        }
        // An empty note stays empty rather than becoming "-", and alignedColumns trims the padding
        // before it.
        line.push_back(row.note);
    }
    return cells;
}

// The fields as the user typed them, control characters shown rather than sent to the terminal.
std::string tableText(const ChartClick& click, const ChartSweep& sweep) {
    return std::string(click.chart->controlName) + ": " + std::string(sweep.formula) + "\n" +
           "fields: " + escapedControls(fieldsText(click)) + "\n" + heldLine(sweep) + "\n" +
           sweptLine(sweep) + "\n\n" + alignedColumns(tableCells(sweep));
}

} // namespace nomogram
