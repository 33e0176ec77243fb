#pragma once

#include "cli/render_options.h"
#include "output/rendered.h"

namespace nomogram {

// Draws a chart as PDF without a window, for the command line. Starts the graphics library for it
// on its headless platform with no font of the system, whatever the environment says: the
// chart's own font is the only one.
Rendered renderPdfWithoutWindow(const RenderRequest& request, const char* programPath);

} // namespace nomogram
