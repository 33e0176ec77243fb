#pragma once

#include "cli/chart_arguments.h"
#include "click/chart_click.h"
#include "numerics/extended.h"

#include <span>
#include <string_view>
#include <variant>

namespace nomogram {

// `nomogram read CHART --left L --right R [--mRvalue TEXT] [--bValue TEXT] [--yDisp TEXT]
// [--vAngle TEXT]`, read.
struct ReadRequest {
    ChartClick click;
    Extended left;
    Extended right;
};
using ReadCommand = std::variant<ReadRequest, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments that follow "read". Help and version win over any error.
ReadCommand parseReadArguments(std::span<const std::string_view> args);

} // namespace nomogram
