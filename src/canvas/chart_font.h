#pragma once

#include "canvas/chart_glyphs.h"

#include <QFont>

namespace nomogram {

// The one font of the program for the graphics library: DejaVu Sans from the bytes built into
// the program, so the same chart gives the same pixels on every machine. Needs a
// QGuiApplication.
QFont chartFont();

// The same family at a text-cell height in pixels.
QFont chartFontWithCellHeight(int cellHeight);

} // namespace nomogram
