#include "frontend/sweep_table_view.h"

#include "output/sweep_table.h"
#include "output/table_csv.h"
#include "output/table_text.h"
#include "reading/local_value_text.h"

#include <span>

namespace nomogram {
namespace {

// A line of the text Copy puts on the clipboard: the cells separated by tabs.
std::string copiedLine(std::span<const std::string> cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += (i == 0 ? "" : "\t") + cells[i];
    }
    return line + "\n";
}

// The shown cells of a row: values with the labels' decimal separator, nothing where the row has
// none, then the note.
std::vector<std::string> shownCells(const TableRow& row) {
    std::vector<std::string> cells;
    for (const auto& value : row.values()) {
        cells.push_back(value ? localValueText(*value) : std::string());
    }
    cells.push_back(row.note);
    return cells;
}

} // namespace

std::variant<SweepTableView, std::string> sweepTableView(const ChartClick& shown,
                                                         const StraightEdgeModel& edge,
                                                         SweptGraduations graduations) {
    const std::optional<SweepOutcome> outcome = edge.sweep(graduations);
    if (!outcome) {
        return std::string(kNoPinnedEnd);
    }
    if (const auto* failure = std::get_if<ReadingFailure>(&*outcome)) {
        return failure->message;
    }
    const ChartSweep& sweep = std::get<ChartSweep>(*outcome);
    const std::string name(shown.chart->controlName);
    const std::string text = tableText(shown, sweep);
    const SweepTable table = sweepTable(sweep);
    SweepTableView view;
    view.title = "Table of the sweep: " + name;
    view.heading = text.substr(0, text.find("\n\n"));
    view.headings.assign(table.headings.begin(), table.headings.end());
    view.copyText = copiedLine(view.headings);
    for (const TableRow& row : table.rows) {
        view.rows.push_back(shownCells(row));
        view.copyText += copiedLine(view.rows.back());
    }
    view.csv = tableCsv(sweep);
    view.csvFileName = name + "-table.csv";
    view.graduations = graduations;
    return view;
}

} // namespace nomogram
