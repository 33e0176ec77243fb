/*
 * Keeps the one list of table formats, each with its name, extension, help summary and writer, and
 * answers lookups in it. A lookup by enum value indexes the list directly, which relies on the
 * order checked at compile time; a lookup by name or by a path's extension gives nothing when no
 * entry is found.
 */
#include "output/table_format.h"

#include "output/format_table.h"
#include "output/table_csv.h"
#include "output/table_json.h"
#include "output/table_text.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace nomogram {
namespace {

// Gives tableCsv the two parameters a TableWriter has; the click is not needed, as the CSV holds
// only the table.
std::string csvOf(const ChartClick& /*click*/, const ChartSweep& sweep) {
    return tableCsv(sweep);
}

// A new format goes in at its enumerator's position, and the array's size must grow with it.
constexpr std::array<TableFormatEntry, 3> kFormats{{
    {TableFormat::Text, "text", "txt",
     "aligned columns for a terminal, values in six significant digits", tableText},
    {TableFormat::Csv, "csv", "csv",
     "RFC 4180 with a header row, values in full with a point as the\n"
     "decimal separator whatever the locale",
     csvOf},
    {TableFormat::Json, "json", "json",
     "one object: the chart, its fields, the held value and an array of rows", tableJson},
}};
// A loop rather than a view: the C++ library of the WebAssembly build has no std::views::iota.
constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (kFormats[i].format != static_cast<TableFormat>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumOrder(), "the formats are listed in the order of TableFormat");

} // namespace

std::span<const TableFormatEntry> tableFormats() {
    return kFormats;
}

// The format must be one of the enumerators, as it is used as the index: Csv, with value 1, gives
// the second entry.
const TableFormatEntry& tableFormat(TableFormat format) {
    return kFormats[static_cast<std::size_t>(format)];
}

std::optional<TableFormat> tableFormatNamed(std::string_view name) {
    const TableFormatEntry* entry = entryNamed(tableFormats(), name);
    return entry == nullptr ? std::nullopt : std::optional(entry->format);
}

std::string_view tableFormatName(TableFormat format) {
    return tableFormat(format).name;
}

std::optional<TableFormat> tableFormatOfExtension(std::string_view path) {
    const TableFormatEntry* entry = entryOfExtension(tableFormats(), path);
    return entry == nullptr ? std::nullopt : std::optional(entry->format);
}

} // namespace nomogram
