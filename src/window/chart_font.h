#pragma once

#include "canvas/chart_glyphs.h"

#include <QFont>

namespace nomogram {

// The one font of the program for the graphics library: DejaVu Sans from the bytes built into
// the program, so the same chart gives the same pixels on every machine. Needs a
// QGuiApplication.
QFont chartFont();

// Whether chartFont draws with the font built into the program. Not where the system has a font
// of another maker that bears its name and style: the font database then takes that one.
bool chartFontIsBuiltIn();

// What to say when it does not.
inline constexpr const char* kChartFontTakenMessage =
    "the chart font cannot be used: a font of this system bears its name, DejaVu Sans";

// The same family at a text-cell height in pixels.
QFont chartFontWithCellHeight(int cellHeight);

} // namespace nomogram
