#pragma once

#include "click/chart_click.h"
#include "reading/chart_sweep.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nomogram {

// What a table is written as: aligned columns for a terminal, or CSV or JSON for other programs.
enum class TableFormat { Text, Csv, Json };

// Writes a sweep of a click's chart in one format.
using TableWriter = std::string (*)(const ChartClick& click, const ChartSweep& sweep);

// A table format as the command line and its help know it.
struct TableFormatEntry {
    TableFormat format;
    // What --format takes.
    std::string_view name;
    // Of its files, without the dot.
    std::string_view extension;
    // What --help says of it, in lines of at most 71 columns.
    std::string_view summary;
    TableWriter write;
};

// text, csv and json, in the order the help lists them.
std::span<const TableFormatEntry> tableFormats();
const TableFormatEntry& tableFormat(TableFormat format);

// "text", "csv" or "json", in any case.
std::optional<TableFormat> tableFormatNamed(std::string_view name);
std::string_view tableFormatName(TableFormat format);

// The format a file name's extension names (.txt, .csv or .json, in any case); nothing for any
// other extension.
std::optional<TableFormat> tableFormatOfExtension(std::string_view path);

} // namespace nomogram
