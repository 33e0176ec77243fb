/*
 * Turns a sweep into the table of headings and cells that the CSV, JSON and text writers share.
 * sweepTable heads the columns with captions and units, then has rowOf make one table row of each
 * sweep row, in the same order. Cells a row cannot fill stay empty and its note says why.
 */
#include "output/sweep_table.h"

#include "reading/reading_residue.h"
#include "reading/value_text.h"

#include <string_view>
#include <variant>

namespace nomogram {
namespace {

// "Latitude (°)"; a pure number has no unit to name.
std::string heading(std::string_view name, Unit unit) {
    const std::string abbreviation = unitAbbreviation(unit);
    return abbreviation.empty() ? std::string(name) : std::string(name) + " (" + abbreviation + ")";
}

TableRow rowOf(const SweepRow& row) {
    TableRow cells{row.swept, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                   ""};
    // A failed reading has no crossing or center value to copy, so just the swept value and the
    // failure's message are kept.
    if (const auto* failure = std::get_if<ReadingFailure>(&row.reading)) {
        cells.note = failure->message;
        return cells;
    }
    const auto& reading = std::get<ChartReading>(row.reading);
    cells.exact = reading.center.value;
    if (reading.graphical) {
        cells.x = reading.graphical->at.x;
        cells.y = reading.graphical->at.y;
        cells.read = reading.graphical->value;
    }
    if (reading.graphical && cells.exact) {
        cells.difference = readingResidue(*reading.graphical, *cells.exact);
    }
    if (!reading.graphical) {
        cells.note = "off scale";
    }
    // The separator is added only after "off scale", so a row lacking both values reads "off
    // scale; no exact value".
    if (!cells.exact) {
        cells.note += std::string(cells.note.empty() ? "" : "; ") + "no exact value";
    }
    return cells;
}

} // namespace

// The order must match the headings in sweepTable and the keys in table_json.cpp, which pair with
// it by position.
std::array<std::optional<Extended>, 6> TableRow::values() const {
    return {swept, x, y, read, exact, difference};
}

std::string unitAbbreviation(Unit unit) {
    std::string_view suffix = unitSuffix(unit);
    // heading puts its own blank before the parenthesis, so a suffix's leading one would show up
    // inside it.
    if (suffix.starts_with(' ')) {
        suffix.remove_prefix(1);
    }
    return std::string(suffix);
}

std::string_view graduationsName(SweptGraduations graduations) {
    return graduations == SweptGraduations::Every ? "every" : "labelled";
}

SweepTable sweepTable(const ChartSweep& sweep) {
    const Unit unit = sweep.center.unit;
    SweepTable table{{heading(sweep.swept.caption, sweep.swept.unit), "x (px)", "y (px)",
                      heading(sweep.center.caption + " read", unit), heading("exact", unit),
                      heading("difference", unit), "note"},
                     {}};
    for (const SweepRow& row : sweep.rows) {
        table.rows.push_back(rowOf(row));
    }
    return table;
}

} // namespace nomogram
