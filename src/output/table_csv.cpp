/*
 * Writes a sweep's table as CSV text: tableCsv hands the headings, then each row's six values and
 * note, to record, which passes each field through csvField and joins them.
 */
#include "output/table_csv.h"

#include "output/number_text.h"
#include "output/sweep_table.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace nomogram {
namespace {

// An absent value and one that roundTripText gives no text for both become an empty field, so
// later columns keep their places.
std::string numberField(const std::optional<Extended>& v) {
    return v ? roundTripText(*v).value_or("") : "";
}

std::string record(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : ",") + csvField(fields[i]);
    }
    return line + "\r\n";
}

} // namespace

std::string csvField(std::string_view text) {
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        text.starts_with(' ') || text.ends_with(' ');
    if (!quoted) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        // Doubling marks a quote as data rather than the field's end: a "b" comes out as "a
        // ""b""".
        field += c == '"' ? "\"\"" : std::string(1, c);
    }
    return field + "\"";
}

std::string tableCsv(const ChartSweep& sweep) {
    const SweepTable table = sweepTable(sweep);
    std::string csv = record({table.headings.begin(), table.headings.end()});
    for (const TableRow& row : table.rows) {
        std::vector<std::string> fields;
        for (const auto& value : row.values()) {
            fields.push_back(numberField(value));
        }
        fields.push_back(row.note);
        csv += record(fields);
    }
    return csv;
}

} // namespace nomogram
