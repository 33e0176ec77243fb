/*
 * Lays out a sweep as plain text: a heading block naming the chart, its formula, the field texts
 * and the held and swept scales, then a table in aligned columns. The rows come from sweepTable;
 * here they are only turned into text cells.
 */
#include "app/command/table_text.h"

#include "app/command/sweep_table.h"
#include "app/command/text_columns.h"
#include "reading/value_text.h"

#include <optional>
#include <vector>

namespace nomogram {
namespace {

std::string cell(const std::optional<long double>& v) {
    return v ? valueText(*v) : "-";
}

std::string fieldsLine(const ChartClick& click) {
    std::string line = "fields:";
    for (const Field field : kAllFields) {
        line += (field == kAllFields.front() ? " " : ", ") + std::string(fieldName(field)) + " " +
                click.field(field);
    }
    return line;
}

} // namespace

std::string tableText(const ChartClick& click, const ChartSweep& sweep) {
    // The held scale must have both a value and a point: they are dereferenced below without a
    // check.
    const ScaleReading& held = sweep.held;
    const bool every = sweep.graduations == SweptGraduations::Every;
    std::string text = std::string(click.chart->controlName) + ": " + std::string(sweep.formula) +
                       "\n" + fieldsLine(click) + "\nheld: " + held.caption + " = " +
                       valueText(*held.value, held.unit) + ", at " + pointText(*held.at) +
                       "\nswept: " + sweep.swept.caption + ", " +
                       (every ? "every graduation" : "its labelled graduations") + "\n\n";
    const SweepTable table = sweepTable(sweep);
    // The headings are the first row, so they are aligned with the data. Each later row is its
    // values followed by its note, and the headings must keep that order.
    std::vector<std::vector<std::string>> rows{{table.headings.begin(), table.headings.end()}};
    for (const TableRow& row : table.rows) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (const auto& value : row.values()) {
            cells.push_back(cell(value));
        }
        cells.push_back(row.note);
    }
    return text + alignedColumns(rows);
}

} // namespace nomogram
