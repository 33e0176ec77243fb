#pragma once

#include "cli/chart_arguments.h"
#include "click/chart_click.h"
#include "click/isopleth_drawing.h"
#include "output/chart_format.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nomogram {

// `nomogram render CHART [--mRvalue TEXT] [--bValue TEXT] [--yDisp TEXT] [--vAngle TEXT]
// [--isopleth L,R]... [--fan-left L | --fan-right R [--every]] [--format FORMAT] [-o FILE]`,
// read.
struct RenderRequest {
    ChartClick click;
    ChartFormat format;
    std::optional<std::string> outputPath; // nothing: standard output
    StraightEdges edges;
};
using RenderCommand = std::variant<RenderRequest, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments that follow "render". Help and version win over any error.
RenderCommand parseRenderArguments(std::span<const std::string_view> args);

} // namespace nomogram
