#pragma once

#include "cli/command_line.h"

namespace nomogram {

// Draws a chart as PDF without a window. Starts the graphics library for it on its headless
// platform, whatever QT_QPA_PLATFORM says.
Rendered renderImage(const RenderRequest& request, char* programPath);

} // namespace nomogram
