#pragma once

#include <QFont>
#include <QString>

namespace nomogram {

// The one font of the program: DejaVu Sans, built into the program, so the same chart gives
// the same pixels on every machine. Needs a QGuiApplication.
QFont chartFont();

// Whether chartFont draws with the font built into the program. Not where the system has a font
// of another maker that bears its name and style: the font database then takes that one.
bool chartFontIsBuiltIn();

// What to say when it does not.
inline constexpr const char* kChartFontTakenMessage =
    "the chart font cannot be used: a font of this system bears its name, DejaVu Sans";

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
