#pragma once

#include "cli/chart_arguments.h"
#include "click/chart_click.h"
#include "reading/chart_sweep.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace nomogram {

// What a table is written as: aligned columns for a terminal, or CSV or JSON for other programs.
enum class TableFormat { Text, Csv, Json };

// "text", "csv" or "json", in any case.
std::optional<TableFormat> tableFormatNamed(std::string_view name);

// The format a file name's extension names (.text, .csv or .json, in any case); nothing for any
// other extension.
std::optional<TableFormat> tableFormatOfExtension(std::string_view path);

// "text", "csv" or "json".
std::string_view tableFormatName(TableFormat format);

// The sweep that holds the value given for the left scale, or else the one given for the right
// scale; nothing when neither is given.
std::optional<SweepSettings> sweepOf(const std::optional<long double>& left,
                                     const std::optional<long double>& right, bool every);

// `nomogram table CHART (--left L | --right R) [--every] [--mRvalue TEXT] [--bValue TEXT]
// [--yDisp TEXT] [--vAngle TEXT] [--format FORMAT] [-o FILE]`, read.
struct TableRequest {
    ChartClick click;
    SweepSettings sweep;
    TableFormat format;
    std::optional<std::string> outputPath; // nothing: standard output
};
using TableCommand = std::variant<TableRequest, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments that follow "table". Help and version win over any error.
TableCommand parseTableArguments(std::span<const std::string_view> args);

} // namespace nomogram
