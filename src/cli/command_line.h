#pragma once

#include "cli/render_options.h"
#include "output/rendered.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace nomogram {

// Draws the formats that need the graphics library (the PDF), in the module that has it.
using ImageRenderer = std::function<Rendered(const RenderRequest&)>;

// Runs what the command line asks for when it is not the window: `render ...`, `read ...`,
// `table ...`, `dial ...`, --help, --version, or an unknown command; `images` draws the formats that need the
// graphics library, which are a failure where it is empty (an edition without that library). The
// exit status; nothing when the window is to open (no arguments, or options of the window's
// toolkit and an address for it to open).
std::optional<int> runCommandLine(std::span<const std::string_view> args,
                                  const ImageRenderer& images);

// Reports arguments that nothing understood, with a pointer to the help; exit status 2.
int usageError(std::string_view message);

} // namespace nomogram
