#pragma once

#include "app/command/chart_click.h"
#include "app/command/chart_format.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace nomogram {

// `nomogram render CHART [--mRvalue TEXT] [--bValue TEXT] [--yDisp TEXT] [--vAngle TEXT]
// [--format FORMAT] [-o FILE]`, read.
struct RenderRequest {
    ChartClick click;
    ChartFormat format;
    std::optional<std::string> outputPath; // nothing: standard output
};
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message;
};
using RenderCommand = std::variant<RenderRequest, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments that follow "render". Help and version win over any error.
RenderCommand parseRenderArguments(std::span<const std::string_view> args);

// The chart names, in the order of the buttons, separated by `separator`.
std::string chartNames(std::string_view separator);

std::string helpText();
std::string versionText();

} // namespace nomogram
