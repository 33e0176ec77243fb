#pragma once

#include "cli/chart_arguments.h"
#include "dial/dial_format.h"
#include "dial/dial_template.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace nomogram {

// `nomogram dial KIND --latitude φ [--declination D] [--facing east|west] [--size MM]
// [--paper a4|letter] [--every MINUTES] [--place TEXT] [--format svg|pdf] [-o FILE]`, read.
struct DialRequest {
    DialDesign design;
    DialFormat format;
    std::optional<std::string> outputPath; // nothing: standard output
};
using DialCommand = std::variant<DialRequest, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments that follow "dial"; `defaultPaper` is the paper when --paper is not given
// (the locale's). Help and version win over any error; a site where no dial of the kind can be
// drawn is a usage error too.
DialCommand parseDialArguments(std::span<const std::string_view> args, Paper defaultPaper);

} // namespace nomogram
