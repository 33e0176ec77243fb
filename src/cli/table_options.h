#pragma once

#include "cli/chart_arguments.h"
#include "click/chart_click.h"
#include "output/table_format.h"
#include "reading/chart_sweep.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace nomogram {

// The sweep that holds the value given for the left scale, or else the one given for the right
// scale; nothing when neither is given.
std::optional<SweepSettings> sweepOf(const std::optional<Extended>& left,
                                     const std::optional<Extended>& right, bool every);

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
