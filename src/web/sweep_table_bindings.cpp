#include "output/sweep_table.h"
#include "output/table_csv.h"
#include "output/table_text.h"
#include "reading/chart_sweep.h"
#include "reading/local_value_text.h"
#include "web/page_bytes.h"
#include "web/shown_chart.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <variant>
#include <vector>

// The table of the sweep from the pinned end of the straight edge, as the window's table shows,
// copies and saves it.
namespace nomogram {
namespace {

using emscripten::val;

val textArray(const auto& texts) {
    val array = val::array();
    for (const auto& text : texts) {
        array.call<void>("push", val(std::string(text)));
    }
    return array;
}

// The shown cells of a row: values with the page's decimal separator, nothing where the row has
// none, then the note.
std::vector<std::string> shownCells(const TableRow& row) {
    std::vector<std::string> cells;
    for (const auto& value : row.values()) {
        cells.push_back(value ? localValueText(*value) : std::string());
    }
    cells.push_back(row.note);
    return cells;
}

// A line of the text Copy puts on the clipboard: the cells separated by tabs.
std::string copiedLine(const auto& cells) {
    std::string line;
    for (const auto& cell : cells) {
        line += (&cell == &cells.front() ? "" : "\t") + std::string(cell);
    }
    return line + "\n";
}

// Null without a pinned end. Otherwise { error } when the sweep fails, or the window's title,
// the lines above the table, the headings, the shown rows, the text Copy puts on the clipboard,
// and the CSV `nomogram table --format csv` writes with its file name.
val sweepTableOf(bool every) {
    const ShownChart& shown = shownChart();
    const auto& pinned = shown.edge.pinnedEnd();
    if (!pinned || !shown.click || !shown.edge.hasChart()) {
        return val::null();
    }
    const SweepOutcome outcome =
        sweepMarks(shown.marks, *shown.relation, shown.vars,
                   SweepSettings{pinned->role, pinned->value,
                                 every ? SweptGraduations::Every : SweptGraduations::Labelled});
    val result = val::object();
    if (const auto* failure = std::get_if<ReadingFailure>(&outcome)) {
        result.set("error", failure->message);
        return result;
    }
    const ChartSweep& sweep = std::get<ChartSweep>(outcome);
    const std::string name(shown.click->chart->controlName);
    const std::string text = tableText(*shown.click, sweep);
    result.set("title", "Table of the sweep: " + name);
    result.set("heading", text.substr(0, text.find("\n\n")));
    const SweepTable table = sweepTable(sweep);
    result.set("headings", textArray(table.headings));
    // The window's copy: a line for the headings and one for each row, numbers as shown.
    std::string copied = copiedLine(table.headings);
    val rows = val::array();
    for (const TableRow& row : table.rows) {
        const std::vector<std::string> cells = shownCells(row);
        copied += copiedLine(cells);
        rows.call<void>("push", textArray(cells));
    }
    result.set("rows", rows);
    result.set("copyText", copied);
    result.set("csv", bytesOf(tableCsv(sweep)));
    result.set("csvName", name + "-table.csv");
    return result;
}

} // namespace
} // namespace nomogram

EMSCRIPTEN_BINDINGS(nomogram_sweep_table) {
    emscripten::function("sweepTable", &nomogram::sweepTableOf);
}
