#pragma once

#include <QFont>
#include <QString>

namespace nomogram {

// The one font of the program: DejaVu Sans loaded from its file, so the same chart gives
// the same pixels on every machine. Needs a QGuiApplication.
QFont chartFont();

// The same family at a text-cell height in pixels.
QFont chartFontWithCellHeight(int cellHeight);

inline constexpr int kChartFontPixelSize = 10;

// The cell a text takes in the chart font, in pixels: its width is also how far the pen moves.
struct TextCell {
    int width = 0;
    int height = 0;
    int ascent = 0;
};
TextCell chartTextCell(const QString& text);

} // namespace nomogram
