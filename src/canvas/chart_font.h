#pragma once

#include <QFont>

namespace nomogram {

// The one font of the program: DejaVu Sans loaded from its file, so the same chart gives
// the same pixels on every machine. Needs a QGuiApplication.
QFont chartFont();

// The same family at a text-cell height in pixels.
QFont chartFontWithCellHeight(int cellHeight);

inline constexpr int kChartFontPixelSize = 10;

} // namespace nomogram
