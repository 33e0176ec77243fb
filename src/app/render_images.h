#pragma once

#include "app/command/command_line.h"

namespace nomogram {

// Draws a chart as PDF without a window. Starts the graphics library for it, on no screen unless
// a platform was chosen in QT_QPA_PLATFORM.
Rendered renderImage(const RenderRequest& request, char* programPath);

} // namespace nomogram
