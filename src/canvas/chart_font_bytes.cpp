#include "canvas/chart_font_bytes.h"

// NOMOGRAM_CHART_FONT_FILE is the font file's path, given by the build.
__asm__(".section .rodata\n"
        ".balign 16\n"
        "nomogramChartFontStart:\n"
        ".incbin \"" NOMOGRAM_CHART_FONT_FILE "\"\n"
        "nomogramChartFontEnd:\n"
        ".previous\n");

extern "C" const unsigned char nomogramChartFontStart[];
extern "C" const unsigned char nomogramChartFontEnd[];

namespace nomogram {

std::span<const unsigned char> chartFontBytes() {
    return {nomogramChartFontStart, nomogramChartFontEnd};
}

} // namespace nomogram
