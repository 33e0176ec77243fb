/*
 * Writes a sweep of a click's chart as one JSON object, built by joining strings. tableJson writes
 * the chart, relation, fields, held value and scales first, then takes the rows from sweepTable
 * and renders each through rowObject. The helpers return pieces of JSON that member puts behind a
 * key, and the callers place the commas and braces between them.
 */
#include "output/table_json.h"

#include "output/json_text.h"
#include "output/sweep_table.h"
#include "reading/value_text.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace nomogram {
namespace {

// The keys of a row's values, in the order of TableRow::values.
constexpr std::array<std::string_view, 6> kValueKeys{"swept", "x",     "y",
                                                     "read",  "exact", "difference"};

std::string_view unitName(Unit unit) {
    switch (unit) {
    case Unit::Degrees:
        return "degrees";
    case Unit::Hours:
        return "hours";
    case Unit::Number:
        break;
    }
    return "number";
}

// The value is inserted unchanged, so it must already be JSON; plain text has to pass through
// jsonString first.
std::string member(std::string_view key, const std::string& json) {
    return jsonString(key) + ": " + json;
}

std::string scaleMembers(const ScaleHeading& scale) {
    return member("scale", jsonString(roleName(scale.role))) + ", " +
           member("caption", jsonString(scale.caption)) + ", " +
           member("unit", jsonString(unitName(scale.unit)));
}

std::string fieldsObject(const ChartClick& click) {
    std::string object;
    for (const Field field : kAllFields) {
        object += (object.empty() ? "{" : ", ") +
                  member(fieldName(field), jsonString(click.field(field)));
    }
    return object + "}";
}

// Each value can be followed by a comma because the note always comes last. A missing value is
// still passed to jsonNumber, so no key is dropped from the row.
std::string rowObject(const TableRow& row) {
    std::string object = "{";
    const auto values = row.values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        object += member(kValueKeys[i], jsonNumber(values[i])) + ", ";
    }
    return object + member("note", row.note.empty() ? "null" : jsonString(row.note)) + "}";
}

} // namespace

std::string tableJson(const ChartClick& click, const ChartSweep& sweep) {
    const ScaleReading& held = sweep.held;
    std::string json = "{\n";
    json += "  " + member("chart", jsonString(click.chart->controlName)) + ",\n";
    json += "  " + member("relation", jsonString(sweep.formula)) + ",\n";
    json += "  " + member("fields", fieldsObject(click)) + ",\n";
    // held.at is dereferenced here, so the sweep must carry the held value's point.
    json += "  " +
            member("held", "{" + scaleMembers({held.role, held.caption, held.unit}) + ", " +
                               member("value", jsonNumber(held.value)) + ", " +
                               member("x", jsonNumber(held.at->x)) + ", " +
                               member("y", jsonNumber(held.at->y)) + "}") +
            ",\n";
    json +=
        "  " +
        member("swept", "{" + scaleMembers(sweep.swept) + ", " +
                            member("graduations", jsonString(graduationsName(sweep.graduations))) +
                            "}") +
        ",\n";
    json += "  " + member("center", "{" + scaleMembers(sweep.center) + "}") + ",\n";
    json += "  \"rows\": [";
    const SweepTable table = sweepTable(sweep);
    for (const TableRow& row : table.rows) {
        // The first row is recognised by its address, which works only while the loop takes rows
        // by reference; a copy would never match.
        json += std::string(&row == &table.rows.front() ? "\n" : ",\n") + "    " + rowObject(row);
    }
    // With no rows the bracket closes on the same line, giving "rows": [].
    return json + (table.rows.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

} // namespace nomogram
